/*
 * Emits one write_multiple_into_file call whose result is added to i. The call passes the option's
 * count and long name first.
 */
#include "file_save_multiple.h"

void file_save_multiple_gen_class::generate_file_save_multiple(
    std::ostream &stream, unsigned int indent) {
  write_fixed(stream, "i += write_multiple_into_file(outfile, args_info->", indent);
  generate_string(opt_var, stream, indent);
  write_fixed(stream, "_given, \"", indent);
  generate_string(opt_name, stream, indent);
  // Without stored texts the call ends in 0, 0 and values is not read.
  if (!has_arg) {
    write_fixed(stream, "\", 0, 0);\n", indent);
    return;
  }
  write_fixed(stream, "\", args_info->", indent);
  generate_string(opt_var, stream, indent);
  write_fixed(stream, "_orig, ", indent);
  generate_string(values, stream, indent);
  write_fixed(stream, ");\n", indent);
}
