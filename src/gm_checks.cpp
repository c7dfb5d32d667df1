/*
 * Defines the callbacks for modes, dependencies, groups and required options with empty bodies:
 * they write nothing to the stream and ignore the indent, so the caller's output stays as it was.
 */
#include "gm.h"  // placeholder: checks not written yet

void CmdlineParserCreator::generate_check_modes(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_handle_dependencies(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_handle_group(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_handle_required(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_reset_groups(std::ostream &stream, unsigned int indent) {
}

