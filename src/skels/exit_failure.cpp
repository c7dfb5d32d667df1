#include "exit_failure.h"

void exit_failure_gen_class::generate_exit_failure(std::ostream &stream,
                                                   unsigned int indent) {
  if (handle_error) {
    write_fixed(stream, R"(if (result == EXIT_FAILURE)
  {
    )", indent);
    generate_string(parser_name, stream, indent + 4);
    write_fixed(stream, R"(_free (args_info);
    exit (EXIT_FAILURE);
  }

)", indent);
  }
  write_fixed(stream, "return result;", indent);
}
