// Template of the statements of init_args_info for one option: its pointer
// into the help array and, for a multiple option, its occurrence bounds.
#ifndef ARGLOOM_SKELS_INIT_ARGS_INFO_H
#define ARGLOOM_SKELS_INIT_ARGS_INFO_H

#include "gen_class.h"

class init_args_info_gen_class : public gen_class {
 public:
  std::string var_arg;       // {var}
  std::string help_strings;  // the help array holding the option's line
  std::string num;           // the index of that line
  std::string min;
  std::string max;
  bool no_help_line = false;  // the array holds no line for the option
  bool multiple = false;

  // Writes the statements without a final line break.
  void generate_init_args_info(std::ostream &stream, unsigned int indent);
};

#endif
