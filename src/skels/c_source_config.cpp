#include "c_source.h"  // placeholder

void c_source_gen_class::write_config_parser(std::ostream &stream, unsigned int indent) {
}

