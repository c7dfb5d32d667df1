/*
 * Writes an if statement that saves one given option through write_into_file and adds the call's
 * result to i.
 */
#include "file_save.h"

void file_save_gen_class::generate_file_save(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, "if (args_info->", indent);
  generate_string(opt_var, stream, indent);
  write_fixed(stream, "_given", indent);
  // With a default of 0, a flag that was given but stands at 0 again is not saved, as it would
  // change nothing.
  if (!flag_default.empty()) {
    write_fixed(stream, " && args_info->", indent);
    generate_string(opt_var, stream, indent);
    write_fixed(stream, "_flag != ", indent);
    generate_string(flag_default, stream, indent);
  }
  write_fixed(stream, ")\n  i += write_into_file(outfile, \"", indent);
  generate_string(opt_name, stream, indent);
  // An option without argument passes 0 for both the text and the values, so its _orig field is
  // not mentioned.
  if (!arg) {
    write_fixed(stream, "\", 0, 0 );\n", indent);
    return;
  }
  write_fixed(stream, "\", args_info->", indent);
  generate_string(opt_var, stream, indent);
  write_fixed(stream, "_orig, ", indent);
  generate_string(values, stream, indent);
  write_fixed(stream, ");\n", indent);
}
