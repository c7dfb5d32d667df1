// Template of the occurrence fields of one option in the args-info struct.
#ifndef ARGLOOM_SKELS_GIVEN_FIELD_H
#define ARGLOOM_SKELS_GIVEN_FIELD_H

#include "gen_class.h"

class given_field_gen_class : public gen_class {
 public:
  std::string arg_name;   // the option's variable name
  std::string long_opt;   // the option's long name
  bool group = false;     // multiple and in a group: counted once per group

  // Ends without a line break; the caller ends the last line.
  void generate_given_field(std::ostream &stream, unsigned int indent);
};

#endif
