// Parsers generated with --helpful-errors: the exact messages and statuses of
// command lines and configuration files, with the C library's getopt_long and
// the embedded one, and the same rows without the option. Expected texts are
// written by hand from the manual (fixtures/helpful/README.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "closeness_cases.h"
#include "harness.h"

namespace {

using harness::program_case;

// Relative paths as the harness takes them: loom and driver go to check_program unchanged, while
// conf() and the direct run of the tool pass theirs through harness::test_path first. The next two
// strings are built from this one when the program starts, so it has to stay defined above them.
const std::string fixtures = "fixtures/helpful/";
const std::string loom = fixtures + "kinds.loom";
const std::string driver = fixtures + "driver.c";
// Holds the name 'prog', so it fits only rows whose hint line uses that name. Rows whose hint says
// 'frob' or './prog' write the line out themselves.
const std::string try_help = "Try 'prog --help' for more information.\n";

// Configuration files are named by absolute path, so the messages hold it.
std::string conf(const std::string &name) { return harness::test_path(fixtures + name); }

// One failed command line: its messages, then the line naming --help.
program_case usage_error(const std::string &name, const std::vector<std::string> &args,
                         const std::string &messages, int status = 2) {
  // The fields after the arguments are the expected standard output, the expected standard error
  // and the exit status. The hint is joined on directly, so messages has to end with a newline.
  // The default status of 2 goes with parsers generated with --helpful-errors=2; a row for another
  // status has to pass its own.
  return {name, args, "", messages + try_help, status};
}

// These rows belong to kinds.loom generated with --helpful-errors=2 and are shared by the runs
// with either getopt_long. Rows that read a configuration file are written out in full, because
// usage_error would add a hint line that is not expected there; their messages start with 'frob:',
// the file and the line number, and end by naming the file again.
std::vector<program_case> helpful_cases() {
  // Some values are chosen in pairs. '--color=al' is accepted because only 'always' starts with
  // it, while '--color=a' also fits 'auto' and is ambiguous. The decimal 99999999999 is measured
  // against the signed range ending at 2147483647, but 0x100000000, one past 0xffffffff, is
  // reported against the unsigned range. 40000 would fit an int and fails only because --small
  // stops at 32767.
  return {
      {"a good command line", {"--count=0x10", "--color=al", "-vn", "a,b", "--level"},
       "ok\n", "", 0},
      usage_error("a misspelt long option and its value", {"--colr=never"},
                  "prog: unrecognized option '--colr=never'\n"
                  "prog: did you mean '--color'?\n"),
      usage_error("two options equally close", {"--colur=x"},
                  "prog: unrecognized option '--colur=x'\n"
                  "prog: did you mean '--color' or '--colour'?\n"),
      usage_error("nothing close", {"--zzz"}, "prog: unrecognized option '--zzz'\n"),
      usage_error("swapped letters", {"--verbsoe"},
                  "prog: unrecognized option '--verbsoe'\n"
                  "prog: did you mean '--verbose'?\n"),
      usage_error("a missing letter in a short name", {"--cout=1"},
                  "prog: unrecognized option '--cout=1'\n"
                  "prog: did you mean '--count'?\n"),
      usage_error("text added to a long option", {"--ratio-value=1"},
                  "prog: unrecognized option '--ratio-value=1'\n"
                  "prog: did you mean '--ratio'?\n"),
      usage_error("a hidden option is never suggested", {"--secrte"},
                  "prog: unrecognized option '--secrte'\n"),
      usage_error("one letter is not close to another", {"--q"},
                  "prog: unrecognized option '--q'\n"),
      usage_error("a prefix of several long options", {"--co"},
                  "prog: ambiguous option '--co': it matches '--count', '--color', "
                  "'--colour', '--conf'\n"),
      usage_error("an unknown short option", {"-x"}, "prog: invalid option '-x'\n"),
      usage_error("an unknown short option after a good one", {"-vx"},
                  "prog: invalid option '-x'\n"),
      usage_error("a short option without its argument", {"-o"},
                  "prog: option '--output' ('-o') requires an argument\n"),
      usage_error("a long option without its argument", {"--out"},
                  "prog: option '--output' ('-o') requires an argument\n"),
      usage_error("a long-only option without its argument", {"--small"},
                  "prog: option '--small' requires an argument\n"),
      usage_error("an argument to an option without one", {"--verb=1"},
                  "prog: option '--verbose' ('-v') doesn't allow an argument\n"),
      usage_error("an argument to a long-only option without one", {"--append=1"},
                  "prog: option '--append' doesn't allow an argument\n"),
      usage_error("an option given twice", {"-v", "--verbose"},
                  "prog: '--verbose' ('-v') option given more than once\n"),
      usage_error("not an integer", {"--count=abc"},
                  "prog: invalid value 'abc' for '--count' ('-c'): an integer is expected\n"),
      usage_error("an empty integer", {"-c", ""},
                  "prog: empty value for '--count' ('-c'): an integer is expected\n"),
      usage_error("an integer out of range", {"-c", "99999999999"},
                  "prog: value '99999999999' out of range for '--count' ('-c'): an integer "
                  "from -2147483648 to 2147483647 is expected\n"),
      usage_error("a hexadecimal integer past the unsigned range", {"-c", "0x100000000"},
                  "prog: value '0x100000000' out of range for '--count' ('-c'): an integer "
                  "from 0 to 0xffffffff is expected\n"),
      usage_error("a short out of range", {"--small=40000"},
                  "prog: value '40000' out of range for '--small': an integer from -32768 to "
                  "32767 is expected\n"),
      usage_error("not a number", {"-r", "1.5x"},
                  "prog: invalid value '1.5x' for '--ratio' ('-r'): a number is expected\n"),
      usage_error("a double out of range", {"--ratio=1e999"},
                  "prog: value '1e999' out of range for '--ratio' ('-r'): a number from "
                  "-1.79769e+308 to 1.79769e+308 is expected\n"),
      usage_error("an optional argument that is not an integer", {"--level=x"},
                  "prog: invalid value 'x' for '--level' ('-l'): an integer is expected\n"),
      usage_error("not an accepted value", {"--color=purple"},
                  "prog: invalid value 'purple' for '--color': accepted values are 'never', "
                  "'always', 'auto'\n"),
      usage_error("an empty value is not a prefix of every accepted value", {"--color="},
                  "prog: empty value for '--color': accepted values are 'never', 'always', "
                  "'auto'\n"),
      usage_error("a prefix of two accepted values", {"--color=a"},
                  "prog: ambiguous value 'a' for '--color': it matches 'always', 'auto'\n"),
      usage_error("not an accepted enum value", {"-f", "xml"},
                  "prog: invalid value 'xml' for '--format' ('-f'): accepted values are "
                  "'plain', 'json'\n"),
      usage_error("an optional argument with values and no default, left out", {"--tint"},
                  "prog: missing value for '--tint': accepted values are 'red', 'green'\n"),
      usage_error("a bad value among several", {"-n", "a,b", "--format=x"},
                  "prog: invalid value 'x' for '--format' ('-f'): accepted values are "
                  "'plain', 'json'\n"),
      usage_error("every conflict of two modes, then one line naming --help",
                  {"--into=a", "--append", "--from=b"},
                  "prog: option '--into' conflicts with option '--from'\n"
                  "prog: option '--append' conflicts with option '--from'\n"),
      {"a configuration file names its file and line, and no line names --help",
       {"--conf=" + conf("number.conf")}, "",
       "frob:" + conf("number.conf") + ":1: invalid value 'abc' for '--count' ('-c'): an "
       "integer is expected in configuration file " + conf("number.conf") + "\n", 2},
      {"a misspelt name in a configuration file gets suggestions too",
       {"--conf=" + conf("unknown.conf")}, "",
       "frob:" + conf("unknown.conf") + ":3: unrecognized option '--colr=never' in "
       "configuration file " + conf("unknown.conf") + "\nfrob:" + conf("unknown.conf") +
           ":3: did you mean '--color'? in configuration file " + conf("unknown.conf") + "\n",
       2},
      {"an argument missing on its line is not taken from the next",
       {"--conf=" + conf("missing.conf")}, "",
       "frob:" + conf("missing.conf") + ":1: option '--output' ('-o') requires an argument in "
       "configuration file " + conf("missing.conf") + "\n", 2},
  };
}

TEST(HelpfulErrors, MessagesAndStatusWithTheLibraryGetopt) {
  harness::check_program("helpful_library", loom, {"--conf-parser", "--helpful-errors=2"},
                         driver, helpful_cases());
}

// Differs from the library run by --include-getopt alone and takes the same rows, so the two
// scanners may not differ in a single character of a message. A row that holds for just one of
// them cannot go into helpful_cases.
TEST(HelpfulErrors, MessagesAndStatusWithTheEmbeddedGetopt) {
  harness::check_program("helpful_embedded", loom,
                         {"--conf-parser", "--helpful-errors=2", "--include-getopt"}, driver,
                         helpful_cases());
}

// The generated rule against the tool's case table: each word as an unknown
// long option, with its suggestions in the did-you-mean line; the words of
// UTF-8 characters apart, as a Windows program cannot be given them.
std::vector<program_case> closeness_cases(bool utf8) {
  // Both the argument and the expected text of a row come from the same table entry, so a case
  // added to closeness::cases() is tested here without further change, provided closeness.loom
  // declares the options it expects as suggestions.
  std::vector<program_case> runs;
  for (const closeness::closeness_case &c : closeness::cases()) {
    // In UTF-8 every byte of a character outside ASCII has its top bit set and an ASCII byte never
    // has, so one such byte is enough to mark the word. The mask works whether char is signed or
    // not.
    const bool has_utf8 = std::any_of(c.word.begin(), c.word.end(),
                                      [](char byte) { return (byte & 0x80) != 0; });
    // The calls with false and with true split the table between them: a word goes to exactly one
    // of the two, so none is lost and none runs twice.
    if (has_utf8 != utf8) continue;
    std::string messages = "prog: unrecognized option '--" + c.word + "'\n";
    // With one suggestion a the line reads "did you mean '--a'?", with two "'--a' or '--b'?", with
    // three "'--a', '--b' or '--c'?". Testing i == 0 first matters when there is one suggestion,
    // as it is both first and last and must get the opening words, not " or ". The parentheses
    // around the choice are needed since + binds tighter than ?:. With no suggestions the loop
    // adds nothing and only the unrecognized option line is expected.
    for (std::size_t i = 0; i < c.nearest.size(); ++i)
      messages += (i == 0 ? "prog: did you mean " : i + 1 == c.nearest.size() ? " or " : ", ") +
                  ("'--" + c.nearest[i] + "'") + (i + 1 == c.nearest.size() ? "?\n" : "");
    runs.push_back(usage_error(c.name, {"--" + c.word}, messages));
  }
  return runs;
}

// Builds four runs: ASCII and UTF-8 words, each with the library's getopt_long and with the
// embedded one. All use closeness.loom in place of kinds.loom, but the same driver.
TEST(HelpfulErrors, ClosenessRuleIsTheTools) {
  const std::string closeness_loom = fixtures + "closeness.loom";
  harness::program_setup utf8_setup;
  utf8_setup.utf8_arguments = true;
  for (bool utf8 : {false, true}) {
    // Keeps the names of the two passes apart, as in helpful_closeness_library and
    // helpful_closeness_library_utf8.
    const std::string suffix = utf8 ? "_utf8" : "";
    // Only the pass with UTF-8 words asks for utf8_arguments; the ASCII pass keeps the default
    // setup, so its words are also tested without that setting.
    const harness::program_setup setup = utf8 ? utf8_setup : harness::program_setup();
    harness::check_program("helpful_closeness_library" + suffix, closeness_loom,
                           {"--conf-parser", "--helpful-errors=2"}, driver, closeness_cases(utf8),
                           setup);
    harness::check_program("helpful_closeness_embedded" + suffix, closeness_loom,
                           {"--conf-parser", "--helpful-errors=2", "--include-getopt"}, driver,
                           closeness_cases(utf8), setup);
  }
}

// With ? as a short letter getopt_long's refusals come to the case of -?,
// which reports them in the same words; ambiguous prefixes whose other
// matches are hidden.
std::vector<program_case> question_mark_cases() {
  // The absolute path is needed twice over: in the --conf argument and inside the expected
  // messages, which repeat it at the start and end of each line.
  const std::string file = conf("question.conf");
  // The row with '-?' followed by '--nosuch' checks that a valid use of the letter does not hide a
  // later refusal, as getopt_long also returns '?' for an error. For ambiguous prefixes, the
  // hidden options change the wording: '--sec' gets no list of matches, just a suggestion of the
  // visible '--second', and '--hid', which matches hidden options alone, gets no second line at
  // all.
  return {
      {"the option of the ? letter", {"-?"}, "ok\n", "", 0},
      usage_error("an unknown short option", {"-Z"}, "prog: invalid option '-Z'\n"),
      usage_error("a short option without its argument", {"-l"},
                  "prog: option '--level' ('-l') requires an argument\n"),
      usage_error("a misspelt long option", {"--levl=3"},
                  "prog: unrecognized option '--levl=3'\n"
                  "prog: did you mean '--level'?\n"),
      usage_error("an argument to the option of the ? letter", {"--query=1"},
                  "prog: option '--query' ('-?') doesn't allow an argument\n"),
      usage_error("an unknown long option after -?", {"-?", "--nosuch"},
                  "prog: unrecognized option '--nosuch'\n"),
      usage_error("a prefix of one visible and one hidden option", {"--sec"},
                  "prog: ambiguous option '--sec'\n"
                  "prog: did you mean '--second'?\n"),
      usage_error("a prefix of two hidden options", {"--hid"},
                  "prog: ambiguous option '--hid'\n"),
      {"a configuration file: every line ends with its name", {"--conf=" + file}, "",
       "frob:" + file + ":1: unrecognized option '--levl=3' in configuration file " + file +
           "\nfrob:" + file + ":1: did you mean '--level'? in configuration file " + file + "\n",
       2},
  };
}

// Both runs need question.loom, where ? is an option letter; the driver is the one used with
// kinds.loom, so the successful row expects the same 'ok' line.
TEST(HelpfulErrors, QuestionMarkLetterWithBothGetopts) {
  harness::check_program("helpful_question_library", fixtures + "question.loom",
                         {"--conf-parser", "--helpful-errors=2"}, driver, question_mark_cases());
  harness::check_program("helpful_question_embedded", fixtures + "question.loom",
                         {"--conf-parser", "--helpful-errors=2", "--include-getopt"}, driver,
                         question_mark_cases());
}

// Group messages name the options given and offer the visible choices; a
// dependence names the option depended on as every other; missing options
// end with the line naming --help also when found by the required checks of
// a configuration file or of cmdline_parser_required (fixtures/helpful/
// checks.loom, checks.c).
std::vector<program_case> check_cases() {
  const std::string file = conf("checks.conf");
  // The visible members of the required group, in the order the messages list them. '--raw' also
  // belongs to the group but is hidden, so it must stay out of this string and appears only after
  // the semicolon, among the options given.
  const std::string kinds = "'--full' ('-f'), '--incremental' ('-i'), '--since'";
  // Most rows pass both '-o x' and '-f' so that the required option and the required group are
  // satisfied and just the failure under test is reported. The two rows for missing options each
  // leave out one of them: '-o x' alone lacks the group, '-f' alone lacks --output. The last row
  // writes its hint by hand because the program calls itself 'frob' there, and its message has no
  // line number, as the fault lies in no single line.
  return {
      {"one of the required group", {"-o", "x", "-f"}, "ok\n", "", 0},
      usage_error("two of a group", {"-o", "x", "-f", "--since=d"},
                  "prog: only one of " + kinds + " may be given; '--full' ('-f') and "
                  "'--since' were\n"),
      usage_error("three of a group", {"-o", "x", "-f", "-i", "--since=d"},
                  "prog: only one of " + kinds + " may be given; '--full' ('-f'), "
                  "'--incremental' ('-i') and '--since' were\n"),
      usage_error("a hidden option given is named, never offered", {"-o", "x", "-f", "--raw"},
                  "prog: only one of " + kinds + " may be given; '--full' ('-f') and "
                  "'--raw' were\n"),
      usage_error("a group that is not required", {"-o", "x", "-f", "--json", "-x"},
                  "prog: only one of '--json', '--xml' ('-x') may be given; '--json' and "
                  "'--xml' ('-x') were\n"),
      usage_error("nothing of a required group, from cmdline_parser_required", {"-o", "x"},
                  "prog: one of " + kinds + " is required\n"),
      usage_error("a required option, from cmdline_parser_required", {"-f"},
                  "prog: '--output' ('-o') option required\n"),
      usage_error("a dependence", {"-o", "x", "-f", "-r", "1.5"},
                  "prog: '--ratio' ('-r') option depends on option '--limit' ('-l')\n"),
      {"a required option missing after a configuration file", {"--conf=" + file}, "",
       "frob: '--output' ('-o') option required in configuration file " + file +
           "\nTry 'frob --help' for more information.\n",
       2},
  };
}

TEST(HelpfulErrors, GroupsDependencesAndRequiredOptionsWithBothGetopts) {
  const std::string checks_loom = fixtures + "checks.loom";
  const std::string checks_driver = fixtures + "checks.c";
  // These runs take checks.c, not the common driver, since the rows marked as coming from
  // cmdline_parser_required depend on a program that calls it.
  harness::check_program("helpful_checks_library", checks_loom,
                         {"--conf-parser", "--helpful-errors=2"}, checks_driver, check_cases());
  harness::check_program("helpful_checks_embedded", checks_loom,
                         {"--conf-parser", "--helpful-errors=2", "--include-getopt"},
                         checks_driver, check_cases());
}

// A value from an environment variable names the variable beside the option,
// before what is expected; a bad switch word lists the accepted words
// (fixtures/environment/env.loom).
TEST(HelpfulErrors, ValuesFromTheEnvironment) {
  // Has a blank at each end: it follows the option's name directly and the variable's name is
  // joined straight on to it.
  const std::string from = " from the environment variable ";
  const auto failing = [&](const std::string &variable, const std::string &value,
                           const std::string &message) {
    // The first part is the environment and the second the ordinary row, named by the same text.
    // For ENVT_SMALL and 40000 both read "ENVT_SMALL=40000". The arguments are the same for every
    // row, so the variable is what makes each one fail, and the status is fixed at 2 to match the
    // option below.
    return harness::environment_case{
        {variable + "=" + value},
        {variable + "=" + value, {"plain", "-n", "N"}, "", message + try_help, 2}};
  };
  // Starts with the colon and ends the line, so it can follow a variable's name directly. The row
  // for ENVT_DRY shows that the list is exact: '2' is refused although '0' and '1' are accepted.
  const std::string words =
      ": accepted values are '0', 'false', 'no', 'off', '1', 'true', 'yes', 'on'\n";
  // The element type is written out because these rows are environment_case, unlike the
  // program_case rows of the other tests.
  harness::check_program(
      "helpful_environment", "fixtures/environment/env.loom",
      {"--conf-parser", "--string-parser", "--helpful-errors=2"}, "fixtures/environment/env.c",
      std::vector<harness::environment_case>{
          failing("ENVT_COUNT", "12abc",
                  "prog: invalid value '12abc' for '--count' ('-c')" + from +
                      "ENVT_COUNT: an integer is expected\n"),
          failing("ENVT_SMALL", "40000",
                  "prog: value '40000' out of range for '--small'" + from +
                      "ENVT_SMALL: an integer from -32768 to 32767 is expected\n"),
          failing("ENVT_COLOR", "purple",
                  "prog: invalid value 'purple' for '--color' ('-C')" + from +
                      "ENVT_COLOR: accepted values are 'red', 'green', 'blue'\n"),
          failing("ENVT_LEVEL", "hi",
                  "prog: ambiguous value 'hi' for '--level' ('-l')" + from +
                      "ENVT_LEVEL: it matches 'high', 'higher'\n"),
          failing("ENVT_VERBOSE", "maybe",
                  "prog: invalid value 'maybe' for '--verbose' ('-v')" + from + "ENVT_VERBOSE" +
                      words),
          failing("ENVT_DRY", "2",
                  "prog: invalid value '2' for '--dry'" + from + "ENVT_DRY" + words),
      });
}

// The same rows without the option keep the messages parsers always printed;
// only the scanner's own differ between the two getopt_long.
std::vector<program_case> plain_cases(bool embedded) {
  // No row uses usage_error, since without --helpful-errors there is no hint line and the status
  // is 1. The flag changes two rows only: the embedded scanner opens its quote with a backquote
  // and prints the letter x bare, while the other wording is that of the GNU C library, so these
  // two rows depend on the C library in use.
  return {
      {"a good command line", {"--count=0x10", "--color=al"}, "ok\n", "", 0},
      {"not an integer", {"--count=abc"}, "", "prog: invalid numeric value: abc\n", 1},
      {"not an accepted value", {"--color=purple"}, "",
       "prog: invalid argument, \"purple\", for option `--color'\n", 1},
      {"an option given twice", {"-v", "--verbose"}, "",
       "prog: `--verbose' (`-v') option given more than once\n", 1},
      {"two modes", {"--into=a", "--from=b"}, "",
       "prog: option --into conflicts with option --from\n", 1},
      {"a misspelt long option", {"--colr=never"}, "",
       embedded ? "prog: unrecognized option `--colr=never'\n"
                : "prog: unrecognized option '--colr=never'\n",
       1},
      {"an unknown short option", {"-x"}, "",
       embedded ? "prog: invalid option -- x\n" : "prog: invalid option -- 'x'\n", 1},
  };
}

TEST(HelpfulErrors, WithoutTheOptionTheMessagesStay) {
  // The argument of plain_cases has to agree with the options: false here, true in the next run,
  // which has --include-getopt.
  harness::check_program("helpful_plain_library", loom, {"--conf-parser"}, driver,
                         plain_cases(false));
  harness::check_program("helpful_plain_embedded", loom, {"--conf-parser", "--include-getopt"},
                         driver, plain_cases(true));
}

// The status alone: EXIT_FAILURE by default, and what the public functions
// return when the program handles errors itself.
TEST(HelpfulErrors, StatusAndReturnedValue) {
  // The option is given without a number, so the row passes 1 to replace usage_error's default of
  // 2.
  harness::check_program("helpful_default_status", loom, {"--conf-parser", "--helpful-errors"}, driver,
                         {usage_error("default status", {"-x"}, "prog: invalid option '-x'\n", 1)});
  // A status of 3 differs from both the default and the 2 used elsewhere, so it can only come from
  // the number in the option. The row also expects 'failed' on standard output, where rows for
  // parsers that exit expect nothing: the program was still running after the parser reported the
  // error.
  harness::check_program(
      "helpful_no_handle_error", loom, {"--conf-parser", "--helpful-errors=3", "--no-handle-error"}, driver,
      {{"returned, not exited", {"--zzz"}, "failed\n",
        "prog: unrecognized option '--zzz'\n" + try_help, 3}});
}

// A description without --help gets no line naming it.
TEST(HelpfulErrors, NoHelpOptionNoLastLine) {
  // Written out in full because usage_error would append the very line that must be absent.
  harness::check_program("helpful_no_help", loom, {"--conf-parser", "--helpful-errors", "--no-help"}, driver,
                         {{"no last line", {"-x"}, "", "prog: invalid option '-x'\n", 1}});
}

// 0 and 256 are the values just outside the range at either end, and -1 covers a negative number.
// A status of 0 means success, and on POSIX systems a parent sees only the low eight bits, so 256
// would arrive as 0 too.
TEST(HelpfulErrors, ToolRefusesStatusesThatCannotReportAFailure) {
  struct status_case {
    std::string argument;
    std::string err;
  };
  const std::string refused = "argloom: the status of --helpful-errors must be from 1 to 255: ";
  const std::vector<status_case> cases = {
      {"--helpful-errors=0", refused + "0\n"},
      {"--helpful-errors=256", refused + "256\n"},
      {"--helpful-errors=-1", refused + "-1\n"},
  };
  // One directory serves the whole test. The loop names its description by absolute path, while
  // the last run finds args.loom by its bare name in this directory.
  const std::string dir = harness::fresh_dir("helpful_status_refused");
  for (const status_case &c : cases) {
    const harness::run_result r =
        harness::argloom({"--input", harness::test_path(loom), c.argument}, "", dir);
    // A failed expectation does not stop the loop, so the argument is printed to tell which case
    // it was.
    EXPECT_EQ(c.err, r.err) << c.argument;
    EXPECT_EQ(1, r.status) << c.argument;
  }
  // The args statement sets it as the command line does.
  harness::write_file(dir + "/args.loom", "args \"--helpful-errors=0\"\noption \"a\" a \"x\" optional\n");
  // No --helpful-errors is passed here, so the refusal can only come from the statement inside
  // args.loom, and it must have the same text and status as on the command line.
  const harness::run_result r = harness::argloom({"--input", "args.loom"}, "", dir);
  EXPECT_EQ(refused + "0\n", r.err);
  EXPECT_EQ(1, r.status);
}

// The suggestion search allocates; run its paths and a configuration file
// under valgrind's leak check (last: it may report a skip).
TEST(HelpfulErrors, NoLeaksUnderValgrind) {
  // The hint lines name './prog' though the messages start with 'prog:', so try_help cannot be
  // used. The rows take different paths: swapped letters, text added to a full name, and a
  // misspelt name read from a file. The value '=x' stays in the first message but is left out of
  // the suggestion.
  harness::check_program_under_valgrind(
      "helpful_valgrind", loom, {"--conf-parser", "--helpful-errors=2"}, driver,
      {{"suggestion", {"--outptu=x"}, "",
        "prog: unrecognized option '--outptu=x'\nprog: did you mean '--output'?\n"
        "Try './prog --help' for more information.\n", 2},
       {"prefix suggestion", {"--output-file=x"}, "",
        "prog: unrecognized option '--output-file=x'\nprog: did you mean '--output'?\n"
        "Try './prog --help' for more information.\n", 2},
       {"configuration file", {"--conf=" + conf("unknown.conf")}, "",
        "frob:" + conf("unknown.conf") + ":3: unrecognized option '--colr=never' in "
        "configuration file " + conf("unknown.conf") + "\nfrob:" + conf("unknown.conf") +
            ":3: did you mean '--color'? in configuration file " + conf("unknown.conf") + "\n",
        2}});
}

}  // namespace
