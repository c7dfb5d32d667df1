// Options taken from environment variables (env="NAME"), run as compiled
// programs: every kind of option, the checks, the precedence of the command
// line over the environment over a configuration file over the default, the
// environment turned off, and the parsers that never read it.
//
// fixtures/environment/env.loom declares the options and env.c prints the
// options given; every expected text below was written by hand from the
// rules of the manual (driver output format: env.c's comment; messages:
// the manual's section on options from the environment and on checks).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using harness::environment_case;

// Strings at namespace scope are initialized from top to bottom within one source file, so
// fixtures has to stay above loom and driver, which are built from it. The paths are relative; the
// last test passes loom through harness::test_path before it reads the description.
const std::string fixtures = "fixtures/environment/";
const std::string loom = fixtures + "env.loom";
const std::string driver = fixtures + "env.c";
// The precedence cases need both extra parsers: "config" and "filefirst" read a configuration
// file, and "string" parses its options from a single string. The last test generates with the
// same options, so its search for traces of the environment covers these parsers too.
const std::vector<std::string> tool_args = {"--conf-parser", "--string-parser"};

// Changes one field and keeps the defaults of program_setup for the rest. The value, switch, check
// and precedence tests pass this setup; the save and valgrind tests leave the argument out.
harness::program_setup also_as_cplusplus() {
  harness::program_setup setup;
  setup.cplusplus = true;
  return setup;
}

// The last line env.c prints: count, verbose and quiet whether given or not.
std::string state(int count, int verbose, int quiet) {
  // With nothing given the line is state(3, 0, 1), "count 3 verbose 0 quiet 1": verbose starts off
  // and quiet starts on. The three parameters are all int, so exchanging verbose and quiet in a
  // call compiles and shows up only as a failed comparison.
  return "count " + std::to_string(count) + " verbose " + std::to_string(verbose) +
         " quiet " + std::to_string(quiet) + "\n";
}

// An option's line holds its name, how often it was given, its value and the text it was read
// from, so 0x10 for count gives "count 1 16 0x10"; flags have "-" in place of the text. Since name
// is required, most successful cases pass -n N and share this line. Its place in an expected text
// follows the order of printing: after the tag line, before those of user, json, xml, host and
// port.
const std::string named = "name 1 N N\n";
// Must stay below named, which it reads during initialization. Cases in which the variables have
// no effect compare with this same text: empty variables, an off word for dry, the environment
// turned off and the string parser.
const std::string defaults = "result 0\n" + named + state(3, 0, 1);

