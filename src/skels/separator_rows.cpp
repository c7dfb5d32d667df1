#include "separator_rows.h"

separator_rows_gen_class::separator_rows_gen_class()
    : rows("separator_row", "separator_rows",
           {{"long_name", "const char *", ""},
            {"separator", "char", "0: an occurrence is one value"}}) {}

void separator_rows_gen_class::generate_separator_rows(std::ostream &stream,
                                                       unsigned int indent) {
  write_fixed(stream, R"(/* The multiple options whose occurrences split into values other than at
   commas, with the character that splits them. */
)", indent);
  rows.generate_struct(stream, indent);
  write_fixed(stream, "\n", indent);
  rows.generate_rows(stream, indent);
  write_fixed(stream, R"(
/* The character between the values of an occurrence of the option. */
static char
separator_of (const char *long_opt)
{
  size_t i;

  for (i = 0; i < sizeof (separator_rows) / sizeof (separator_rows[0]); ++i)
    if (strcmp (separator_rows[i].long_name, long_opt) == 0)
      return separator_rows[i].separator;
  return ',';
}

)", indent);
}
