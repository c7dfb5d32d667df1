#include "c_source.h"  // placeholder

void c_source_gen_class::write_multiple_declarations(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_multiple_token_functions(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_multiple_update_functions(std::ostream &stream, unsigned int indent) {
}

