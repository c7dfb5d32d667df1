// Template of the statement that dumps every stored occurrence of one
// multiple option.
#ifndef ARGLOOM_SKELS_FILE_SAVE_MULTIPLE_H
#define ARGLOOM_SKELS_FILE_SAVE_MULTIPLE_H

#include "gen_class.h"

class file_save_multiple_gen_class : public gen_class {
 public:
  bool has_arg = false;  // the option stores argument texts (_orig)
  std::string opt_name;  // {long}
  std::string opt_var;   // {var}
  std::string values;    // the accepted-values array, or 0

  void generate_file_save_multiple(std::ostream &stream, unsigned int indent);
};

#endif
