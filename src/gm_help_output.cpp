/*
 * Defines the three callbacks that print help options with empty bodies, so neither the stream nor
 * any member changes.
 */
#include "gm.h"  // placeholder: help arrays not written yet

void CmdlineParserCreator::generate_detailed_help_option_print(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_full_help_option_print(std::ostream &stream, unsigned int indent) {
}

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream, unsigned int indent) {
}

