// Integer options that read decimal only (the decimal property, and
// --decimal-numbers for every integer option): a leading zero is no octal,
// 0x is no number, and the message for a text that is no number says that a
// decimal number was expected. Every source of a value is read the same way:
// the command line, a configuration file, a string, the environment.
//
// The expected values and messages are written by hand from those rules and
// the message forms of the generated parser.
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
using value_rules::refused;
using value_rules::stored;

// Holds options with the decimal property next to ones without it, so one build shows both
// readings: --count=010 gives 10 while --level=010 gives 8.
const char *const decimal_loom = "fixtures/decimal/decimal.loom";
const char *const numbers_loom = "fixtures/range/numbers.loom";
// This driver is built against the parsers of both descriptions, so a change to it has to keep
// working with each of them.
const char *const driver = "fixtures/range/numbers.c";

// Starts with a blank because it is joined directly to the refused text. An empty number leaves
// nothing between the colon and this text, so those cases spell their message out with one blank.
const std::string decimal = " (a decimal number expected)";

// The driver writes the configuration-file line into numbers.conf.
std::string in_file(const std::string &package, const std::string &message) {
  // The prefix is the package name, not prog as on the command line. The line number is fixed at
  // 1, so a case with its setting further down the file could not use this helper.
  return package + ":numbers.conf:1: " + message + " in configuration file numbers.conf\n";
}


// Shared by the first test and the Valgrind test, so a case added here runs in both. The first
// word of an argument list names the source: cmd, conf or string. Several texts give different
// results in the two bases: 010 would be 8 in octal, and 032767 would be 13815. 020000000000 is
// past the int range either way, as 2147483648 in octal and 20000000000 in decimal, so its message
// has no decimal suffix.
std::vector<program_case> source_cases() {
  return {
      stored("a leading zero is no octal", {"cmd", "--count=010"}, "count=10"),
      stored("08 is eight", {"cmd", "-i", "08"}, "count=8"),
      stored("blanks before and a sign", {"cmd", "--count= -012"}, "count=-12"),
      stored("the largest int", {"cmd", "--count=2147483647"}, "count=2147483647"),
      refused("hexadecimal is no number", {"cmd", "--count=0x10"},
              "prog: invalid numeric value: 0x10" + decimal + "\n"),
      refused("trailing letters", {"cmd", "--count=12k"},
              "prog: invalid numeric value: 12k" + decimal + "\n"),
      // No second blank stands for the empty value.
      refused("an empty number", {"cmd", "--count="},
              "prog: invalid numeric value: (a decimal number expected)\n"),
      // Out of its type's range is no question of the base.
      refused("past the largest int", {"cmd", "--count=2147483648"},
              "prog: invalid numeric value: 2147483648\n"),
      refused("octal past the largest int is read as decimal", {"cmd", "--count=020000000000"},
              "prog: invalid numeric value: 020000000000\n"),
      stored("short in a configuration file", {"conf", "small=032767"}, "small=32767"),
      refused("short past its end in a configuration file", {"conf", "small=0100000"},
              in_file("decimals", "invalid numeric value: 0100000")),
      refused("hexadecimal in a configuration file", {"conf", "small=0x1"},
              in_file("decimals", "invalid numeric value: 0x1" + decimal)),
      stored("long in a string", {"string", "--big=-0009"}, "big=-9"),
      refused("hexadecimal in a string", {"string", "--big=0xff"},
              "prog: invalid numeric value: 0xff" + decimal + "\n"),
      stored("long long", {"cmd", "-L", "0099"}, "huge=99"),
      refused("long long in hexadecimal", {"cmd", "-L", "0X1"},
              "prog: invalid numeric value: 0X1" + decimal + "\n"),
      stored("each value of a list", {"cmd", "-m", "010,08", "-m", "07"}, "list=10,8,7"),
      refused("one value of a list", {"cmd", "-m", "1,0x2,3"},
              "prog: invalid numeric value: 0x2" + decimal + "\n"),
      refused("a list in a configuration file", {"conf", "list=09,0x9"},
              in_file("decimals", "invalid numeric value: 0x9" + decimal)),
      // The options without the property read numbers as before.
      stored("an int without decimal reads octal", {"cmd", "--level=010"}, "level=8"),
      stored("and hexadecimal", {"cmd", "--level=0x10"}, "level=16"),
      refused("and its message is unchanged", {"cmd", "--level=08"},
              "prog: invalid numeric value: 08\n"),
      stored("a float keeps its hexadecimal form", {"cmd", "--ratio=0x1p3"}, "ratio=8"),
  };
}

