// Options whose values must lie in a range (range="MIN..MAX", "MIN..",
// "..MAX"): every value from the command line, a configuration file, a
// string or the environment is compared, ends included, as its option's type
// stores it, and each value of a multiple option; a value outside is refused
// with a message that names the option and the range, and leaves the option
// as it was.
//
// The expected values and messages are written by hand from those rules and
// the message forms in the manual.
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

// Every test here except the decimal one builds from this description; that one derives its own
// from numbers.loom. All of them share the driver below.
const char *const ranges_loom = "fixtures/ranges/ranges.loom";
const char *const driver = "fixtures/range/numbers.c";

// Gives only the middle of a message, because callers put the source around it: "prog: " before it
// for the command line and the string parser, in_file() for a configuration file, the variable's
// name after it for the environment. The value is the text as typed, so 0x41 is expected as 0x41
// and not as 65, and for a list it is the refused element alone: -m 1,4,2 names 4.
std::string outside(const std::string &value, const std::string &option,
                    const std::string &range) {
  return "value '" + value + "' for " + option + " is out of range: " + range + " expected";
}

// The driver writes the configuration-file line into numbers.conf.
std::string in_file(const std::string &message) {
  // The line number is fixed at 1, so this fits only cases whose error is on the first line of the
  // file.
  return "bounded:numbers.conf:1: " + message + " in configuration file numbers.conf\n";
}


const std::string count = "'--count' ('-i')";

