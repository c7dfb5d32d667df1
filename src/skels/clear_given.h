// Template of one statement of clear_given: the zeroing of a run of
// consecutive counter fields, from `first` to `last` included.
#ifndef ARGLOOM_SKELS_CLEAR_GIVEN_H
#define ARGLOOM_SKELS_CLEAR_GIVEN_H

#include "gen_class.h"

class clear_given_gen_class : public gen_class {
 public:
  std::string args_info;  // the struct's name
  std::string first;      // the run's first field
  std::string last;       // the run's last field

  // Writes the statement without a final line break.
  void generate_clear_given(std::ostream &stream, unsigned int indent);
};

#endif
