// Value rules on the options of commands (fixtures/value_commands/rules.loom):
// ranges, separators, decimal numbers, negatable flags and options left out
// of saves, where the sibling commands build and test have options of the
// same long names under different rules and build fast is nested in build.
// Each option keeps its own rule whichever command is given, from every
// source, and the dump and the save write the command path's sections.
//
// The expected fields, messages, dumps and saves are written by hand from
// the rules of each property (the manual's texts of the messages), the
// fields of commands and the line format of a save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "value_rule_builds.h"

namespace {

using harness::environment_case;
using harness::program_case;
using value_rules::getopts;
using value_rules::refused;
using value_rules::setup;
using value_rules::tool_options;

// Every test in this file uses this description and the driver below; the tool options and the
// cases are what differ.
const char *const rules_loom = "fixtures/value_commands/rules.loom";
const char *const driver = "fixtures/value_commands/rules.c";

// A parse that succeeds: the command and the options given as the driver
// prints them, then the dump, which the saved file holds too and reads back
// to.
program_case parsed(const char *name, std::vector<std::string> args, const std::string &fields,
                    const std::string &dump) {
  // The fields must end with a newline, because result=0 follows them directly. The dump is
  // written out once, and the two lines in parentheses stand for the comparisons of the saved file
  // and of the reloaded options with it. An option left out of saves therefore shows in the fields
  // and not in the dump: -S 100 -o f -j 20 prints out=f and test.seed=100, while the dump holds
  // jobs alone. The last two values are an empty error output and exit status 0.
  return {name, std::move(args),
          fields + "result=0\ndump=0\n" + dump +
              "save=0\n(the saved file holds the dump)\n"
              "reload=0\n(the file reads back to the same dump)\n",
          "", 0};
}

// The first lines the driver prints: the command, the word typed for it and
// the global flag.
std::string command(const std::string &path, const std::string &word, int color = 0,
                    int color_given = 0) {
  // The path is the whole command path and the word its last word, so "build fast" pairs with
  // "fast"; without a command they are none and (null). The given number counts occurrences, not
  // the final state: --color test --no-color --color ends as color=1 given=3.
  return "command " + path + " '" + word + "'\ncolor=" + std::to_string(color) +
         " given=" + std::to_string(color_given) + "\n";
}

// These are the lines for a cache flag that was not given. Build's is on by default and test's is
// off, so a default taken from the sibling would show. The line is expected whenever its command
// is on the path, also for build fast, but not when a configuration file is read without setting
// the flag.
const std::string build_cache_on = "build.cache=1 given=0\n";
const std::string test_cache_off = "test.cache=0 given=0\n";
// Both commands give the option these names, so in a message only the range tells whose rule
// refused the value.
const std::string jobs = "'--jobs' ('-j')";

std::string outside(const std::string &value, const std::string &option,
                    const std::string &range) {
  // This has the prefix and the newline already, so it fits the command line and the string parser
  // only. Configuration-file and environment messages have other text around the middle and are
  // written out where they are expected.
  return "prog: value '" + value + "' for " + option + " is out of range: " + range +
         " expected\n";
}

// A field shows a list as one bracket per value, and the dump writes one line per value. The dump
// puts the parent's section before the nested one whatever the order typed: "build fast -s x,y -m
// 08" gives mask under [build] first and then skip under [build fast]. An option belongs to the
// command that declares it, so -p after fast still fills build.path. A number keeps its typed text
// in the dump, mask="010", while the field shows the value read.
std::vector<program_case> sibling_cases() {
  // The ranges of jobs do not overlap, 1 to 8 and 10 to 20, so a value judged by the sibling's
  // rule would show; 9 is outside both, and there the range in the message tells them apart. a;b:c
  // becomes a;b and c at colons, a and b:c at semicolons. A backslash before the option's own
  // separator is dropped in the field and written again in the dump: x\;y;z gives x;y and z. skip
  // has no separator and keeps d\,e as typed. 010 is 10 in decimal and 8 in octal.
  return {
      parsed("test's range, not build's", {"cmd", "test", "-j", "15"},
             command("test", "test") + "test.jobs=15\n" + test_cache_off,
             "[test]\njobs=\"15\"\n"),
      refused("build's range refuses it", {"cmd", "build", "-j", "15"},
              outside("15", jobs, "1 to 8")),
      parsed("build at the upper end of its range", {"cmd", "build", "--jobs=8"},
             command("build", "build") + "build.jobs=8\n" + build_cache_on,
             "[build]\njobs=\"8\"\n"),
      refused("test below its range", {"cmd", "test", "--jobs=9"},
              outside("9", jobs, "10 to 20")),
      parsed("build splits at colons", {"cmd", "build", "-p", "a;b:c"},
             command("build", "build") + "build.path=[a;b][c]\n" + build_cache_on,
             "[build]\npath=\"a;b\"\npath=\"c\"\n"),
      parsed("test splits at semicolons", {"cmd", "test", "-p", "a;b:c"},
             command("test", "test") + "test.path=[a][b:c]\n" + test_cache_off,
             "[test]\npath=\"a\"\npath=\"b:c\"\n"),
      parsed("test's escaped separator, saved with its backslash",
             {"cmd", "test", "--path=x\\;y;z"},
             command("test", "test") + "test.path=[x;y][z]\n" + test_cache_off,
             "[test]\npath=\"x\\;y\"\npath=\"z\"\n"),
      parsed("the parent's option after the nested word keeps the parent's separator",
             {"cmd", "build", "fast", "-p", "x\\:y;z:w", "-s", "q"},
             command("build fast", "fast") + "build.path=[x:y;z][w]\n" + build_cache_on +
                 "build.fast.skip=[q]\n",
             "[build]\npath=\"x\\:y;z\"\npath=\"w\"\n[build fast]\nskip=\"q\"\n"),
      parsed("the nested command's option without separator",
             {"cmd", "build", "fast", "-s", "a,b:c;d\\,e"},
             command("build fast", "fast") + build_cache_on + "build.fast.skip=[a,b:c;d\\,e]\n",
             "[build fast]\nskip=\"a,b:c;d\\,e\"\n"),
      parsed("the global list splits at commas inside a command", {"cmd", "test", "-t", "a,b;c"},
             command("test", "test") + "tag=[a][b;c]\n" + test_cache_off,
             "tag=\"a\"\ntag=\"b;c\"\n"),
      parsed("build reads its mask in decimal", {"cmd", "build", "-m", "010"},
             command("build", "build") + build_cache_on + "build.mask=10\n",
             "[build]\nmask=\"010\"\n"),
      parsed("test reads its mask as C does", {"cmd", "test", "-m", "010"},
             command("test", "test") + test_cache_off + "test.mask=8\n",
             "[test]\nmask=\"010\"\n"),
      parsed("test's mask in hexadecimal", {"cmd", "test", "--mask=0x10"},
             command("test", "test") + test_cache_off + "test.mask=16\n",
             "[test]\nmask=\"0x10\"\n"),
      refused("build's mask is no hexadecimal number", {"cmd", "build", "--mask=0x10"},
              "prog: invalid numeric value: 0x10 (a decimal number expected)\n"),
      refused("test's mask is no octal number", {"cmd", "test", "-m", "08"},
              "prog: invalid numeric value: 08\n"),
      parsed("build's flag on by default, set off", {"cmd", "build", "--no-cache"},
             command("build", "build") + "build.cache=0 given=1\n", "[build]\nno-cache\n"),
      parsed("test's flag off by default, set on", {"cmd", "test", "--cache"},
             command("test", "test") + "test.cache=1 given=1\n", "[test]\ncache\n"),
      parsed("the last form given wins", {"cmd", "test", "--no-cache", "--cache"},
             command("test", "test") + "test.cache=1 given=2\n", "[test]\ncache\n"),
      parsed("the last form given wins, the other way", {"cmd", "build", "--cache", "--no-cache"},
             command("build", "build") + "build.cache=0 given=2\n", "[build]\nno-cache\n"),
      parsed("the parent's flag after the nested word", {"cmd", "build", "fast", "--no-cache"},
             command("build fast", "fast") + "build.cache=0 given=1\n",
             "[build]\nno-cache\n"),
      parsed("the global flag before and after the command word",
             {"cmd", "--color", "test", "--no-color", "--color"},
             command("test", "test", 1, 3) + test_cache_off, "color\n"),
      parsed("the global flag set off after the command word", {"cmd", "build", "--no-color"},
             command("build", "build", 0, 1) + build_cache_on, "no-color\n"),
      parsed("options left out of the save", {"cmd", "test", "-S", "100", "-o", "f", "-j", "20"},
             command("test", "test") + "out=f\ntest.jobs=20\n" + test_cache_off +
                 "test.seed=100\n",
             "[test]\njobs=\"20\"\n"),
      refused("an open range of a command's option", {"cmd", "test", "-S", "101"},
              outside("101", "'--seed' ('-S')", "at most 100")),
      parsed("the nested command's range at its upper end", {"cmd", "build", "fast", "-r", "1.0"},
             command("build fast", "fast") + build_cache_on + "build.fast.ratio=1\n",
             "[build fast]\nratio=\"1.0\"\n"),
      refused("the nested command's range", {"cmd", "build", "fast", "--ratio=1.5"},
              outside("1.5", "'--ratio' ('-r')", "0.0 to 1.0")),
      parsed("the global range inside a command", {"cmd", "build", "-L", "9"},
             command("build", "build") + "level=9\n" + build_cache_on,
             "level=\"9\"\n"),
      refused("the global range refuses a value after the command word",
              {"cmd", "test", "-L", "10"}, outside("10", "'--level' ('-L')", "0 to 9")),
      parsed("the string parser", {"string", "test -j 12 -p a;b --no-cache"},
             command("test", "test") + "test.jobs=12\ntest.path=[a][b]\ntest.cache=0 given=1\n",
             "[test]\njobs=\"12\"\npath=\"a\"\npath=\"b\"\nno-cache\n"),
      parsed("the string parser, a nested command", {"string", "build fast -s x,y -m 08"},
             command("build fast", "fast") + build_cache_on + "build.mask=8\n" +
                 "build.fast.skip=[x,y]\n",
             "[build]\nmask=\"08\"\n[build fast]\nskip=\"x,y\"\n"),
      refused("the string parser refuses by the command's range", {"string", "build -j 12"},
              outside("12", jobs, "1 to 8")),
      parsed("a configuration file's global options", {"conf", "level=3\nno-color"},
             command("none", "(null)", 0, 1) + "level=3\n", "no-color\nlevel=\"3\"\n"),
      refused("a configuration file's global range", {"conf", "level=12"},
              "rules:rules.conf:1: value '12' for '--level' ('-L') is out of range: 0 to 9 "
              "expected in configuration file rules.conf\n"),
  };
}

TEST(ValueRulesInCommands, SiblingCommandsKeepTheirOwnRules) {
  // An empty getopt choice keeps the bare build name and a nonempty one adds _getopt, so the two
  // runs do not share a name.
  for (const char *getopt : getopts)
    harness::check_program(std::string("value_commands") + (*getopt ? "_getopt" : ""),
                           rules_loom, tool_options(getopt), driver, sibling_cases(), setup());
}

// A configuration file's section [PATH] holds that command's options (and
// those of the commands above it), read by their own rules; a section sets no
// command.
std::vector<program_case> section_cases() {
  // The expected output starts like this when the file leaves the global flag alone; the last case
  // sets that flag and so builds its own start.
  const std::string none = command("none", "(null)");
  const auto in_file = [](const std::string &line, const std::string &message) {
    return "rules:rules.conf:" + line + ": " + message + " in configuration file rules.conf\n";
  };
  // Options of build given under [build fast] are stored in build and dumped under [build], so
  // jobs=8 moves up one section. Two sections in one file each use their own rule: mask=010 is 10
  // under [build] and 8 under [test]. Quotes enclose a value but do not stop it from being split:
  // "x\:y:z" becomes x:y and z, and only the escaped colon stays. Flags are written without a
  // value, as cache or no-cache.
  return {
      parsed("a section of test reads test's rules",
             {"conf", "[test]\njobs=15\npath=\"a;b:c\"\nno-cache"},
             none + "test.jobs=15\ntest.path=[a][b:c]\ntest.cache=0 given=1\n",
             "[test]\njobs=\"15\"\npath=\"a\"\npath=\"b:c\"\nno-cache\n"),
      refused("a section of build refuses test's value", {"conf", "[build]\njobs=15"},
              in_file("2", "value '15' for " + jobs + " is out of range: 1 to 8 expected")),
      parsed("a nested section after its parent's",
             {"conf", "[build]\npath=\"x\\:y:z\"\n[build fast]\nratio=0.5\nskip=\"a,b:c\""},
             none + "build.path=[x:y][z]\nbuild.fast.ratio=0.5\nbuild.fast.skip=[a,b:c]\n",
             "[build]\npath=\"x\\:y\"\npath=\"z\"\n[build fast]\nratio=\"0.5\"\nskip=\"a,b:c\"\n"),
      parsed("the parent's options in the nested section",
             {"conf", "[build fast]\njobs=8\nno-cache"},
             none + "build.jobs=8\nbuild.cache=0 given=1\n", "[build]\njobs=\"8\"\nno-cache\n"),
      refused("the nested section's range", {"conf", "[build fast]\nratio=2"},
              in_file("2", "value '2' for '--ratio' ('-r') is out of range: 0.0 to 1.0 expected")),
      parsed("each section's mask by its own rule", {"conf", "[build]\nmask=010\n[test]\nmask=010"},
             none + "build.mask=10\ntest.mask=8\n",
             "[build]\nmask=\"010\"\n[test]\nmask=\"010\"\n"),
      parsed("an option left out of saves in a section", {"conf", "[test]\nseed=-5\njobs=10"},
             none + "test.jobs=10\ntest.seed=-5\n", "[test]\njobs=\"10\"\n"),
      parsed("global options before the first section",
             {"conf", "no-color\ntag=\"u,v\"\n[test]\ncache"},
             command("none", "(null)", 0, 1) + "tag=[u][v]\ntest.cache=1 given=1\n",
             "no-color\ntag=\"u\"\ntag=\"v\"\n[test]\ncache\n"),
  };
}

TEST(ValueRulesInCommands, SectionsOfAConfigurationFile) {
  for (const char *getopt : getopts)
    harness::check_program(std::string("value_commands_sections") + (*getopt ? "_getopt" : ""),
                           rules_loom, tool_options(getopt), driver, section_cases(), setup());
}

// A variable of a command's option is read when that command is on the path
// given, by the option's own range and separator.
TEST(ValueRulesInCommands, VariablesOfTheCommandsOptions) {
  const std::string from = " from the environment variable ";
  // In two cases both PATH variables hold a;b:c, so the split shows whose separator was used, and
  // the sibling's path is absent from the output because its command is not on the path. 9 is one
  // above build's upper end and is refused for build fast too, as build is on that path. In the
  // last case 99 is outside both ranges and still nothing is refused: test's value comes from the
  // command line, and build is not on the path.
  const std::vector<environment_case> cases = {
      {{"RULES_TEST_JOBS=15"},
       parsed("test's variable in test's range", {"cmd", "test"},
              command("test", "test") + "test.jobs=15\n" + test_cache_off,
              "[test]\njobs=\"15\"\n")},
      {{"RULES_BUILD_JOBS=15"},
       refused("build's variable outside build's range", {"cmd", "build"},
               "prog: value '15' for " + jobs + " is out of range: 1 to 8 expected" + from +
                   "RULES_BUILD_JOBS\n")},
      {{"RULES_BUILD_JOBS=9"},
       refused("the parent's variable with the nested command", {"cmd", "build", "fast"},
               "prog: value '9' for " + jobs + " is out of range: 1 to 8 expected" + from +
                   "RULES_BUILD_JOBS\n")},
      {{"RULES_BUILD_PATH=a;b:c", "RULES_TEST_PATH=a;b:c"},
       parsed("build's variable split at colons", {"cmd", "build"},
              command("build", "build") + "build.path=[a;b][c]\n" + build_cache_on,
              "[build]\npath=\"a;b\"\npath=\"c\"\n")},
      {{"RULES_BUILD_PATH=a;b:c", "RULES_TEST_PATH=a;b:c"},
       parsed("test's variable split at semicolons", {"cmd", "test"},
              command("test", "test") + "test.path=[a][b:c]\n" + test_cache_off,
              "[test]\npath=\"a\"\npath=\"b:c\"\n")},
      {{"RULES_TEST_JOBS=99", "RULES_BUILD_JOBS=99"},
       parsed("the command line wins; the other command's variable is not read",
              {"cmd", "test", "-j", "12"},
              command("test", "test") + "test.jobs=12\n" + test_cache_off,
              "[test]\njobs=\"12\"\n")},
  };
  for (const char *getopt : getopts)
    harness::check_program(std::string("value_commands_environment") + (*getopt ? "_getopt" : ""),
                           rules_loom, tool_options(getopt), driver, cases, setup());
}

// With helpful errors a value refused after a command word names the rule of
// that command's option, and the Try line names the deepest command read.
TEST(ValueRulesInCommands, HelpfulErrorsNameTheCommandsRule) {
  // An empty path stands for the main program. The space is added together with the path, so that
  // case gives 'prog --help' with a single space, and "build fast" gives 'prog build fast --help'.
  const auto try_help = [](const std::string &path) {
    return "Try 'prog " + (path.empty() ? "" : path + " ") + "--help' for more information.\n";
  };
  // The Try line follows how far the parser had read, not which command owns the option. -L 10
  // before test points to prog --help, after test to prog test --help; -j 0 after build fast names
  // build's range but the help of build fast. The mask messages differ as the rules do: 0x10 for
  // build asks for a decimal integer, while 08 for test asks for an integer, since 8 is no octal
  // digit.
  const std::vector<program_case> cases = {
      refused("build's range", {"cmd", "build", "-j", "15"},
              "prog: value '15' out of range for " + jobs +
                  ": an integer from 1 to 8 is expected\n" + try_help("build")),
      refused("test's range", {"cmd", "test", "--jobs=9"},
              "prog: value '9' out of range for " + jobs +
                  ": an integer from 10 to 20 is expected\n" + try_help("test")),
      refused("the nested command's floating range", {"cmd", "build", "fast", "-r", "1.5"},
              "prog: value '1.5' out of range for '--ratio' ('-r'): a number from 0.0 to 1.0 is "
              "expected\n" + try_help("build fast")),
      refused("an open range", {"cmd", "test", "-S", "101"},
              "prog: value '101' out of range for '--seed' ('-S'): an integer of at most 100 is "
              "expected\n" + try_help("test")),
      refused("the parent's range after the nested word", {"cmd", "build", "fast", "-j", "0"},
              "prog: value '0' out of range for " + jobs +
                  ": an integer from 1 to 8 is expected\n" + try_help("build fast")),
      refused("the global range before the command word", {"cmd", "-L", "10", "test"},
              "prog: value '10' out of range for '--level' ('-L'): an integer from 0 to 9 is "
              "expected\n" + try_help("")),
      refused("the global range after the command word", {"cmd", "test", "-L", "10"},
              "prog: value '10' out of range for '--level' ('-L'): an integer from 0 to 9 is "
              "expected\n" + try_help("test")),
      refused("build's decimal mask", {"cmd", "build", "-m", "0x10"},
              "prog: invalid value '0x10' for '--mask' ('-m'): a decimal integer is expected\n" +
                  try_help("build")),
      refused("test's mask is read as C reads numbers", {"cmd", "test", "-m", "08"},
              "prog: invalid value '08' for '--mask' ('-m'): an integer is expected\n" +
                  try_help("test")),
      refused("the string parser", {"string", "test -j 21"},
              "prog: value '21' out of range for " + jobs +
                  ": an integer from 10 to 20 is expected\n" + try_help("test")),
  };
  for (const char *getopt : getopts)
    harness::check_program(std::string("value_commands_helpful") + (*getopt ? "_getopt" : ""),
                           rules_loom, tool_options(getopt, {"--helpful-errors"}), driver, cases,
                           setup());
}

// The help texts read here are compared as whole strings, so spaces and line ends in the files
// count.
std::string fixture(const std::string &file) {
  return harness::read_file(harness::test_path("fixtures/value_commands/" + file));
}

// The help lines of the rules (--[no-]NAME, the range in the parenthesis)
// in a command's help, in the block of a parent's options and among the
// global options: the hand-written help texts, from the program and from
// the show options.
TEST(ValueRulesInCommands, HelpShowsTheRulesOfEachCommand) {
  // The rows ask for help in different ways: --help alone, --help and -h after a command, and help
  // before one. Each row's file is the single expected text for both the program and the tool's
  // show option, so the two cannot drift apart unnoticed.
  const struct {
    const char *path;  // empty: the main help
    const char *file;
    std::vector<std::string> asked;
  } helps[] = {
      {"", "rules.help.out", {"cmd", "--help"}},
      {"build", "rules.build.help.out", {"cmd", "build", "--help"}},
      {"build fast", "rules.build-fast.help.out", {"cmd", "build", "fast", "-h"}},
      {"test", "rules.test.help.out", {"cmd", "help", "test"}},
  };
  // Filled by the loop and run after it, so all the rows are checked together on one build per
  // getopt choice.
  std::vector<program_case> cases;
  for (const auto &help : helps) {
    // The checks below are shared by all rows; this adds the row's file name to a failure.
    SCOPED_TRACE(help.file);
    cases.push_back({help.file, help.asked, fixture(help.file), "", 0});
    std::vector<std::string> args{"--input=" + harness::test_path(rules_loom)};
    // The path goes in as one argument, space included: "--show-command-help=build fast". An empty
    // path takes --show-help instead.
    args.push_back(*help.path ? std::string("--show-command-help=") + help.path : "--show-help");
    const harness::run_result shown = harness::argloom(args);
    // EXPECT, unlike ASSERT, lets the remaining rows and the program runs go on after a mismatch.
    EXPECT_EQ(fixture(help.file), shown.out);
    EXPECT_EQ("", shown.err);
    EXPECT_EQ(0, shown.status);
  }
  for (const char *getopt : getopts)
    harness::check_program(std::string("value_commands_help") + (*getopt ? "_getopt" : ""),
                           rules_loom, tool_options(getopt), driver, cases, setup());
}

// The same parses and refusals without a leak or a bad access.
TEST(ValueRulesInCommands, LeakNothingUnderValgrind) {
  // Both tables are joined for a single build. The environment cases could not be added to this
  // vector, as they are of another type, environment_case.
  std::vector<program_case> cases = sibling_cases();
  // The temporary vector lives until the loop ends and nothing else refers to it, so its elements
  // can be moved from instead of copied.
  for (program_case &c : section_cases()) cases.push_back(std::move(c));
  harness::check_program_under_valgrind("value_commands_valgrind", rules_loom, tool_options(""),
                                        driver, cases, setup());
}

}  // namespace
