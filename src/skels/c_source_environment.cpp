/*
 * Writes the C code by which a generated parser falls back on environment variables for options
 * the command line left out. The pieces meet in one static int, environment_state: one method
 * declares it, one writes the assignments to it, and the fallback block and the numeric error text
 * test it. The declaration and the lookup helpers have to be written ahead of the functions that
 * use them, as C requires.
 */
#include "c_source.h"

// Only the command-line entries read the variables; the configuration-file
// and string parsers reach the same parse function with the state at 0.
void c_source_gen_class::write_environment_state(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"(/* 0: the parse reads no environment variable; 1: the command-line parse
   takes the options it was not given from their variables; 2: the value of
   a variable is being stored */
static int environment_state = 0;

)",
              indent);
}

// The state is written as the right-hand side of a C assignment, so it must be a valid int
// expression such as 0 or 1. The variable is static: a parse without this assignment would keep
// the value of the one before.
void c_source_gen_class::write_environment_parse_start(std::ostream &stream, unsigned int indent,
                                                       const char *state) {
  write_fixed(stream, "  environment_state = ", indent);
  generate_string(state, stream, indent + 2);
  write_fixed(stream, ";\n", indent);
}

// A number from a variable names the option and the variable, which the
// additional error text carries.
void c_source_gen_class::write_environment_numeric_error(std::ostream &stream,
                                                         unsigned int indent) {
  if (types.decimal_numbers) {
    // The c delimiter is needed because the emitted text has a parenthesis followed by a quote,
    // which would end a plain raw string. The !*expected test keeps expected + 1 from stepping
    // past the end of an empty string.
    write_fixed(stream, R"c(      const char *expected = (decimal && !out_of_range ? " (a decimal number expected)" : "");
      if (environment_state == 2)
        {
          print_bad_value ("invalid value '", value, "' for ", '\'', long_opt, short_opt);
          fprintf (stderr, "%s%s\n", expected, additional_error);
        }
      else
        {
          /* an empty value has no blank after it */
          print_bad_value ("invalid numeric value: ", val, "", 0, 0, 0);
          fprintf (stderr, "%s%s\n", (*val || !*expected ? expected : expected + 1),
                   (additional_error ? additional_error : ""));
        }
)c",
                indent);
    return;
  }
  write_fixed(stream, R"(      if (environment_state == 2)
        print_bad_value ("invalid value '", value, "' for ", '\'', long_opt, short_opt);
      else
        print_bad_value ("invalid numeric value: ", val, "", 0, 0, 0);
      fprintf (stderr, "%s\n", (additional_error ? additional_error : ""));
)",
              indent);
}

void c_source_gen_class::write_environment_functions(std::ostream &stream, unsigned int indent) {
  // The emitted helper returns the pointer from getenv, not a copy, so its callers must not free
  // it.
  write_fixed(stream, R"(/* The value of an environment variable, or 0 when it is unset or empty */
static char *
environment_value (const char *variable)
{
  char *value = getenv (variable);
  return (value && *value) ? value : 0;
}

)",
              indent);
  if (!environment.has_environment_switches) return;
  // The order of words decides the result: "Yes" matches index 6 and gives 1, "OFF" matches index
  // 3 and gives 0. The last comparison in same_word needs both strings to end together, so "one"
  // is not "on". The text stops inside environment_switch, and one of the two branches below must
  // finish it.
  write_fixed(
      stream,
      R"(/* Whether the text is the word (in lower case), whatever the case of its letters */
static int
same_word (const char *text, const char *word)
{
  for (; *text && *word; ++text, ++word)
    if ((*text >= 'A' && *text <= 'Z' ? *text - 'A' + 'a' : *text) != *word)
      return 0;
  return *text == *word;
}

/* 1 for the words that turn an option on, 0 for those that turn it off;
   any other text is reported and gives -1 */
static int
environment_switch (const char *value, const char *long_opt, char short_opt,
                    const char *additional_error)
{
  static const char *const words[] = {
    "0", "false", "no", "off", "1", "true", "yes", "on"
  };
  int i;

  for (i = 0; i < 8; ++i)
    if (same_word (value, words[i]))
      return i >= 4;

)",
      indent);
  // With helpful errors the message lists the words, after the variable.
  if (diagnostics.helpful_errors)
    write_fixed(stream, R"(  print_bad_value ("invalid value '", value, "' for ", '\'', long_opt, short_opt);
  fprintf (stderr, "%s: accepted values are", additional_error);
  for (i = 0; i < 8; ++i)
    fprintf (stderr, "%s'%s'", (i ? ", " : " "), words[i]);
  fputs ("\n", stderr);
  return -1;
}

)",
                indent);
  else
    write_fixed(stream, R"(  print_bad_value ("invalid value '", value, "' for ", '\'', long_opt, short_opt);
  fprintf (stderr, "%s\n", additional_error);
  return -1;
}

)",
      indent);
}

// After the command line, before the checks, so that an option from its
// variable counts for groups, modes, required options and dependencies.
void c_source_gen_class::write_environment_fallback(std::ostream &stream, unsigned int indent) {
  // The emitted text ends in six blanks without a line break, so the first option statement starts
  // in the right column. Those statements share the block's value variable.
  write_fixed(stream, R"(  if (environment_state)
    {
      char *value;

      )",
              indent);
  parts->generate_environment_options(stream, indent + 6);
  write_fixed(stream, "\n    }\n\n", indent);
}
