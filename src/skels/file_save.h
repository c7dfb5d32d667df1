// Template of the statement that dumps one single (not multiple) option.
#ifndef ARGLOOM_SKELS_FILE_SAVE_H
#define ARGLOOM_SKELS_FILE_SAVE_H

#include "gen_class.h"

class file_save_gen_class : public gen_class {
 public:
  bool arg = false;     // the option stores an argument text (_orig)
  std::string opt_name; // {long}
  std::string opt_var;  // {var}
  std::string values;   // the accepted-values array, or 0
  // A flag's initial state, when it is written only in the other state:
  // reading its name back toggles it.
  std::string flag_default;

  void generate_file_save(std::ostream &stream, unsigned int indent);
};

#endif
