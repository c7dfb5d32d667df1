// Template of the counter field of one group or mode.
#ifndef ARGLOOM_SKELS_GROUP_COUNTER_H
#define ARGLOOM_SKELS_GROUP_COUNTER_H

#include "gen_class.h"

class group_counter_gen_class : public gen_class {
 public:
  std::string group_name;  // identifier form of the name
  std::string name;        // "group" or "mode"

  // One line without its line break.
  void generate_group_counter(std::ostream &stream, unsigned int indent);
};

#endif
