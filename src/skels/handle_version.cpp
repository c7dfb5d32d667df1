#include "handle_version.h"

void handle_version_gen_class::generate_handle_version(std::ostream &stream,
                                                       unsigned int indent) {
  if (short_opt)
    write_fixed(stream, "case 'V':\t/* Print version and exit.  */\n  ", indent);
  else
    write_fixed(stream, R"(if (strcmp (long_options[option_index].name, "version") == 0) {
  )", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_print_version ();\n  ", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"(_free (&local_args_info);
  exit (standard_output_status ());)", indent);
  if (!short_opt) write_fixed(stream, "\n}", indent);
}
