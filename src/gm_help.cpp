/*
 * Defines the help-text functions so that those returning a value give an empty string or list and
 * those taking a stream write nothing.
 */
#include "gm.h"  // placeholder: help construction not written yet

std::string CmdlineParserCreator::generate_usage_string() {
  return {};
}

void CmdlineParserCreator::generate_option_usage_string(const argloom_option &option, std::ostream &stream) {
}

void CmdlineParserCreator::generate_help_desc_print(std::ostream &stream, unsigned int desc_column, const std::string &description, const std::string &default_text, const std::string &values_text, const std::string &required_text) {
}

// The list is empty whatever full and detailed say, so a loop over it does not run.
std::vector<std::string> CmdlineParserCreator::generate_help_option_list(bool full, bool detailed) {
  return {};
}

std::string CmdlineParserCreator::generate_purpose() {
  return {};
}

std::string CmdlineParserCreator::generate_versiontext() {
  return {};
}

std::string CmdlineParserCreator::generate_description() {
  return {};
}

