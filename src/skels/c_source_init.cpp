#include "c_source.h"  // placeholder

void c_source_gen_class::write_clear_and_init(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_init_function(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_free_string_field(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_release(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_free_function(std::ostream &stream, unsigned int indent) {
}

