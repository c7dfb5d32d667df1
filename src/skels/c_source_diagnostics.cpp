// The messages of a parser generated with helpful errors: every message names
// the option as '--long' ('-s'), a bad value says what was expected, and an
// unknown long option gets the closest ones as suggestions.
#include "c_source.h"

#include <sstream>

// Each printer is written under the condition that gives it a use, since the C compiler may warn
// about a static function that nothing calls. short_option_of has to precede the two option
// printers that call it. print_bad_value, print_option_name and print_range are called but not
// written here, so they must be declared earlier in the generated source.
void c_source_gen_class::write_diagnostics(std::ostream &stream,
                                           unsigned int indent) {
  if (check_possible_values) write_value_diagnostic(stream, indent);
  if (has_numeric_types()) write_number_diagnostic(stream, indent);
  if (types.has_ranges) write_range_diagnostic(stream, indent);
  write_fixed(stream, R"c(/* The short option of a row of the long-option table, '-' for none. */
static char
short_option_of (int val, const char *short_options)
{
)c", indent);
  // The option of the ? letter has a value of its own in the table.
  if (!diagnostics.question_mark_values.empty()) {
    // The values are joined into one condition: 300 and 301 would give "val == 300 || val == 301".
    // It returns ahead of the general test below, which can only hand back the value itself as a
    // letter and so could not turn either of them into '?'.
    std::string test;
    for (const std::string &value : diagnostics.question_mark_values)
      test += (test.empty() ? "val == " : " || val == ") + value;
    write_fixed(stream, "  if (", indent);
    generate_string(test, stream, indent);
    write_fixed(stream, ")\n    return '?';\n", indent);
  }
  // The limits guard the strchr call. strchr converts its argument to char, so a table value of
  // 256 + 'a' would be taken for the letter a, and 0 would match the null that ends the string. A
  // ':' in short_options marks an argument and is not an option. Everything refused here is shown
  // as '-', the sign for an option without a letter.
  write_fixed(stream, R"c(  if (val > 0 && val < 256 && val != ':' && strchr (short_options, val))
    return (char) val;
  return '-';
}

)c", indent);
  write_option_diagnostic(stream, indent);
  if (files.conf_parser) write_missing_argument_diagnostic(stream, indent);
}

// A word of a configuration file whose option needs an argument that the
// line does not give: the scanner would have taken the next line.
void c_source_gen_class::write_missing_argument_diagnostic(std::ostream &stream,
                                                           unsigned int indent) {
  // getopt_long fills in option_index for long options only, so for a short one the row is
  // searched by the value returned, up to the null name that ends the table. Both ways lead to a
  // row, from which the message takes the long name and the letter, so the option is named alike
  // whichever form the file used.
  write_fixed(stream, R"c(/* The option of `word` requires an argument: `value` is what getopt_long
   returned, `option_index` the row it found for a long option. */
static void
print_missing_argument (const char *word, int value, int option_index,
                        const char *short_options, const struct option *long_options,
                        const char *additional_error)
{
  int row = option_index;

  if (word[1] != '-')
    for (row = 0; long_options[row].name && long_options[row].val != value; ++row)
      ;
  fprintf (stderr, "%s: option ", package_name);
  print_option_name ('\'', long_options[row].name,
                     short_option_of (long_options[row].val, short_options));
  fprintf (stderr, " requires an argument%s\n", (additional_error ? additional_error : ""));
}

)c", indent);
}

