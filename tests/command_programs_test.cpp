// Programs with commands, compiled and run: the version-control-like example
// of examples/track and a description three levels deep
// (fixtures/commands/deep.loom), each with a driver that prints the parsed
// fields (the command, the word typed for it, the options given by command
// path, the inputs). Every table runs with the C library's getopt_long and
// with the embedded one, built by gcc and clang as C99 and C11 and by g++ as
// C++, with the sanitizers as the harness gives them, and once under
// valgrind.
//
// Every expected text below was written by hand from the rules for commands
// (the manual's chapter on commands: the fields, the parsing rules, the
// messages and the help layout) and from today's messages of the checks;
// the help texts are the hand-written fixtures of fixtures/commands (see its
// README).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using harness::environment_case;

// This must stay above the constants built from it. Strings in one source file are initialized in
// the order they are written, so a later definition would still be empty when used.
const std::string fixtures = "fixtures/commands/";
const std::string deep_loom = fixtures + "deep.loom";
const std::string deep_driver = fixtures + "deep.c";
// The example lives outside the fixtures, so only its driver takes the common prefix.
const std::string track_loom = "../examples/track/track.loom";
const std::string track_driver = fixtures + "track_fields.c";

// Adds the C++ build to the harness's default setup. track_setup starts from this one too.
harness::program_setup as_cplusplus_too() {
  harness::program_setup setup;
  setup.cplusplus = true;
  return setup;
}

// Reads a file of fixtures/commands by its bare name. The text is compared as it is, so each blank
// and line end of a fixture counts.
std::string fixture(const std::string &file) {
  return harness::read_file(harness::test_path(fixtures + file));
}

// Ends the refusals that concern the program as a whole. The name `prog` is how the program is
// called in the ordinary runs; for_valgrind rewrites it for the others.
const std::string deep_try = "Try 'prog --help' for more information.\n";
// The same line for a command, given by its full path: "a b d" gives `Try 'prog a b d --help'`.
// The path uses the commands' own names even when an alias was typed, so `one tow` leads to `prog
// a --help`.
std::string try_command(const std::string &path) {
  return "Try 'prog " + path + " --help' for more information.\n";
}

// More words than a usual command line: the parser's copy of the vector is
// then allocated.
environment_case many_inputs() {
  // Starts with the driver's mode word, two command words and one input, then places an option
  // before the other inputs. The final vector has 85 words, of which 80 are inputs.
  std::vector<std::string> words{"plain", "a", "b", "f1", "-B", "x"};
  // Left without its line end, because the loop goes on adding inputs to the last line.
  std::string expected = "command A_B 'b'\na.b.beta x\na.b inputs f1";
  // Counts from 2 because f1 is already in both texts. Words and expectation grow in the same
  // step, so the inputs must come out in the order given, with nothing lost around `-B x`.
  for (int i = 2; i <= 80; ++i) {
    words.push_back("f" + std::to_string(i));
    expected += " f" + std::to_string(i);
  }
  // The closing line end is added here, once the list of inputs is complete.
  return {{}, {"eighty inputs, an option among them", words, expected + "\n", "", 0}};
}

