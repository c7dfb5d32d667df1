// Template of the statements that move one multiple option's collected
// values (or its default) into the caller's arrays after the option loop.
#ifndef ARGLOOM_SKELS_MULTIPLE_FILL_ARRAY_H
#define ARGLOOM_SKELS_MULTIPLE_FILL_ARRAY_H

#include "gen_class.h"

class multiple_fill_array_gen_class : public gen_class {
 public:
  std::string arg_type;         // ARG_STRING, ARG_INT, ...
  std::string default_value;    // the default as a C expression
  bool has_default = false;
  std::string option_var_name;  // {var}
  std::string slot;             // the option's temporary list
  std::string type;             // union member stem: int, default_string, ...

  void generate_multiple_fill_array(std::ostream &stream, unsigned int indent);
};

#endif
