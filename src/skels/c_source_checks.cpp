#include "c_source.h"  // placeholder

void c_source_gen_class::write_required_prototype(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_reset_groups(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_required_functions(std::ostream &stream, unsigned int indent) {
}

void c_source_gen_class::write_check_modes_function(std::ostream &stream, unsigned int indent) {
}

