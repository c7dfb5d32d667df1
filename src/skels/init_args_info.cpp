/*
 * Emits the assignment of one option's _help pointer and, when multiple is set, those of its _min
 * and _max.
 */
#include "init_args_info.h"

void init_args_info_gen_class::generate_init_args_info(std::ostream &stream,
                                                       unsigned int indent) {
  write_fixed(stream, "args_info->", indent);
  generate_string(var_arg, stream, indent);
  // With no_help_line the pointer becomes 0 and num is not read; otherwise help_strings "lines"
  // and num "3" give lines[3].
  if (no_help_line) {
    write_fixed(stream, "_help = 0 ;", indent);
  } else {
    write_fixed(stream, "_help = ", indent);
    generate_string(help_strings, stream, indent);
    write_fixed(stream, "[", indent);
    generate_string(num, stream, indent);
    write_fixed(stream, "] ;", indent);
  }
  // The bounds bring their own leading break, so both ways out end without one.
  if (!multiple) return;
  write_fixed(stream, "\nargs_info->", indent);
  generate_string(var_arg, stream, indent);
  write_fixed(stream, "_min = ", indent);
  generate_string(min, stream, indent);
  write_fixed(stream, ";\nargs_info->", indent);
  generate_string(var_arg, stream, indent);
  write_fixed(stream, "_max = ", indent);
  generate_string(max, stream, indent);
  write_fixed(stream, ";", indent);
}
