// Template of the constant table of the checks that {func}_required2 runs,
// one row per check in the order of its messages, and of the function.
#ifndef ARGLOOM_SKELS_CHECK_ROWS_H
#define ARGLOOM_SKELS_CHECK_ROWS_H

#include "c_table.h"
#include "gen_class.h"

class check_rows_gen_class : public gen_class {
 public:
  check_rows_gen_class();

  std::string parser_name;  // {func}
  std::string args_info;    // {struct}
  c_table_gen_class rows;   // one row per check
  bool required = false;    // some option is required
  bool occurrences = false; // some option is multiple
  bool groups = false;      // some group is required
  bool dependencies = false;  // some option depends on another
  bool modes = false;       // some checked option belongs to a mode
  // With helpful errors a group's row names its options and a dependence's
  // row the option depended on as '--long' ('-s').
  bool helpful = false;
  // Each row names its command: it is checked only when that command or
  // one below it was given.
  bool commands = false;

  void generate_check_rows(std::ostream &stream, unsigned int indent);
};

#endif