// Parses that succeed, whatever the variant of the parser.
std::vector<environment_case> deep_parsed() {
  // The first argument tells the driver which parser to call: `plain` takes the words after it,
  // `string` takes one text holding the whole command line. Each row gives a command, because the
  // table is also used with --optional-command and with --helpful-errors and must print the same
  // there. A row whose result depends on either option belongs in another table.
  return {
      many_inputs(),
      {{}, {"a leaf three deep and its inputs", {"plain", "a", "b", "c", "-G", "g", "i1", "i2"},
            "command A_B_C 'c'\na.b.c.gamma g\na.b.c inputs i1 i2\n", "", 0}},
      {{}, {"global options before the command word",
            {"plain", "-v", "-n", "N", "a", "b", "c", "-G", "g"},
            "command A_B_C 'c'\nverbose 1\nname N\na.b.c.gamma g\n", "", 0}},
      {{}, {"global and parents' options after the deepest word",
            {"plain", "a", "b", "c", "-G", "g", "-vv", "--name=N", "-A", "3", "--beta", "bb"},
            "command A_B_C 'c'\nverbose 2\nname N\na.alpha 3\na.b.beta bb\na.b.c.gamma g\n", "",
            0}},
      {{}, {"each level's options after its own word",
            {"plain", "-v", "a", "-A", "1", "b", "-B", "x", "c", "--gamma=g"},
            "command A_B_C 'c'\nverbose 1\na.alpha 1\na.b.beta x\na.b.c.gamma g\n", "", 0}},
      {{}, {"a global option before and after the words counts twice",
            {"plain", "-v", "a", "-v"}, "command A 'a'\nverbose 2\n", "", 0}},
      {{}, {"aliases at every level; the word is the deepest as typed",
            {"plain", "one", "two", "tri", "-G", "g"}, "command A_B_C 'tri'\na.b.c.gamma g\n",
            "", 0}},
      {{}, {"the second alias", {"plain", "a", "b", "three", "-G", "g"},
            "command A_B_C 'three'\na.b.c.gamma g\n", "", 0}},
      {{}, {"a command with commands of its own given alone", {"plain", "a"},
            "command A 'a'\n", "", 0}},
      {{}, {"the same by its alias, with its option", {"plain", "one", "-A", "7"},
            "command A 'one'\na.alpha 7\n", "", 0}},
      {{}, {"words that are not its commands are inputs of a command that takes them",
            {"plain", "a", "b", "f1", "f2"}, "command A_B 'b'\na.b inputs f1 f2\n", "", 0}},
      {{}, {"-- ends the options of the command read: a command word is an input then",
            {"plain", "a", "b", "--", "c", "-v"}, "command A_B 'b'\na.b inputs c -v\n", "", 0}},
      {{}, {"-- in the leaf", {"plain", "a", "b", "c", "-G", "g", "--", "-x", "d"},
            "command A_B_C 'c'\na.b.c.gamma g\na.b.c inputs -x d\n", "", 0}},
      {{}, {"-- with nothing after it where no inputs are taken", {"plain", "secret", "--"},
            "command SECRET 'secret'\n", "", 0}},
      {{}, {"a leaf without inputs and its flag", {"plain", "a", "b", "d", "-D"},
            "command A_B_D 'd'\na.b.d.delta 1\n", "", 0}},
      {{}, {"a group, a mode, bounds and a dependency of a command, all met",
            {"plain", "a", "b", "c", "-G", "g", "-c", "1", "-c", "2", "-l", "5", "-j", "-q"},
            "command A_B_C 'c'\na.b.c.gamma g\na.b.c.count 1 2\na.b.c.limit 5\na.b.c.json\n"
            "a.b.c.format_group_counter 1\na.b.c.quick\na.b.c.fast_mode_counter 1\n",
            "", 0}},
      {{}, {"a required group of a top-level command, met", {"plain", "list", "--desc"},
            "command LIST 'list'\nlist.desc\nlist.order_group_counter 1\n", "", 0}},
      {{}, {"another command's required option and group are not required",
            {"plain", "a", "b", "d"}, "command A_B_D 'd'\n", "", 0}},
      {{}, {"the hidden command is accepted", {"plain", "secret", "-Z"},
            "command SECRET 'secret'\nsecret.zeta 0\n", "", 0}},
      {{}, {"the string parser", {"string", "a b c -G g -v i1"},
            "command A_B_C 'c'\nverbose 1\na.b.c.gamma g\na.b.c inputs i1\n", "", 0}},
      {{}, {"the string parser, a global option first and an alias",
            {"string", "-n N one"}, "command A 'one'\nname N\n", "", 0}},
      {{"DEEP_NAME=nm", "DEEP_BETA=env"},
       {"variables of a global option and of a command's option", {"plain", "a", "b"},
        "command A_B 'b'\nname nm\na.b.beta env\n", "", 0}},
      {{"DEEP_COUNT=1,2"},
       {"a list from the variable of a command's multiple option",
        {"plain", "a", "b", "c", "-G", "g"}, "command A_B_C 'c'\na.b.c.gamma g\na.b.c.count 1 2\n",
        "", 0}},
      {{"DEEP_BETA=env"},
       {"the command line wins over a command's variable", {"plain", "a", "b", "-B", "cli"},
        "command A_B 'b'\na.b.beta cli\n", "", 0}},
      {{"DEEP_BETA=env", "DEEP_COUNT=x"},
       {"variables of commands not given are not read", {"plain", "list", "--asc"},
        "command LIST 'list'\nlist.asc\nlist.order_group_counter 1\n", "", 0}},
      {{"DEEP_NAME=nm"},
       {"the string parser reads no variable", {"string", "a"}, "command A 'a'\n", "", 0}},
  };
}

