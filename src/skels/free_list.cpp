/*
 * Emits one free_nodes call for a slot of temp_lists; string_list decides whether its last
 * argument is 1.
 */
#include "free_list.h"

void free_list_gen_class::generate_free_list(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, "free_nodes (temp_lists[", indent);
  generate_string(slot, stream, indent);
  if (string_list)
    write_fixed(stream, "], 1 );\n", indent);
  else
    write_fixed(stream, "], 0 );\n", indent);
}
