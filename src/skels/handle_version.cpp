/*
 * Emits the case that calls the parser's _print_version and exits with the result of
 * standard_output_status, so control does not fall into a following case.
 */
#include "handle_version.h"

void handle_version_gen_class::generate_handle_version(std::ostream &stream,
                                                       unsigned int indent) {
  write_fixed(stream, "case ", indent);
  generate_string(case_label, stream, indent);
  write_fixed(stream, ":\t/* Print version and exit.  */\n  ", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_print_version ();\n  ", indent);
  write_fixed(stream, "exit (standard_output_status ());", indent);
}
