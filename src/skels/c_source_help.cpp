#include "c_source.h"  // placeholder

void c_source_gen_class::write_help_texts(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_help_arrays(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_print_functions(std::ostream &stream, unsigned int indent) {
}

