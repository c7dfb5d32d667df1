/*
 * Emits a free_string_field call for a single option's _orig, preceded by one for its _arg when
 * the value is itself a string.
 */
#include "free_string.h"

void free_string_gen_class::generate_free_string(std::ostream &stream,
                                                 unsigned int indent) {
  if (has_string_type) {
    write_fixed(stream, "free_string_field (&(args_info->", indent);
    generate_string(opt_var, stream, indent);
    write_fixed(stream, "_arg));\n", indent);
  }
  write_fixed(stream, "free_string_field (&(args_info->", indent);
  generate_string(opt_var, stream, indent);
  write_fixed(stream, "_orig));", indent);
}
