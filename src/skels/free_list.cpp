#include "free_list.h"

void free_list_gen_class::generate_free_list(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, "free_list (", indent);
  generate_string(list_name, stream, indent);
  if (string_list)
    write_fixed(stream, "_list, 1 );\n", indent);
  else
    write_fixed(stream, "_list, 0 );\n", indent);
}
