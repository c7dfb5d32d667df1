// Template of the statements that free the strings of one single option.
#ifndef ARGLOOM_SKELS_FREE_STRING_H
#define ARGLOOM_SKELS_FREE_STRING_H

#include "gen_class.h"

class free_string_gen_class : public gen_class {
 public:
  std::string opt_var;              // {var}
  bool has_string_type = false;     // the value itself is a string too

  // Writes the statements without a final line break.
  void generate_free_string(std::ostream &stream, unsigned int indent);
};

#endif
