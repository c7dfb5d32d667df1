// Template of one statement of clear_given: an option's occurrence counter
// (with its group mark for a multiple option of a group), or the counter of
// a group or mode.
#ifndef ARGLOOM_SKELS_CLEAR_GIVEN_H
#define ARGLOOM_SKELS_CLEAR_GIVEN_H

#include "gen_class.h"

class clear_given_gen_class : public gen_class {
 public:
  std::string var_arg;       // {var}
  std::string counter_name;  // {group}_group or {mode}_mode
  bool group = false;        // also reset {var}_group
  bool counter = false;      // reset {counter_name}_counter instead

  // Writes the statement without a final line break.
  void generate_clear_given(std::ostream &stream, unsigned int indent);
};

#endif
