// Template of the statements of init_args_info for one multiple option: its
// occurrence bounds (the help pointers are set by one loop over a table).
#ifndef ARGLOOM_SKELS_INIT_ARGS_INFO_H
#define ARGLOOM_SKELS_INIT_ARGS_INFO_H

#include "gen_class.h"

class init_args_info_gen_class : public gen_class {
 public:
  std::string var_arg;  // {var}
  std::string min;
  std::string max;

  // Writes the statements, each ending with a line break.
  void generate_init_args_info(std::ostream &stream, unsigned int indent);
};

#endif
