/*
 * Writes the end of a parse function, which either frees the struct and exits on failure or
 * returns the result, with EXIT_FAILURE replaced when another status is set.
 */
#include "exit_failure.h"

void exit_failure_gen_class::generate_exit_failure(std::ostream &stream,
                                                   unsigned int indent) {
  if (handle_error) {
    write_fixed(stream, R"(if (result == EXIT_FAILURE)
  {
    )", indent);
    // The struct is freed before the exit call, since nothing after exit would run.
    generate_string(parser_name, stream, indent + 4);
    write_fixed(stream, "_free (args_info);\n    exit (", indent);
    generate_string(usage_error_status.empty() ? "EXIT_FAILURE" : usage_error_status,
                    stream, indent + 4);
    write_fixed(stream, R"();
  }

)", indent);
  }
  // With handle_error a failure has already left through exit, so the plain return is enough.
  // Without it, a status of 2 gives return (result == EXIT_FAILURE ? 2 : result);.
  if (handle_error || usage_error_status.empty()) {
    write_fixed(stream, "return result;", indent);
    return;
  }
  write_fixed(stream, "return (result == EXIT_FAILURE ? ", indent);
  generate_string(usage_error_status, stream, indent);
  write_fixed(stream, " : result);", indent);
}
