/*
 * Emits an if statement that prints to stderr and sets error_occurred when a group's counter
 * exceeds 1. The required flag changes only the message, so a counter of 0 passes here either way.
 */
#include "group_option.h"

void group_option_gen_class::generate_group_option(std::ostream &stream,
                                                   unsigned int indent) {
  write_fixed(stream, "if (args_info->", indent);
  generate_string(group_var_name, stream, indent);
  if (required)
    write_fixed(stream, R"(_group_counter > 1)
  {
    fprintf (stderr, "%s: %d options of group %s were given. One is required%s.\n", argv[0])", indent);
  else
    write_fixed(stream, R"(_group_counter > 1)
  {
    fprintf (stderr, "%s: %d options of group %s were given. At most one is required%s.\n", argv[0])", indent);
  write_fixed(stream, ", args_info->", indent);
  generate_string(group_var_name, stream, indent);
  // The name is an argument: escapes in it could form a conversion.
  write_fixed(stream, "_group_counter, \"", indent);
  // The emitted arguments must keep the order of the format: program name, counter, group name,
  // additional error.
  generate_string(group_name, stream, indent);
  write_fixed(stream, R"(", (additional_error ? additional_error : ""));
    error_occurred = 1;
  }

)", indent);
}
