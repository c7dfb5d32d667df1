// Template of one group check: too many options of a group after the option
// loop, or, for a required group, none at all in the required-options
// function.
#ifndef ARGLOOM_SKELS_GROUP_OPTION_H
#define ARGLOOM_SKELS_GROUP_OPTION_H

#include "gen_class.h"

class group_option_gen_class : public gen_class {
 public:
  bool check_missing = false;  // the group was given no option at all
  std::string group_name;      // as written in the description, for messages
  std::string group_var_name;  // identifier form
  bool required = false;       // exactly one option of the group is wanted

  void generate_group_option(std::ostream &stream, unsigned int indent);
};

#endif
