// Template of the function that forgets every option of one group, so that
// in override mode a later option of the group replaces an earlier one.
#ifndef ARGLOOM_SKELS_RESET_GROUP_H
#define ARGLOOM_SKELS_RESET_GROUP_H

#include "gen_class.h"

class reset_group_gen_class : public gen_class {
 public:
  std::string args_info;  // {struct}
  std::string body;       // per-option statements, without a final line break
  std::string name;       // the group in identifier form
  std::string number;     // the group's place, which names the function

  void generate_reset_group(std::ostream &stream, unsigned int indent);
};

#endif
