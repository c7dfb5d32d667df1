#include "c_source.h"  // placeholder

void c_source_gen_class::write_cmd_list(std::ostream &stream, unsigned int indent) {
}

