/*
 * Writes a block holding a static table and a loop that runs one statement per entry; the
 * statement has to pick its entry through the index i.
 */
#include "field_loop.h"

void field_loop_gen_class::generate_field_loop(std::ostream &stream,
                                               unsigned int indent) {
  // The braces keep the table and i local, so several such blocks can follow each other in one
  // function.
  write_fixed(stream, "{\n  static const ", indent);
  generate_string(element, stream, indent + 2);
  write_fixed(stream, " ", indent);
  generate_string(table, stream, indent + 2);
  write_fixed(stream, "[] = {\n", indent);
  write_body_lines(entries, stream, indent + 4);
  // The count comes from the table itself: 24 bytes of 8-byte entries give 3 rounds.
  write_fixed(stream, "  };\n  size_t i;\n  for (i = 0; i < sizeof ", indent);
  generate_string(table, stream, indent + 2);
  write_fixed(stream, " / sizeof ", indent);
  generate_string(table, stream, indent + 2);
  write_fixed(stream, "[0]; ++i)\n    ", indent);
  generate_string(statement, stream, indent + 4);
  write_fixed(stream, "\n}\n", indent);
}
