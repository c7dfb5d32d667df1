// Beyond glibc and gcc: the harness builds every runtime table also with
// musl and tcc and, for parsers with the embedded getopt_long, with mingw-w64
// run under wine, where these are installed. These tests say which are
// missing (a skip each), and check the one allowance the comparison makes:
// getopt_long's own refusals, which musl words otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

TEST(Portability, GetoptRefusalsCompareEqualInEitherLibrarysWords) {
  struct pair_case {
    std::string glibc, musl;
  };
  // Each glibc line written from its getopt_long's messages, each musl line
  // from musl's; both for a program named prog.
  const std::vector<pair_case> refusals = {
      {"prog: unrecognized option '--bogus=1'\n", "prog: unrecognized option: bogus=1\n"},
      {"prog: invalid option -- 'x'\n", "prog: unrecognized option: x\n"},
      {"prog: option requires an argument -- 'o'\n", "prog: option requires an argument: o\n"},
      {"prog: option '--output' requires an argument\n",
       "prog: option requires an argument: output\n"},
      {"prog: option '--verbose' doesn't allow an argument\n",
       "prog: option does not take an argument: verbose\n"},
      {"prog: option '--ver' is ambiguous; possibilities: '--verbose' '--version'\n",
       "prog: option is ambiguous: ver\n"},
  };
  for (const pair_case &c : refusals) {
    EXPECT_EQ(harness::getopt_messages_hidden(c.glibc), harness::getopt_messages_hidden(c.musl))
        << c.glibc;
    EXPECT_NE(c.glibc, harness::getopt_messages_hidden(c.glibc));
  }
  // The lines of the generated parser stay, and so do the lines around a
  // refusal.
  const std::vector<std::string> kept = {
      "prog: invalid numeric value: abc\n",
      "prog: option --into conflicts with option --from\n",
      "prog: '--name' ('-n') option required\n",
      "prog: invalid option '-x'\n",
      "prog: option '--into' conflicts with option '--from'\n",
      "prog:c.conf:2: unrecognized option `--colour' in configuration file c.conf\n",
  };
  for (const std::string &line : kept) EXPECT_EQ(line, harness::getopt_messages_hidden(line));
  EXPECT_EQ("result 1\nprog: (getopt_long's refusal)\nTry 'prog --help'.\n",
            harness::getopt_messages_hidden(
                "result 1\nprog: unrecognized option: zz\nTry 'prog --help'.\n"));
}

struct tool_case {
  std::string name;
  std::vector<std::string> commands;
  std::string missing;
};

void PrintTo(const tool_case &c, std::ostream *os) { *os << c.name; }

class Portability : public ::testing::TestWithParam<tool_case> {};

// Where the tool is installed, one small table through every build (the
// harness adds the builds of the installed tools).
TEST_P(Portability, BuildsRunTheTables) {
  const tool_case &c = GetParam();
  for (const std::string &command : c.commands)
    if (!harness::installed(command)) GTEST_SKIP() << command << " is not installed: " << c.missing;
  harness::check_program(
      "portability_" + c.name, "fixtures/helpful/kinds.loom",
      {"--conf-parser", "--include-getopt"}, "fixtures/helpful/driver.c",
      {{"a good command line", {"--count=0x10", "--color=al", "-vn", "a,b"}, "ok\n", "", 0},
       {"an unknown short option", {"-x"}, "", "prog: invalid option -- x\n", 1},
       {"not an integer", {"--count=abc"}, "", "prog: invalid numeric value: abc\n", 1}});
}

INSTANTIATE_TEST_SUITE_P(
    Tools, Portability,
    ::testing::Values(
        tool_case{"musl", {"musl-gcc"},
                  "the runtime tables are not built with musl (package musl-tools)"},
        tool_case{"tcc", {"tcc"}, "the runtime tables are not built with tcc (package tcc)"},
        tool_case{"mingw_wine", {"x86_64-w64-mingw32-gcc", "wine", "wineboot"},
                  "the tables of the embedded getopt_long are not run as Windows programs "
                  "(packages mingw-w64 and wine)"}),
    [](const ::testing::TestParamInfo<tool_case> &info) { return info.param.name; });

}  // namespace
