#include "clear_given.h"

void clear_given_gen_class::generate_clear_given(std::ostream &stream,
                                                 unsigned int indent) {
  if (counter) {
    write_fixed(stream, "args_info->", indent);
    generate_string(counter_name, stream, indent);
    write_fixed(stream, "_counter = 0 ;", indent);
    return;
  }
  write_fixed(stream, "args_info->", indent);
  generate_string(var_arg, stream, indent);
  write_fixed(stream, "_given = 0 ;", indent);
  if (group) {
    write_fixed(stream, " args_info->", indent);
    generate_string(var_arg, stream, indent);
    write_fixed(stream, "_group = 0 ;", indent);
  }
}
