/*
 * Writes a one-line enum whose first constant is -1, which keeps it apart from values counted from
 * 0.
 */
#include "enum_decl.h"

void enum_decl_gen_class::generate_enum_decl(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, "enum enum_", indent);
  generate_string(var_arg, stream, indent);
  write_fixed(stream, " { ", indent);
  generate_string(var_arg, stream, indent);
  write_fixed(stream, "__NULL = -1", indent);
  // The text must bring its own leading comma: color with ", red = 0" gives { color__NULL = -1,
  // red = 0 }.
  generate_string(enum_values, stream, indent);
  write_fixed(stream, " };\n", indent);
}
