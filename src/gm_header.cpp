/*
 * Defines the callbacks for enum types, counters and the per-option declarations with empty
 * bodies. None of them touches the stream or the generator's state, so calling them in any order
 * has no effect on the output.
 */
#include "gm.h"  // placeholder: header callbacks not written yet

void CmdlineParserCreator::generate_enum_types(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_group_counters(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_mode_counters(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_option_arg(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_option_given(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_option_values_decl(std::ostream &stream, unsigned int indent) {
}

