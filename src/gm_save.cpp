#include "gm.h"  // placeholder: file save not written yet

void CmdlineParserCreator::generate_file_save_loop(std::ostream &stream, unsigned int indent) {
}

