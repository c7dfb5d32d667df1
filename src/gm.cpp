/*
 * Builds the generator by copying nine boolean switches into members of the same names and
 * ignoring the unnamed parameters. The generate functions do no work and return 0, and none of
 * them calls another.
 */
#include "gm.h"

// Placeholder until the generator's construction and file output are written.
CmdlineParserCreator::CmdlineParserCreator(
    const char *, const char *, const char *, const char *, const char *,
    const char *, bool long_help, bool no_handle_help, bool no_help,
    bool no_handle_version, bool no_version, bool no_handle_error,
    bool strict_hidden, bool, bool string_parser, bool gen_version, bool,
    bool, const std::string &, const std::string &, const std::string &,
    const std::string &, const std::string &)
    : long_help(long_help), no_handle_help(no_handle_help), no_help(no_help),
      no_handle_version(no_handle_version), no_version(no_version),
      no_handle_error(no_handle_error), strict_hidden(strict_hidden),
      string_parser(string_parser), gen_version(gen_version) {}

// Returns 0 without reading the switches set by the constructor.
int CmdlineParserCreator::generate() { return 0; }
int CmdlineParserCreator::generate_header_file() { return 0; }
int CmdlineParserCreator::generate_source() { return 0; }
void CmdlineParserCreator::set_has_arg_types() {}