// The help of the program and of a command, by each way of asking for it.
std::vector<environment_case> deep_help() {
  // Read once and shared by the rows below, so the different ways of asking are all held to the
  // same text.
  const std::string main_help = fixture("deep.help.out");
  const std::string a_help = fixture("deep.a.help.out");
  const std::string c_help = fixture("deep.a-b-c.help.out");
  // Help goes to standard output with status 0, even when a required option is missing. An unknown
  // word after `help` is an ordinary refusal with status 1, and the level it names is the last one
  // found: `help a q` complains about `q` below `a`. The unknown words are far from any command,
  // so no suggestion appears when the table runs with helpful errors.
  return {
      {{}, {"the main help", {"plain", "--help"}, main_help, "", 0}},
      {{}, {"the main help by the help word", {"plain", "help"}, main_help, "", 0}},
      {{}, {"--help after global options", {"plain", "-v", "--help"}, main_help, "", 0}},
      {{}, {"a command's help", {"plain", "a", "--help"}, a_help, "", 0}},
      {{}, {"a command's help by -h and its alias", {"plain", "one", "-h"}, a_help, "", 0}},
      {{}, {"a command's help by the help word", {"plain", "help", "a"}, a_help, "", 0}},
      {{}, {"a help three deep", {"plain", "a", "b", "c", "--help"}, c_help, "", 0}},
      {{}, {"a help three deep by the help word and aliases",
            {"plain", "help", "one", "two", "tri"}, c_help, "", 0}},
      {{}, {"--help wins over a missing required option", {"plain", "a", "b", "c", "-h"}, c_help,
            "", 0}},
      {{}, {"--version after a command word", {"plain", "a", "b", "--version"}, "deep 1\n", "",
            0}},
      {{}, {"an unknown command after the help word", {"plain", "help", "zz"}, "",
            "prog: 'zz' is not a command\n" + deep_try, 1}},
      {{}, {"an unknown command below a known one after the help word",
            {"plain", "help", "a", "q"}, "", "prog: 'q' is not a 'a' command\n" + try_command("a"),
            1}},
  };
}

// Refusals whose texts are the same with and without helpful errors.
std::vector<environment_case> deep_command_errors() {
  // These rows are shared by the two error tables below and therefore contain nothing that helpful
  // errors would reword. In the second row `x` is the argument of `-n`, not a command word, so the
  // command is still missing. When a leaf refuses a word, the Try line names the leaf's whole
  // path.
  return {
      {{}, {"no command", {"plain"}, "", "prog: missing command\n" + deep_try, 1}},
      {{}, {"only global options", {"plain", "-v", "-n", "x"}, "",
            "prog: missing command\n" + deep_try, 1}},
      {{}, {"the string parser without a command", {"string", "-v"}, "",
            "prog: missing command\n" + deep_try, 1}},
      {{}, {"a word after a leaf without inputs", {"plain", "a", "b", "d", "x"}, "",
            "prog: unexpected argument 'x' for command 'a b d'\n" + try_command("a b d"), 1}},
      {{}, {"a word after a top-level leaf without inputs", {"plain", "list", "--asc", "x"}, "",
            "prog: unexpected argument 'x' for command 'list'\n" + try_command("list"), 1}},
      {{}, {"an input after -- where none is taken", {"plain", "list", "--asc", "--", "x"}, "",
            "prog: unexpected argument 'x' for command 'list'\n" + try_command("list"), 1}},
  };
}