// The first word of a case's arguments picks the parser: cmd for the command line, conf for a
// configuration file, string for the string parser. The Valgrind test runs the same table, so a
// case added here runs there as well.
std::vector<program_case> source_cases() {
  // Values sit at or next to the ends. 0x41 is 65, one above 64, and 0x10 to 0x20 is 16 to 32, so
  // 15 is refused and 32 kept. 9999999999 does not fit an int of 32 bits, so it fails as a number
  // before its range matters. As a double, 0.100000001 would exceed 0.1; it is kept because both
  // round to the same float. 2.5000000000000004 is the next double after 2.5. A bare --level
  // stores 0 although 0 lies below 16: the range applies to an argument that is given.
  return {
      stored("int inside", {"cmd", "--count=10"}, "count=10"),
      stored("int at its lower end", {"cmd", "-i", "1"}, "count=1"),
      stored("int at its upper end", {"cmd", "--count=64"}, "count=64"),
      refused("int below", {"cmd", "--count=0"},
              "prog: " + outside("0", count, "1 to 64") + "\n"),
      refused("int above, in hexadecimal", {"cmd", "--count=0x41"},
              "prog: " + outside("0x41", count, "1 to 64") + "\n"),
      refused("no number is no question of the range", {"cmd", "--count=x"},
              "prog: invalid numeric value: x\n"),
      refused("nor a number outside its type", {"cmd", "--count=9999999999"},
              "prog: invalid numeric value: 9999999999\n"),
      stored("short at both ends", {"cmd", "-s", "-10"}, "small=-10"),
      refused("short above", {"cmd", "--small=11"},
              "prog: " + outside("11", "'--small' ('-s')", "-10 to 10") + "\n"),
      // 0xFFFF keeps its bits: the short -1.
      stored("short in hexadecimal is compared with its bits", {"cmd", "--small=0xFFFF"},
             "small=-1"),
      stored("long open above", {"cmd", "--big=2147483647"}, "big=2147483647"),
      stored("long at its lower end", {"cmd", "--big=0"}, "big=0"),
      refused("long below", {"cmd", "-l", "-1"},
              "prog: " + outside("-1", "'--big' ('-l')", "at least 0") + "\n"),
      // 0xFFFFFFFF keeps its bits: the int -1.
      refused("int whose bits make it negative", {"cmd", "--count=0xFFFFFFFF"},
              "prog: " + outside("0xFFFFFFFF", count, "1 to 64") + "\n"),
      stored("long long open below", {"cmd", "-L", "-2147483648"}, "huge=-2147483648"),
      stored("long long at its upper end", {"cmd", "-L", "-5"}, "huge=-5"),
      refused("long long above", {"cmd", "--huge=-4"},
              "prog: " + outside("-4", "'--huge' ('-L')", "at most -5") + "\n"),
      // The float nearest 0.1 is the end; 0.10000001 is read as the next one.
      stored("float at its upper end", {"cmd", "--ratio=0.1"}, "ratio=0.100000001"),
      stored("float read as its upper end", {"cmd", "--ratio=0.100000001"},
             "ratio=0.100000001"),
      refused("float just above", {"cmd", "--ratio=0.10000001"},
              "prog: " + outside("0.10000001", "'--ratio' ('-f')", "0.0 to 0.1") + "\n"),
      refused("float below", {"cmd", "-f", "-0.5"},
              "prog: " + outside("-0.5", "'--ratio' ('-f')", "0.0 to 0.1") + "\n"),
      stored("double at its lower end", {"cmd", "--precise=-1.5"}, "precise=-1.5"),
      refused("double just above", {"cmd", "--precise=2.5000000000000004"},
              "prog: " + outside("2.5000000000000004", "'--precise' ('-d')", "-1.5 to 2.5") +
                  "\n"),
      stored("long double at its upper end", {"cmd", "-D", "1e10"}, "wide=10000000000"),
      refused("long double above", {"cmd", "-D", "10000000001"},
              "prog: " + outside("10000000001", "'--wide' ('-D')", "at most 1e10") + "\n"),
      stored("each value of a list", {"cmd", "-m", "1,2", "-m", "3"}, "list=1,2,3"),
      refused("one value of a list", {"cmd", "-m", "1,4,2"},
              "prog: " + outside("4", "'--list' ('-m')", "1 to 3") + "\n"),
      stored("an optional argument left out", {"cmd", "--level"}, "level=0"),
      stored("an optional argument at its end", {"cmd", "--level=32"}, "level=32"),
      refused("an optional argument below", {"cmd", "--level=15"},
              "prog: " + outside("15", "'--level' ('-v')", "0x10 to 0x20") + "\n"),
      refused("int in a configuration file", {"conf", "count=65"},
              in_file(outside("65", count, "1 to 64"))),
      stored("double in a configuration file", {"conf", "precise=2.5"}, "precise=2.5"),
      refused("list in a configuration file", {"conf", "list=0"},
              in_file(outside("0", "'--list' ('-m')", "1 to 3"))),
      refused("short in a string", {"string", "-s -11"},
              "prog: " + outside("-11", "'--small' ('-s')", "-10 to 10") + "\n"),
      stored("list in a string", {"string", "-m 3 -m 1"}, "list=3,1"),
  };
}

TEST(ValueRanges, EveryTypeFromEverySource) {
  const std::vector<program_case> cases = source_cases();
  // An empty entry of getopts builds under the bare name and a nonempty one adds _getopt, which
  // keeps the two builds apart. Two nonempty entries would get the same name.
  for (const char *getopt : getopts)
    harness::check_program(std::string("ranges_sources") + (*getopt ? "_getopt" : ""),
                           ranges_loom, tool_options(getopt), driver, cases, setup());
}

TEST(ValueRanges, FromTheEnvironment) {
  // Each case pairs the variables to set with the run to expect. In the last one 0 is outside 1 to
  // 64, yet the run succeeds with count=2: the variable's value is not refused when the command
  // line gives the option.
  const std::vector<environment_case> cases = {
      {{"RANGE_COUNT=64"}, stored("a variable inside", {"cmd"}, "count=64")},
      {{"RANGE_COUNT=65"},
       refused("a variable outside", {"cmd"},
               "prog: " + outside("65", count, "1 to 64") +
                   " from the environment variable RANGE_COUNT\n")},
      {{"RANGE_COUNT=0"}, stored("the command line wins", {"cmd", "-i", "2"}, "count=2")},
  };
  for (const char *getopt : getopts)
    harness::check_program(std::string("ranges_environment") + (*getopt ? "_getopt" : ""),
                           ranges_loom, tool_options(getopt), driver, cases, setup());
}

