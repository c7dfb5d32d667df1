/*
 * Writes the C source of a generated command-line parser with its helper functions.
 * generate_c_source lets write_sections compose the whole text in memory and then copies it out
 * without blanks at the line ends. The sections come in an order the C compiler needs, with static
 * functions and variables declared above their uses. Flags about types, help, diagnostics,
 * environment, files and commands choose the sections and the pieces inside them, so a helper and
 * the code that calls it must be written under matching conditions. Some C functions are put
 * together by several methods in turn, where the first opens the body and the last closes it.
 */
#include "c_source.h"

#include <sstream>

#include "copyright.h"
#include "option_rows.h"

// The indentation rule puts blanks on the empty lines of indented text, and
// some fragments end their lines with a blank; the file has none at a line's
// end.
void c_source_gen_class::generate_c_source(std::ostream &stream, unsigned int indent,
                                           c_source_parts &writer) {
  // Set before write_sections runs, because the sections reach the caller's writer through this
  // pointer.
  parts = &writer;
  std::ostringstream text;
  write_sections(text, indent);
  const std::string source = text.str();
  std::string::size_type start = 0;
  while (start < source.size()) {
    std::string::size_type end = source.find('\n', start);
    // A last line without a line break is written without one as well; start then lies past the
    // end, and the loop stops.
    const bool last = end == std::string::npos;
    if (last) end = source.size();
    // For "int x;" with two blanks after it, kept goes from 8 down to 6 and six characters are
    // written. Stopping at start makes a line of blanks come out empty and keeps the index from
    // going below the first character.
    std::string::size_type kept = end;
    while (kept > start && (source[kept - 1] == ' ' || source[kept - 1] == '\t')) --kept;
    stream.write(source.data() + start, kept - start);
    if (!last) stream << '\n';
    start = end + 1;
  }
}

// The order of the sections of a generated source file.
void c_source_gen_class::write_sections(std::ostream &stream, unsigned int indent) {
  write_prologue(stream, indent);
  write_includes(stream, indent);
  if (translation.gettext) write_translation_macros(stream, indent);
  write_help_texts(stream, indent);
  write_help_arrays(stream, indent);
  write_arg_type_enum(stream, indent);
  // The entry points call the internal parser long before its definition, so the prototype has to
  // come this early.
  write_static_prototypes(stream, indent);
  write_required_prototype(stream, indent);
  if (files.cmd_list) write_cmd_list(stream, indent);
  parts->generate_option_values(stream, indent);
  // The prototype lets sections ahead of the definition copy strings. Both are written under
  // do_strdup: a static function declared but never defined would draw a warning, and one defined
  // but never used would too.
  if (do_strdup) write_strdup_prototype(stream, indent);
  write_clear_and_init(stream, indent);
  write_print_functions(stream, indent);
  if (has_commands) commands.generate_help(stream, indent);
  write_init_function(stream, indent);
  write_params_functions(stream, indent);
  write_free_string_field(stream, indent);
  write_multiple_declarations(stream, indent);
  if (has_commands) commands.generate_tree(stream, indent);
  write_release(stream, indent);
  if (check_possible_values) write_check_possible_values(stream, indent);
  write_save_functions(stream, indent);
  write_free_function(stream, indent);
  if (do_strdup) write_strdup_definition(stream, indent);
  write_multiple_token_functions(stream, indent);
  write_reset_groups(stream, indent);
  write_entry_points(stream, indent);
  write_required_functions(stream, indent);
  if (include_getopt)
    parts->generate_custom_getopt(stream, indent);
  // The printers and update_arg below read package_name, so its definition stands above them.
  write_package_name(stream, indent);
  // print_bad_value and update_arg call print_option_name, so it comes before them, and this
  // condition has to hold whenever one of those callers is written.
  if (diagnostics.helpful_errors || !no_options || environment.has_environment) write_option_name_printer(stream, indent);
  if (prints_value_errors()) write_value_error_printer(stream, indent);
  // update_arg takes a pointer to a range row and calls the range tests, so these come before it.
  if (types.has_ranges) parts->generate_range_rows(stream, indent);
  if (diagnostics.helpful_errors) write_diagnostics(stream, indent);
  if (help.help_or_version_handled) write_standard_output_status(stream, indent);
  // Without options nothing would call update_arg, and an unused static function draws a warning.
  if (!no_options) write_update_arg(stream, indent);
  write_multiple_update_functions(stream, indent);
  write_group_and_mode_checks(stream, indent);
  if (environment.has_environment) write_environment_functions(stream, indent);
  if (files.conf_parser) write_config_word_messages(stream, indent);
  if (uses_rows)
    parts->generate_option_rows(stream, indent);
  if (has_commands) commands.generate_scan(stream, indent);
  // The parser's loop calls the update functions, the checks and the option rows, so it follows
  // them all.
  write_internal_parser(stream, indent);
  if (files.conf_parser) write_config_parser(stream, indent);
  if (files.generate_string_parser) write_string_parser(stream, indent);
  write_save_target(stream, indent);
}

// Every message that names an option writes it through this one function.
void c_source_gen_class::write_option_name_printer(std::ostream &stream, unsigned int indent) {
  // With the quote ' the option verbose with the letter v comes out as '--verbose' ('-v'); with a
  // backquote only the opening marks change. The character '-' in short_opt means that there is no
  // short option.
  write_fixed(stream, R"c(/* Writes the option as '--long' ('-s'), or '--long' without a short one;
   the plain messages of a repeated option or of a refused accepted value
   open each name with a backquote instead. */
static void
print_option_name (char quote, const char *long_opt, char short_opt)
{
  fprintf (stderr, "%c--%s'", quote, long_opt);
  if (short_opt != '-')
    fprintf (stderr, " (%c-%c')", quote, short_opt);
}

)c", indent);
}

// Every message about a bad value starts through this one function; what
// follows the option differs from message to message.
void c_source_gen_class::write_value_error_printer(std::ostream &stream, unsigned int indent) {
  // A translatable program's calls give the message whole (see
  // mark_messages), so that a translation may order its parts.
  if (translation.gettext) {
    // Plain %s parts take the program, the value and the option in turn, counted by `next`; a
    // numbered part such as %3$s names its piece directly and leaves `next` alone. When there is
    // no value, part 1 falls through to the option, so a message with two %s names the program and
    // the option. "%%" prints one percent sign, and a % before anything else is printed as it
    // stands.
    write_fixed(stream, R"c(/* Starts a message about a bad value: `message', translated, with the
   program for its first %s, then the value when there is one, then the
   option named as print_option_name does, if there is one (%N$s takes the
   Nth of them). */
static void
print_bad_value (const char *message, const char *value, char quote, const char *long_opt,
                 char short_opt)
{
  const char *at = message;
  int next = 0;

  while (*at)
    {
      const char *start = at;
      int part;

      while (*at && *at != '%')
        ++at;
      fwrite (start, 1, (size_t) (at - start), stderr);
      if (!*at)
        break;
      if (at[1] == 's')
        {
          part = next++;
          at += 2;
        }
      else if (at[1] >= '1' && at[1] <= '3' && at[2] == '$' && at[3] == 's')
        {
          part = at[1] - '1';
          at += 4;
        }
      else
        {
          fputc ('%', stderr);
          at += (at[1] == '%' ? 2 : 1);
          continue;
        }
      if (part == 0)
        fputs (package_name, stderr);
      else if (part == 1 && value)
        fputs (value, stderr);
      else if (long_opt)
        print_option_name (quote, long_opt, short_opt);
    }
}

)c", indent);
    // The two forms of print_bad_value take different parameters, so just one of them may be
    // written, and the calls have to fit it.
    return;
  }
  // With the problem `invalid argument, "`, the value x and the text `", for option ` after it,
  // the line reads: prog: invalid argument, "x", for option `--foo'. No line break is written
  // here; the caller ends the line after adding its own text.
  write_fixed(stream, R"c(/* Starts a message about a bad value: the program, `problem`, the value
   followed by `after` (without a value, `problem` alone), and the option
   named as print_option_name does, if there is one. */
static void
print_bad_value (const char *problem, const char *value, const char *after,
                 char quote, const char *long_opt, char short_opt)
{
  fprintf (stderr, "%s: %s", package_name, problem);
  if (value)
    fprintf (stderr, "%s%s", value, after);
  if (long_opt)
    print_option_name (quote, long_opt, short_opt);
}

)c", indent);
}

