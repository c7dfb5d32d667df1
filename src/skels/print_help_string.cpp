/*
 * Writes one element of a help array in one of four forms. The flags are tried in the order
 * terminator, copy, copy_text, and the first one set wins; with none set, the result is a string
 * literal and a comma. The first three forms are assignments to target_array.
 */
#include "print_help_string.h"

void print_help_string_gen_class::generate_print_help_string(
    std::ostream &stream, unsigned int indent) {
  if (terminator) {
    generate_string(target_array, stream, indent);
    write_fixed(stream, "[", indent);
    generate_string(target_index, stream, indent);
    write_fixed(stream, "] = 0; ", indent);
  } else if (copy) {
    generate_string(target_array, stream, indent);
    write_fixed(stream, "[", indent);
    generate_string(target_index, stream, indent);
    write_fixed(stream, "] = ", indent);
    generate_string(source_array, stream, indent);
    write_fixed(stream, "[", indent);
    generate_string(source_index, stream, indent);
    write_fixed(stream, "];", indent);
  } else if (copy_text) {
    generate_string(target_array, stream, indent);
    write_fixed(stream, "[", indent);
    generate_string(target_index, stream, indent);
    write_fixed(stream, R"(] = ")", indent);
    generate_string(helpstring, stream, indent);
    write_fixed(stream, R"(";)", indent);
  } else {
    // The quotes are added here, so helpstring must come without them.
    write_fixed(stream, R"(")", indent);
    generate_string(helpstring, stream, indent);
    write_fixed(stream, R"(",)", indent);
  }
}
