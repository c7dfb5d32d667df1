#include "group_rows.h"

group_rows_gen_class::group_rows_gen_class()
    : rows("group_row", "group_rows",
           {{"counter", "size_t", ""}, {"name", "const char *", ""}, {"required", "char", ""}}) {}

void group_rows_gen_class::generate_group_rows(std::ostream &stream,
                                               unsigned int indent) {
  write_fixed(stream, R"(/* The groups, in the order of their names: the offset of the group's
   counter, its name, and whether one of its options is required. */
)", indent);
  rows.generate_struct(stream, indent);
  write_fixed(stream, "\n", indent);
  rows.generate_rows(stream, indent);
  write_fixed(stream, R"(
/* Reports each group of which more than one option was given. */
static int
check_groups (struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info, const char *prog_name, const char *additional_error)
{
  char *base = (char *) args_info;
  const struct group_row *row;
  int error_occurred = 0;

  for (row = group_rows; row != group_rows + sizeof group_rows / sizeof group_rows[0]; ++row)
    {
      int given = *(int *) (void *) (base + row->counter);

      if (given > 1)
        {
          fprintf (stderr, "%s: %d options of group %s were given. %s is required%s.\n",
                   prog_name, given, row->name, row->required ? "One" : "At most one",
                   (additional_error ? additional_error : ""));
          error_occurred = 1;
        }
    }
  return error_occurred;
}

)", indent);
}
