/*
 * Writes up to two assignments that reset one option, the value through write_value_line and then
 * the _orig pointer, and writes nothing when both flags are off.
 */
#include "clear_arg.h"

void clear_arg_gen_class::generate_clear_arg(std::ostream &stream,
                                             unsigned int indent) {
  if (has_value) write_value_line(stream, indent);
  // The break only separates the two statements, so a single one stays without a line break.
  if (has_value && has_orig) write_fixed(stream, "\n", indent);
  if (has_orig) {
    write_fixed(stream, "args_info->", indent);
    generate_string(name, stream, indent);
    write_fixed(stream, "_orig = NULL;", indent);
  }
}

void clear_arg_gen_class::write_value_line(std::ostream &stream,
                                           unsigned int indent) {
  write_fixed(stream, "args_info->", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, "_", indent);
  generate_string(suffix, stream, indent);
  write_fixed(stream, " = ", indent);
  // A value of abc is written as argloom_strdup ("abc"); when strdup_value is set, and otherwise
  // bare, as in = 0;.
  if (strdup_value) {
    write_fixed(stream, R"(argloom_strdup (")", indent);
    generate_string(value, stream, indent);
    write_fixed(stream, R"(");)", indent);
  } else {
    generate_string(value, stream, indent);
    write_fixed(stream, ";", indent);
  }
}
