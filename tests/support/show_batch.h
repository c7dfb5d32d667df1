// Many generated parsers built into one program per compiler, so that a
// table of descriptions costs one compiler run per build instead of one per
// description, and the check that each program prints what argloom shows.
#ifndef ARGLOOM_TESTS_SHOW_BATCH_H
#define ARGLOOM_TESTS_SHOW_BATCH_H

#include <string>
#include <vector>

#include "harness.h"

namespace harness {

struct described_parser {
  std::string name;               // the row's name in messages
  std::string loom;               // the description's text
  std::vector<std::string> args;  // tool options, used for generation and show
  // The function, struct and file names; empty for the harness's own, which
  // keep the parsers of one program apart. Names given must do so too.
  std::string function_name = "";
  std::string struct_name = "";
  std::string file_name = "";
  // The paths of its commands, as the description writes them: each
  // command's --help must print what --show-command-help shows.
  std::vector<std::string> commands = {};
};

// The builds the generated code is promised to pass: gcc and clang as C99
// and C11, g++ as C++ (all with -Wall -Wextra -Werror, and the sanitizers
// when the tests were configured with them).
std::vector<build> promised_builds();

// Generates every description into `dir` (parser i gets the function p<i>x,
// the struct a<i>x and the files f<i>x.h/.c unless it names its own), builds all of them into one
// program per build, and checks that the program prints for --help,
// --full-help, --detailed-help (where generated) and --version exactly what
// argloom prints for --show-help, --show-full-help, --show-detailed-help and
// --show-version, and for the words of each command's path and --help what
// it prints for --show-command-help, with status 0 and nothing on standard
// error. Reports
// failures through GoogleTest, and a skip when a compiler is missing.
void check_programs_print_show_output(const std::string &dir,
                                      const std::vector<described_parser> &parsers,
                                      const std::vector<build> &builds);

}  // namespace harness

#endif
