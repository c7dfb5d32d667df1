#include "print_help_string.h"

void print_help_string_gen_class::generate_print_help_string(
    std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"(")", indent);
  generate_string(helpstring, stream, indent);
  write_fixed(stream, R"(",)", indent);
}
