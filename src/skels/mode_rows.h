// Template of the constant table with one row per option of a mode and of
// check_modes, which after the option loop reports the options of two modes
// given together.
#ifndef ARGLOOM_SKELS_MODE_ROWS_H
#define ARGLOOM_SKELS_MODE_ROWS_H

#include "c_table.h"
#include "gen_class.h"

class mode_rows_gen_class : public gen_class {
 public:
  mode_rows_gen_class();

  std::string args_info;  // {struct}
  c_table_gen_class rows;  // one row per option of a mode
  bool quoted = false;    // the messages quote the option names

  void generate_mode_rows(std::ostream &stream, unsigned int indent);
};

#endif
