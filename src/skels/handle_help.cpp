#include "handle_help.h"

void handle_help_gen_class::generate_handle_help(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, "case ", indent);
  generate_string(case_label, stream, indent);
  if (full_help)
    write_fixed(stream, ":\t/* Print help, including hidden options, and exit.  */\n  ",
                indent);
  else if (detailed_help)
    write_fixed(stream,
                ":\t/* Print help, including all details and hidden options, and exit.  */\n  ",
                indent);
  else
    write_fixed(stream, ":\t/* Print help and exit.  */\n  ", indent);
  if (commands) {
    write_fixed(stream, full_help ? "print_command_help_text (scan.command, 1);\n  "
                        : detailed_help ? "print_command_help_text (scan.command, 2);\n  "
                                        : "print_command_help_text (scan.command, 0);\n  ",
                indent);
    write_fixed(stream, "exit (standard_output_status ());", indent);
    return;
  }
  generate_string(parser_name, stream, indent);
  if (full_help)
    write_fixed(stream, "_print_full_help ();\n  ", indent);
  else if (detailed_help)
    write_fixed(stream, "_print_detailed_help ();\n  ", indent);
  else
    write_fixed(stream, "_print_help ();\n  ", indent);
  write_fixed(stream, "exit (standard_output_status ());", indent);
}
