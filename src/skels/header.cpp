#include "header.h"  // placeholder: header text not written yet

void header_gen_class::generate_header(std::ostream &stream, unsigned int indent) {
}

