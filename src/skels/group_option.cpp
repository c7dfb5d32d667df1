#include "group_option.h"

void group_option_gen_class::generate_group_option(std::ostream &stream,
                                                   unsigned int indent) {
  write_fixed(stream, "if (args_info->", indent);
  generate_string(group_var_name, stream, indent);
  if (check_missing)
    write_fixed(stream, R"(_group_counter == 0)
  {
    fprintf (stderr, "%s: %d options of group )", indent);
  else
    write_fixed(stream, R"(_group_counter > 1)
  {
    fprintf (stderr, "%s: %d options of group )", indent);
  generate_string(group_name, stream, indent);
  if (required)
    write_fixed(stream, " were given. One is required%s.\\n\", ", indent);
  else
    write_fixed(stream, " were given. At most one is required%s.\\n\", ", indent);
  if (check_missing)
    write_fixed(stream, "prog_name", indent);
  else
    write_fixed(stream, "argv[0]", indent);
  write_fixed(stream, ", args_info->", indent);
  generate_string(group_var_name, stream, indent);
  write_fixed(stream, R"(_group_counter, (additional_error ? additional_error : ""));
    error_occurred = 1;
  }

)", indent);
}
