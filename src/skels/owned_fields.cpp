/*
 * Writes one option's entries in a table of offsets to the strings a struct owns. The original
 * text has an entry in every row, and the value gets one before it when it is a string.
 */
#include "owned_fields.h"

void owned_fields_gen_class::generate_texts_row(std::ostream &stream,
                                                unsigned int indent) {
  write_fixed(stream, "/* --", indent);
  generate_string(long_name, stream, indent);
  write_fixed(stream, " */ ", indent);
  if (string_value) {
    write_offset(stream, "_arg", indent);
    write_fixed(stream, ", ", indent);
  }
  // This entry ends in a comma, so that further rows can follow directly.
  write_offset(stream, "_orig", indent);
  write_fixed(stream, ",", indent);
}

void owned_fields_gen_class::write_offset(std::ostream &stream, const char *suffix,
                                          unsigned int indent) {
  write_fixed(stream, "offsetof (struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, ", ", indent);
  generate_string(var, stream, indent);
  write_fixed(stream, suffix, indent);
  write_fixed(stream, ")", indent);
}