// For an ambiguous prefix only the values it matches are listed.
void c_source_gen_class::write_value_diagnostic(std::ostream &stream,
                                                unsigned int indent) {
  // A found of -2 stands for an ambiguous prefix. matches also requires a text that is neither
  // null nor empty, which keeps a null value away from strncmp and strlen in the loop. With the
  // values red, green and grey, the text "gr" ends in ": it matches 'green', 'grey'", while "blue"
  // gets all three listed as accepted values. The separator starts as a blank and becomes a comma
  // after the first name printed.
  write_fixed(stream, R"c(static void
print_value_error (const char *value, int found, const char *possible_values[],
                   const char *long_opt, char short_opt,
                   const char *additional_error)
{
  int matches = (found == -2 && value && *value);
  const char *separator = " ";
  int i;

  if (!value)
    print_bad_value ("missing value for ", 0, 0, '\'', long_opt, short_opt);
  else if (!*value)
    print_bad_value ("empty value for ", 0, 0, '\'', long_opt, short_opt);
  else
    print_bad_value ((matches ? "ambiguous value '" : "invalid value '"), value, "' for ",
                     '\'', long_opt, short_opt);
)c", indent);
  if (environment.has_environment) write_environment_source(stream, indent);
  write_fixed(stream, R"c(  fputs ((matches ? ": it matches" : ": accepted values are"), stderr);
  for (i = 0; possible_values[i]; ++i)
    if (!matches || strncmp (value, possible_values[i], strlen (value)) == 0)
      {
        fprintf (stderr, "%s'%s'", separator, possible_values[i]);
        separator = ", ";
      }
  fprintf (stderr, "%s\n", (additional_error ? additional_error : ""));
}

)c", indent);
}

// A value from an environment variable: the variable is named beside the
// option, where it reads as the source of the value, not of what is expected.
void c_source_gen_class::write_environment_source(std::ostream &stream, unsigned int indent) {
  // This fragment is pasted into the value, range and number printers, so each of them needs a
  // parameter called additional_error. It is set to null once printed because those functions
  // print it again at the end of the message, and the text would otherwise appear twice.
  write_fixed(stream, R"c(  if (environment_state == 2 && additional_error)
    {
      fputs (additional_error, stderr);
      additional_error = 0;
    }
)c", indent);
}

// The range is the option's, as the description writes its ends.
void c_source_gen_class::write_range_diagnostic(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"c(static void
print_range_error (const char *val, const struct range_row *range,
                   const char *long_opt, char short_opt,
                   const char *additional_error)
{
  print_bad_value ("value '", val, "' out of range for ", '\'', long_opt, short_opt);
)c", indent);
  if (environment.has_environment) write_environment_source(stream, indent);
  // With both ends set the text reads "from", and with one of them missing "of"; the ends
  // themselves are left to print_range. additional_error comes last, unless the environment
  // fragment has already printed it and set it to null.
  write_fixed(stream, R"c(  fputs ((range->integer ? ": an integer " : ": a number "), stderr);
  fputs ((range->min && range->max ? "from " : "of "), stderr);
  print_range (range);
  fprintf (stderr, " is expected%s\n", (additional_error ? additional_error : ""));
}

)c", indent);
}

