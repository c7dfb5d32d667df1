#include "c_source.h"  // placeholder

void c_source_gen_class::write_string_parser(std::ostream &stream, unsigned int indent) {
}