// A row holds the variables first, then the label, the arguments, the expected output, the
// expected error text and the exit status. The first argument selects the way the driver parses.
// The valgrind test picks rows 1 and 7 by index, so new rows belong at the end, or those indexes
// must move with them.
std::vector<environment_case> value_cases() {
  return {
      {{}, {"nothing set: the defaults", {"plain", "-n", "N"}, defaults, "", 0}},
      {{"ENVT_TEXT=hello", "ENVT_COUNT=0x10", "ENVT_SMALL=-7", "ENVT_BIG=123456789",
        "ENVT_RATIO=1.5", "ENVT_SCALE=2.5e3", "ENVT_PRECISE=0.25", "ENVT_HUGE=9000000000",
        "ENVT_COLOR=gr", "ENVT_LEVEL=low"},
       {"a value of every type, converted as on the command line",
        {"plain", "-n", "N"},
        "result 0\ntext 1 hello hello\ncount 1 16 0x10\nsmall 1 -7 -7\n"
        "big 1 123456789 123456789\nratio 1 1.5 1.5\nscale 1 2500 2.5e3\n"
        "precise 1 0.25 0.25\nhuge 1 9000000000 9000000000\ncolor 1 1 gr\n"
        "level 1 low low\n" +
            named + state(16, 0, 1),
        "", 0}},
      {{"ENVT_COUNT=5", "ENVT_TEXT=env"},
       {"the command line wins", {"plain", "-n", "N", "-c", "9", "--text=cli"},
        "result 0\ntext 1 cli cli\ncount 1 9 9\n" + named + state(9, 0, 1), "", 0}},
      {{"ENVT_COUNT=x"},
       {"a variable of an option given is not even read", {"plain", "-n", "N", "-c1"},
        "result 0\ncount 1 1 1\n" + named + state(1, 0, 1), "", 0}},
      {{"ENVT_COUNT=", "ENVT_TEXT="},
       {"an empty variable counts as unset", {"plain", "-n", "N"}, defaults, "", 0}},
      {{"ENVT_NAME=from env"},
       {"a required option from its variable", {"plain"},
        "result 0\nname 1 from env from env\n" + state(3, 0, 1), "", 0}},
      {{},
       {"a required option given nowhere", {"plain"}, "",
        "prog: '--name' ('-n') option required\n", 1}},
      {{"ENVT_COUNT=12abc"},
       {"a number that is not one", {"plain", "-n", "N"}, "",
        "prog: invalid value '12abc' for '--count' ('-c') from the environment variable "
        "ENVT_COUNT\n",
        1}},
      {{"ENVT_SMALL=40000"},
       {"a number outside its type, option without short name", {"plain", "-n", "N"}, "",
        "prog: invalid value '40000' for '--small' from the environment variable "
        "ENVT_SMALL\n",
        1}},
      {{},
       {"the command line's message stays as it was", {"plain", "-n", "N", "-c", "x"}, "",
        "prog: invalid numeric value: x\n", 1}},
      {{"ENVT_COLOR=purple"},
       {"an enum value that is not accepted", {"plain", "-n", "N"}, "",
        "prog: invalid argument, \"purple\", for option `--color' (`-C') from the "
        "environment variable ENVT_COLOR\n",
        1}},
      {{"ENVT_LEVEL=hi"},
       {"an ambiguous prefix", {"plain", "-n", "N"}, "",
        "prog: ambiguous argument, \"hi\", for option `--level' (`-l') from the "
        "environment variable ENVT_LEVEL\n",
        1}},
      {{"ENVT_COLOR=Blue"},
       {"case matters for accepted values", {"plain", "-n", "N"}, "",
        "prog: invalid argument, \"Blue\", for option `--color' (`-C') from the "
        "environment variable ENVT_COLOR\n",
        1}},
  };
}

// Values are compared after conversion and as typed: 2.5e3 becomes 2500, and the prefix "gr"
// completes to the color whose value prints as 1. 40000 is refused for small, being above 32767,
// the top of a signed 16-bit number. ENVT_COUNT=x together with -c1 succeeds, which shows that the
// variable is skipped before any conversion; had it been read, the run would have failed as the
// row with 12abc does.
TEST(Environment, ValuesOfEveryType) {
  harness::check_program("environment_values", loom, tool_args, driver, value_cases(),
                         also_as_cplusplus());
}

// The two flags start in opposite states, verbose at 0 and quiet at 1, so the rows can tell
// setting a state from toggling it. ENVT_QUIET=yes leaves quiet at 1, where a toggle would have
// made it 0, yet the option still counts as given once. The valgrind test uses row 2 by index.
std::vector<environment_case> switch_cases() {
  return {
      {{"ENVT_VERBOSE=On", "ENVT_QUIET=FALSE"},
       {"flags take the state their words name", {"plain", "-n", "N"},
        "result 0\nverbose 1 1 -\nquiet 1 0 -\n" + named + state(3, 1, 0), "", 0}},
      {{"ENVT_VERBOSE=0", "ENVT_QUIET=yes"},
       {"a flag in its initial state counts as given", {"plain", "-n", "N"},
        "result 0\nverbose 1 0 -\nquiet 1 1 -\n" + named + state(3, 0, 1), "", 0}},
      {{"ENVT_VERBOSE=1", "ENVT_QUIET=0"},
       {"the digits 1 and 0 name the two states", {"plain", "-n", "N"},
        "result 0\nverbose 1 1 -\nquiet 1 0 -\n" + named + state(3, 1, 0), "", 0}},
      {{"ENVT_VERBOSE=maybe"},
       {"a flag refuses other words", {"plain", "-n", "N"}, "",
        "prog: invalid value 'maybe' for '--verbose' ('-v') from the environment variable "
        "ENVT_VERBOSE\n",
        1}},
      {{"ENVT_VERBOSE=maybe"},
       {"a flag given on the command line ignores its variable", {"plain", "-n", "N", "-v"},
        "result 0\nverbose 1 1 -\n" + named + state(3, 1, 1), "", 0}},
      {{"ENVT_DRY=TRUE"},
       {"an option without argument is given by an on word", {"plain", "-n", "N"},
        "result 0\ndry 1 - -\n" + named + state(3, 0, 1), "", 0}},
      {{"ENVT_DRY=no"},
       {"and not by an off word", {"plain", "-n", "N"}, defaults, "", 0}},
      {{"ENVT_DRY=2"},
       {"an option without argument refuses other words", {"plain", "-n", "N"}, "",
        "prog: invalid value '2' for '--dry' from the environment variable ENVT_DRY\n", 1}},
  };
}