// The range is the type's on the machine that runs the program.
void c_source_gen_class::write_number_diagnostic(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, R"c(static void
print_number_error (const char *val, int out_of_range,
                    arg_kind arg_type,
)c", indent);
  // The parameter exists only in parsers with decimal numbers, and it sits in the middle of the
  // list. Code that writes calls to print_number_error must add the argument at this position
  // under the same condition.
  if (types.decimal_numbers) write_fixed(stream, "                    int decimal,\n", indent);
  write_fixed(stream, R"c(                    const char *long_opt, char short_opt,
                    const char *additional_error)
{
)c", indent);
  // A hexadecimal or octal text without a sign may use the unsigned range,
  // as the conversion reads it.
  if (types.decimal_numbers)
    write_fixed(stream, R"c(  const char *digits = val;
  int unsigned_notation;

  while (*digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
    ++digits;
  unsigned_notation = (!decimal && digits[0] == '0' && digits[1] != '\0');
)c", indent);
  else if (types.has_arg_int || types.has_arg_short || types.has_arg_long || types.has_arg_longlong)
    write_fixed(stream, R"c(  const char *digits = val;
  int unsigned_notation;

  while (*digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
    ++digits;
  unsigned_notation = (digits[0] == '0' && digits[1] != '\0');
)c", indent);
  // Where unsigned_notation is declared, it is now 1 for texts such as "0x1ffffffff" and 0 for a
  // lone "0" or a text with a sign in front, because the skipping loop passes over white space but
  // not over '+' or '-'. The test for an empty value looks at val and not at digits, so a text of
  // blanks alone does not count as empty.
  write_fixed(stream, R"c(  if (!*val)
    print_bad_value ("empty value for ", 0, 0, '\'', long_opt, short_opt);
  else if (out_of_range)
    print_bad_value ("value '", val, "' out of range for ", '\'', long_opt, short_opt);
  else
    print_bad_value ("invalid value '", val, "' for ", '\'', long_opt, short_opt);
)c", indent);
  if (environment.has_environment) write_environment_source(stream, indent);
  // The line is still open at this point. Each case adds what was expected, and the text after the
  // switch closes it, so that "abc" for an int ends in ": an integer is expected" and a value too
  // large in ": an integer from", the two limits and "is expected".
  write_fixed(stream, R"c(  switch (arg_type)
    {
)c", indent);
  // The cases are written at the switch's column and moved inside its braces.
  std::ostringstream cases;
  // The last two arguments are the rest of a format string together with its closing quote and the
  // values to print. Put behind the kind and "from", the first of them gives fprintf (stderr, ":
  // an integer from %d to %d", INT_MIN, INT_MAX). Each fragment has to close the quote itself,
  // because write_number_case adds just the parenthesis and the semicolon.
  if (types.has_arg_int)
    write_number_case(cases, 0, "ARG_INT", "an integer", "%d to %d\", INT_MIN, INT_MAX",
                      "%#x\", UINT_MAX");
  // Where int is wider than short, USHRT_MAX has type int, while %x expects an unsigned int; the
  // cast makes the two agree.
  if (types.has_arg_short)
    write_number_case(cases, 0, "ARG_SHORT", "an integer", "%d to %d\", SHRT_MIN, SHRT_MAX",
                      "%#x\", (unsigned int) USHRT_MAX");
  if (types.has_arg_long)
    write_number_case(cases, 0, "ARG_LONG", "an integer", "%ld to %ld\", LONG_MIN, LONG_MAX",
                      "%#lx\", ULONG_MAX");
  // This case is written out here because its limits and formats depend on macros that are tested
  // when the generated code is compiled, and write_number_case has no room for #if lines. Without
  // long long the limits shown are those of long.
  if (types.has_arg_longlong) {
    // Each #if block stands as the single statement of an if or else branch. A second statement in
    // one of them would cut the following else off from its if.
    write_fixed(cases, R"c(  case ARG_LONGLONG:
    if (out_of_range && unsigned_notation)
#if defined (HAVE_LONG_LONG) || defined (HAVE_LONG_LONG_INT)
      fprintf (stderr, ": an integer from 0 to %#llx", ULLONG_MAX);
#else
      fprintf (stderr, ": an integer from 0 to %#lx", ULONG_MAX);
#endif
    else if (out_of_range)
#if defined (HAVE_LONG_LONG) || defined (HAVE_LONG_LONG_INT)
      fprintf (stderr, ": an integer from %lld to %lld", LLONG_MIN, LLONG_MAX);
#else
      fprintf (stderr, ": an integer from %ld to %ld", LONG_MIN, LONG_MAX);
#endif
    else
)c", 0);
    // Supplies the one statement that the open else above is waiting for. With decimal numbers in
    // the parser the wording is chosen at run time, as the decimal argument may differ from call
    // to call.
    write_fixed(cases, types.decimal_numbers
                           ? "      fputs ((decimal ? \": a decimal integer\" : \": an integer\"), stderr);\n"
                           : "      fputs (\": an integer\", stderr);\n",
                0);
    write_fixed(cases, "    break;\n", 0);
  }
  // The lower end is the negated maximum, because FLT_MIN is the smallest positive normal number
  // and not the most negative one. The same holds for the two wider types below.
  if (types.has_arg_float)
    write_number_case(cases, 0, "ARG_FLOAT", "a number", "%g to %g\", (double) -FLT_MAX, (double) FLT_MAX");
  if (types.has_arg_double)
    write_number_case(cases, 0, "ARG_DOUBLE", "a number", "%g to %g\", -DBL_MAX, DBL_MAX");
  // The L in the format is required: without it fprintf would read a double where a long double
  // was passed.
  if (types.has_arg_longdouble)
    write_number_case(cases, 0, "ARG_LONGDOUBLE", "a number",
                      "%Lg to %Lg\", -LDBL_MAX, LDBL_MAX");
  write_fixed(cases, "  default:\n    break;\n", 0);
  write_body_lines(cases.str(), stream, indent + 2);
  write_indent(stream, indent);
  write_fixed(stream, R"c(    }
  fprintf (stderr, " is expected%s\n", (additional_error ? additional_error : ""));
}

)c", indent);
}

// One type's kind, and its range when the value lies outside it;
// `range_arguments` continues the format after "from ", `unsigned_arguments`
// after "from 0 to " for an integral text in unsigned notation (null for the
// floating types).
void c_source_gen_class::write_number_case(std::ostream &stream, unsigned int indent,
                                           const char *type_constant, const char *kind,
                                           const char *range_arguments,
                                           const char *unsigned_arguments) {
  write_fixed(stream, "  case ", indent);
  generate_string(type_constant, stream, indent);
  write_fixed(stream, ":\n", indent);
  // The branch for unsigned notation has to come first, since the plain out_of_range test is true
  // for those values too. Leaving it out for a null unsigned_arguments matters beyond the wording:
  // a parser with floating types alone and no decimal numbers does not declare unsigned_notation,
  // so a mention of it would not compile.
  if (unsigned_arguments) {
    write_fixed(stream, "    if (out_of_range && unsigned_notation)\n      fprintf (stderr, \": ",
                indent);
    generate_string(kind, stream, indent);
    write_fixed(stream, " from 0 to ", indent);
    generate_string(unsigned_arguments, stream, indent);
    write_fixed(stream, ");\n    else if (out_of_range)\n      fprintf (stderr, \": ", indent);
  } else {
    write_fixed(stream, "    if (out_of_range)\n      fprintf (stderr, \": ", indent);
  }
  generate_string(kind, stream, indent);
  write_fixed(stream, " from ", indent);
  generate_string(range_arguments, stream, indent);
  write_fixed(stream, ");\n    else\n      fputs (", indent);
  // Only integers may be decimal.
  if (types.decimal_numbers && unsigned_arguments)
    write_fixed(stream, "(decimal ? \": a decimal integer\" : \": an integer\")", indent);
  else
    generate_string(std::string("\": ") + kind + "\"", stream, indent);
  write_fixed(stream, ", stderr);\n    break;\n", indent);
}

// getopt_long is told to print nothing, so that both scanners give the same
// texts; what it found is read back from optopt and the element it skipped.
void c_source_gen_class::write_option_diagnostic(std::ostream &stream,
                                                 unsigned int indent) {
  // With commands this is a pointer that starts as null. The parse has to set it before the first
  // message about an option, because the loops below read its first entry without testing the
  // pointer.
  if (has_commands)
    write_fixed(stream, R"c(/* The long options a message may name, those the scanner takes after the
   words read so far: hidden ones never appear. The parse sets it for the
   command it reads. */
static const char *const *visible_long_options = 0;
)c", indent);
  else {
    // The 0 written after the names is where the loops over the array stop. It also keeps the
    // array valid when no option is visible, as C does not allow an empty initializer list here.
    write_fixed(stream, R"c(/* The long options a message may name: hidden ones never appear. */
static const char *visible_long_options[] = {
  )c", indent);
    generate_string(diagnostics.visible_long_options, stream, indent + 2);
    write_fixed(stream, R"c(0
};
)c", indent);
  }
  // Three rows are enough for edit_distance, as a swap looks back two rows; they trade places
  // after each character. "vrebose" is one swap from "verbose", so its distance is 1, within the
  // limit of 2 for seven characters. "verbose2" takes the shortcut for added text and also gets 1.
  // Failed allocations return (size_t) -1, the value for too far, so memory trouble merely costs a
  // suggestion. print_suggestions goes through the names twice: first for the smallest distance
  // and how many share it, then to print those, with the count telling where "or" belongs.
  write_fixed(stream, R"c(
/* The characters of a UTF-8 text as units, so that distances count
   characters: a lead byte and the continuation bytes it announces make one
   unit, any other byte is a unit of its own. Returns the number of units. */
static size_t
character_units (const char *text, size_t length, unsigned long *units)
{
  size_t count = 0;
  int pending = 0;
  size_t i;

  for (i = 0; i < length; ++i)
    {
      unsigned long byte = (unsigned char) text[i];
      if ((byte & 0xC0) == 0x80 && pending > 0)
        {
          units[count - 1] = (units[count - 1] << 8) | byte;
          --pending;
        }
      else
        {
          units[count++] = byte;
          pending = (byte >= 0xF0 ? 3 : (byte >= 0xE0 ? 2 : (byte >= 0xC0 ? 1 : 0)));
        }
    }
  return count;
}

/* Optimal string alignment distance: a swap of two neighbours is one edit. */
static size_t
edit_distance (const unsigned long *given, size_t given_length,
               const unsigned long *name, size_t name_length)
{
  size_t *rows, *before, *previous, *current, *spare;
  size_t i, j, distance;

  rows = (size_t *) malloc (3 * (name_length + 1) * sizeof (size_t));
  if (!rows)
    return (size_t) -1;
  before = rows;
  previous = rows + name_length + 1;
  current = rows + 2 * (name_length + 1);
  for (j = 0; j <= name_length; ++j)
    previous[j] = j;
  for (i = 1; i <= given_length; ++i)
    {
      current[0] = i;
      for (j = 1; j <= name_length; ++j)
        {
          size_t best = previous[j - 1] + (given[i - 1] != name[j - 1]);
          if (previous[j] + 1 < best)
            best = previous[j] + 1;
          if (current[j - 1] + 1 < best)
            best = current[j - 1] + 1;
          if (i > 1 && j > 1 && given[i - 1] == name[j - 2]
              && given[i - 2] == name[j - 1] && before[j - 2] + 1 < best)
            best = before[j - 2] + 1;
          current[j] = best;
        }
      spare = before;
      before = previous;
      previous = current;
      current = spare;
    }
  distance = previous[name_length];
  free (rows);
  return distance;
}

/* How far a long option is from an unknown name, in characters: a name that
   merely adds text to a long option of three or more characters counts as
   one edit; any other is close within one edit up to 4 characters, two up to
   8 and three beyond, and never as far as the whole name. */
static size_t
option_distance (const char *given_text, size_t given_bytes, const char *name_text)
{
  size_t name_bytes = strlen (name_text);
  unsigned long *given, *name;
  size_t given_length, name_length, limit;
  size_t distance = (size_t) -1;

  given = (unsigned long *) malloc ((given_bytes + name_bytes + 1) * sizeof (unsigned long));
  if (!given)
    return distance;
  name = given + given_bytes;
  given_length = character_units (given_text, given_bytes, given);
  name_length = character_units (name_text, name_bytes, name);
  limit = (given_length <= 4 ? 1 : (given_length <= 8 ? 2 : 3));
  if (name_length >= 3 && name_length < given_length
      && memcmp (given, name, name_length * sizeof (unsigned long)) == 0)
    distance = 1;
  else
    {
      distance = edit_distance (given, given_length, name, name_length);
      if (distance > limit || distance >= given_length)
        distance = (size_t) -1;
    }
  free (given);
  return distance;
}

/* Suggests the visible long options closest to an unknown name, if any. */
static void
print_suggestions (const char *given, size_t given_length, const char *suffix)
{
  size_t best = (size_t) -1;
  int count = 0;
  int printed = 0;
  int i;

  for (i = 0; visible_long_options[i]; ++i)
    {
      size_t distance = option_distance (given, given_length, visible_long_options[i]);
      if (distance < best)
        {
          best = distance;
          count = 0;
        }
      if (distance == best)
        ++count;
    }
  if (best == (size_t) -1)
    return;
  fprintf (stderr, "%s: did you mean", package_name);
  for (i = 0; visible_long_options[i]; ++i)
    if (option_distance (given, given_length, visible_long_options[i]) == best)
      {
        ++printed;
        fprintf (stderr, "%s'--%s'",
                 (printed == 1 ? " " : (printed == count ? " or " : ", ")),
                 visible_long_options[i]);
      }
  fprintf (stderr, "?%s\n", suffix);
}

/* Says what getopt_long found wrong after it returned '?': its optopt,
   bad_option, holds the value of the option at fault (an unknown one is a
   short option), or 0 for an unknown or ambiguous long element, which it
   has skipped (next_index is its optind). */
static void
print_option_error (char **argv, int next_index, int bad_option,
                    const char *short_options,
                    const struct option *long_options,
                    const char *additional_error)
{
  const char *suffix = (additional_error ? additional_error : "");
  const char *element = argv[next_index - 1];
  const char *name;
  size_t name_length;
  const char *separator = ": it matches ";
  int found = -1;
  int ambiguous = 0;
  int i;

  if (bad_option)
    {
)c", indent);
  // The option of the ? letter has a value of its own in the table, which a
  // missing argument to -? does not give.
  if (question_mark_argument)
    write_fixed(stream, R"c(      for (found = 0; long_options[found].name && long_options[found].val != bad_option
                      && !(bad_option == '?'
                           && short_option_of (long_options[found].val, short_options) == '?');
           ++found)
        ;
)c", indent);
  else
    write_fixed(stream, R"c(      for (found = 0; long_options[found].name && long_options[found].val != bad_option; ++found)
        ;
)c", indent);
  // When optopt is 0, the cause is found by matching the name again. An exact name ends the search
  // and clears ambiguous. Two prefix matches with equal has_arg and val do not conflict, since
  // either would mean the same option, and the first is kept. So "--ver" is ambiguous between
  // verbose and version only if their rows differ. A known, unambiguous option can have been
  // refused for its argument alone, so the last message follows from has_arg: nonzero means that
  // the argument is missing, zero that one was given where none is allowed.
  write_fixed(stream, R"c(      if (!long_options[found].name)
        {
          fprintf (stderr, "%s: invalid option '-%c'%s\n", package_name, bad_option, suffix);
          return;
        }
    }
  else
    {
      name = element + 2;
      name_length = strcspn (name, "=");
      for (i = 0; long_options[i].name; ++i)
        if (strncmp (long_options[i].name, name, name_length) == 0)
          {
            if (strlen (long_options[i].name) == name_length)
              {
                found = i;
                ambiguous = 0;
                break;
              }
            if (found < 0)
              found = i;
            else if (long_options[i].has_arg != long_options[found].has_arg
                     || long_options[i].val != long_options[found].val)
              ambiguous = 1;
          }
      if (found < 0)
        {
          fprintf (stderr, "%s: unrecognized option '%s'%s\n", package_name, element, suffix);
          print_suggestions (name, name_length, suffix);
          return;
        }
      if (ambiguous)
        {
          /* hidden options are not listed: with one visible match left it
             is a suggestion, with none only the ambiguity is told */
          int visible = 0;
          for (i = 0; visible_long_options[i]; ++i)
            if (strncmp (visible_long_options[i], name, name_length) == 0)
              ++visible;
          fprintf (stderr, "%s: ambiguous option '--%.*s'", package_name, (int) name_length, name);
          for (i = 0; visible > 1 && visible_long_options[i]; ++i)
            if (strncmp (visible_long_options[i], name, name_length) == 0)
              {
                fprintf (stderr, "%s'--%s'", separator, visible_long_options[i]);
                separator = ", ";
              }
          fprintf (stderr, "%s\n", suffix);
          for (i = 0; visible == 1 && visible_long_options[i]; ++i)
            if (strncmp (visible_long_options[i], name, name_length) == 0)
              fprintf (stderr, "%s: did you mean '--%s'?%s\n", package_name,
                       visible_long_options[i], suffix);
          return;
        }
    }
  fprintf (stderr, "%s: option ", package_name);
  print_option_name ('\'', long_options[found].name,
                     short_option_of (long_options[found].val, short_options));
  fprintf (stderr, "%s%s\n",
           (long_options[found].has_arg ? " requires an argument" : " doesn't allow an argument"),
           suffix);
}

)c", indent);
}
