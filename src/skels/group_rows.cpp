#include "group_rows.h"

namespace {

std::vector<c_column> group_columns(bool name_members) {
  std::vector<c_column> columns = {
      {"counter", "size_t", ""}, {"name", "const char *", ""}, {"required", "char", ""}};
  if (name_members) {
    columns.push_back({"first_member", "size_t", "its options in group_members"});
    columns.push_back({"end_member", "size_t", ""});
  }
  return columns;
}

}  // namespace

group_rows_gen_class::group_rows_gen_class(bool name_members)
    : rows("group_row", "group_rows", group_columns(name_members)),
      members("group_member", "group_members",
              {{"given", "size_t", ""}, {"name", "const char *", ""}}),
      name_members(name_members) {}

void group_rows_gen_class::generate_group_rows(std::ostream &stream,
                                               unsigned int indent) {
  write_fixed(stream, R"(/* The groups, in the order of their names: the offset of the group's
   counter, its name, and whether one of its options is required. */
)", indent);
  rows.generate_struct(stream, indent);
  write_fixed(stream, "\n", indent);
  rows.generate_rows(stream, indent);
  if (name_members) {
    write_fixed(stream, R"(
/* The options of the groups: the offset of the given counter and the name. */
)", indent);
    members.generate_struct(stream, indent);
    write_fixed(stream, "\n", indent);
    members.generate_rows(stream, indent);
  }
  write_check(stream, indent);
}

// With name_members every option of the group that was given is named, in
// declaration order.
void group_rows_gen_class::write_check(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, name_members ? R"(
/* Reports each group of which more than one option was given, naming them. */
)"
                                   : R"(
/* Reports each group of which more than one option was given. */
)",
              indent);
  write_fixed(stream, "static int\ncheck_groups (struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info, const char *prog_name, const char *additional_error)
{
  char *base = (char *) args_info;
  const char *suffix = (additional_error ? additional_error : "");
  const struct group_row *row;
  int error_occurred = 0;

  for (row = group_rows; row != group_rows + sizeof group_rows / sizeof group_rows[0]; ++row)
    {
      int given = *(int *) (void *) (base + row->counter);
)", indent);
  if (name_members)
    write_fixed(stream, R"(      size_t member;
      int count = 0;
      int named = 0;
)", indent);
  write_fixed(stream, R"(
      if (given <= 1)
        continue;
)", indent);
  if (name_members)
    write_fixed(stream, R"(      for (member = row->first_member; member != row->end_member; ++member)
        if (*(unsigned int *) (void *) (base + group_members[member].given))
          ++count;
      fprintf (stderr, "%s: only one of %s may be given; ", prog_name, row->name);
      for (member = row->first_member; member != row->end_member; ++member)
        if (*(unsigned int *) (void *) (base + group_members[member].given))
          {
            ++named;
            fprintf (stderr, "%s%s", (named == 1 ? "" : (named == count ? " and " : ", ")),
                     group_members[member].name);
          }
      /* one option given again by a later parse into the same struct */
      fprintf (stderr, "%s%s\n", (count == 1 ? " was given more than once" : " were"), suffix);
)", indent);
  else
    write_fixed(stream, R"(      fprintf (stderr, "%s: %d options of group %s were given. %s is required%s.\n",
               prog_name, given, row->name, row->required ? "One" : "At most one", suffix);
)", indent);
  write_fixed(stream, R"(      error_occurred = 1;
    }
  return error_occurred;
}

)", indent);
}
