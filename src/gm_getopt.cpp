#include "gm.h"  // placeholder: embedded getopt not written yet

void CmdlineParserCreator::generate_custom_getopt(std::ostream &stream, unsigned int indent) {
}