// Begins with the shared refusals and adds those whose wording depends on helpful errors being
// off.
std::vector<environment_case> deep_plain_errors() {
  std::vector<environment_case> rows = deep_command_errors();
  // Without helpful errors only the complaints about words end in a Try line; those of the checks,
  // such as a missing `--gamma`, stop after the message. `a x` is refused because `a` takes no
  // inputs, while a strange word after `a b` would simply be an input.
  const std::vector<environment_case> more = {
      {{}, {"an unknown word", {"plain", "y"}, "", "prog: 'y' is not a command\n" + deep_try, 1}},
      {{}, {"no abbreviation of a command word", {"plain", "lis"}, "",
            "prog: 'lis' is not a command\n" + deep_try, 1}},
      {{}, {"the hidden command is no suggestion", {"plain", "secrt"}, "",
            "prog: 'secrt' is not a command\n" + deep_try, 1}},
      {{}, {"an unknown word below a command that takes no inputs", {"plain", "a", "x"}, "",
            "prog: 'x' is not a 'a' command\n" + try_command("a"), 1}},
      {{}, {"the same below its alias: the command's own name", {"plain", "one", "tow"}, "",
            "prog: 'tow' is not a 'a' command\n" + try_command("a"), 1}},
      {{}, {"a command's required option", {"plain", "a", "b", "c"}, "",
            "prog: '--gamma' ('-G') option required\n", 1}},
      {{}, {"two options of a command's group", {"plain", "a", "b", "c", "-G", "g", "-j", "-x"},
            "", "prog: 2 options of group format were given. At most one is required.\n", 1}},
      {{}, {"options of two modes of a command", {"plain", "a", "b", "c", "-G", "g", "-q", "-k"},
            "", "prog: option --quick conflicts with option --careful\n", 1}},
      {{}, {"the bounds of a command's multiple option",
            {"plain", "a", "b", "c", "-G", "g", "-c", "1", "-c", "2", "-c", "3"}, "",
            "prog: '--count' ('-c') option occurrences must be between 1 and 2\n", 1}},
      {{}, {"a dependency of a command's option", {"plain", "a", "b", "c", "-G", "g", "-l", "1"},
            "", "prog: '--limit' ('-l') option depends on option 'count'\n", 1}},
      {{}, {"a required group of a command", {"plain", "list"}, "",
            "prog: 0 options of group order were given. One is required.\n", 1}},
      {{"DEEP_COUNT=x"},
       {"a bad value in a command's variable", {"plain", "a", "b", "c", "-G", "g"}, "",
        "prog: invalid value 'x' for '--count' ('-c') from the environment variable "
        "DEEP_COUNT\n",
        1}},
      {{}, {"the string parser's unknown word", {"string", "a x"}, "",
            "prog: 'x' is not a 'a' command\n" + try_command("a"), 1}},
  };
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// Mostly the situations of deep_plain_errors, with the longer texts. A situation added to one
// table usually needs its counterpart in the other.
std::vector<environment_case> deep_helpful_errors() {
  std::vector<environment_case> rows = deep_command_errors();
  // Most of the checks are tried on the command `a b c`, and with helpful errors their messages
  // end in its Try line too.
  const std::string c_try = try_command("a b c");
  // A suggestion may be an alias, as `one` for `onee`, and is looked for at the level reached, as
  // `two` for `tow` below `a`. The hidden command is never offered, so `secrt` gets the Try line
  // only. For a group the options are named, where the plain text only counts them.
  const std::vector<environment_case> more = {
      {{}, {"an unknown word, nothing close", {"plain", "y"}, "",
            "prog: 'y' is not a command\n" + deep_try, 1}},
      {{}, {"a command word cut short: the command suggested", {"plain", "lis"}, "",
            "prog: 'lis' is not a command\nprog: did you mean 'list'?\n" + deep_try, 1}},
      {{}, {"an alias with more text: the alias suggested", {"plain", "onee"}, "",
            "prog: 'onee' is not a command\nprog: did you mean 'one'?\n" + deep_try, 1}},
      {{}, {"the hidden command is no suggestion", {"plain", "secrt"}, "",
            "prog: 'secrt' is not a command\n" + deep_try, 1}},
      {{}, {"a suggestion one level down", {"plain", "one", "tow"}, "",
            "prog: 'tow' is not a 'a' command\nprog: did you mean 'two'?\n" + try_command("a"),
            1}},
      {{}, {"a command's required option", {"plain", "a", "b", "c"}, "",
            "prog: '--gamma' ('-G') option required\n" + c_try, 1}},
      {{}, {"an option of another command", {"plain", "a", "b", "d", "-G", "g"}, "",
            "prog: invalid option '-G'\n" + try_command("a b d"), 1}},
      {{}, {"an unknown long option inside a command", {"plain", "a", "b", "c", "--gama=g"}, "",
            "prog: unrecognized option '--gama=g'\nprog: did you mean '--gamma'?\n" + c_try, 1}},
      {{}, {"two options of a command's group", {"plain", "a", "b", "c", "-G", "g", "-j", "-x"},
            "",
            "prog: only one of '--json' ('-j'), '--xml' ('-x') may be given; '--json' ('-j') and "
            "'--xml' ('-x') were\n" + c_try,
            1}},
      {{}, {"options of two modes of a command", {"plain", "a", "b", "c", "-G", "g", "-q", "-k"},
            "", "prog: option '--quick' conflicts with option '--careful'\n" + c_try, 1}},
      {{}, {"the bounds of a command's multiple option",
            {"plain", "a", "b", "c", "-G", "g", "-c", "1", "-c", "2", "-c", "3"}, "",
            "prog: '--count' ('-c') option occurrences must be between 1 and 2\n" + c_try, 1}},
      {{}, {"a dependency of a command's option", {"plain", "a", "b", "c", "-G", "g", "-l", "1"},
            "", "prog: '--limit' ('-l') option depends on option '--count' ('-c')\n" + c_try, 1}},
      {{}, {"a required group of a command", {"plain", "list"}, "",
            "prog: one of '--asc', '--desc' is required\n" + try_command("list"), 1}},
      {{"DEEP_COUNT=x"},
       {"a bad value in a command's variable", {"plain", "a", "b", "c", "-G", "g"}, "",
        "prog: invalid value 'x' for '--count' ('-c') from the environment variable "
        "DEEP_COUNT: an integer is expected\n" + c_try,
        1}},
  };
  // The shared rows come first, so the order of a run is the same in both error tables up to this
  // point.
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

// --optional-command: no command is a parse of its own.
std::vector<environment_case> deep_optional() {
  // Only the missing command changes its meaning here: it gives NONE and status 0. The unknown
  // word `y` stays an error, so the option does not turn strange words into inputs. An empty text
  // for the string parser counts as no command as well.
  return {
      {{}, {"no command", {"plain"}, "command NONE '(null)'\n", "", 0}},
      {{}, {"global options only", {"plain", "-v", "-n", "N"},
            "command NONE '(null)'\nverbose 1\nname N\n", "", 0}},
      {{}, {"the string parser without a command", {"string", ""}, "command NONE '(null)'\n", "",
            0}},
      {{}, {"a command still parses", {"plain", "a", "b", "c", "-G", "g"},
            "command A_B_C 'c'\na.b.c.gamma g\n", "", 0}},
      {{}, {"an unknown word is still refused", {"plain", "y"}, "",
            "prog: 'y' is not a command\n" + deep_try, 1}},
      {{}, {"the usage line says the command is optional", {"plain", "--help"},
            [] {
              // The lambda is called on the spot to build the expected help from the common
              // fixture. Only the usage line differs, so a change to the rest of the help needs no
              // second fixture.
              std::string help = fixture("deep.help.out");
              const std::string usage = "Usage: deep [OPTIONS]... COMMAND [ARGS]...\n";
              // The usage line must be in the fixture exactly as written above. If it is not, find
              // gives npos and replace throws std::out_of_range, so a reworded fixture shows up
              // here at once instead of being compared unchanged.
              help.replace(help.find(usage), usage.size(),
                           "Usage: deep [OPTIONS]... [COMMAND [ARGS]...]\n");
              return help;
            }(),
            "", 0}},
  };
}

// The dump: the global options, then each command of the path given under
// its path in brackets.
std::vector<environment_case> deep_dump() {
  // Each row prints the parsed fields first and the dump after them. `-vv` is dumped as two lines,
  // and a repeated `count` keeps one line for each value. A section appears only for a command
  // with options given: the first row has `[a b c]` alone, the second has all three levels.
  // Aliases typed as `one` and `two` are dumped under the commands' own names.
  return {
      {{}, {"a line for each command of the path with options given only",
            {"dump", "-vv", "a", "b", "c", "-G", "g", "-c", "1", "-c", "2", "-j", "i1"},
            "command A_B_C 'c'\nverbose 2\na.b.c.gamma g\na.b.c.count 1 2\na.b.c.json\n"
            "a.b.c.format_group_counter 1\na.b.c inputs i1\n"
            "verbose\nverbose\n[a b c]\ngamma=\"g\"\ncount=\"1\"\ncount=\"2\"\njson\n",
            "", 0}},
      {{}, {"a parent's option and a global one after the words",
            {"dump", "one", "-A", "5", "two", "-B", "x", "d", "-D", "--name=N"},
            "command A_B_D 'd'\nname N\na.alpha 5\na.b.beta x\na.b.d.delta 1\n"
            "name=\"N\"\n[a]\nalpha=\"5\"\n[a b]\nbeta=\"x\"\n[a b d]\ndelta\n",
            "", 0}},
      {{}, {"a top-level command", {"dump", "list", "--asc"},
            "command LIST 'list'\nlist.asc\nlist.order_group_counter 1\n[list]\nasc\n", "", 0}},
  };
}

// Gives a new table with the rows of b after those of a. The first is a copy, so calls can be
// nested to join three tables.
std::vector<environment_case> joined(std::vector<environment_case> a,
                                     const std::vector<environment_case> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The parser to build with. The rows of a test don't depend on it, so both must print the same
// texts.
struct getopt_variant {
  // Used in the program's name and in the trace of a failure.
  const char *name;
  // Generator options added after the test's own; none means the C library's getopt_long.
  std::vector<std::string> args;
};
const getopt_variant getopts[] = {{"libc", {}}, {"embedded", {"--include-getopt"}}};

// Puts the variant's options behind those of the test. Both inputs stay as they were, which lets
// track_names be shared by several tests.
std::vector<std::string> with(std::vector<std::string> args, const getopt_variant &getopt) {
  args.insert(args.end(), getopt.args.begin(), getopt.args.end());
  return args;
}

// The main test of the plain texts: successful parses, help and refusals run in one program for
// each variant.
TEST(DeepCommands, FieldsHelpAndRefusals) {
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // Every build of deep.c in these tests gets --string-parser, even where no row uses the
    // `string` mode, so a new test with this driver needs it too.
    harness::check_program(std::string("commands_deep_") + g.name, deep_loom,
                           with({"--string-parser"}, g), deep_driver,
                           joined(joined(deep_parsed(), deep_help()), deep_plain_errors()),
                           as_cplusplus_too());
  }
}

TEST(DeepCommands, Dump) {
  // Built for one variant only and without the C++ setup.
  harness::check_program("commands_deep_dump", deep_loom, {"--string-parser"}, deep_driver,
                         deep_dump());
}

TEST(DeepCommands, HelpfulErrors) {
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // The successful rows are run again to show that --helpful-errors leaves them alone. Only the
    // error table is exchanged for the longer one.
    harness::check_program(std::string("commands_deep_helpful_") + g.name, deep_loom,
                           with({"--string-parser", "--helpful-errors"}, g), deep_driver,
                           joined(deep_parsed(), deep_helpful_errors()), as_cplusplus_too());
  }
}

TEST(DeepCommands, OptionalCommand) {
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // deep_command_errors is left out here because it expects `missing command`, which this option
    // turns into a successful parse.
    harness::check_program(std::string("commands_deep_optional_") + g.name, deep_loom,
                           with({"--string-parser", "--optional-command"}, g), deep_driver,
                           joined(deep_parsed(), deep_optional()), as_cplusplus_too());
  }
}

