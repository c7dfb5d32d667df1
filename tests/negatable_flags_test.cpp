// Flags marked negatable: --NAME sets the flag on and --no-NAME off, each
// form counts, and the last one given wins, without "given more than once"
// between them; a configuration file, a string and a second parse read them
// the same way, and a save writes the form of the flag's state, which reads
// back.
//
// The expected states, counts, files and messages are written by hand from
// those rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "value_rule_builds.h"

namespace {

using harness::environment_case;
using harness::program_case;
using value_rules::getopts;
using value_rules::setup;
using value_rules::tool_options;

const char *const switches_loom = "fixtures/negatable/switches.loom";
const char *const driver = "fixtures/negatable/switches.c";

std::string flags(int color, int color_given, int pager, int pager_given) {
  return "color=" + std::to_string(color) + " given=" + std::to_string(color_given) +
         "\npager=" + std::to_string(pager) + " given=" + std::to_string(pager_given) +
         "\nverbose=0 given=0\n";
}

// The flags, the saved file, and the flags read back from it (each saved
// form counts once).
program_case round_trip(const char *name, std::vector<std::string> args,
                        const std::string &parsed, const std::string &file,
                        const std::string &reloaded) {
  return {name, std::move(args),
          "result=0\n" + parsed + "save=0\n" + file + "reload=0\n" + reloaded, "", 0};
}


std::vector<program_case> both_forms_cases() {
  return {
      round_trip("neither form", {"cmd"}, flags(0, 0, 1, 0), "", flags(0, 0, 1, 0)),
      round_trip("the form that sets it on", {"cmd", "--color"}, flags(1, 1, 1, 0), "color\n",
                 flags(1, 1, 1, 0)),
      round_trip("the short form", {"cmd", "-c"}, flags(1, 1, 1, 0), "color\n",
                 flags(1, 1, 1, 0)),
      round_trip("the form that sets it off", {"cmd", "--no-color"}, flags(0, 1, 1, 0),
                 "no-color\n", flags(0, 1, 1, 0)),
      round_trip("on, then off: the last one wins", {"cmd", "--color", "--no-color"},
                 flags(0, 2, 1, 0), "no-color\n", flags(0, 1, 1, 0)),
      round_trip("off, then on", {"cmd", "--no-color", "-c"}, flags(1, 2, 1, 0), "color\n",
                 flags(1, 1, 1, 0)),
      round_trip("the same form twice", {"cmd", "-c", "--color"}, flags(1, 2, 1, 0), "color\n",
                 flags(1, 1, 1, 0)),
      round_trip("a flag on by default set off", {"cmd", "--no-pager"}, flags(0, 0, 0, 1),
                 "no-pager\n", flags(0, 0, 0, 1)),
      round_trip("and set on, as it was", {"cmd", "--pager"}, flags(0, 0, 1, 1), "pager\n",
                 flags(0, 0, 1, 1)),
      round_trip("a prefix of the --no- form", {"cmd", "--no-col"}, flags(0, 1, 1, 0),
                 "no-color\n", flags(0, 1, 1, 0)),
      {"a flag that is not negatable, given twice", {"cmd", "-v", "--verbose"}, "result=1\n",
       "prog: `--verbose' (`-v') option given more than once\n", 0},
      round_trip("a configuration file", {"conf", "color\nno-color\nno-pager"},
                 flags(0, 2, 0, 1), "no-color\nno-pager\n", flags(0, 1, 0, 1)),
      round_trip("a string", {"string", "--color --no-color -c"}, flags(1, 3, 1, 0), "color\n",
                 flags(1, 1, 1, 0)),
      round_trip("an earlier parse keeps its state without override",
                 {"keep", "--color", "--no-color"}, flags(1, 1, 1, 0), "color\n",
                 flags(1, 1, 1, 0)),
  };
}

TEST(NegatableFlags, BothFormsInEveryOrder) {
  const std::vector<program_case> cases = both_forms_cases();
  for (const char *getopt : getopts)
    harness::check_program(std::string("negatable") + (*getopt ? "_getopt" : ""), switches_loom,
                           tool_options(getopt), driver, cases, setup());
}

TEST(NegatableFlags, FromTheEnvironment) {
  const std::vector<environment_case> cases = {
      {{"SWITCHES_PAGER=no"},
       round_trip("a variable sets it off", {"cmd"}, flags(0, 0, 0, 1), "no-pager\n",
                  flags(0, 0, 0, 1))},
      {{"SWITCHES_PAGER=no"},
       round_trip("the command line wins", {"cmd", "--pager"}, flags(0, 0, 1, 1), "pager\n",
                  flags(0, 0, 1, 1))},
  };
  for (const char *getopt : getopts)
    harness::check_program(std::string("negatable_environment") + (*getopt ? "_getopt" : ""),
                           switches_loom, tool_options(getopt), driver, cases, setup());
}

// The same parses, saves and reloads without a leak or a bad access.
TEST(NegatableFlags, LeakNothingUnderValgrind) {
  harness::check_program_under_valgrind("negatable_valgrind", switches_loom, tool_options(""),
                                        driver, both_forms_cases(), setup());
}

}  // namespace