// Has to be true wherever a call of print_bad_value is written: in update_arg for accepted values
// and numbers, and for the switches of the environment.
bool c_source_gen_class::prints_value_errors() const {
  return (!no_options && (check_possible_values || has_numeric_types())) ||
         environment.has_environment_switches;
}

void c_source_gen_class::write_prologue(std::ostream &stream,
                                        unsigned int indent) {
  write_fixed(stream, "/*\n  File autogenerated by argloom ", indent);
  generate_string(names.generator_version, stream, indent);
  write_fixed(stream, "\n  generated with the following command:\n  ", indent);
  generate_string(command_line, stream, indent + 2);
  write_fixed(stream, "\n\n", indent);
  copyright_gen_class copyright;
  copyright.generate_copyright(stream, indent);
  write_fixed(stream, "*/\n", indent);
}

void c_source_gen_class::write_includes(std::ostream &stream,
                                        unsigned int indent) {
  // The feature macro works only if it is defined before the first system header. config.h comes
  // ahead of the test because it may define _GNU_SOURCE or another of these macros itself, and
  // then that choice stands.
  write_fixed(stream, R"(/* If we use autoconf.  */
#ifdef HAVE_CONFIG_H
#include "config.h"
#endif

/* the save follows symbolic links, which only POSIX declares */
#if !defined (_WIN32) && !defined (_POSIX_C_SOURCE) && !defined (_XOPEN_SOURCE) && !defined (_GNU_SOURCE)
#define _POSIX_C_SOURCE 200809L
#endif

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/stat.h>
)", indent);
  write_fixed(stream, "#include <stddef.h>\n", indent);
  // The range checks of the numeric conversions, and the reasons the
  // configuration-file parser gives.
  if (has_numeric_types() || files.conf_parser) write_fixed(stream, "#include <errno.h>\n", indent);
  // The conversions in update_arg compare with INT_MAX and its relatives from limits.h and with
  // HUGE_VAL and its relatives from math.h.
  if (has_numeric_types())
    write_fixed(stream, "#include <limits.h>\n#include <math.h>\n", indent);
  if (diagnostics.helpful_errors && (types.has_arg_float || types.has_arg_double || types.has_arg_longdouble))
    write_fixed(stream, "#include <float.h>\n", indent);
  // The guard lets config.h or the build flags supply their own FIX_UNUSED.
  write_fixed(stream, R"(
#ifndef FIX_UNUSED
#define FIX_UNUSED(X) (void) (X) /* avoid warnings for unused params */
#endif

)", indent);
  // With include_getopt the file carries its own scanner, written by generate_custom_getopt, and
  // does without the library's header.
  if (!include_getopt) write_fixed(stream, "#include <getopt.h>\n\n", indent);
  write_fixed(stream, "#include \"", indent);
  generate_string(source_name, stream, indent);
  write_fixed(stream, ".", indent);
  generate_string(names.header_file_ext, stream, indent);
  write_fixed(stream, "\"\n\n", indent);
}

void c_source_gen_class::write_arg_type_enum(std::ostream &stream,
                                             unsigned int indent) {
  // ARG_NO comes first without a condition, so the entries after it can all begin with a comma.
  // The numbers depend on the types in use: with only strings and ints, ARG_STRING is 1 and
  // ARG_INT is 2. A type not in use has no constant at all, so a case label for it must be written
  // under the same flag.
  write_fixed(stream, "typedef enum {ARG_NO\n", indent);
  if (types.has_arg_flag) write_fixed(stream, "  , ARG_FLAG\n", indent);
  if (types.has_arg_string) write_fixed(stream, "  , ARG_STRING\n", indent);
  if (types.has_arg_int) write_fixed(stream, "  , ARG_INT\n", indent);
  if (types.has_arg_short) write_fixed(stream, "  , ARG_SHORT\n", indent);
  if (types.has_arg_long) write_fixed(stream, "  , ARG_LONG\n", indent);
  if (types.has_arg_float) write_fixed(stream, "  , ARG_FLOAT\n", indent);
  if (types.has_arg_double) write_fixed(stream, "  , ARG_DOUBLE\n", indent);
  if (types.has_arg_longdouble) write_fixed(stream, "  , ARG_LONGDOUBLE\n", indent);
  if (types.has_arg_longlong) write_fixed(stream, "  , ARG_LONGLONG\n", indent);
  if (types.has_arg_enum) write_fixed(stream, "  , ARG_ENUM\n", indent);
  write_fixed(stream, "} arg_kind;\n\n", indent);
}

void c_source_gen_class::write_static_prototypes(std::ostream &stream,
                                                 unsigned int indent) {
  // The parameter list of the internal parser is written again by write_internal_start,
  // write_words_copy and write_internal_wrapper; a change to one must be made in all of them.
  write_fixed(stream, "static void\nclear_given (struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, " *args_info);\n\nstatic int\n", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_internal (int argc, char **argv, struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, " *args_info,\n                        struct ", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_params *params, const char *additional_error);\n\n",
              indent);
}

void c_source_gen_class::write_strdup_prototype(std::ostream &stream,
                                                unsigned int indent) {
  write_fixed(stream, "static char *\nargloom_strdup (const char *s);\n\n",
              indent);
}

