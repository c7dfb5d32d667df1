// Template of the statements that add one multiple option's occurrences of
// this parse call to the caller's counter.
#ifndef ARGLOOM_SKELS_UPDATE_GIVEN_H
#define ARGLOOM_SKELS_UPDATE_GIVEN_H

#include "gen_class.h"

class update_given_gen_class : public gen_class {
 public:
  std::string option_var_name;  // {var}

  void generate_update_given(std::ostream &stream, unsigned int indent);
};

#endif
