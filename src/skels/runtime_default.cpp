/*
 * Writes an assignment to an option's value field, such as args_info->ratio_arg = strtod ("inf",
 * 0);
 */
#include "runtime_default.h"

void runtime_default_gen_class::generate_runtime_default(std::ostream &stream,
                                                         unsigned int indent) {
  write_fixed(stream, "args_info->", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, "_arg = ", indent);
  generate_string(value, stream, indent);
  write_fixed(stream, ";", indent);
}
