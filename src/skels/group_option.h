// Template of one group check after the option loop: too many options of a
// group.
#ifndef ARGLOOM_SKELS_GROUP_OPTION_H
#define ARGLOOM_SKELS_GROUP_OPTION_H

#include "gen_class.h"

class group_option_gen_class : public gen_class {
 public:
  std::string group_name;      // as written in the description, for messages
  std::string group_var_name;  // identifier form
  bool required = false;       // exactly one option of the group is wanted
                               // (the message says so)

  void generate_group_option(std::ostream &stream, unsigned int indent);
};

#endif
