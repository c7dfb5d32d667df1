// Template of one check in the required-options function: an option that
// must be given, or the occurrence bounds of a multiple option.
#ifndef ARGLOOM_SKELS_REQUIRED_OPTION_H
#define ARGLOOM_SKELS_REQUIRED_OPTION_H

#include "gen_class.h"

class required_option_gen_class : public gen_class {
 public:
  bool checkrange = false;     // occurrence bounds instead of presence
  std::string mode_condition;  // "args_info->{mode}_mode_counter && " or empty
  std::string option_descr;    // '--{long}' ('-{short}')
  std::string option_var_name;

  void generate_required_option(std::ostream &stream, unsigned int indent);
};

#endif