// valgrind runs the program as ./prog, which its Try lines name too; the
// string parser is given the name prog and is left out.
std::vector<environment_case> for_valgrind(const std::vector<environment_case> &rows) {
  // A new list, so the table given can still be used for ordinary runs.
  std::vector<environment_case> kept;
  // The row is copied because its expected error text is changed below.
  for (environment_case row : rows) {
    // Each row must have at least one argument, since front() of an empty vector is undefined. The
    // track rows start with a command word or an option, so none of them is dropped here.
    if (row.run.args.front() == "string") continue;
    // The ten characters from `Try` to the blank after `prog` are replaced. The new text holds
    // `'./prog`, which the search no longer matches, so the loop ends. The `prog: ` in front of
    // the messages is left as it is.
    for (std::size_t at; (at = row.run.err.find("Try 'prog ")) != std::string::npos;)
      row.run.err.replace(at, 10, "Try './prog ");
    kept.push_back(row);
  }
  return kept;
}

TEST(DeepCommands, NothingLeaksUnderValgrind) {
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // One build with --helpful-errors serves all three tables. The parses and the help read the
    // same with it, and the refusals then take the paths that build suggestions and longer
    // messages.
    harness::check_program_under_valgrind(
        std::string("commands_deep_valgrind_") + g.name, deep_loom,
        with({"--string-parser", "--helpful-errors"}, g), deep_driver,
        for_valgrind(joined(joined(deep_parsed(), deep_help()), deep_helpful_errors())));
  }
}