TEST(ValueRanges, HelpfulErrorsSayWhatIsExpected) {
  const std::string try_help = "Try 'prog --help' for more information.\n";
  // These messages are spelled out because outside() has another word order. They also say what
  // kind of value the option takes, an integer for int and long and a number for long double, and
  // they name an environment variable before the colon. Empty first braces set no variable.
  const std::vector<environment_case> cases = {
      {{}, refused("int", {"cmd", "--count=0"},
                   "prog: value '0' out of range for " + count +
                       ": an integer from 1 to 64 is expected\n" + try_help)},
      {{}, refused("open above", {"cmd", "--big=-3"},
                   "prog: value '-3' out of range for '--big' ('-l'): an integer of at least 0 "
                   "is expected\n" + try_help)},
      {{}, refused("open below, floating", {"cmd", "--wide=2e10"},
                   "prog: value '2e10' out of range for '--wide' ('-D'): a number of at most "
                   "1e10 is expected\n" + try_help)},
      {{}, refused("in a list", {"cmd", "-m", "2,9"},
                   "prog: value '9' out of range for '--list' ('-m'): an integer from 1 to 3 is "
                   "expected\n" + try_help)},
      {{"RANGE_COUNT=100"},
       refused("from the environment", {"cmd"},
               "prog: value '100' out of range for " + count +
                   " from the environment variable RANGE_COUNT: an integer from 1 to 64 is "
                   "expected\n" + try_help)},
  };
  for (const char *getopt : getopts)
    harness::check_program(std::string("ranges_helpful") + (*getopt ? "_getopt" : ""),
                           ranges_loom, tool_options(getopt, {"--helpful-errors"}), driver,
                           cases, setup());
}

// The ends of an integer option's range are read as its values are: in
// decimal with --decimal-numbers, also from an args statement that comes
// after the options, which then makes 08 a valid end and 09 a valid default.
TEST(ValueRanges, DecimalEndsFromALaterArgsStatement) {
  const std::string dir = harness::fresh_dir("ranges_decimal_description");
  std::string loom = harness::read_file(harness::test_path("fixtures/range/numbers.loom"));
  const std::string plain = "option \"count\"   i \"an int\" int optional";
  // The text must match the fixture to the space. Without this check a changed fixture would make
  // find() return npos, and replace() would throw std::out_of_range instead of the test failing
  // here.
  ASSERT_NE(std::string::npos, loom.find(plain));
  // In decimal the ends are 8 and 10. Read as C does, 08 and the default 09 are no numbers, since
  // 8 and 9 are not octal digits, and 010 is 8. The line is therefore valid only if the later
  // statement governs it.
  loom.replace(loom.find(plain), plain.size(),
               "option \"count\" i \"an int\" int range=\"08..010\" default=\"09\" optional");
  // Appended last, so that the ends and the default stand before the statement that settles how
  // they are read.
  harness::write_file(dir + "/decimal.loom", loom + "args \"--decimal-numbers\"\n");
  // 010 must store ten; an octal reading would give 8. The messages repeat the ends as the
  // description writes them, 08 to 010. Every case gives -i, so the default 09 is tested only by
  // the description being accepted.
  const std::vector<program_case> cases = {
      stored("the lower end", {"cmd", "-i", "8"}, "count=8"),
      stored("the upper end", {"cmd", "-i", "010"}, "count=10"),
      refused("above", {"cmd", "-i", "11"},
              "prog: " + outside("11", count, "08 to 010") + "\n"),
      refused("below", {"cmd", "-i", "07"},
              "prog: " + outside("07", count, "08 to 010") + "\n"),
  };
  harness::check_program("ranges_decimal", dir + "/decimal.loom", tool_options(""), driver,
                         cases, setup());
}

// The same values and refusals without a leak or a bad access.
TEST(ValueRanges, LeakNothingUnderValgrind) {
  harness::check_program_under_valgrind("ranges_valgrind", ranges_loom, tool_options(""),
                                        driver, source_cases(), setup());
}

}  // namespace
