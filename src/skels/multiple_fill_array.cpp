/*
 * Emits the update_multiple_arg call of one option. With a default, the value is first stored in
 * multiple_default_value and its address passed; without one, the call is guarded by the parse's
 * own count and gets 0 instead.
 */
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
  // Without a default, an option not given in this parse has nothing to
  // move, and the call would do nothing.
  if (!has_default) {
    write_fixed(stream, "if (local_args_info.", indent);
    generate_string(option_var_name, stream, indent);
    write_fixed(stream, "_given)\n  ", indent);
  }
  // The guarded call is the body of the if. With indent 2 it starts at column 4, from two blanks
  // of write_fixed and two in the text, and its further lines are indented from there.
  const unsigned int call_indent = has_default ? indent : indent + 2;
  write_fixed(stream, "update_multiple_arg((void *)&(args_info->", call_indent);
  generate_string(option_var_name, stream, call_indent);
  write_fixed(stream, "_arg),\n  &(args_info->", call_indent);
  generate_string(option_var_name, stream, call_indent);
  write_fixed(stream, "_orig), args_info->", call_indent);
  generate_string(option_var_name, stream, call_indent);
  write_fixed(stream, "_given,\n  local_args_info.", call_indent);
  generate_string(option_var_name, stream, call_indent);
  if (has_default)
    write_fixed(stream, "_given, &multiple_default_value,\n  ", call_indent);
  else
    write_fixed(stream, "_given, 0,\n  ", call_indent);
  generate_string(arg_type, stream, call_indent);
  write_fixed(stream, ", temp_lists[", call_indent);
  generate_string(slot, stream, call_indent);
  // The blanks after this break belong to the next statement, outside the if, hence indent and not
  // call_indent.
  write_fixed(stream, "]);\n", indent);
}