// ---------------------------------------------------------------------------
// The example: the fields of each command.

const std::string track_try = "Try 'prog --help' for more information.\n";

// This driver takes no mode word: a row's arguments are the program's command line itself. The
// refusals have the long texts, because track_names includes --helpful-errors.
std::vector<environment_case> track_rows() {
  const std::string commit_help = fixture("track.commit.help.out");
  // For options with a default the driver prints 0 or 1 before the value, telling whether the
  // option was given: `init` alone prints `init.branch 0 main`, and `-b trunk` prints `1 trunk`.
  // `log.format` adds the text typed, so `--format=one` gives `1 oneline one` and the default
  // gives `0 short (null)`.
  return {
      {{}, {"init with its default", {"init"}, "command INIT 'init'\ninit.branch 0 main\n", "",
            0}},
      {{}, {"init with its options, global ones before and after",
            {"-C", "repo", "init", "--bare", "-b", "trunk", "-v"},
            "command INIT 'init'\ndirectory repo\nverbose 1\ninit.bare\ninit.branch 1 trunk\n", "",
            0}},
      {{}, {"add: inputs and options mixed", {"add", "a.c", "-n", "b.c", "--force"},
            "command ADD 'add'\nadd.force\nadd.dry_run\nadd inputs a.c b.c\n", "", 0}},
      {{}, {"add: -- before an input that looks like an option", {"add", "--", "-f"},
            "command ADD 'add'\nadd inputs -f\n", "", 0}},
      {{}, {"commit by its alias", {"ci", "-m", "first", "--author=me", "-a"},
            "command COMMIT 'ci'\ncommit.message first\ncommit.author me\ncommit.all\n", "", 0}},
      {{}, {"commit by its name, the message attached", {"-vv", "commit", "-mfix"},
            "command COMMIT 'commit'\nverbose 2\ncommit.message fix\n", "", 0}},
      {{}, {"log: a number and an accepted value from its prefix",
            {"log", "-n", "3", "--format=one"},
            "command LOG 'log'\nlog.max_count 3\nlog.format 1 oneline one\n", "", 0}},
      {{}, {"log: the default value", {"log"}, "command LOG 'log'\nlog.format 0 short (null)\n",
            "", 0}},
      {{}, {"remote alone, with its option", {"remote", "-u"},
            "command REMOTE 'remote'\nremote.urls\n", "", 0}},
      {{}, {"remote add: its inputs, its option and its parent's",
            {"remote", "add", "-f", "origin", "https://example.org/x", "--urls"},
            "command REMOTE_ADD 'add'\nremote.urls\nremote.add.fetch\n"
            "remote.add inputs origin https://example.org/x\n",
            "", 0}},
      {{}, {"remote remove by its alias", {"-C", "/tmp", "remote", "rm", "origin"},
            "command REMOTE_REMOVE 'rm'\ndirectory /tmp\nremote.remove inputs origin\n", "", 0}},
      {{}, {"the hidden command", {"gc", "--prune"}, "command GC 'gc'\ngc.prune\n", "", 0}},
      {{}, {"a command's help by the alias", {"ci", "--help"}, commit_help, "", 0}},
      {{}, {"no command", {"-v"}, "", "prog: missing command\n" + track_try, 1}},
      {{}, {"a command word cut short", {"comit", "-m", "x"}, "",
            "prog: 'comit' is not a command\nprog: did you mean 'commit'?\n" + track_try, 1}},
      {{}, {"an unknown remote command", {"remote", "ad", "x"}, "",
            "prog: 'ad' is not a 'remote' command\nprog: did you mean 'add'?\n"
            "Try 'prog remote --help' for more information.\n",
            1}},
      {{}, {"a word after a command without inputs", {"log", "foo"}, "",
            "prog: unexpected argument 'foo' for command 'log'\n"
            "Try 'prog log --help' for more information.\n",
            1}},
      {{}, {"commit without its required message", {"commit", "-a"}, "",
            "prog: '--message' ('-m') option required\n"
            "Try 'prog commit --help' for more information.\n",
            1}},
      {{}, {"an option of another command", {"init", "-m", "x"}, "",
            "prog: invalid option '-m'\nTry 'prog init --help' for more information.\n", 1}},
      {{}, {"a value that is not accepted", {"log", "--format=long"}, "",
            "prog: invalid value 'long' for '--format': accepted values are 'short', 'full', "
            "'oneline'\nTry 'prog log --help' for more information.\n",
            1}},
  };
}

