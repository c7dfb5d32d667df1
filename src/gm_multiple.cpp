/*
 * Defines the list and array callbacks for multiple options with empty bodies, leaving the stream
 * and the generator's state untouched.
 */
#include "gm.h"  // placeholder: multiple options not written yet

void CmdlineParserCreator::generate_list_def(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_list_free(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_multiple_fill_array(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_update_multiple_given(std::ostream &stream, unsigned int indent) {
}

