#include "multiple_fill_array.h"

void multiple_fill_array_gen_class::generate_multiple_fill_array(
    std::ostream &stream, unsigned int indent) {
  if (has_default) {
    write_fixed(stream, "multiple_default_value.", indent);
    generate_string(type, stream, indent);
    write_fixed(stream, "_arg = ", indent);
    generate_string(default_value, stream, indent);
    write_fixed(stream, ";\n", indent);
  }
  write_fixed(stream, "update_multiple_arg((void *)&(args_info->", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_arg),\n  &(args_info->", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_orig), args_info->", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_given,\n  local_args_info.", indent);
  generate_string(option_var_name, stream, indent);
  if (has_default)
    write_fixed(stream, "_given, &multiple_default_value,\n  ", indent);
  else
    write_fixed(stream, "_given, 0,\n  ", indent);
  generate_string(arg_type, stream, indent);
  write_fixed(stream, ", ", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_list);\n", indent);
}