void c_source_gen_class::write_params_functions(std::ostream &stream,
                                                unsigned int indent) {
  write_fixed(stream, "void\n", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_params_init (struct ", indent);
  generate_string(names.parser_name, stream, indent);
  // These defaults match what the plain entry point passes on: override 0, initialize 1 and
  // check_required 1.
  write_fixed(stream, R"(_params *params)
{
  if (params)
    {
      params->override = 0;
      params->initialize = 1;
      params->check_required = 1;
      params->check_ambiguity = 0;
      params->print_errors = 1;
)", indent);
  // The member is written only for a description with environment variables; the _ext entry reads
  // it under the same condition.
  if (environment.has_environment) write_fixed(stream, "      params->environment = 1;\n", indent);
  write_fixed(stream, R"(    }
}

struct )", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_params *\n", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_params_create (void)\n{\n  struct ", indent);
  generate_string(names.parser_name, stream, indent + 2);
  write_fixed(stream, "_params *params =\n    (struct ", indent);
  generate_string(names.parser_name, stream, indent + 4);
  write_fixed(stream, "_params *) malloc (sizeof (struct ", indent);
  generate_string(names.parser_name, stream, indent + 4);
  write_fixed(stream, "_params));\n  ", indent);
  generate_string(names.parser_name, stream, indent + 2);
  // The result of malloc goes to the init function unchecked because that function skips a null
  // pointer, so a failed allocation comes back to the caller as null.
  write_fixed(stream, "_params_init (params);\n  return params;\n}\n\n", indent);
}

// The init function cannot fail: the parse that calls it learns from the
// flag that a default could not be copied.
void c_source_gen_class::write_strdup_definition(std::ostream &stream,
                                                 unsigned int indent) {
  // write_internal_start clears and reads this flag under the same condition, init_copies.
  if (init_copies)
    write_fixed(stream, R"(/* set when a copy could not be made */
static int copy_failed = 0;

)", indent);
  // A null argument gives null without setting the flag, so "nothing to copy" and "copy failed"
  // can be told apart through copy_failed.
  write_fixed(stream, R"(static char *
argloom_strdup (const char *s)
{
  char *result = 0;
  if (!s)
    return result;

  result = (char *) malloc (strlen (s) + 1);
)", indent);
  if (init_copies)
    write_fixed(stream, R"(  if (!result)
    {
      copy_failed = 1;
      return 0;
    }
)", indent);
  else
    write_fixed(stream, "  if (!result)\n    return 0;\n", indent);
  write_fixed(stream, R"(  strcpy (result, s);
  return result;
}

)", indent);
}

// The command-line entries hand over to the parse function, which reads the
// environment as `environment_state` says.
void c_source_gen_class::write_parse_call(std::ostream &stream, unsigned int indent,
                                          const char *environment_state,
                                          const char *params) {
  if (environment.has_environment) write_environment_parse_start(stream, indent, environment_state);
  write_fixed(stream, "  result = ", indent);
  generate_string(names.parser_name, stream, indent + 2);
  write_fixed(stream, "_internal (argc, argv, args_info, ", indent);
  generate_string(params, stream, indent + 2);
  // The last argument is additional_error. Its null value marks a command line, and the generated
  // code tests it to tell one from a configuration file.
  write_fixed(stream, ", 0);\n", indent);
  // Back to 0 once the parse is over, so that the state of this call does not carry over into a
  // later parse.
  if (environment.has_environment) write_fixed(stream, "  environment_state = 0;\n", indent);
}

void c_source_gen_class::write_entry_points(std::ostream &stream,
                                            unsigned int indent) {
  if (environment.has_environment) write_environment_state(stream, indent);
  write_fixed(stream, "int\n", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, " (int argc, char **argv, struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, " *args_info)\n{\n  return ", indent);
  generate_string(names.parser_name, stream, indent + 2);
  // The 0, 1, 1 stand for override, initialize and check_required: earlier values are kept, the
  // struct is initialised, and required options are checked.
  write_fixed(stream, "2 (argc, argv, args_info, 0, 1, 1);\n}\n\nint\n", indent);

  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_ext (int argc, char **argv, struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, " *args_info,\n                   struct ", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"(_params *params)
{
  int result;
)", indent);
  write_parse_call(stream, indent, "params->environment != 0", "params");
  write_fixed(stream, "\n  ", indent);
  // final_exit holds the closing statement ready-made; the _ext and the 2 form end with the same
  // text.
  generate_string(final_exit, stream, indent + 2);
  write_fixed(stream, "\n}\n\nint\n", indent);

  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "2 (int argc, char **argv, struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( *args_info, int override, int initialize, int check_required)
{
  int result;
  struct )", indent);
  generate_string(names.parser_name, stream, indent + 2);
  write_fixed(stream, R"(_params params;
  
  params.override = override;
  params.initialize = initialize;
  params.check_required = check_required;
  params.check_ambiguity = 0;
  params.print_errors = 1;

)", indent);
  // This form has no parameter for the environment, so its state is the constant 1, where the _ext
  // form asks params->environment.
  write_parse_call(stream, indent, "1", "&params");
  write_fixed(stream, "\n  ", indent);
  generate_string(final_exit, stream, indent + 2);
  write_fixed(stream, "\n}\n\n", indent);
}

void c_source_gen_class::write_package_name(std::ostream &stream,
                                            unsigned int indent) {
  // The generated error printers share this variable instead of taking the name as a parameter.
  // The internal parser sets it to argv[0] at its start, so it is null until a first parse.
  write_fixed(stream, "static char *package_name = 0;\n\n", indent);
}

// Output that cannot be written (a full disk, a closed pipe) makes a program
// that prints help or version and exits fail.
void c_source_gen_class::write_standard_output_status(std::ostream &stream,
                                                      unsigned int indent) {
  // fflush forces out what is still buffered, so that a failing write shows up now; ferror catches
  // one that failed earlier while the text was printed.
  write_fixed(stream, R"(static int
standard_output_status (void)
{
  if (fflush (stdout) != 0 || ferror (stdout))
    {
      fprintf (stderr, "%s: cannot write to standard output\n", package_name);
      return EXIT_FAILURE;
    }
  return EXIT_SUCCESS;
}

)", indent);
}

bool c_source_gen_class::has_numeric_types() const {
  // Enum arguments are left out: they store the index of an accepted value and go through no
  // numeric conversion.
  return has_integral_types() || types.has_arg_float || types.has_arg_double || types.has_arg_longdouble;
}

bool c_source_gen_class::has_integral_types() const {
  return types.has_arg_int || types.has_arg_short || types.has_arg_long || types.has_arg_longlong;
}

void c_source_gen_class::write_update_arg(std::ostream &stream,
                                          unsigned int indent) {
  // These four calls write one C function. The head opens its body and write_update_arg_orig
  // closes it, so neither the order nor the set of calls can change.
  write_update_arg_head(stream, indent);
  write_update_arg_checks(stream, indent);
  write_update_arg_conversions(stream, indent);
  write_update_arg_orig(stream, indent);
}

// The documentation block, the signature and the locals.
void c_source_gen_class::write_update_arg_head(std::ostream &stream,
                                               unsigned int indent) {
  write_fixed(stream, R"(/**
 * @brief updates an option
 * @param field the generic pointer to the field to update
 * @param orig_field the pointer to the orig field
 * @param field_given the pointer to the number of occurrence of this option
 * @param prev_given the pointer to the number of occurrence already seen
 * @param value the argument for this option (if null no arg was specified)
 * @param possible_values the possible values for this option (if specified)
 * @param default_value the default value (in case the option only accepts fixed values)
 * @param arg_type the type of this option
)", indent);
  if (types.has_ranges)
    write_fixed(stream, " * @param range the range its numbers must lie in (0 if any number)\n", indent);
  write_fixed(stream, R"( * @param check_ambiguity @see )", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_params.check_ambiguity\n * @param override @see ", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"(_params.override
 * @param no_free whether to free a possible previous value
 * @param multiple_option whether this is a multiple option
 * @param long_opt the corresponding long option
 * @param short_opt the corresponding short option (or '-' if none)
 * @param additional_error text appended to every error message
 */
static int
update_arg (void *field, char **orig_field,
            unsigned int *field_given, unsigned int *prev_given,
            char *value, const char *possible_values[],
            const char *default_value,
            arg_kind arg_type,
)", indent);
  // The parameters for decimal numbers and ranges exist only under their flags, so a generated
  // call of update_arg has to pass them under the same flags and in the same place.
  if (types.decimal_numbers) write_fixed(stream, "            int decimal,\n", indent);
  if (types.has_ranges) write_fixed(stream, "            const struct range_row *range,\n", indent);
  write_fixed(stream, R"(            int check_ambiguity, int override,
            int no_free, int multiple_option,
            const char *long_opt, char short_opt,
            const char *additional_error)
{
)", indent);
  // Locals that no case would read are left out, so the function compiles
  // without unused-variable warnings for every mix of types.
  if (has_numeric_types())
    write_fixed(stream, "  char *stop_char = 0;\n  int out_of_range = 0;\n", indent);
  if (has_integral_types()) write_fixed(stream, "  int unsigned_notation = 0;\n", indent);
  // Set inside the conversion switch and read by the range check written after it.
  if (types.has_ranges)
    write_fixed(stream, "  int outside = 0;\n", indent);
  // `value` stays the text as typed, for the messages and the orig field, while `val` is what gets
  // stored and may be replaced by the full accepted value.
  write_fixed(stream, "  const char *val = value;\n  int found = 0;\n", indent);
  if (types.has_arg_string) write_fixed(stream, "  char **string_field;\n", indent);
  write_fixed(stream, "  FIX_UNUSED (field);\n", indent);
  if (!check_possible_values)
    write_fixed(stream, "  FIX_UNUSED (default_value);\n", indent);
  if (!types.has_typed_options) write_fixed(stream, "  FIX_UNUSED (val);\n", indent);
}

// A repeated option, an argument that matches no accepted value, and an
// earlier value that is kept; then the counting.
void c_source_gen_class::write_update_arg_checks(std::ostream &stream,
                                                 unsigned int indent) {
  // prev_given counts the occurrences in this parse and field_given those in the whole struct, so
  // check_ambiguity extends the test to options set by an earlier parse. The two forms differ only
  // in the opening quote.
  if (diagnostics.helpful_errors)
    write_fixed(stream, R"(
  if (!multiple_option && prev_given && (*prev_given || (check_ambiguity && *field_given)))
    {
      fprintf (stderr, "%s: ", package_name);
      print_option_name ('\'', long_opt, short_opt);
      fprintf (stderr, " option given more than once%s\n",
               (additional_error ? additional_error : ""));
      return 1; /* failure */
    }
)", indent);
  else
    write_fixed(stream, R"(
  if (!multiple_option && prev_given && (*prev_given || (check_ambiguity && *field_given)))
    {
      fprintf (stderr, "%s: ", package_name);
      print_option_name ('`', long_opt, short_opt);
      fprintf (stderr, " option given more than once%s\n",
               (additional_error ? additional_error : ""));
      return 1; /* failure */
    }
)", indent);
  // Without an argument the default is looked up instead, and if that is null too the lookup gives
  // -1. The refusal comes before the counting below, so there is nothing to take back.
  if (check_possible_values && diagnostics.helpful_errors)
    write_fixed(stream, R"(
  if (possible_values && (found = check_possible_value ((value ? value : default_value), possible_values)) < 0)
    {
      print_value_error (value, found, possible_values, long_opt, short_opt,
                         additional_error);
      return 1; /* failure */
    }
)", indent);
  else if (check_possible_values)
    write_fixed(stream, R"(
  if (possible_values && (found = check_possible_value ((value ? value : default_value), possible_values)) < 0)
    {
      /* a missing argument without default shows as an empty text */
      print_bad_value ((found == -2 ? "ambiguous argument, \"" : "invalid argument, \""),
                       (value ? value : ""), "\", for option ", '`', long_opt, short_opt);
      fprintf (stderr, "%s\n", (additional_error ? additional_error : ""));
      return 1; /* failure */
    }
)", indent);
  // An earlier value that may not be overridden ends the call with success and stays untouched.
  // The counting comes before the conversion, which is why the numeric and range checks lower both
  // counts again when they refuse. With "fast" as an accepted value, the argument "fas" makes val
  // "fast", while value remains "fas".
  write_fixed(stream, R"(
  if (field_given && *field_given && ! override)
    return 0;
  if (prev_given)
    (*prev_given)++;
  if (field_given)
    (*field_given)++;
  if (possible_values)
    val = possible_values[found];
)", indent);
}

// The copy of the argument text as given.
void c_source_gen_class::write_update_arg_orig(std::ostream &stream,
                                               unsigned int indent) {
  // This part is reached only after the value was accepted, so a refused number leaves the earlier
  // text in place. With no_free the field takes the caller's pointer itself, and nothing is copied
  // or released.
  write_fixed(stream, R"(
  /* store the original value */
  switch (arg_type)
    {
    case ARG_NO:
)", indent);
  // A flag takes no argument, so like ARG_NO it has no text to keep; the label needs the flag's
  // condition because the constant exists only then.
  if (types.has_arg_flag) write_fixed(stream, "    case ARG_FLAG:\n", indent);
  write_fixed(stream, R"(      break;
    default:
      if (value && orig_field)
        {
          if (no_free)
            *orig_field = value;
          else
            {
              if (*orig_field)
                free (*orig_field); /* free previous string */
              *orig_field = argloom_strdup (value);
              if (!*orig_field)
                {
                  fprintf (stderr, "%s: out of memory%s\n", package_name,
                           (additional_error ? additional_error : ""));
                  return 1; /* failure */
                }
            }
        }
    }

  return 0; /* OK */
}

)", indent);
}

void c_source_gen_class::write_check_possible_values(std::ostream &stream,
                                                     unsigned int indent) {
  // With the values "fast" and "faster", the argument "fast" returns 0 at once as an exact match,
  // "faste" fits one value and returns 1, and "fa" fits both and returns -2. The order of the
  // values does not matter, as an exact match found after a prefix match still wins. An empty
  // argument is a prefix of any value, so it is ambiguous unless there is a single value or one
  // that is itself empty.
  write_fixed(stream, R"(/**
 * @brief Checks that the passed argument is in the passed possible values
 * (an exact match wins, otherwise a unique prefix selects its value)
 * @param val the argument to check
 * @param values the possible values (ended by a null pointer)
 * @return the index of the matched value;
 * -1 if no value matched,
 * -2 if more than one value has matched
 */
static int
check_possible_value (const char *val, const char *values[])
{
  int i, found, last;
  size_t len;

  if (!val)   /* no argument to match */
    return -1;

  i = found = last = 0;

  for (len = strlen (val); values[i]; ++i)
    {
      if (strncmp (val, values[i], len) == 0)
        {
          ++found;
          last = i;
          if (strlen (values[i]) == len)
            return i; /* exact match: no need to look further */
        }
    }

  if (found == 1) /* a single prefix match */
    return last;

  return (found ? -2 : -1); /* several prefix matches, or none */
}

)", indent);
}

void c_source_gen_class::write_internal_parser(std::ostream &stream,
                                               unsigned int indent) {
  // One C function again: the start opens the body and the end closes it. The environment is
  // looked at after the loop, when the options of the command line have already been counted.
  write_internal_start(stream, indent);
  write_internal_loop(stream, indent);
  if (environment.has_environment) write_environment_fallback(stream, indent);
  write_internal_end(stream, indent);
}

// The switch that stores the value by type.
void c_source_gen_class::write_update_arg_conversions(std::ostream &stream,
                                                      unsigned int indent) {
  // A 0 followed by anything, as in 0x1F or 017, selects the unsigned branch; a lone 0 or a
  // leading minus does not. For an int of 32 bits 0xFFFFFFFF passes the check against UINT_MAX and
  // is stored with its bits kept, usually as -1, while 4294967295 is refused. The loop steps over
  // the same white space that strtol and strtoul skip, so leading blanks do not hide the 0.
  if (types.decimal_numbers)
    write_fixed(stream, R"(
  /* Some options read decimal numbers only; in the others a hexadecimal or
     octal number without a sign keeps its bits within the unsigned range of
     its type, as a C constant does. */
  if (val && !decimal)
    {
      const char *digits = val;
      while (*digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
        ++digits;
      unsigned_notation = (digits[0] == '0' && digits[1] != '\0');
    }
)", indent);
  else if (has_integral_types())
    write_fixed(stream, R"(
  /* A hexadecimal or octal number without a sign keeps its bits within the
     unsigned range of its type, as a C constant does. */
  if (val)
    {
      const char *digits = val;
      while (*digits == ' ' || (*digits >= '\t' && *digits <= '\r'))
        ++digits;
      unsigned_notation = (digits[0] == '0' && digits[1] != '\0');
    }
)", indent);
  // The cases are written at the switch's column and moved inside its braces.
  write_fixed(stream, "\n  switch (arg_type)\n    {\n", indent);
  std::ostringstream cases;
  // Giving a flag inverts whatever the field holds, so one that starts on is switched off.
  if (types.has_arg_flag)
    write_fixed(cases, R"(  case ARG_FLAG:
    *((int *)field) = !*((int *)field);
    break;
)", 0);
  // A number outside its type is refused rather than stored wrapped or
  // clipped; an underflow of a floating type keeps the tiny value stored.
  // Only a text converted whole is stored, so that a refused one leaves the
  // field as it was.
  const integral_words long_words{"long", "unsigned long", "strtoul", "", "long", "strtol", ""};
  // One row for each type that differs only in words. Types narrower than long are converted
  // through long and then compared with their own limits: 70000 for a short of 16 bits is a good
  // long, but lies above SHRT_MAX and is refused. A row that is not used writes no case, since its
  // constant is missing from arg_kind.
  const struct {
    bool used;
    const char *constant;
    integral_words words;
  } integral_cases[] = {
      {types.has_arg_int, "ARG_INT",
       {"int", "unsigned long", "strtoul", " || bits > UINT_MAX", "long", "strtol",
        " || number < INT_MIN || number > INT_MAX"}},
      {types.has_arg_short, "ARG_SHORT",
       {"short", "unsigned long", "strtoul", " || bits > USHRT_MAX", "long", "strtol",
        " || number < SHRT_MIN || number > SHRT_MAX"}},
      {types.has_arg_long, "ARG_LONG", long_words},
  };
  for (const auto &integral : integral_cases) {
    if (!integral.used) continue;
    write_fixed(cases, "  case ", 0);
    generate_string(integral.constant, cases, 0);
    // Without an argument nothing is stored. errno is cleared first because the conversion
    // functions set it on failure but never reset it.
    write_fixed(cases, ":\n    if (val)\n      {\n        errno = 0;\n", 0);
    write_integral_conversion(cases, integral.words);
    write_fixed(cases, "      }\n    break;\n", 0);
  }
  // `huge` names what the reader returns on overflow. ERANGE alone would not do as a test, because
  // a library may set it for an underflow too.
  const struct {
    bool used;
    const char *constant, *type, *reader, *huge;
  } floating_cases[] = {
      {types.has_arg_float, "ARG_FLOAT", "float", "strtof", "HUGE_VALF"},
      {types.has_arg_double, "ARG_DOUBLE", "double", "strtod", "HUGE_VAL"},
      {types.has_arg_longdouble, "ARG_LONGDOUBLE", "long double", "strtold", "HUGE_VALL"},
  };
  for (const auto &floating : floating_cases) {
    if (!floating.used) continue;
    const std::string type = floating.type, huge = floating.huge;
    generate_string(std::string("  case ") + floating.constant + ":\n    if (val)\n      {\n        " +
                        type + " number;\n        errno = 0;\n        number = " +
                        floating.reader + " (val, &stop_char);\n" +
                        "        if (errno == ERANGE && (number == " + huge + " || number == -" +
                        huge + "))\n",
                    cases, 0);
    // Both tests on stop_char are needed: in an empty text nothing is converted and stop_char
    // already points at the terminator, so only the comparison with val refuses it.
    write_fixed(cases, R"(          out_of_range = 1;
        else if (*stop_char == '\0' && stop_char != val)", 0);
    // With ranges, a number outside its option's is not stored either.
    if (types.has_ranges)
      write_fixed(cases, "\n                 && !(outside = outside_number (range, number))", 0);
    // The parenthesis closes the condition begun above, whether or not the range term was put in
    // between.
    generate_string(")\n          *((" + type + " *)field) = number;\n      }\n    break;\n", cases, 0);
  }
  if (types.has_arg_longlong) {
    // Which conversion applies is settled when the generated file is compiled, so both are
    // written: long long under the macros, and otherwise the words of plain long.
    write_fixed(cases, R"(  case ARG_LONGLONG:
    if (val)
      {
        errno = 0;
#if defined (HAVE_LONG_LONG) || defined (HAVE_LONG_LONG_INT)
)", 0);
    write_integral_conversion(cases, {"long long int", "unsigned long long", "strtoull", "",
                                      "long long int", "strtoll", ""});
    write_fixed(cases, "#else\n", 0);
    write_integral_conversion(cases, long_words);
    write_fixed(cases, "#endif\n      }\n    break;\n", 0);
  }
  // `found` is the index that check_possible_value returned, and that index is the stored value.
  if (types.has_arg_enum)
    write_fixed(cases, R"(  case ARG_ENUM:
    if (val) *((int *)field) = found;
    break;
)", 0);
  // The old string is released and the field overwritten right after, so even a failed copy leaves
  // null there and no pointer to freed memory.
  if (types.has_arg_string)
    write_fixed(cases, R"(  case ARG_STRING:
    if (val)
      {
        string_field = (char **)field;
        if (!no_free && *string_field)
          free (*string_field); /* free previous string */
        *string_field = argloom_strdup (val);
        if (!*string_field)
          {
            fprintf (stderr, "%s: out of memory%s\n", package_name,
                     (additional_error ? additional_error : ""));
            return 1; /* failure */
          }
      }
    break;
)", 0);
  // Covers ARG_NO and keeps the switch valid when none of the cases above is written.
  write_fixed(cases, "  default:\n    break;\n", 0);
  write_body_lines(cases.str(), stream, indent + 2);
  write_indent(stream, indent);
  write_fixed(stream, "    }\n", indent);
  // At most one of the two checks reports: `outside` is worked out only after a text was converted
  // whole and within its type, which is exactly when the numeric check passes.
  if (has_numeric_types()) write_update_arg_numeric_check(stream, indent);
  if (types.has_ranges) write_update_arg_range_check(stream, indent);
}

// Hexadecimal and octal through the unsigned conversion, checked against the
// unsigned range; other numbers through the signed one, against the signed
// range (the checks are empty where the conversion's own range is the type's).
void c_source_gen_class::write_integral_conversion(std::ostream &stream,
                                                   const integral_words &words) {
  // Writes one block with its own local variable. The name given here must be the one the check
  // text uses: " || bits > UINT_MAX" compiles only while the unsigned branch calls its variable
  // bits.
  auto branch = [&](const char *number_type, const char *reader, const char *check,
                    const char *name) {
    write_fixed(stream, "          {\n            ", 0);
    generate_string(std::string(number_type) + " " + name + " = " + reader, stream, 0);
    // Base 0 lets the prefix choose the base, so 010 is 8; with `decimal` set, base 10 makes it
    // 10. unsigned_notation stays 0 for a decimal option, so such a number takes the signed
    // branch.
    write_fixed(stream, types.decimal_numbers ? " (val, &stop_char, (decimal ? 10 : 0));\n"
                                        : " (val, &stop_char, 0);\n",
                0);
    write_fixed(stream, "            if (errno == ERANGE", 0);
    generate_string(check, stream, 0);
    write_fixed(stream, ")\n              out_of_range = 1;\n            else if (*stop_char == '\\0' && stop_char != val", 0);
    // The number is cast to the field's type before the range test, so the range judges the value
    // that would be stored: an int given as 0xFFFFFFFF is tested as -1 where the cast yields that.
    if (types.has_ranges)
      generate_string("\n                     && !(outside = outside_integer (range, (range_integer) (" +
                          std::string(words.type) + ") " + name + "))",
                      stream, 0);
    write_fixed(stream, ")\n              *((", 0);
    generate_string(std::string(words.type) + " *)field) = (" + words.type + ") " + name,
                    stream, 0);
    write_fixed(stream, ";\n          }\n", 0);
  };
  // The two blocks become the arms of one if and else, so exactly one conversion runs and
  // stop_char and errno belong to it.
  write_fixed(stream, "        if (unsigned_notation)\n", 0);
  branch(words.unsigned_type, words.unsigned_reader, words.unsigned_check, "bits");
  write_fixed(stream, "        else\n", 0);
  branch(words.signed_type, words.signed_reader, words.signed_check, "number");
}

// A number must be converted up to the end of a non-empty text and lie within
// its type.
void c_source_gen_class::write_update_arg_numeric_check(std::ostream &stream,
                                                        unsigned int indent) {
  write_fixed(stream, "\n  /* check numeric conversion */\n  switch (arg_type)\n    {\n",
              indent);
  // Pairs a type's flag with its label, as arg_kind lacks the constants of unused types. The
  // caller asks has_numeric_types first, so at least one label stands before the statements.
  static const struct {
    bool c_source_gen_class::types_fields::*used;
    const char *label;
  } labels[] = {{&c_source_gen_class::types_fields::has_arg_int, "    case ARG_INT:\n"},
                {&c_source_gen_class::types_fields::has_arg_short, "    case ARG_SHORT:\n"},
                {&c_source_gen_class::types_fields::has_arg_long, "    case ARG_LONG:\n"},
                {&c_source_gen_class::types_fields::has_arg_float, "    case ARG_FLOAT:\n"},
                {&c_source_gen_class::types_fields::has_arg_double, "    case ARG_DOUBLE:\n"},
                {&c_source_gen_class::types_fields::has_arg_longdouble, "    case ARG_LONGDOUBLE:\n"},
                {&c_source_gen_class::types_fields::has_arg_longlong, "    case ARG_LONGLONG:\n"}};
  for (const auto &label : labels)
    if (types.*label.used) write_fixed(stream, label.label, indent);
  // Three ways to fail: the number is too large for its type, nothing was converted (an empty
  // text), or something follows the number, as in "12x".
  write_fixed(stream, R"(      if (val && (out_of_range || stop_char == val || !(stop_char && *stop_char == '\0')))
        {
)", indent);
  // The message is written at the column of the if and moved into its braces.
  std::ostringstream message;
  // Just one of these forms is written. In the decimal one the hint about the expected notation is
  // left off when the number was out of range, because its notation was right.
  if (diagnostics.helpful_errors)
    write_fixed(message, types.decimal_numbers
                             ? R"(      print_number_error (val, out_of_range, arg_type, decimal, long_opt, short_opt,
                          additional_error);
)"
                             : R"(      print_number_error (val, out_of_range, arg_type, long_opt, short_opt,
                          additional_error);
)",
                0);
  else if (environment.has_environment)
    write_environment_numeric_error(message, 0);
  else if (types.decimal_numbers)
    write_fixed(message, R"c(      /* an empty value has no blank after it */
      const char *expected = (!decimal || out_of_range ? ""
                              : *val ? " (a decimal number expected)"
                              : "(a decimal number expected)");
      print_bad_value ("invalid numeric value: ", val, "", 0, 0, 0);
      fprintf (stderr, "%s%s\n", expected,
               (additional_error ? additional_error : ""));
)c", 0);
  else
    write_fixed(message, R"(      print_bad_value ("invalid numeric value: ", val, "", 0, 0, 0);
      fprintf (stderr, "%s\n", (additional_error ? additional_error : ""));
)", 0);
  write_body_lines(message.str(), stream, indent + 4);
  write_indent(stream, indent);
  // Both counts were raised before the conversion, and returning here also skips the code that
  // would replace the orig text.
  write_fixed(stream, R"(          /* a refused value leaves the option as it was */
          if (prev_given)
            (*prev_given)--;
          if (field_given)
            (*field_given)--;
          return 1; /* failure */
        }
      break;
    default:
      break;
    }
)", indent);
}

// A number of its type that lies outside its option's range.
void c_source_gen_class::write_update_arg_range_check(std::ostream &stream,
                                                      unsigned int indent) {
  // Like the numeric check, this comes before the orig text is stored, so a refused number changes
  // neither the field nor that text.
  write_fixed(stream, R"(
  if (outside)
    {
)", indent);
  // The plain form builds its line from several calls: for 12 given to level with the letter l it
  // starts "prog: value '12' for '--level' ('-l') is out of range: ", then come the range and the
  // word expected.
  if (diagnostics.helpful_errors)
    write_fixed(stream, R"(      print_range_error (val, range, long_opt, short_opt, additional_error);
)", indent);
  else
    write_fixed(stream, R"(      print_bad_value ("value '", val, "' for ", '\'', long_opt, short_opt);
      fputs (" is out of range: ", stderr);
      print_range (range);
      fprintf (stderr, " expected%s\n", (additional_error ? additional_error : ""));
)", indent);
  write_fixed(stream, R"(      /* a refused value leaves the option as it was */
      if (prev_given)
        (*prev_given)--;
      if (field_given)
        (*field_given)--;
      return 1; /* failure */
    }
)", indent);
}

// Declarations, the copy of the parameters and the initialisation.
void c_source_gen_class::write_internal_start(std::ostream &stream,
                                              unsigned int indent) {
  // With helpful errors a wrapper of the prototyped name adds the last line.
  write_fixed(stream, "static int\n", indent);
  // The name depends on what wraps the loop; option_loop_name describes the chain.
  generate_string(option_loop_name(), stream, indent);
  write_fixed(stream, " (int argc, char **argv, struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, " *args_info,\n                        struct ", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"(_params *params, const char *additional_error)
{
  int c; /* Character of the parsed option.  */
)", indent);
  if (multiple.multiple_options) write_fixed(stream, "  struct multiple_collection collected;\n", indent);
  // The checks after the loop add their results to this sum, so that one failing check does not
  // keep the next from reporting.
  write_fixed(stream, "  int error_occurred = 0;\n", indent);
  // Where the element an option came from tells -? from a bad long option.
  if (!handle_question_mark) write_fixed(stream, "  int scan_start;\n", indent);
  write_fixed(stream, R"(  struct )", indent);
  generate_string(names.args_info, stream, indent + 2);
  write_fixed(stream, R"( local_args_info;
  
  int override;
  int initialize;
  int check_required;
  int check_ambiguity;
)", indent);
  if (files.conf_parser) write_fixed(stream, "  int config_word = 0;\n", indent);
  if (has_commands) write_fixed(stream, "  struct command_scan scan;\n  int word_start;\n", indent);
  if (has_commands && files.conf_parser)
    write_fixed(stream, "  int all_words = argc;  /* argc: the end of the section read */\n", indent);
  // These locals bear the names of getopt's global variables, so the code written after them reads
  // the same with either scanner. The loop copies them to the custom_ variables before a scanning
  // step and back after it.
  if (include_getopt)
    write_fixed(stream, R"(
  char *optarg;
  int optind;
  int opterr;
  int optopt;
)", indent);
  write_fixed(stream, R"(
  package_name = argv[0];
  
  override = params->override;
  initialize = params->initialize;
  check_required = params->check_required;
  check_ambiguity = params->check_ambiguity;
)", indent);
  // Only the stores of options read override and check_ambiguity (a parser
  // that handles every option itself has none), and only the required
  // checks read check_required.
  if (!uses_rows) write_fixed(stream, "  FIX_UNUSED (override);\n", indent);
  if (!check_required_options)
    write_fixed(stream, "  FIX_UNUSED (check_required);\n", indent);
  if (!uses_rows) write_fixed(stream, "  FIX_UNUSED (check_ambiguity);\n", indent);
  if (init_copies) {
    // The flag is static, so without clearing it a copy that failed in an earlier parse would make
    // this one fail as well.
    write_fixed(stream, "\n  if (initialize)\n    {\n      copy_failed = 0;\n      ", indent);
    generate_string(names.parser_name, stream, indent + 6);
    write_fixed(stream, R"(_init (args_info);
      if (copy_failed)
        {
          fprintf (stderr, "%s: out of memory%s\n", package_name,
                   (additional_error ? additional_error : ""));
          return EXIT_FAILURE;
        }
    }
)", indent);
  } else {
    write_fixed(stream, "\n  if (initialize)\n    ", indent);
    generate_string(names.parser_name, stream, indent + 4);
    write_fixed(stream, "_init (args_info);\n", indent);
  }
  // The local copy only counts the occurrences of this parse: nothing else
  // of it is read, so nothing else is set or freed.
  write_fixed(stream, R"(
  clear_given (&local_args_info);
)", indent);
  // This has to happen before the loop can jump to the failure label, where the collected slots
  // may be released.
  if (multiple.multiple_options) write_fixed(stream, "  collected.used = 0;\n", indent);
  if (has_commands) {
    // The scanner is given the words from argv[scan.base] on and skips the first of them as a
    // program name. At the start that is argv[0], with row 0 of the command table in force.
    write_fixed(stream, "  scan.base = 0;\n  scan.command = 0;\n  scan.permute = 0;\n", indent);
    if (commands.try_line) write_fixed(stream, "  command_try_printed = 0;\n", indent);
    // The scanner never reads past a section line of a file, so that it
    // can neither permute words across it nor take it for an argument.
    if (files.conf_parser)
      write_fixed(stream, "  if (config_file_words)\n    argc = config_section_end (argv, 1, all_words);\n",
                  indent);
  }
  // An optind of 0 makes the scanner start afresh; with 1, GNU getopt could go on with state left
  // over from an earlier parse.
  write_fixed(stream, R"(
  optarg = 0;
  optind = 0;
)", indent);
  // The parser writes the scanner's messages itself, alike for both scanners,
  // where getopt_long returns '?' for a refusal; otherwise the words of a
  // configuration file get messages that name it.
  if (diagnostics.helpful_errors)
    write_fixed(stream, "  opterr = 0;\n", indent);
  else
    write_fixed(stream, files.conf_parser ? "  opterr = params->print_errors && !config_file_words;\n"
                                    : "  opterr = params->print_errors;\n",
              indent);
  write_fixed(stream, "  optopt = '?';\n\n", indent);
}

// The option loop: the long-option table, one scanning step, the dispatch.
void c_source_gen_class::write_internal_loop(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, R"(  while (1)
    {
      int option_index = 0;
)", indent);
  if (uses_rows) write_fixed(stream, "      int row = 0;\n", indent);
  if (has_commands) {
    // Fetched again in each round, because a command word changes scan.command and with it the
    // options that are valid.
    write_fixed(stream, "      const struct option *long_options = command_rows[scan.command].long_options;\n\n", indent);
  } else {
    write_fixed(stream, R"(
      static struct option long_options[] = {
        )", indent);
    parts->generate_long_option_struct(stream, indent + 8);
    write_fixed(stream, "{ 0,  0, 0, 0 }\n      };\n\n", indent);
  }
  if (files.conf_parser) write_config_word_place(stream, indent);
  // Not every C library clears optopt when it returns a good option.
  if (!handle_question_mark)
    write_fixed(stream, "      scan_start = optind ? optind : 1;\n      optopt = 0;\n", indent);
  if (has_commands) {
    write_command_scanner_call(stream, indent);
  } else if (include_getopt) {
    // The index and the argument pointer must be copied back before the switch, which stores
    // optarg and whose next round goes on from optind.
    write_fixed(stream, R"(      custom_optarg = optarg;
      custom_optind = optind;
      custom_opterr = opterr;
      custom_optopt = optopt;

      c = custom_getopt_long (argc, argv, ")", indent);
    generate_string(getopt_string, stream, indent + 6);
    write_fixed(stream, R"(", long_options, &option_index);

      optarg = custom_optarg;
      optind = custom_optind;
      opterr = custom_opterr;
      optopt = custom_optopt;
)", indent);
  } else {
    write_fixed(stream, "      c = getopt_long (argc, argv, \"", indent);
    generate_string(getopt_string, stream, indent + 6);
    write_fixed(stream, "\", long_options, &option_index);\n", indent);
  }
  if (files.conf_parser) write_config_word_argument_check(stream, indent);
  write_fixed(stream, R"(
      if (c == -1)
        break; /* Exit from `while (1)' loop.  */

      switch (c)
        {
        )", indent);
  // Writes case labels into the switch opened just above; the fragments that follow add the rest
  // and the closing brace.
  parts->generate_handle_option(stream, indent + 8);
  if (handle_question_mark && diagnostics.helpful_errors && has_commands) {
    // A leading '+' in the short options is an instruction to getopt and no option letter, so the
    // comparison adds 1 to step over it. Leaving by goto and not by return releases the values
    // collected so far.
    write_fixed(stream, R"(case '?': /* Invalid option.  */
  if (params->print_errors)
    print_option_error (argv + scan.base, optind, optopt,
                        command_rows[scan.command].short_options
                        + (command_rows[scan.command].short_options[0] == '+'),
                        long_options, additional_error);
  goto failure;

)", indent + 8);
  } else if (handle_question_mark && diagnostics.helpful_errors) {
    write_fixed(stream, R"(case '?': /* Invalid option.  */
  if (params->print_errors)
    print_option_error (argv, optind, optopt, ")", indent + 8);
    generate_string(getopt_string, stream, indent + 10);
    write_fixed(stream, R"(", long_options,
                        additional_error);
  goto failure;

)", indent + 8);
  } else if (handle_question_mark)
    write_fixed(stream, R"(case '?': /* Invalid option.  */
  /* `getopt_long' already printed an error message.  */
  goto failure;

)", indent + 8);
  // Without option rows there is nothing to store after the switch, so any value the cases above
  // do not handle ends in abort.
  if (!uses_rows) {
    write_fixed(stream, R"(default: /* bug: option not considered.  */
  fprintf (stderr, "%s: option unknown: %c%s\n", )", indent + 8);
    generate_string(names.package_var_name, stream, indent + 10);
    write_fixed(stream, R"(, c, (additional_error ? additional_error : ""));
  abort ();
} /* switch */)", indent + 8);
    write_fixed(stream, "\n    } /* while */\n\n", indent);
    return;
  }
  // Values below 256 are characters and need a case of their own; long-only options return their
  // row plus 256, so 259 selects row 3. The row then serves the store call after the switch.
  write_fixed(stream, R"(default:
  if (c < 256) /* bug: option not considered.  */
    {
      fprintf (stderr, "%s: option unknown: %c%s\n", )", indent + 8);
  generate_string(names.package_var_name, stream, indent + 16);
  write_fixed(stream, R"(, c, (additional_error ? additional_error : ""));
      abort ();
    }
  row = c - 256; /* a long-only option */
} /* switch */)", indent + 8);
  write_fixed(stream, "\n\n", indent + 6);
  store_call_gen_class store;
  // These strings are C expressions that go into the call as they are; here they name locals and
  // parameters of the generated loop.
  store.row = "row";
  store.value = "optarg";
  store.error_text = "additional_error";
  store.multiple = multiple.multiple_options;
  store.generate_store_call(stream, indent + 6);
  // An automatic option left to the program ends the parse at once. The
  // values of multiple options collected so far are dropped, as on the
  // failure path, so that returning early leaks nothing.
  if (ends_parse_rows) {
    write_fixed(stream, "\nif (option_rows[row].ends_parse)\n  {\n    ", indent + 6);
    if (multiple.multiple_options_with_values)
      write_fixed(stream, "free_multiple_slots (&collected);\n    ", indent + 6);
    write_fixed(stream, "return 0;\n  }", indent + 6);
  }
  write_fixed(stream, "\n    } /* while */\n\n", indent);
  // The checks after the loop are about the whole file.
  if (files.conf_parser) write_fixed(stream, "  package_name = argv[0];\n\n", indent);
}

// The checks after the loop, the unnamed arguments and the failure path.
void c_source_gen_class::write_internal_end(std::ostream &stream,
                                            unsigned int indent) {
  // The fragments below add blanks only after a line break, so the first of them, whichever it is,
  // needs its two blanks from here.
  write_fixed(stream, "  ", indent);
  if (has_groups)
    write_fixed(stream, "error_occurred += check_groups (args_info, argv[0], additional_error);\n",
                indent + 2);
  // The values of multiple options were only collected during the loop; this moves them into
  // args_info, and it does so before the required options are checked.
  if (multiple.multiple_options)
    write_fixed(stream, R"(error_occurred += update_multiple_options (args_info, &local_args_info, &collected,
                                           additional_error);
)", indent + 2);
  if (has_modes)
    write_fixed(stream, "error_occurred += check_modes (args_info, additional_error);\n",
                indent + 2);
  // With helpful errors, options missing after a configuration file are not
  // about the file: the line saying where to look follows them, as after a
  // command line.
  if (check_required_options && diagnostics.helpful_errors && diagnostics.has_help_option) {
    // The hint is printed here only when additional_error is set. For a command line that is null
    // and the wrapper prints the line instead, so it does not appear twice.
    write_fixed(stream, "\nif (check_required)\n  {\n    int missing = ", indent + 2);
    generate_string(names.parser_name, stream, indent + 6);
    write_fixed(stream, R"(_required2 (args_info, argv[0], additional_error);
    if (missing && additional_error && params->print_errors)
      fprintf (stderr, "Try '%s --help' for more information.\n", argv[0]);
    error_occurred += missing;
  }
)", indent + 2);
  } else if (check_required_options) {
    write_fixed(stream, "\nif (check_required)\n  {\n    error_occurred += ",
                indent + 2);
    generate_string(names.parser_name, stream, indent + 6);
    write_fixed(stream, "_required2 (args_info, argv[0], additional_error);\n  }\n",
                indent + 2);
  }
  write_fixed(stream, R"(
if (error_occurred)
  return EXIT_FAILURE;

)", indent + 2);
  // The inputs are copied after the checks have passed, so a parse that fails in them leaves the
  // inputs of an earlier one in place.
  if (handle_unamed && !has_commands) write_unamed_inputs(stream, indent + 2);
  write_fixed(stream, "return 0;\n", indent);
  // Reached only by goto, as the line before returns. At this point the collected values have not
  // been handed to args_info, so this is the place that can still release them.
  write_fixed(stream, "\nfailure:\n  ", indent);
  if (multiple.multiple_options_with_values)
    write_fixed(stream, "free_multiple_slots (&collected);\n  ", indent);
  write_fixed(stream, R"(
  return EXIT_FAILURE;
}
)", indent);
  // Both functions call the one written before them: the copy calls the loop, and the wrapper
  // calls the copy, or the loop when there are no commands.
  if (has_commands) write_words_copy(stream, indent);
  if (diagnostics.helpful_errors) write_internal_wrapper(stream, indent);
}

// The prototyped name _internal belongs to the outermost function. With helpful errors and
// commands the chain is _internal, _internal_parse, _scan_words; with commands alone it is
// _internal, _scan_words; with helpful errors alone it is _internal, _internal_parse; with
// neither, the loop itself is _internal.
std::string c_source_gen_class::option_loop_name() const {
  if (has_commands) return names.parser_name + "_scan_words";
  return names.parser_name + (diagnostics.helpful_errors ? "_internal_parse" : "_internal");
}

// One scanning step over the words after the command word read last; when
// the scanner stops, the command step reads the word it stopped at.
void c_source_gen_class::write_command_scanner_call(std::ostream &stream, unsigned int indent) {
  // optind is 0 before the first step and after a command word, although scanning then begins at
  // element 1.
  write_fixed(stream, "      word_start = optind ? optind : 1;\n", indent);
  // Not every C library clears optopt when it returns a good option.
  if (question_mark_letter) write_fixed(stream, "      optopt = 0;\n", indent);
  if (diagnostics.helpful_errors)
    write_fixed(stream, "      visible_long_options = command_visible_options[scan.command];\n", indent);
  // Both the count and the vector are shifted by scan.base, so optind counts from the command word
  // and not from argv[0]. While scan.permute is 0 a leading '+' stays in the short options and
  // stops getopt at the first word that is no option; an offset of 1 leaves the mark out and lets
  // the words be permuted.
  if (include_getopt)
    write_fixed(stream, R"(      custom_optarg = optarg;
      custom_optind = optind;
      custom_opterr = opterr;
      custom_optopt = optopt;

      c = custom_getopt_long (argc - scan.base, argv + scan.base,
                              command_rows[scan.command].short_options + scan.permute,
                              long_options, &option_index);

      optarg = custom_optarg;
      optind = custom_optind;
      opterr = custom_opterr;
      optopt = custom_optopt;
)", indent);
  else
    write_fixed(stream, R"(      c = getopt_long (argc - scan.base, argv + scan.base,
                       command_rows[scan.command].short_options + scan.permute,
                       long_options, &option_index);
)", indent);
  // A negative step is a failure, 0 means that no words are left to read, and any other value asks
  // for another round.
  write_fixed(stream, R"(
      if (c == -1)
        {
          int step = command_step (args_info, &scan, argv, argc, optind, word_start,
                                   params->print_errors, params->check_required,
                                   additional_error);
          if (step < 0)
            goto failure;
)", indent);
  // A section line of a file selects the command whose options follow,
  // as a command word does, but it is no command given.
  if (files.conf_parser)
    write_fixed(stream, R"(          if (step == 0 && argc < all_words)
            {
              scan.command = config_section_command (argv[argc]);
              scan.permute = 0;
              scan.base = argc;
              argv[argc] = argv[0];
              argc = config_section_end (argv, argc + 1, all_words);
              step = 1;
            }
)", indent);
  // The base may have moved to another word, so the old optind means nothing any more; setting it
  // to 0 restarts the scanner there. The break leaves the while loop, as this code stands outside
  // the switch.
  write_fixed(stream, R"(          if (step == 0)
            break;
          optind = 0;
          continue;
        }
)", indent);
  // The ? letter is also what the scanner returns for a refusal, which sets
  // optopt or consumes an element that starts with "--".
  if (question_mark_letter) {
    write_fixed(stream, R"(      if (c != '?'
          || !(optopt || (optind > word_start && argv[scan.base + optind - 1][0] == '-'
                          && argv[scan.base + optind - 1][1] == '-')", indent);
    // When the letter takes an argument, the element consumed last may be that argument, which can
    // itself begin with "--". Comparing the pointers tells it from a refused long option.
    if (question_mark_argument)
      write_fixed(stream, "\n                          && argv[scan.base + optind - 1] != optarg", indent);
    write_fixed(stream, R"()))
        c = command_option_value (scan.command, c);
)", indent);
  } else
    write_fixed(stream, "      c = command_option_value (scan.command, c);\n", indent);
}

// The scanner permutes the words it reads and the parse writes the program
// name over each command word: a copy keeps the caller's vector as it was.
// A command line of a usual length is copied without allocating. The copy
// ends with a null pointer as main's vector does, since the check of a
// configuration file's words reads the one after the last.
void c_source_gen_class::write_words_copy(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, "\nstatic int\n", indent);
  generate_string(names.parser_name, stream, indent);
  // With helpful errors the name _internal is needed for the wrapper, so the copying function
  // takes the name that the wrapper calls.
  write_fixed(stream, diagnostics.helpful_errors ? "_internal_parse" : "_internal", indent);
  write_fixed(stream, " (int argc, char **argv, struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, " *args_info,\n                        struct ", indent);
  generate_string(names.parser_name, stream, indent);
  // The local array has room for 63 words and the closing null; 64 words need 65 entries and are
  // allocated. Only pointers are copied, so the texts stay the caller's and remain valid after the
  // array is freed. An argc of 0 or less gives an empty list, and argv is then not read.
  write_fixed(stream, R"(_params *params, const char *additional_error)
{
  char *few_words[64];
  size_t count = (size_t) (argc > 0 ? argc : 0);
  char **words = (count < 64 ? few_words
                  : (char **) malloc ((count + 1) * sizeof (char *)));
  int result;

  if (!words)
    {
      fprintf (stderr, "%s: out of memory%s\n", (argc > 0 ? argv[0] : ""),
               (additional_error ? additional_error : ""));
      return EXIT_FAILURE;
    }
  if (count)
    memcpy (words, argv, count * sizeof (char *));
  words[count] = 0;
  result = )", indent);
  // The loop function has several ways to return; calling it from here gives the allocated array
  // one place where it is freed.
  generate_string(option_loop_name(), stream, indent + 2);
  write_fixed(stream, R"( (argc, words, args_info, params, additional_error);
  if (words != few_words)
    free (words);
  return result;
}
)", indent);
}

// A command line (not a configuration file) that fails ends its messages
// with one line saying where to look, however many messages it printed.
void c_source_gen_class::write_internal_wrapper(std::ostream &stream,
                                                unsigned int indent) {
  write_fixed(stream, "\nstatic int\n", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_internal (int argc, char **argv, struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, " *args_info,\n                        struct ", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_params *params, const char *additional_error)\n{\n  int result = ", indent);
  // With commands the next function is the one that copies the words; otherwise it is the option
  // loop itself.
  generate_string(has_commands ? names.parser_name + "_internal_parse" : option_loop_name(), stream,
                  indent + 2);
  write_fixed(stream, " (argc, argv, args_info, params,\n", indent);
  write_fixed(stream, "                                additional_error);\n", indent);
  // The line is written only if the program has a help option to point to. With commands,
  // command_try_printed keeps it from following one that was already printed for the command.
  if (diagnostics.has_help_option && has_commands)
    write_fixed(stream, R"(  if (result != 0 && params->print_errors && !additional_error && !command_try_printed)
    print_command_try ((int) args_info->command);
)", indent);
  else if (diagnostics.has_help_option)
    write_fixed(stream, R"(  if (result != 0 && params->print_errors && !additional_error)
    fprintf (stderr, "Try '%s --help' for more information.\n", argv[0]);
)", indent);
  // The result passes through unchanged; the wrapper only adds a message.
  write_fixed(stream, "  return result;\n}\n", indent);
}

// Copies of the arguments left after the options. The library's scanner may
// leave the program name among them; the embedded one never does.
void c_source_gen_class::write_unamed_inputs(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, R"(if (optind < argc)
  {
    int i;
    int found_prog_name = 0;
    /* whether program name, i.e., argv[0], is in the remaining args
       (this may happen with some implementations of getopt,
        but surely not with the one included by argloom) */

)", indent);
  // Pointers are compared, not texts, so an input that merely reads like the program name still
  // counts. The result is taken off the number of inputs: with argc 5 and optind 3 there are 2
  // inputs, or 1 if argv[0] is among them. Should that leave 0, malloc may return null, which the
  // check that follows does not treat as a failure.
  if (!include_getopt)
    write_fixed(stream, R"(    for (i = optind; i < argc; ++i)
      if (argv[i] == argv[0])
        {
          found_prog_name = 1;
          break;
        }

)", indent);
  // A parse into a struct that still holds the inputs of an earlier parse
  // replaces them; dropping the old array would lose it.
  write_fixed(stream, R"(    if (args_info->inputs)
      {
        unsigned int old_input;
        for (old_input = 0; old_input < args_info->inputs_num; ++old_input)
          free (args_info->inputs [old_input]);
        free (args_info->inputs);
        args_info->inputs = 0;
      }
    args_info->inputs_num = (unsigned int) (argc - optind - found_prog_name);
    args_info->inputs =
      (char **) malloc (args_info->inputs_num * sizeof (char *));
    if (args_info->inputs_num && !args_info->inputs)
      {
        /* no inputs, and the parse fails */
        fprintf (stderr, "%s: out of memory%s\n", package_name,
                 (additional_error ? additional_error : ""));
        args_info->inputs_num = 0;
        return EXIT_FAILURE;
      }
    i = 0;
    while (optind < argc)
)", indent);
  // The embedded scanner leaves just the inputs, so all remaining words are copied. In the other
  // form optind has already moved on when the word is found to be an input, hence the index optind
  // - 1; the skipped program name matches the count worked out before.
  if (include_getopt)
    write_fixed(stream, "      args_info->inputs[i++] = argloom_strdup (argv[optind++]);\n",
                indent);
  else
    write_fixed(stream, R"(      if (argv[optind++] != argv[0])
        args_info->inputs[i++] = argloom_strdup (argv[optind - 1]);
)", indent);
  // A copy that failed is left null, which the release skips.
  write_fixed(stream, R"(    for (i = 0; i < (int) args_info->inputs_num; ++i)
      if (!args_info->inputs[i])
        {
          fprintf (stderr, "%s: out of memory%s\n", package_name,
                   (additional_error ? additional_error : ""));
          return EXIT_FAILURE;
        }
  }

)", indent);
}