// Runs the example with names chosen by options instead of the defaults. The value of -F has to
// match file_base in track_setup.
const std::vector<std::string> track_names = {"-F", "track_cmd", "-f", "track_parser", "-a",
                                              "track_args", "--helpful-errors"};

// Needed by every program built with track_names, the valgrind run included, since the harness has
// to be told the changed file name.
harness::program_setup track_setup() {
  harness::program_setup setup = as_cplusplus_too();
  setup.file_base = "track_cmd";
  return setup;
}

TEST(TrackCommands, Fields) {
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // The table is run as it stands; for_valgrind is applied only in the next test.
    harness::check_program(std::string("commands_track_") + g.name, track_loom,
                           with(track_names, g), track_driver, track_rows(), track_setup());
  }
}

TEST(TrackCommands, NothingLeaksUnderValgrind) {
  // Runs without the embedded getopt. The setup is passed here, unlike for deep.loom, because of
  // the changed file name.
  harness::check_program_under_valgrind("commands_track_valgrind", track_loom, track_names,
                                        track_driver, for_valgrind(track_rows()), track_setup());
}

// ---------------------------------------------------------------------------
// The help fixtures: what the program prints, by every way of asking, is
// what argloom shows for the same description.

struct help_fixture {
  // Also decides in ProgramsPrintTheFixtures which of the two programs a row goes to, so it must
  // be one of the two constants above.
  std::string loom;
  std::string path;  // of the command, empty for the main help
  std::string file;  // below fixtures/commands
  // Each inner list is one run. The lists leave out the mode word that deep.c wants, as the test
  // adds it.
  std::vector<std::vector<std::string>> asked;  // program arguments that print it
};

