/*
 * Writes a table of checks and the C function that walks it and reports those that fail. Rows
 * locate counters and bounds by byte offsets into args_info, so one constant table serves every
 * struct passed in. A row goes through the command test, the mode test and then the case for its
 * kind. The flags decide which of these parts are written, so they must cover the kinds of the
 * rows added: a kind without its case would pass unchecked.
 */
#include "check_rows.h"

// There is no command column here, yet with commands set the generated loop reads row->command, so
// that column has to be added before the first row.
check_rows_gen_class::check_rows_gen_class()
    : rows("check_row", "check_rows",
           {{"kind", "char", ""},
            {"given", "size_t", ""},
            {"in_mode", "char", ""},
            {"mode_counter", "size_t", ""},
            {"min", "size_t", ""},
            {"max", "size_t", ""},
            {"other_given", "size_t", ""},
            {"name", "const char *", ""},
            {"other_name", "const char *", ""}}) {}

// A case is written only when some row needs it, so that nothing unused is
// left (the occurrence check exists only with multiple options).
void check_rows_gen_class::generate_check_rows(std::ostream &stream,
                                               unsigned int indent) {
  write_fixed(stream, R"(/* The checks of required options, occurrence bounds, required groups and
   dependences, in the order of their messages: the offsets of the option's
   or group's counter, of the counter of the option's mode (checked only
   when its mode was given), of a multiple option's bounds and of the
   counter of the option depended on, and how messages name them. */
enum check_kind
{
  CHECK_REQUIRED,     /* the option must be given */
  CHECK_OCCURRENCES,  /* a multiple option is given within its bounds */
  CHECK_GROUP,        /* some option of a required group is given */
  CHECK_DEPENDENCY    /* a given option has the one it depends on */
};

)", indent);
  rows.generate_struct(stream, indent);
  write_fixed(stream, "\n", indent);
  // At least one row is needed, since C before C23 has no empty initialiser.
  rows.generate_rows(stream, indent);
  write_fixed(stream, R"(
int
)", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_required2 (struct ", indent);
  generate_string(args_info, stream, indent);
  // base is a char pointer so that adding an offset counts bytes. The loop goes on after a failure
  // and error_occurred is not reset, so one run reports every unmet check and then returns 1.
  write_fixed(stream, R"( *args_info, const char *prog_name, const char *additional_error)
{
  char *base = (char *) args_info;
  const struct check_row *row;
  int error_occurred = 0;
  FIX_UNUSED (additional_error);

  for (row = check_rows; row != check_rows + sizeof check_rows / sizeof check_rows[0]; ++row)
    {
)", indent);
  // A group's row has an int counter, which its case reads.
  if (required || occurrences || dependencies)
    write_fixed(stream, R"(      unsigned int given = *(unsigned int *) (void *) (base + row->given);

)", indent);
  // A file's sections give options of commands that were not given: what
  // was given is checked wherever it was, what is missing only on the path.
  if (commands && (occurrences || dependencies))
    write_fixed(stream, R"(      if (!command_in_path ((int) args_info->command, row->command)
          && (row->kind == CHECK_REQUIRED || row->kind == CHECK_GROUP || !given))
        continue;
)", indent);
  else if (commands)
    write_fixed(stream, R"(      if (!command_in_path ((int) args_info->command, row->command))
        continue;
)", indent);
  // in_mode is tested first because mode_counter is a usable offset only in rows that have a mode.
  if (modes)
    write_fixed(stream, R"(      if (row->in_mode && !*(int *) (void *) (base + row->mode_counter))
        continue;
)", indent);
  write_fixed(stream, "      switch (row->kind)\n        {\n", indent);
  if (required)
    write_fixed(stream, R"(        case CHECK_REQUIRED:
          if (!given)
            {
              fprintf (stderr, "%s: %s option required%s\n", prog_name, row->name,
                       (additional_error ? additional_error : ""));
              error_occurred = 1;
            }
          break;
)", indent);
  // min and max are offsets too: the bounds are read from the struct at run time. given is tested
  // first, so an absent option with a minimum of 2 is no error here.
  if (occurrences)
    write_fixed(stream, R"(        case CHECK_OCCURRENCES:
          /* an option not given meets any bounds */
          if (given && check_multiple_option_occurrences (prog_name, given,
                                                         *(unsigned int *) (void *) (base + row->min),
                                                         *(unsigned int *) (void *) (base + row->max),
                                                         row->name, additional_error))
            error_occurred = 1;
          break;
)", indent);
  // The group's counter is read through its own int pointer, so this case also works when groups
  // are the only checks and the local given is not written.
  if (groups && helpful)
    write_fixed(stream, R"(        case CHECK_GROUP:
          if (*(int *) (void *) (base + row->given) == 0)
            {
              fprintf (stderr, "%s: one of %s is required%s\n", prog_name, row->name,
                       (additional_error ? additional_error : ""));
              error_occurred = 1;
            }
          break;
)", indent);
  else if (groups)
    write_fixed(stream, R"(        case CHECK_GROUP:
          if (*(int *) (void *) (base + row->given) == 0)
            {
              fprintf (stderr, "%s: %d options of group %s were given. One is required%s.\n",
                       prog_name, *(int *) (void *) (base + row->given), row->name,
                       (additional_error ? additional_error : ""));
              error_occurred = 1;
            }
          break;
)", indent);
  // The check goes one way: given 1 with the other counter 0 is an error, while given 0 passes
  // whatever the other counter holds.
  if (dependencies) {
    write_fixed(stream, R"(        case CHECK_DEPENDENCY:
          if (given && !*(unsigned int *) (void *) (base + row->other_given))
            {
              fprintf (stderr, )", indent);
    // With helpful errors other_name already carries its quotes, as in '--long' ('-s'), so only
    // the other format adds them.
    write_fixed(stream, helpful ? R"("%s: %s option depends on option %s%s\n")"
                                : R"("%s: %s option depends on option '%s'%s\n")",
                indent);
    write_fixed(stream, R"(, prog_name,
                       row->name, row->other_name,
                       (additional_error ? additional_error : ""));
              error_occurred = 1;
            }
          break;
)", indent);
  }
  write_fixed(stream, R"(        }
    }
  return error_occurred;
}

)", indent);
}
