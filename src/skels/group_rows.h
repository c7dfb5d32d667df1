// Template of the constant table with one row per group and of the function
// that, after the option loop, reports the groups of which more than one
// option was given.
#ifndef ARGLOOM_SKELS_GROUP_ROWS_H
#define ARGLOOM_SKELS_GROUP_ROWS_H

#include "c_table.h"
#include "gen_class.h"

class group_rows_gen_class : public gen_class {
 public:
  // With `name_members` (helpful errors), a group's name is the text that
  // offers its options, and its rows give the range of its options in
  // `members`, so that the message names the options given.
  explicit group_rows_gen_class(bool name_members = false);

  std::string args_info;   // {struct}
  c_table_gen_class rows;  // one row per group
  c_table_gen_class members;  // with name_members, one row per option of a group

  void generate_group_rows(std::ostream &stream, unsigned int indent);

 private:
  bool name_members;
  void write_check(std::ostream &stream, unsigned int indent);
};

#endif
