/*
 * Writes one memset from the start of first to the end of last; whatever the struct declares
 * between them is zeroed too, so last must not precede first.
 */
#include "clear_given.h"

void clear_given_gen_class::generate_clear_given(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, "memset (&args_info->", indent);
  generate_string(first, stream, indent);
  write_fixed(stream, ", 0, offsetof (struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, ", ", indent);
  generate_string(last, stream, indent);
  // With first at offset 8 and a 4-byte last at offset 16, the size is 16 + 4 - 8 = 12 bytes.
  write_fixed(stream, ")\n        + sizeof (args_info->", indent);
  generate_string(last, stream, indent);
  write_fixed(stream, ") - offsetof (struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, ", ", indent);
  generate_string(first, stream, indent);
  write_fixed(stream, "));", indent);
}