// The words are matched without regard to case, as On, FALSE and TRUE show. An option without
// argument has no state to set, so an off word leaves it not given and the output equals the
// defaults, while a flag with an off word is given and gets its own line.
TEST(Environment, FlagsAndOptionsWithoutArgument) {
  harness::check_program("environment_switches", loom, tool_args, driver, switch_cases(),
                         also_as_cplusplus());
}

// The C++ literal "a,b\\,c,d" puts one backslash into the variable. The escaped comma does not
// split, so the list has three items, "a", "b,c" and "d", which is within the bounds of 2 to 3.
// Row 0 is also run by the valgrind test and has to remain first.
std::vector<environment_case> check_cases() {
  return {
      {{"ENVT_TAGS=a,b\\,c,d"},
       {"a multiple option takes a comma list", {"plain", "-n", "N"},
        "result 0\ntag 3 a/a b,c/b,c d/d\n" + named + state(3, 0, 1), "", 0}},
      {{"ENVT_TAGS=a"},
       {"its occurrence bounds are checked", {"plain", "-n", "N"}, "",
        "prog: '--tag' ('-t') option occurrences must be between 2 and 3\n", 1}},
      {{"ENVT_TAGS=a,b,c,d"},
       {"above the bounds", {"plain", "-n", "N"}, "",
        "prog: '--tag' ('-t') option occurrences must be between 2 and 3\n", 1}},
      {{"ENVT_TAGS=a,b,c"},
       {"the command line's values are not merged with the variable's",
        {"plain", "-n", "N", "-t", "x", "-ty"},
        "result 0\ntag 2 x/x y/y\n" + named + state(3, 0, 1), "", 0}},
      {{"ENVT_JSON=yes"},
       {"a group option from its variable", {"plain", "-n", "N"},
        "result 0\n" + named + "json 1 - -\n" + state(3, 0, 1), "", 0}},
      {{"ENVT_JSON=yes", "ENVT_XML=on"},
       {"two variables of one group", {"plain", "-n", "N"}, "",
        "prog: 2 options of group out were given. At most one is required.\n", 1}},
      {{"ENVT_JSON=yes"},
       {"the command line chooses for the whole group", {"plain", "-n", "N", "--xml"},
        "result 0\n" + named + "xml 1 - -\n" + state(3, 0, 1), "", 0}},
      {{"ENVT_HOST=h"},
       {"a mode option from its variable satisfies its mode's required option",
        {"plain", "-n", "N", "--port=8"},
        "result 0\n" + named + "host 1 h h\nport 1 8 8\n" + state(3, 0, 1), "", 0}},
      {{},
       {"the mode's required option given nowhere", {"plain", "-n", "N", "--port=8"}, "",
        "prog: '--host' option required\n", 1}},
      {{"ENVT_HOST=h", "ENVT_PATH=/p"},
       {"variables of two modes", {"plain", "-n", "N"}, "",
        "prog: option --path conflicts with option --host\n", 1}},
      {{"ENVT_PATH=/p"},
       {"the command line chooses the mode", {"plain", "-n", "N", "--host=h"},
        "result 0\n" + named + "host 1 h h\n" + state(3, 0, 1), "", 0}},
      {{"ENVT_USER=u"},
       {"a dependency not met", {"plain", "-n", "N"}, "",
        "prog: '--user' ('-u') option depends on option 'count'\n", 1}},
      {{"ENVT_USER=u", "ENVT_COUNT=4"},
       {"a dependency met by another variable", {"plain", "-n", "N"},
        "result 0\ncount 1 4 4\n" + named + "user 1 u u\n" + state(4, 0, 1), "", 0}},
  };
}

