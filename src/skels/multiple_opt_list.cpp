/*
 * Declares the temp_lists array with count slots; the initializer makes them null pointers.
 */
#include "multiple_opt_list.h"

void multiple_opt_list_gen_class::generate_multiple_opt_list(
    std::ostream &stream, unsigned int indent) {
  write_fixed(stream, "struct generic_list * temp_lists[", indent);
  generate_string(count, stream, indent);
  write_fixed(stream, "] = { 0 };\n", indent);
}
