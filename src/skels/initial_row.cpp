/*
 * Writes initializer values in vector order with a comma after each one. C assigns them to fields
 * by position, so a missing or swapped value would shift the others.
 */
#include "initial_row.h"

void initial_row_gen_class::generate_initial_row(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, "/* --", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, " */", indent);
  for (const std::string &value : values) {
    write_fixed(stream, " ", indent);
    generate_string(value, stream, indent);
    write_fixed(stream, ",", indent);
  }
}

void initial_row_gen_class::generate_counter_row(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, "/* counts */", indent);
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Indexes 0, 24, 48 and so on start a new line: 50 values take lines of 24, 24 and 2.
    write_fixed(stream, i % 24 == 0 ? "\n" : " ", indent);
    generate_string(values[i], stream, indent);
    write_fixed(stream, ",", indent);
  }
}
