/*
 * Defines the option-loop callbacks so that the getopt string is empty and the functions taking a
 * stream write nothing to it. No option is read here.
 */
#include "gm.h"  // placeholder: option dispatch not written yet

std::string CmdlineParserCreator::generate_getopt_string() {
  return {};
}

void CmdlineParserCreator::generateBreak(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_handle_no_short_option(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_handle_option(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_long_option_struct(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_option_values(std::ostream &stream, unsigned int indent) {
}