// Groups and modes are decided as a whole: --xml on the command line makes ENVT_JSON count for
// nothing, and --host does the same to ENVT_PATH, though the named options differ. Two variables
// of one group or of two modes still clash with each other. Dependencies are judged with the
// variables included: ENVT_USER fails alone and passes once ENVT_COUNT=4 is set.
TEST(Environment, ChecksApplyAsOnTheCommandLine) {
  harness::check_program("environment_checks", loom, tool_args, driver, check_cases(),
                         also_as_cplusplus());
}

// env.conf sets count 7, text and verbose, and is read after the command
// line without override.
std::vector<environment_case> precedence_cases() {
  // Shared by the rows that read the file after the command line. No variable or argument sets
  // text in them, so the file's value appears each time.
  const std::string file_text = "text 1 from the file from the file\n";
  return {
      {{},
       {"the configuration file over the default", {"config", "-n", "N"},
        "result 0\n" + file_text + "count 1 7 7\nverbose 1 1 -\n" + named + state(7, 1, 1),
        "", 0}},
      {{"ENVT_COUNT=5", "ENVT_VERBOSE=off"},
       {"the environment over the configuration file", {"config", "-n", "N"},
        "result 0\n" + file_text + "count 1 5 5\nverbose 1 0 -\n" + named + state(5, 0, 1),
        "", 0}},
      {{"ENVT_COUNT=5"},
       {"the command line over the environment", {"config", "-n", "N", "-c", "9"},
        "result 0\n" + file_text + "count 1 9 9\nverbose 1 1 -\n" + named + state(9, 1, 1),
        "", 0}},
      {{"ENVT_TAGS=a,b"},
       {"a list from its variable is not read again with the file",
        {"config", "-n", "N"},
        "result 0\n" + file_text + "count 1 7 7\nverbose 1 1 -\ntag 2 a/a b/b\n" + named +
            state(7, 1, 1),
        "", 0}},
      {{"ENVT_COUNT=5", "ENVT_VERBOSE=off"},
       {"the file read first, the command line after it with override",
        {"filefirst", "-n", "N", "--text=cli"},
        "result 0\ntext 2 cli cli\ncount 2 5 5\nverbose 2 0 -\n" + named + state(5, 0, 1),
        "", 0}},
      {{"ENVT_COUNT=5", "ENVT_VERBOSE=1", "ENVT_NAME=E"},
       {"the environment turned off", {"off", "-n", "N"}, defaults, "", 0}},
      {{"ENVT_NAME=E"},
       {"turned off, a variable satisfies nothing", {"off"}, "",
        "prog: '--name' ('-n') option required\n", 1}},
      {{"ENVT_COUNT=5", "ENVT_VERBOSE=on"},
       {"the string parser does not read the environment", {"string", "-n N"}, defaults, "",
        0}},
      {{"ENVT_SMALL=1", "ENVT_VERBOSE=x"},
       {"nor does the configuration-file parser, even with the field on",
        {"offconfig", "-n", "N"},
        "result 0\n" + file_text + "count 1 7 7\nverbose 1 1 -\n" + named + state(7, 1, 1),
        "", 0}},
  };
}

// The count in an option's line tells which sources were applied. In "config" the file does not
// touch an option already given, so count stays at 1 with the value 5. In "filefirst" the file
// gives count once and the variable overrides it, hence "count 2 5 5". ENVT_VERBOSE=x in the last
// row would be refused if it were read, so success there proves that it is not.
TEST(Environment, PrecedenceAndTheParsersThatDoNotReadIt) {
  harness::check_program("environment_precedence", loom, tool_args, driver,
                         precedence_cases(), also_as_cplusplus());
}

