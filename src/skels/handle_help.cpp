#include "handle_help.h"

void handle_help_gen_class::generate_handle_help(std::ostream &stream,
                                                 unsigned int indent) {
  if (short_opt) {
    write_fixed(stream, "case 'h':\t/* Print help and exit.  */\n  ", indent);
  } else if (full_help) {
    write_fixed(stream, R"(if (strcmp (long_options[option_index].name, "full-help") == 0) {
  )", indent);
  } else if (detailed_help) {
    write_fixed(stream, R"(if (strcmp (long_options[option_index].name, "detailed-help") == 0) {
  )", indent);
  } else {
    write_fixed(stream, R"(if (strcmp (long_options[option_index].name, "help") == 0) {
  )", indent);
  }
  generate_string(parser_name, stream, indent);
  if (full_help)
    write_fixed(stream, "_print_full_help ();\n  ", indent);
  else if (detailed_help)
    write_fixed(stream, "_print_detailed_help ();\n  ", indent);
  else
    write_fixed(stream, "_print_help ();\n  ", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"(_free (&local_args_info);
  exit (standard_output_status ());)", indent);
  if (!short_opt) write_fixed(stream, "\n}", indent);
}