TEST(DecimalNumbers, DecimalOptionsFromEverySource) {
  const std::vector<program_case> cases = source_cases();
  // An empty entry keeps the plain name and a nonempty one adds _getopt, so these two kinds of
  // build go by different names.
  for (const char *getopt : getopts)
    harness::check_program(std::string("decimal_sources") + (*getopt ? "_getopt" : ""),
                           decimal_loom, tool_options(getopt), driver, cases, setup());
}

TEST(DecimalNumbers, FromTheEnvironment) {
  // Pairs the variables to set with an ordinary case. In the last one DEC_COUNT holds 0x10, which
  // the case before it expects to be refused, but -i 09 is given as well: the result must be
  // count=9, so an overridden variable may not cause a refusal.
  const std::vector<environment_case> cases = {
      {{"DEC_COUNT=010"}, stored("a variable reads decimal", {"cmd"}, "count=10")},
      {{"DEC_COUNT=0x10"},
       refused("a hexadecimal variable", {"cmd"},
               "prog: invalid value '0x10' for '--count' ('-i')" + decimal +
                   " from the environment variable DEC_COUNT\n")},
      {{"DEC_COUNT=0x10"}, stored("the command line wins", {"cmd", "-i", "09"}, "count=9")},
  };
  for (const char *getopt : getopts)
    harness::check_program(std::string("decimal_environment") + (*getopt ? "_getopt" : ""),
                           decimal_loom, tool_options(getopt), driver, cases, setup());
}

TEST(DecimalNumbers, HelpfulErrorsSayADecimalIntegerIsExpected) {
  // Stands on its own line after the message, so it is appended behind the message's newline.
  const std::string try_help = "Try 'prog --help' for more information.\n";
  // Two wordings must stay apart. 0x1 is no decimal number and gets "a decimal integer is
  // expected", while 0100000 is read as 100000, past 32767, and gets the range of its type. An
  // option without the property says just "an integer".
  const std::vector<environment_case> cases = {
      {{}, refused("hexadecimal", {"cmd", "--count=0x10"},
                   "prog: invalid value '0x10' for '--count' ('-i'): a decimal integer is "
                   "expected\n" + try_help)},
      {{}, refused("long long", {"cmd", "-L", "0x1"},
                   "prog: invalid value '0x1' for '--huge' ('-L'): a decimal integer is "
                   "expected\n" + try_help)},
      {{}, refused("out of range, read in decimal", {"cmd", "--small=0100000"},
                   "prog: value '0100000' out of range for '--small' ('-s'): an integer from "
                   "-32768 to 32767 is expected\n" + try_help)},
      {{}, refused("an option without decimal", {"cmd", "--level=08"},
                   "prog: invalid value '08' for '--level' ('-v'): an integer is expected\n" +
                       try_help)},
      {{"DEC_COUNT=0x3"},
       refused("from the environment", {"cmd"},
               "prog: invalid value '0x3' for '--count' ('-i') from the environment variable "
               "DEC_COUNT: a decimal integer is expected\n" + try_help)},
  };
  for (const char *getopt : getopts)
    harness::check_program(std::string("decimal_helpful") + (*getopt ? "_getopt" : ""),
                           decimal_loom, tool_options(getopt, {"--helpful-errors"}), driver,
                           cases, setup());
}

// --decimal-numbers makes every integer option decimal, the one with an
// optional argument too; the floating ones are left as they are.
TEST(DecimalNumbers, ToolOptionForEveryIntegerOption) {
  // --level=010 gives 10 here, where source_cases expects 8 without the tool option. In the string
  // case the blank in "-m 010,011" separates the option from its argument; octal would give 8,9.
  const std::vector<program_case> cases = {
      stored("int", {"cmd", "--count=010"}, "count=10"),
      stored("the optional argument", {"cmd", "--level=010"}, "level=10"),
      refused("hexadecimal", {"cmd", "--level=0x10"},
              "prog: invalid numeric value: 0x10" + decimal + "\n"),
      stored("list", {"string", "-m 010,011"}, "list=10,11"),
      refused("short in a configuration file", {"conf", "small=0x7"},
              in_file("ranges", "invalid numeric value: 0x7" + decimal)),
      stored("double", {"cmd", "--precise=0x10"}, "precise=16"),
      refused("an empty number", {"cmd", "--count="},
              "prog: invalid numeric value: (a decimal number expected)\n"),
  };
  for (const char *getopt : getopts)
    harness::check_program(std::string("decimal_tool_option") + (*getopt ? "_getopt" : ""),
                           numbers_loom, tool_options(getopt, {"--decimal-numbers"}), driver,
                           cases, setup());
}