// One fixture is checked from two sides: against argloom's own output, using the path, and against
// the compiled programs, using the lists. The lists mix names and aliases, and `remote -u add -f
// --help` shows that options between the words don't change which help is printed.
const help_fixture help_fixtures[] = {
    {track_loom, "", "track.help.out", {{"--help"}, {"-h"}, {"help"}, {"-v", "--help"}}},
    {track_loom, "commit", "track.commit.help.out",
     {{"commit", "--help"}, {"ci", "-h"}, {"help", "commit"}, {"help", "ci"}, {"-C", "d", "commit", "--help"}}},
    {track_loom, "remote", "track.remote.help.out",
     {{"remote", "--help"}, {"help", "remote"}}},
    {track_loom, "remote add", "track.remote-add.help.out",
     {{"remote", "add", "--help"}, {"remote", "add", "-h"}, {"help", "remote", "add"},
      {"remote", "-u", "add", "-f", "--help"}}},
    {deep_loom, "", "deep.help.out", {{"--help"}}},
    {deep_loom, "a", "deep.a.help.out", {{"a", "--help"}, {"help", "one"}}},
    {deep_loom, "a b c", "deep.a-b-c.help.out", {{"a", "b", "c", "--help"}, {"help", "a", "two", "c"}}},
};

// No program is compiled here: argloom reads the description and prints the help itself.
TEST(CommandHelp, ShowOptionsPrintTheFixtures) {
  for (const help_fixture &f : help_fixtures) {
    SCOPED_TRACE(f.file);
    std::vector<std::string> args{"--input=" + harness::test_path(f.loom)};
    // The main help has an option of its own. A path of several words stays one argument, blanks
    // included: `--show-command-help=remote add`.
    args.push_back(f.path.empty() ? "--show-help" : "--show-command-help=" + f.path);
    const harness::run_result shown = harness::argloom(args);
    EXPECT_EQ(fixture(f.file), shown.out);
    // Also fails on a mere warning, so both descriptions have to be read without any message.
    EXPECT_EQ("", shown.err);
    EXPECT_EQ(0, shown.status);
  }
}

TEST(CommandHelp, ShowCommandHelpOfAnUnknownPath) {
  // Three ways to miss: an unknown first word, an unknown word below a known command, and `add`,
  // which exists at the top level and below `remote` but not below `commit`.
  for (const char *path : {"nothing", "remote nothing", "commit add"}) {
    SCOPED_TRACE(path);
    const harness::run_result shown = harness::argloom(
        {"--input=" + harness::test_path(track_loom), std::string("--show-command-help=") + path});
    EXPECT_EQ("", shown.out);
    // Only the presence of a message is checked, so its wording can change without touching this
    // test.
    EXPECT_NE("", shown.err);
    EXPECT_EQ(1, shown.status);
  }
}

TEST(CommandHelp, ProgramsPrintTheFixtures) {
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // The rows are sorted into two lists because each description has its own program.
    std::vector<environment_case> track, deep;
    for (const help_fixture &f : help_fixtures)
      for (const std::vector<std::string> &asked : f.asked) {
        // One row for each way of asking. They share the fixture's name as their label, so several
        // runs of a program can carry the same one.
        environment_case row{{}, {f.file, asked, fixture(f.file), "", 0}};
        if (f.loom == track_loom) {
          track.push_back(row);
        } else {
          // deep.c expects its mode first. Without `plain`, the first word of the command line
          // would be taken for it.
          row.run.args.insert(row.run.args.begin(), "plain");
          deep.push_back(row);
        }
      }
    // The help has to match the fixture although these programs are generated with names other
    // than the defaults, while argloom above printed it without them.
    harness::check_program(std::string("commands_help_track_") + g.name, track_loom,
                           with(track_names, g), track_driver, track, track_setup());
    // Built without the C++ setup, unlike the track program just before it.
    harness::check_program(std::string("commands_help_deep_") + g.name, deep_loom,
                           with({"--string-parser"}, g), deep_driver, deep);
  }
}

}  // namespace
