// Source sections of the checks: the prototype and bodies of the required
// checks, the group reset functions and check_modes.
#include "c_source.h"

void c_source_gen_class::write_required_prototype(std::ostream &stream,
                                                  unsigned int indent) {
  // write_required_functions tests the same flag, so the call to _required2 and its prototype
  // appear together or not at all.
  if (!check_required_options) return;
  write_fixed(stream, R"(static int
)", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_required2 (struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info, const char *prog_name, const char *additional_error);

)", indent);
}

void c_source_gen_class::write_reset_groups(std::ostream &stream,
                                            unsigned int indent) {
  field_or_callback(reset_groups, &c_source_gen_class::generate_reset_groups,
                    stream, indent);
}

void c_source_gen_class::write_required_functions(std::ostream &stream,
                                                  unsigned int indent) {
  write_fixed(stream, R"(int
)", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_required (struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info, const char *prog_name)
{
)", indent);
  // The function is emitted either way, so its callers need no condition of their own; without
  // checks it marks its parameters as used and reports success.
  if (!check_required_options) {
    write_fixed(stream, R"(  FIX_UNUSED (args_info);
  FIX_UNUSED (prog_name);
  return EXIT_SUCCESS;
}

)", indent);
    return;
  }
  // Any positive result of _required2 becomes EXIT_FAILURE; the 0 passed last is a null
  // additional_error.
  write_fixed(stream, R"(  int result = EXIT_SUCCESS;

  if ()", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"(_required2(args_info, prog_name, 0) > 0)
    result = EXIT_FAILURE;

  )", indent);
  generate_string(final_exit, stream, indent + 2);
  write_fixed(stream, R"(
}

)", indent);
  field_or_callback(required_checks, &c_source_gen_class::generate_required_checks,
                    stream, indent);
}

// Emits a function that compares the options of two modes pairwise. Each given array runs parallel
// to its options array and must end with a negative value, since that alone stops the loops. Each
// pair with both entries non-zero is one error: two options given from the first mode and three
// from the second print six messages and return 6.
void c_source_gen_class::write_check_modes_function(std::ostream &stream,
                                                    unsigned int indent) {
  write_fixed(stream, R"(static int check_modes(
  int given1[], const char *options1[],
  int given2[], const char *options2[],
  const char *additional_error)
{
  int i = 0, j = 0, errors = 0;

  while (given1[i] >= 0) {
    if (given1[i]) {
      /* every option of the second mode is compared again */
      j = 0;
      while (given2[j] >= 0) {
        if (given2[j]) {
          ++errors;
)", indent);
  // Both variants take the same four arguments in the same order, so the argument list written
  // next fits either; only the quotes differ.
  write_fixed(stream, helpful_errors
                          ? "          fprintf(stderr, \"%s: option '%s' conflicts with option '%s'%s\\n\",\n"
                          : "          fprintf(stderr, \"%s: option %s conflicts with option %s%s\\n\",\n",
              indent);
  write_fixed(stream, R"(                  package_name, options1[i], options2[j],
                  (additional_error ? additional_error : ""));
        }
        ++j;
      }
    }
    ++i;
  }

  return errors;
}

)", indent);
}