// The same through the args statement, and the defaults: 010 initialises
// the field with ten; one that is no decimal number is refused at its option.
TEST(DecimalNumbers, DefaultsAreReadInDecimal) {
  // Builds its own description and program, because what is tested is the value a field holds when
  // no option is given.
  const std::string dir = harness::fresh_dir("decimal_defaults");
  // The two defaults would go wrong in different ways as octal: 010 would quietly become 8, and
  // -08 would be no number, since 8 is no octal digit.
  harness::write_file(dir + "/defaults.loom",
                      "package \"p\"\nversion \"1\"\nargs \"--decimal-numbers\"\n"
                      "option \"count\" i \"d\" int default=\"010\" optional\n"
                      "option \"list\" m \"d\" long default=\"-08\" multiple optional\n");
  // Prints the fields without asking whether the options were given. A failed parse returns 1
  // before the printf, so it shows in the output as well as in the status.
  harness::write_file(dir + "/main.c",
                      "#include <stdio.h>\n#include \"cmdline.h\"\n"
                      "int main(int argc, char **argv) {\n"
                      "  struct argloom_args_info a;\n"
                      "  if (cmdline_parser(argc, argv, &a) != 0) return 1;\n"
                      "  printf(\"%d %ld\\n\", a.count_arg, a.list_arg[0]);\n"
                      "  cmdline_parser_free(&a);\n  return 0;\n}\n");
  // The option list stays empty so that --decimal-numbers can come from nowhere but the args
  // statement in the description.
  harness::run_result generated = harness::generate(dir, dir + "/defaults.loom", {});
  ASSERT_EQ(0, generated.status) << generated.err;
  harness::run_result built = harness::build_program(dir, dir + "/main.c", "prog", harness::build());
  ASSERT_EQ(0, built.status) << built.err;
  harness::run_result ran = harness::run_program(dir + "/prog", "prog", {});
  EXPECT_EQ("10 -8\n", ran.out);
  EXPECT_EQ(0, ran.status);
}

// An args statement after the options applies to their defaults too: 08,
// which octal would refuse, is eight.
TEST(DecimalNumbers, ALaterArgsStatementAppliesToTheDefaults) {
  const std::string dir = harness::fresh_dir("decimal_later_args");
  // Both options stand before the args statement, so a default judged at its own line would be
  // read in the wrong base. The entries of the values list have leading zeros too, and the default
  // 08 is one of them.
  harness::write_file(dir + "/defaults.loom",
                      "package \"p\"\nversion \"1\"\n"
                      "option \"count\" i \"d\" int default=\"08\" values=\"08\",\"09\" optional\n"
                      "option \"list\" m \"d\" long default=\"-09\" multiple optional\n"
                      "args \"--decimal-numbers\"\n");
  harness::write_file(dir + "/main.c",
                      "#include <stdio.h>\n#include \"cmdline.h\"\n"
                      "int main(int argc, char **argv) {\n"
                      "  struct argloom_args_info a;\n"
                      "  if (cmdline_parser(argc, argv, &a) != 0) return 1;\n"
                      "  printf(\"%d %ld\\n\", a.count_arg, a.list_arg[0]);\n"
                      "  cmdline_parser_free(&a);\n  return 0;\n}\n");
  harness::run_result generated = harness::generate(dir, dir + "/defaults.loom", {});
  ASSERT_EQ(0, generated.status) << generated.err;
  // A zero status is not enough: a mere warning about 08 at its option would also fail the test.
  EXPECT_EQ("", generated.err);
  harness::run_result built = harness::build_program(dir, dir + "/main.c", "prog", harness::build());
  ASSERT_EQ(0, built.status) << built.err;
  harness::run_result ran = harness::run_program(dir + "/prog", "prog", {});
  EXPECT_EQ("8 -9\n", ran.out);
  EXPECT_EQ(0, ran.status);
}

// The same numbers and refusals without a leak or a bad access.
TEST(DecimalNumbers, LeakNothingUnderValgrind) {
  // The refusals matter here as much as the stored values: "-m 1,0x2,3" fails after a valid first
  // element, when part of the list has already been read. One build is checked, with the empty
  // getopt entry, instead of the loop over getopts.
  harness::check_program_under_valgrind("decimal_valgrind", decimal_loom, tool_options(""),
                                        driver, source_cases(), setup());
}

}  // namespace
