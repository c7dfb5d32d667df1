// Template of the constant table with one row per group and of the function
// that, after the option loop, reports the groups of which more than one
// option was given.
#ifndef ARGLOOM_SKELS_GROUP_ROWS_H
#define ARGLOOM_SKELS_GROUP_ROWS_H

#include "c_table.h"
#include "gen_class.h"

class group_rows_gen_class : public gen_class {
 public:
  group_rows_gen_class();

  std::string args_info;  // {struct}
  c_table_gen_class rows;  // one row per group

  void generate_group_rows(std::ostream &stream, unsigned int indent);
};

#endif
