// The ? letter, which getopt_long also answers for an option it refuses:
// compiled and run with the C library's getopt_long and the embedded one,
// with and without helpful errors, on an option that takes an argument, on
// options of commands and on a global option of a program with commands
// (fixtures/question_mark). Every expected text was written by hand from the
// scanner's rules (an option's argument is the rest of its element or the
// next element, whatever it looks like), the rules of commands and today's
// messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using harness::program_case;

// The trailing slash matters, because file names are appended directly: fixtures + "argument.loom"
// gives "fixtures/question_mark/argument.loom".
const std::string fixtures = "fixtures/question_mark/";
// The hint expected after a refusal while no command has been read, and in programs that have no
// commands. The cases append it to the message, so it carries its own line break.
const std::string try_main = "Try 'prog --help' for more information.\n";
// The same hint once a command has been read: try_command("go") gives "Try 'prog go --help' for
// more information." and a line break.
std::string try_command(const std::string &path) {
  return "Try 'prog " + path + " --help' for more information.\n";
}

// The refusals that each getopt_long words itself.
struct getopt_words {
  const char *name;
  // Empty for the C library's getopt_long. dir() picks the directory name by this emptiness, and
  // with() appends these arguments to those a test asks for.
  std::vector<std::string> tool_args;
  // Each text is the whole expected error output, line break included. Only the runs without
  // --helpful-errors read these fields; the helpful runs spell out one text that holds for both
  // rows. what_twice is the same in both rows, and differs from the helpful text in its opening
  // quotes.
  std::string unrecognized_bogus, invalid_question, invalid_x, needs_question, what_no_argument,
      topic_needs, what_twice;
};

// The rows are filled by position and all the texts are strings, so two swapped entries still
// compile and show up only as failing cases. Keep the order of the fields above.
const getopt_words getopts[] = {
    {"library getopt_long",
     {},
     "prog: unrecognized option '--bogus'\n",
     "prog: invalid option -- '?'\n",
     "prog: invalid option -- 'x'\n",
     "prog: option requires an argument -- '?'\n",
     "prog: option '--what' doesn't allow an argument\n",
     "prog: option '--topic' requires an argument\n",
     "prog: `--what' (`-?') option given more than once\n"},
    {"embedded getopt_long",
     {"--include-getopt"},
     "prog: unrecognized option `--bogus'\n",
     "prog: invalid option -- ?\n",
     "prog: invalid option -- x\n",
     "prog: option requires an argument -- ?\n",
     "prog: option `--what' doesn't allow an argument\n",
     "prog: option `--topic' requires an argument\n",
     "prog: `--what' (`-?') option given more than once\n"},
};

// Builds the case of a command line that must fail: nothing on standard output, exactly err as the
// error output, and exit status 1.
program_case refused(const std::string &name, const std::vector<std::string> &args,
                     const std::string &err) {
  return {name, args, "", err, 1};
}

// A build directory of its own for each getopt_long.
std::string dir(const std::string &base, const getopt_words &g) {
  // Gives, for example, "question_global_library" and "question_global_embedded". Only empty and
  // non-empty tool_args are told apart, so a further row with arguments would share the "embedded"
  // directory. Each check_program call also needs a base of its own.
  return base + (g.tool_args.empty() ? "library" : "embedded");
}

// args is a copy, so the caller's list stays as it was. With {"--helpful-errors"} the embedded row
// gives {"--helpful-errors", "--include-getopt"} and the library row just the first.
std::vector<std::string> with(std::vector<std::string> args, const getopt_words &g) {
  args.insert(args.end(), g.tool_args.begin(), g.tool_args.end());
  return args;
}

