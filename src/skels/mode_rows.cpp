/*
 * Writes the C text of a table of mode options and of two functions that search it. The table
 * comes first because both functions read it by name, and next_mode precedes check_modes, which
 * calls it to find where the rows of a mode end. The rows, args_info and quoted have to be set
 * before generate_mode_rows runs. Rows of one mode must stand next to each other, since a change
 * of mode_counter is what marks the start of the next mode.
 */
#include "mode_rows.h"

mode_rows_gen_class::mode_rows_gen_class()
    : rows("mode_row", "mode_rows",
           {{"given", "size_t", ""}, {"mode_counter", "size_t", ""}, {"name", "const char *", ""}}) {}

// Each pair of modes is compared once, the earlier mode first, so the
// messages come pair by pair, and within a pair option by option.
void mode_rows_gen_class::generate_mode_rows(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, R"(/* The options of the modes, mode after mode in the order of their names and
   in description order within a mode: the offsets of the option's counter
   and of its mode's counter, and its name. */
)", indent);
  rows.generate_struct(stream, indent);
  write_fixed(stream, "\n", indent);
  rows.generate_rows(stream, indent);
  // With rows 0 and 1 in one mode and rows 2 to 4 in another, next_mode gives row 2 for row 0 and
  // the end for row 2. The end is tested before the row is read, so the pointer past the table is
  // compared but not followed.
  write_fixed(stream, R"(
/* The first row of the next mode, or the end of the table. */
static const struct mode_row *
next_mode (const struct mode_row *row)
{
  const struct mode_row *end = mode_rows + sizeof mode_rows / sizeof mode_rows[0];
  const size_t mode_counter = row->mode_counter;

  while (row != end && row->mode_counter == mode_counter)
    ++row;
  return row;
}

/* Reports each given option of a mode that was given together with a given
   option of a later mode, and counts the reports. */
static int
check_modes (struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info, const char *additional_error)
{
  char *base = (char *) args_info;
  const struct mode_row *end = mode_rows + sizeof mode_rows / sizeof mode_rows[0];
  const struct mode_row *first, *first_end, *second, *second_end, *option1, *option2;
  int errors = 0;

  for (first = mode_rows; first != end; first = first_end)
    {
      first_end = next_mode (first);
      if (!*(int *) (void *) (base + first->mode_counter))
        continue;
      for (second = first_end; second != end; second = second_end)
        {
          second_end = next_mode (second);
          if (!*(int *) (void *) (base + second->mode_counter))
            continue;
          for (option1 = first; option1 != first_end; ++option1)
            {
              if (!*(unsigned int *) (void *) (base + option1->given))
                continue;
              for (option2 = second; option2 != second_end; ++option2)
                if (*(unsigned int *) (void *) (base + option2->given))
                  {
                    ++errors;
)", indent);
  // Both formats take four strings, in the order of the arguments written right after them, so a
  // change to one format has to be made in the other and in that list.
  write_fixed(stream, quoted
                          ? "                    fprintf (stderr, \"%s: option '%s' conflicts with option '%s'%s\\n\",\n"
                          : "                    fprintf (stderr, \"%s: option %s conflicts with option %s%s\\n\",\n",
              indent);
  write_fixed(stream, R"(                             package_name, option1->name, option2->name,
                             (additional_error ? additional_error : ""));
                  }
            }
        }
    }
  return errors;
}

)", indent);
}
