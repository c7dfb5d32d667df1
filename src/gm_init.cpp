/*
 * Defines the callbacks for initialising, clearing and freeing with empty bodies;
 * free_option_fields ignores its option as well, so nothing reaches the stream.
 */
#include "gm.h"  // placeholder: init and release not written yet

void CmdlineParserCreator::generate_clear_arg(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_free(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_given_init(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_init_args_info(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::free_option_fields(const argloom_option &, std::ostream &, unsigned int) {}