// Puts the accepted command lines shared by the plain and helpful runs before the refusals whose
// wording differs between them.
std::vector<program_case> joined(std::vector<program_case> a, const std::vector<program_case> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---------------------------------------------------------------------------
// Without commands: -? takes its argument from the next element even when
// that looks like a long option.

std::vector<program_case> argument_parsed() {
  // In the second case level must stay 0/0: that shows --level was consumed as the text of the
  // argument and not also read as an option. The third gives level a value first, so 2/1 shows
  // that an option before -? is kept while --x still goes to query.
  return {
      {"the argument in the next element", {"-?", "x"}, "query=x level=0/0\n", "", 0},
      {"an argument that is a long option's name", {"-?", "--level"}, "query=--level level=0/0\n",
       "", 0},
      {"an argument that is an unknown long option", {"-l", "2", "-?", "--x"},
       "query=--x level=2/1\n", "", 0},
      {"the argument attached", {"-?--x"}, "query=--x level=0/0\n", "", 0},
      {"the long form", {"--query=--x"}, "query=--x level=0/0\n", "", 0},
  };
}

// The case {"-?", "x", "--bogus"} meets both meanings of ? in one run: the first is the option and
// must be accepted, the second is a refusal and must end the program. A lone -? has no next
// element to take, so it is refused for its missing argument.
TEST(QuestionMarkLetter, OptionWithAnArgument) {
  for (const getopt_words &g : getopts) {
    // Both rows run cases of the same names, so the trace is what tells in a failure which
    // getopt_long was in use.
    SCOPED_TRACE(g.name);
    harness::check_program(
        dir("question_argument_", g), fixtures + "argument.loom",
        g.tool_args, fixtures + "argument.c",
        joined(argument_parsed(),
               {refused("an unknown long option", {"--bogus"}, g.unrecognized_bogus),
                refused("an unknown long option after -? and its argument",
                        {"-?", "x", "--bogus"}, g.unrecognized_bogus),
                refused("-? without its argument", {"-?"}, g.needs_question)}));
  }
}

// The expected texts do not depend on the row; g only chooses the directory and the tool's
// arguments. The message names both forms of the option whichever was typed, so -? and --query
// without an argument expect the same text.
TEST(QuestionMarkLetter, OptionWithAnArgumentAndHelpfulErrors) {
  for (const getopt_words &g : getopts) {
    SCOPED_TRACE(g.name);
    harness::check_program(
        dir("question_argument_helpful_", g),
        fixtures + "argument.loom", with({"--helpful-errors"}, g), fixtures + "argument.c",
        joined(argument_parsed(),
               {refused("an unknown long option", {"--bogus"},
                        "prog: unrecognized option '--bogus'\n" + try_main),
                refused("-? without its argument: the option is named",
                        {"-?"}, "prog: option '--query' ('-?') requires an argument\n" + try_main),
                refused("its long form without an argument", {"--query"},
                        "prog: option '--query' ('-?') requires an argument\n" + try_main),
                refused("an unknown short option", {"-Z"},
                        "prog: invalid option '-Z'\n" + try_main)}));
  }
}

// ---------------------------------------------------------------------------
// Options of commands: the letter selects the option of the command read,
// and a refusal is still one.

std::vector<program_case> commands_parsed() {
  // The letter follows different rules by command. In go it takes no argument, so in "-?n" the
  // scan goes on to n, which takes x. In tell it takes one, so "-?t" gives the topic t, and in
  // {"-v", "tell", "-?", "-v"} the second -v is the topic. The verbose line comes before the
  // command's own lines even where -v was typed last, so the output does not follow the order of
  // the command line.
  return {
      {"-? of a command", {"go", "-?"}, "command GO\ngo.what 1\n", "", 0},
      {"-? then a global option", {"go", "-?", "-v"}, "command GO\nverbose 1\ngo.what 1\n", "",
       0},
      {"-? in a cluster with another option of the command",
       {"-v", "go", "-?n", "x"}, "command GO\nverbose 1\ngo.what 1\ngo.name x\n", "", 0},
      {"the long form", {"go", "--what"}, "command GO\ngo.what 1\n", "", 0},
      {"an abbreviation of the long form", {"go", "--wh"}, "command GO\ngo.what 1\n", "", 0},
      {"the ? option of another command, with an argument", {"tell", "-?", "t"},
       "command TELL\ntell.topic t\n", "", 0},
      {"an argument that looks like a long option", {"tell", "-?", "--x"},
       "command TELL\ntell.topic --x\n", "", 0},
      {"an argument that is a global option", {"-v", "tell", "-?", "-v"},
       "command TELL\nverbose 1\ntell.topic -v\n", "", 0},
      {"the argument attached", {"tell", "-?t"}, "command TELL\ntell.topic t\n", "", 0},
  };
}

// The letter belongs to go and tell only, so -? before a command word or after stop must be
// refused as an invalid option, although other commands of the same program accept it.
TEST(QuestionMarkLetter, OptionsOfCommands) {
  for (const getopt_words &g : getopts) {
    SCOPED_TRACE(g.name);
    harness::check_program(
        dir("question_commands_", g), fixtures + "commands.loom",
        g.tool_args, fixtures + "commands.c",
        joined(commands_parsed(),
               {refused("-? before any command", {"-?"}, g.invalid_question),
                refused("-? of a command that has no such option", {"stop", "-?"},
                        g.invalid_question),
                refused("an unknown long option", {"go", "--bogus"}, g.unrecognized_bogus),
                refused("an unknown long option after -?", {"go", "-?", "--bogus"},
                        g.unrecognized_bogus),
                refused("an unknown short option", {"go", "-x"}, g.invalid_x),
                refused("an argument to the option of the letter", {"go", "--what=1"},
                        g.what_no_argument),
                refused("-? without its argument", {"tell", "-?"}, g.needs_question),
                refused("the long form without its argument", {"tell", "--topic"},
                        g.topic_needs),
                refused("-? twice", {"go", "-?", "-?"}, g.what_twice)}));
  }
}

// The hint follows the command reached: {"-?"} alone points to the program's help, {"stop", "-?"}
// to that of stop. Here tell -? and tell --topic without an argument expect one text, where the
// plain runs expect two.
TEST(QuestionMarkLetter, OptionsOfCommandsWithHelpfulErrors) {
  for (const getopt_words &g : getopts) {
    SCOPED_TRACE(g.name);
    harness::check_program(
        dir("question_commands_helpful_", g),
        fixtures + "commands.loom", with({"--helpful-errors"}, g), fixtures + "commands.c",
        joined(commands_parsed(),
               {refused("-? before any command", {"-?"}, "prog: invalid option '-?'\n" + try_main),
                refused("-? of a command that has no such option", {"stop", "-?"},
                        "prog: invalid option '-?'\n" + try_command("stop")),
                refused("an unknown long option", {"go", "--bogus"},
                        "prog: unrecognized option '--bogus'\n" + try_command("go")),
                refused("an unknown short option", {"go", "-x"},
                        "prog: invalid option '-x'\n" + try_command("go")),
                refused("an argument to the option of the letter", {"go", "--what=1"},
                        "prog: option '--what' ('-?') doesn't allow an argument\n" +
                            try_command("go")),
                refused("-? without its argument", {"tell", "-?"},
                        "prog: option '--topic' ('-?') requires an argument\n" +
                            try_command("tell")),
                refused("the long form without its argument", {"tell", "--topic"},
                        "prog: option '--topic' ('-?') requires an argument\n" +
                            try_command("tell")),
                refused("-? twice", {"go", "-?", "-?"},
                        "prog: '--what' ('-?') option given more than once\n" +
                            try_command("go"))}));
  }
}

// ---------------------------------------------------------------------------
// A global option with the letter, before and after the command word.

std::vector<program_case> global_parsed() {
  // In the last case the letter itself is accepted and the run fails only for want of a command.
  // It stands in this shared list, not among the refusals, because its text, hint included, is
  // expected both with and without --helpful-errors.
  return {
      {"before the command word", {"-?", "go"}, "command GO\nquery 1\n", "", 0},
      {"after the command word", {"go", "-?"}, "command GO\nquery 1\n", "", 0},
      {"after the command word with an option of the command", {"go", "-?", "-n", "x"},
       "command GO\nquery 1\ngo.name x\n", "", 0},
      {"the long form after the command word", {"go", "--query"}, "command GO\nquery 1\n", "",
       0},
      {"-? alone: the command is missing", {"-?"}, "", "prog: missing command\n" + try_main, 1},
  };
}

// Each row is built twice here, plain and helpful. The refusals are tried on both sides of the
// command word, since a global option is accepted on both sides as well.
TEST(QuestionMarkLetter, GlobalOptionOfAProgramWithCommands) {
  for (const getopt_words &g : getopts) {
    SCOPED_TRACE(g.name);
    harness::check_program(
        dir("question_global_", g), fixtures + "global.loom",
        g.tool_args, fixtures + "global.c",
        joined(global_parsed(),
               {refused("an unknown long option after the command word", {"go", "--bogus"},
                        g.unrecognized_bogus),
                refused("an unknown long option before it", {"--bogus", "go"},
                        g.unrecognized_bogus),
                refused("an unknown short option after it", {"go", "-x"}, g.invalid_x)}));
    // Though --query is a global option, its refusal after go points to the help of go: the hint
    // depends on the command read, not on where the option was declared.
    harness::check_program(
        dir("question_global_helpful_", g), fixtures + "global.loom",
        with({"--helpful-errors"}, g), fixtures + "global.c",
        joined(global_parsed(),
               {refused("an unknown long option after the command word", {"go", "--bogus"},
                        "prog: unrecognized option '--bogus'\n" + try_command("go")),
                refused("an argument to the option of the letter", {"go", "--query=1"},
                        "prog: option '--query' ('-?') doesn't allow an argument\n" +
                            try_command("go"))}));
  }
}

}  // namespace
