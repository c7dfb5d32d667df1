#include "c_source.h"  // placeholder

void c_source_gen_class::write_save_functions(std::ostream &stream, unsigned int indent) {
}

