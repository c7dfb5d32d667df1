// Multiple options with separator="C": an occurrence splits into values at
// every C without a backslash before it, which the backslash then leaves;
// with separator="" an occurrence is one value, backslashes and all. Every
// source splits the same way, and a save writes one value a line with a
// backslash before each separator, so that the file reads back the same.
//
// The expected values, files and messages are written by hand from those
// rules and the line format of a save.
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

const char *const lists_loom = "fixtures/separators/lists.loom";
const char *const driver = "fixtures/separators/lists.c";

// The values as the driver prints them, the saved file, and the same values
// read back from it.
program_case round_trip(const char *name, std::vector<std::string> args,
                        const std::string &values, const std::string &file) {
  return {name, std::move(args),
          "result=0\n" + values + "save=0\n" + file + "reload=0\n" + values, "", 0};
}


std::vector<program_case> split_cases() {
  return {
      round_trip("a colon splits, a comma is part of a value", {"cmd", "-p", "a:b,c", "-p", "d"},
                 "path=[a][b,c][d]\n", "path=\"a\"\npath=\"b,c\"\npath=\"d\"\n"),
      round_trip("an escaped colon stays, without its backslash", {"cmd", "--path=c\\:x:y"},
                 "path=[c:x][y]\n", "path=\"c\\:x\"\npath=\"y\"\n"),
      round_trip("a trailing colon adds no value", {"cmd", "-p", "a:"}, "path=[a]\n",
                 "path=\"a\"\n"),
      round_trip("no separator: the whole text is one value", {"cmd", "-x", "*.{c,h}"},
                 "exclude=[*.{c,h}]\n", "exclude=\"*.{c,h}\"\n"),
      round_trip("no separator: backslashes stay", {"cmd", "-x", "a\\,b:c", "-x", "d\\"},
                 "exclude=[a\\,b:c][d\\]\n", "exclude=\"a\\,b:c\"\nexclude=\"d\\\"\n"),
      round_trip("a comma written as the separator", {"cmd", "-t", "a,b\\,c"},
                 "tag=[a][b,c]\n", "tag=\"a\"\ntag=\"b\\,c\"\n"),
      round_trip("the comma by default", {"cmd", "-w", "x,y\\,z:w"}, "word=[x][y,z:w]\n",
                 "word=\"x\"\nword=\"y\\,z:w\"\n"),
      round_trip("numbers split at semicolons", {"cmd", "-n", "1;2", "-n", "3"},
                 "num=[1][2][3]\n", "num=\"1\"\nnum=\"2\"\nnum=\"3\"\n"),
      {"a comma is no separator of numbers", {"cmd", "-n", "1,2"}, "result=1\n",
       "prog: invalid numeric value: 1,2\n", 0},
      round_trip("every option, in description order", {"cmd", "-w", "v", "-n", "4", "-t", "u",
                                                        "-x", "s", "-p", "r"},
                 "path=[r]\nexclude=[s]\ntag=[u]\nnum=[4]\nword=[v]\n",
                 "path=\"r\"\nexclude=\"s\"\ntag=\"u\"\nnum=\"4\"\nword=\"v\"\n"),
      round_trip("a configuration file splits the same", {"conf", "path=\"a:b\\:c\""},
                 "path=[a][b:c]\n", "path=\"a\"\npath=\"b\\:c\"\n"),
      round_trip("a configuration file without separator", {"conf", "exclude=\"x,y:z\""},
                 "exclude=[x,y:z]\n", "exclude=\"x,y:z\"\n"),
      round_trip("a string splits the same", {"string", "-p a:b -x c,d -n 5;6"},
                 "path=[a][b]\nexclude=[c,d]\nnum=[5][6]\n",
                 "path=\"a\"\npath=\"b\"\nexclude=\"c,d\"\nnum=\"5\"\nnum=\"6\"\n"),
  };
}

TEST(ListSeparators, SplitEscapeSaveAndReload) {
  const std::vector<program_case> cases = split_cases();
  for (const char *getopt : getopts)
    harness::check_program(std::string("separators") + (*getopt ? "_getopt" : ""), lists_loom,
                           tool_options(getopt), driver, cases, setup());
}

TEST(ListSeparators, TheEnvironmentSplitsTheSame) {
  const std::vector<environment_case> cases = {
      {{"LISTS_PATH=/bin:/usr/bin"},
       round_trip("a variable split at colons", {"cmd"}, "path=[/bin][/usr/bin]\n",
                  "path=\"/bin\"\npath=\"/usr/bin\"\n")},
      {{"LISTS_PATH=/a\\:b,c"},
       round_trip("an escaped colon in a variable", {"cmd"}, "path=[/a:b,c]\n",
                  "path=\"/a\\:b,c\"\n")},
  };
  for (const char *getopt : getopts)
    harness::check_program(std::string("separators_environment") + (*getopt ? "_getopt" : ""),
                           lists_loom, tool_options(getopt), driver, cases, setup());
}

// The same splits, saves and reloads without a leak or a bad access.
TEST(ListSeparators, LeakNothingUnderValgrind) {
  harness::check_program_under_valgrind("separators_valgrind", lists_loom, tool_options(""),
                                        driver, split_cases(), setup());
}

}  // namespace
