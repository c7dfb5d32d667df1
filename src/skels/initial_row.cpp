#include "initial_row.h"

void initial_row_gen_class::generate_initial_row(std::ostream &stream,
                                                 unsigned int indent) {
  const char *separator = "";
  for (const field &entry : fields) {
    write_fixed(stream, separator, indent);
    write_fixed(stream, "/* ", indent);
    generate_string(entry.name, stream, indent);
    write_fixed(stream, " */ ", indent);
    generate_string(entry.value, stream, indent);
    write_fixed(stream, ",", indent);
    separator = " ";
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