// A save writes options from the environment as if given on the command
// line; a flag only in the state it does not start in, since reading its name
// back toggles it.
TEST(Environment, SaveWritesWhatTheEnvironmentGave) {
  // The saved text follows the state line in the expected output. In the first case quiet is given
  // but stays at its initial 1, so no "quiet" line is saved; in the second it is turned to 0 and
  // is saved, while verbose, still at 0, is not. A list is saved as one line per value.
  harness::check_program(
      "environment_save", loom, tool_args, driver,
      std::vector<environment_case>{
          {{"ENVT_COUNT=5", "ENVT_VERBOSE=on", "ENVT_QUIET=on", "ENVT_TAGS=a,b"},
           {"values, flags and lists", {"save", "-n", "N"},
            "result 0\ncount 1 5 5\nverbose 1 1 -\nquiet 1 1 -\ntag 2 a/a b/b\n" + named +
                state(5, 1, 1) + "count=\"5\"\nverbose\ntag=\"a\"\ntag=\"b\"\nname=\"N\"\n",
            "", 0}},
          {{"ENVT_QUIET=off", "ENVT_VERBOSE=off"},
           {"a flag turned from its initial state", {"save", "-n", "N"},
            "result 0\nverbose 1 0 -\nquiet 1 0 -\n" + named + state(3, 0, 0) +
                "quiet\nname=\"N\"\n",
            "", 0}},
      });
}

// The values copied from the environment are freed with the struct, and a
// parse that fails on a variable leaks nothing.
TEST(Environment, NothingLeaksUnderValgrind) {
  // The rows are copied out of the tables by position: values of all types, an escaped list, a
  // parse that fails on ENVT_COUNT=12abc, and two flags. Reordering a table changes what is
  // checked here without any compile error.
  std::vector<environment_case> cases = {value_cases()[1], check_cases()[0],
                                         value_cases()[7], switch_cases()[2]};
  harness::check_program_under_valgrind("environment_valgrind", loom, tool_args, driver,
                                        cases);
}

}  // namespace

namespace {

// Without any env="NAME" the files hold no trace of the environment (the
// committed parser of argloom itself shows the files are those of before);
// with one, the params struct gains its field.
TEST(Environment, OnlyDescriptionsWithAVariableChange) {
  std::string without = harness::read_file(harness::test_path(loom));
  // The pattern is six characters long, so at + 6 is where the variable's name starts and the next
  // quote closes it. For env="AB" with its leading space at 0, the quote is found at 8 and 9
  // characters go. Each pass removes one attribute, which ends the loop.
  for (std::size_t at; (at = without.find(" env=\"")) != std::string::npos;)
    without.erase(at, without.find('"', at + 6) + 1 - at);
  // The loop finds only attributes written with one space before them and a double quote after the
  // equals sign. Any other form would remain and spoil the comparison below, so the test stops
  // here and prints the text.
  ASSERT_EQ(std::string::npos, without.find("env=")) << without;
  const std::string dir = harness::fresh_dir("no_variables");
  harness::write_file(dir + "/without.loom", without);
  harness::run_result generated = harness::generate(dir, dir + "/without.loom", tool_args);
  ASSERT_EQ(0, generated.status) << generated.err;
  for (const char *file : {"/cmdline.h", "/cmdline.c"}) {
    const std::string text = harness::read_file(dir + file);
    // An empty text would pass both searches below without anything having been checked.
    ASSERT_FALSE(text.empty()) << file;
    EXPECT_EQ(std::string::npos, text.find("environment")) << file;
    EXPECT_EQ(std::string::npos, text.find("getenv")) << file;
  }

  // Generates from the full description into the same folder, so cmdline.h has to be read again
  // afterwards; the texts read in the loop belong to the first run.
  generated = harness::generate(dir, harness::test_path(loom), tool_args);
  ASSERT_EQ(0, generated.status) << generated.err;
  // The expected text runs on to the closing brace, so it also requires environment to be the last
  // field of its struct.
  EXPECT_NE(std::string::npos,
            harness::read_file(dir + "/cmdline.h")
                .find("  int environment; /**< @brief whether the command-line parsers take "
                      "the options not given from their environment variables (default 1) "
                      "*/\n} ;\n"));
}

}  // namespace
