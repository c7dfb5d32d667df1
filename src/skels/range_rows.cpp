#include "range_rows.h"

range_rows_gen_class::range_rows_gen_class()
    : rows("range_row", "range_rows",
           {{"integer", "char", "1: the ends below are integer_min and integer_max"},
            {"integer_min", "range_integer", ""},
            {"integer_max", "range_integer", ""},
            {"number_min", "long double", ""},
            {"number_max", "long double", ""},
            {"min", "const char *", "as written, 0 for an open end"},
            {"max", "const char *", ""}}) {}

void range_rows_gen_class::generate_range_rows(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"(/* The ranges the values of some options must lie in, ends included: the
   ends as the option's type stores them, and as written for the messages.
   Each such option's row points at its range. */
#if defined (HAVE_LONG_LONG) || defined (HAVE_LONG_LONG_INT)
typedef long long int range_integer;
#else
typedef long range_integer;
#endif

)", indent);
  rows.generate_struct(stream, indent);
  write_fixed(stream, "\n", indent);
  rows.generate_rows(stream, indent);
  write_fixed(stream, "\n", indent);
  if (integers)
    write_fixed(stream, R"(static int
outside_integer (const struct range_row *range, range_integer number)
{
  return range && ((range->min && number < range->integer_min)
                   || (range->max && number > range->integer_max));
}

)", indent);
  if (numbers)
    write_fixed(stream, R"(static int
outside_number (const struct range_row *range, long double number)
{
  return range && ((range->min && number < range->number_min)
                   || (range->max && number > range->number_max));
}

)", indent);
  write_fixed(stream, R"(/* 1 to 64, at least 1, at most 64 */
static void
print_range (const struct range_row *range)
{
  if (range->min && range->max)
    fprintf (stderr, "%s to %s", range->min, range->max);
  else if (range->min)
    fprintf (stderr, "at least %s", range->min);
  else
    fprintf (stderr, "at most %s", range->max);
}

)", indent);
}
