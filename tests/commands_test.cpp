// Programs with commands: the reader's refusals of command statements, and
// the generated parser's core paths (command words, options before and after
// them, nested commands, inputs, --, the messages about words, the help of a
// command), compiled and run.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

// One description that argloom must refuse. The expected exit status is no field, because the loop
// below expects 1 for every case.
struct refusal_case {
  const char *name;
  // A whole description, one statement to a line. The line breaks matter, since the numbers in the
  // expected messages count these lines from 1.
  std::string input;
  std::string err;
};

// Written by hand from the rules of command statements.
TEST(Commands, ReaderRefusesBadCommands) {
  // The cases share this one directory, so it is made once, before the loop.
  const std::string dir = harness::fresh_dir("commands_reader");
  const std::vector<refusal_case> cases = {
      {"name starting with a dash", "option \"a\" - \"d\" optional\ncommand \"-x\" \"d\"\n",
       "argloom:2: invalid command name '-x'\n"
       "argloom:2: note: a command name is made of letters, digits, '-' and '_', and does "
       "not start with '-': '-x'\n"},
      {"empty name", "command \"\" \"d\"\n",
       "argloom:1: invalid command name ''\n"
       "argloom:1: note: the words of a command path are separated by single blanks\n"},
      {"other character", "command \"a.b\" \"d\"\n",
       "argloom:1: invalid command name 'a.b'\n"
       "argloom:1: note: a command name is made of letters, digits, '-' and '_', and does "
       "not start with '-': 'a.b'\n"},
      {"bad alias", "command \"a\" \"d\" aliases=\"b c\"\n",
       "argloom:1: invalid command alias 'b c'\n"
       "argloom:1: note: a command name is made of letters, digits, '-' and '_', and does "
       "not start with '-'\n"},
      {"parent not declared", "command \"remote add\" \"d\"\n",
       "argloom:1: command 'remote add' declared before its parent\n"
       "argloom:1: note: no command statement before it declares the command 'remote'\n"},
      {"name twice at one level", "command \"a\" \"d\"\ncommand \"a\" \"e\"\n",
       "argloom:2: command redefined 'a'\n"
       "argloom:2: note: 'a' already selects the command 'a'\n"
       "argloom:1: note: the earlier command 'a' is declared here\n"},
      {"alias of an earlier command", "command \"commit\" \"d\" aliases=\"ci\"\ncommand \"ci\" \"e\"\n",
       "argloom:2: command redefined 'ci'\n"
       "argloom:2: note: 'ci' already selects the command 'commit'\n"
       "argloom:1: note: the earlier command 'commit' is declared here\n"},
      {"alias repeating the name", "command \"a\" \"d\" aliases=\"a\"\n",
       "argloom:1: command word repeated 'a'\n"
       "argloom:1: note: 'a' is given twice as a name or alias of 'a'\n"},
      {"option with a global long name",
       "option \"verbose\" v \"d\" optional\ncommand \"a\" \"d\"\noption \"verbose\" - \"e\" optional\n",
       "argloom:3: long option redefined 'verbose'\n"
       "argloom:3: note: option '--verbose': '--verbose' is already the name of an earlier option\n"
       "argloom:1: note: the earlier option '--verbose' ('-v') is declared here\n"},
      {"option with a parent's short letter",
       "command \"r\" \"d\"\noption \"quiet\" q \"d\" optional\ncommand \"r add\" \"e\"\n"
       "option \"quick\" q \"e\" optional\n",
       "argloom:4: short option redefined 'q'\n"
       "argloom:4: note: option '--quick' ('-q'): '-q' is already the short option of an "
       "earlier option\n"
       "argloom:2: note: the earlier option '--quiet' ('-q') is declared here\n"},
      {"no description", "command \"a\"\n",
       "argloom:1: command 'a' without description\n"
       "argloom:1: note: a description in double quotes follows the name: command \"a\" "
       "\"what it does\"\n"},
      {"member meets a field of the program", "command \"command\" \"d\"\n",
       "argloom:1: command name 'command' meets the field command of the program\n"
       "argloom:1: note: a command's fields are held in a struct member named after it\n"},
      {"member meets a field of the parent", "command \"r\" \"d\" inputs=\"X\"\ncommand \"r inputs\" \"e\"\n",
       "argloom:2: command name 'inputs' meets the field inputs of the command 'r'\n"
       "argloom:2: note: a command's fields are held in a struct member named after it\n"},
      {"member meets an option's field", "option \"x\" - \"d\" optional\ncommand \"x_given\" \"d\"\n",
       "argloom:2: command name 'x_given' meets the field x_given of the program\n"
       "argloom:2: note: a command's fields are held in a struct member named after it\n"},
      {"C keyword", "command \"int\" \"d\"\n",
       "argloom:1: command name 'int' cannot name the member int\n"
       "argloom:1: note: a command's fields are held in a struct member named after it, and "
       "int is a keyword or a name of the C headers\n"},
      {"macro of a header", "command \"a\" \"d\"\ncommand \"a NULL\" \"e\"\n",
       "argloom:2: command name 'NULL' cannot name the member NULL\n"
       "argloom:2: note: a command's fields are held in a struct member named after it, and "
       "NULL is a keyword or a name of the C headers\n"},
      {"two names of one member", "command \"a-b\" \"d\"\ncommand \"a_b\" \"e\"\n",
       "argloom:2: commands 'a-b' and 'a_b' give the same member a_b\n"
       "argloom:1: note: the earlier command 'a-b' is declared here\n"},
      {"two paths of one constant", "command \"a\" \"d\"\ncommand \"a b\" \"e\"\ncommand \"a_b\" \"f\"\n",
       "argloom:3: commands 'a b' and 'a_b' give the same constant ending in A_B\n"
       "argloom:2: note: the earlier command 'a b' is declared here\n"},
      {"the constant of no command", "command \"none\" \"d\"\n",
       "argloom:1: command 'none' gives the constant of no command\n"
       "argloom:1: note: the constant ending in _COMMAND_NONE says that no command was given\n"},
      {"group of another command",
       "command \"a\" \"d\"\ndefgroup \"g\"\ncommand \"b\" \"e\"\ngroupoption \"x\" - \"e\" group=\"g\"\n",
       "argloom:4: group undefined\n"
       "argloom:4: note: option '--x': no defgroup statement before it defines the group 'g'\n"},
  };
  for (const refusal_case &c : cases) {
    harness::run_result result =
        harness::run_program(harness::argloom_path(), "argloom", {}, c.input, dir);
    // EXPECT rather than ASSERT, so one wrong message does not keep the later cases from running.
    // The input is printed with the name because the line numbers in the message mean little
    // without it.
    EXPECT_EQ(c.err, result.err) << c.name << "\ninput:\n" << c.input;
    EXPECT_EQ(1, result.status) << c.name;
  }
}

// The counterpart of the refusals above: a name that repeats one of the program or of a parent is
// refused, since both options could be given in one command line, but 'a' and 'b' are at the same
// level and one run selects only one of them.
TEST(Commands, SiblingCommandsMayShareNames) {
  const std::string dir = harness::fresh_dir("commands_siblings");
  harness::run_result result = harness::run_program(
      harness::argloom_path(), "argloom", {},
      "command \"a\" \"d\"\noption \"name\" n \"d\" string optional\n"
      "command \"b\" \"e\"\noption \"name\" n \"e\" string optional\n",
      dir);
  // An empty error text is required besides status 0, so a description that is accepted with a
  // complaint fails too.
  EXPECT_EQ("", result.err);
  EXPECT_EQ(0, result.status);
}

// The description that several tests below share. The order of the statements is part of the
// expected outputs: commands are numbered from 1 as they are declared, so init is 1, commit 2, tag
// 3, remote 4 and remote add 5, and a command put in between shifts the later numbers. The place
// of an option decides its owner: quiet stands before "remote add" and so belongs to remote. The
// options above the first command are the global ones.
const char *const description = R"(package "vc"
version "1.0"
purpose "A small version control tool"
option "verbose" v "more output" flag off
option "dir" C "work in DIR" string typestr="DIR" optional

command "init" "Create an empty repository"
command "commit" "Record changes" aliases="ci" inputs="PATHSPEC" details="Records the staged changes."
option "message" m "commit message" string required
option "all" a "stage all" flag off
command "tag" "Name a commit" hidden
option "message" m "tag message" string optional
command "remote" "Manage remotes"
option "quiet" q "less" flag off
command "remote add" "Add a remote" inputs="NAME"
option "fetch" f "fetch after" flag off
option "tags" t "how many tags" int default="3" optional
)";

// The program compiled with the generated parser. It prints the fields of a command only when that
// command was selected, and writes '-' for a string that is null. The message of commit is printed
// without such a test because the option is required, so a successful parse has set it. The member
// of a nested command lies inside its parent's, as in a.remote.add, and quiet is read from
// a.remote even when add was selected. The parser's strings are printed before cmdline_parser_free
// releases them.
const char *const driver = R"(#include <stdio.h>
#include "cmdline.h"

static void
print_inputs (char **inputs, unsigned int count)
{
  unsigned int i;
  printf (" inputs=%u:", count);
  for (i = 0; i < count; ++i)
    printf (" %s", inputs[i]);
  printf ("\n");
}

int
main (int argc, char **argv)
{
  struct argloom_args_info a;
  if (cmdline_parser (argc, argv, &a) != 0)
    return 1;
  printf ("command=%d word=%s verbose=%d dir=%s\n", (int) a.command,
          a.command_word ? a.command_word : "-", a.verbose_flag, a.dir_arg ? a.dir_arg : "-");
  if (a.command == CMDLINE_PARSER_COMMAND_COMMIT)
    {
      printf ("message=%s all=%d", a.commit.message_arg, a.commit.all_flag);
      print_inputs (a.commit.inputs, a.commit.inputs_num);
    }
  if (a.command == CMDLINE_PARSER_COMMAND_TAG)
    printf ("message=%s\n", a.tag.message_arg ? a.tag.message_arg : "-");
  if (a.command == CMDLINE_PARSER_COMMAND_REMOTE_ADD)
    {
      printf ("quiet=%d fetch=%d tags=%d", a.remote.quiet_flag, a.remote.add.fetch_flag,
              a.remote.add.tags_arg);
      print_inputs (a.remote.add.inputs, a.remote.add.inputs_num);
    }
  cmdline_parser_free (&a);
  return 0;
}
)";

// Expected outputs written by hand from the rules of commands.
const std::vector<harness::program_case> core_cases = {
    {"missing command", {}, "", "prog: missing command\nTry 'prog --help' for more information.\n", 1},
    {"a command alone", {"init"}, "command=1 word=init verbose=0 dir=-\n", "", 0},
    {"global option before", {"-v", "init"}, "command=1 word=init verbose=1 dir=-\n", "", 0},
    {"global option after", {"init", "--verbose"}, "command=1 word=init verbose=1 dir=-\n", "", 0},
    {"options and inputs in any order", {"-C", "d", "commit", "a", "-m", "hi", "b", "-a"},
     "command=2 word=commit verbose=0 dir=d\nmessage=hi all=1 inputs=2: a b\n", "", 0},
    {"alias", {"ci", "-m", "x"}, "command=2 word=ci verbose=0 dir=-\nmessage=x all=0 inputs=0:\n", "", 0},
    {"-- ends the options", {"commit", "-m", "x", "--", "-v"},
     "command=2 word=commit verbose=0 dir=-\nmessage=x all=0 inputs=1: -v\n", "", 0},
    {"a sibling takes the same letter", {"tag", "-m", "t"}, "command=3 word=tag verbose=0 dir=-\nmessage=t\n", "", 0},
    {"required option of the command", {"commit"}, "", "prog: '--message' ('-m') option required\n", 1},
    {"required option of another command", {"tag"}, "command=3 word=tag verbose=0 dir=-\nmessage=-\n", "", 0},
    {"a parent alone", {"remote"}, "command=4 word=remote verbose=0 dir=-\n", "", 0},
    {"nested command with parent's and global options",
     {"remote", "-q", "add", "-t", "5", "origin", "-v", "url"},
     "command=5 word=add verbose=1 dir=-\nquiet=1 fetch=0 tags=5 inputs=2: origin url\n", "", 0},
    {"parent's option after the nested word", {"remote", "add", "-q", "n"},
     "command=5 word=add verbose=0 dir=-\nquiet=1 fetch=0 tags=3 inputs=1: n\n", "", 0},
    {"unknown command", {"comit"}, "", "prog: 'comit' is not a command\nTry 'prog --help' for more information.\n", 1},
    {"unknown nested command", {"remote", "ad"}, "",
     "prog: 'ad' is not a 'remote' command\nTry 'prog remote --help' for more information.\n", 1},
    {"no abbreviation", {"com"}, "", "prog: 'com' is not a command\nTry 'prog --help' for more information.\n", 1},
    {"word after a command without inputs", {"init", "foo"}, "",
     "prog: unexpected argument 'foo' for command 'init'\nTry 'prog init --help' for more information.\n", 1},
    {"option of another command", {"init", "-m", "x"}, "", "prog: invalid option -- 'm'\n", 1},
    {"help word of an unknown command", {"help", "remote", "x"}, "",
     "prog: 'x' is not a 'remote' command\nTry 'prog remote --help' for more information.\n", 1},
    {"help of a nested command", {"remote", "add", "--help"},
     "Usage: vc remote add [OPTIONS]... [NAME]...\n"
     "\n"
     "Add a remote\n"
     "\n"
     "  -f, --fetch     fetch after  (default=off)\n"
     "  -t, --tags=INT  how many tags  (default=`3')\n"
     "\n"
     "Options of 'remote':\n"
     "  -q, --quiet  less  (default=off)\n"
     "\n"
     "Global options:\n"
     "  -h, --help     Print help and exit\n"
     "  -V, --version  Print version and exit\n"
     "  -v, --verbose  more output  (default=off)\n"
     "  -C, --dir=DIR  work in DIR\n",
     "", 0},
    {"help word", {"help", "commit"},
     "Usage: vc commit [OPTIONS]... [PATHSPEC]...\n"
     "\n"
     "Record changes\n"
     "\n"
     "Records the staged changes.\n"
     "\n"
     "  -m, --message=STRING  commit message\n"
     "  -a, --all             stage all  (default=off)\n"
     "\n"
     "Global options:\n"
     "  -h, --help     Print help and exit\n"
     "  -V, --version  Print version and exit\n"
     "  -v, --verbose  more output  (default=off)\n"
     "  -C, --dir=DIR  work in DIR\n",
     "", 0},
    {"main help lists the visible commands", {"--help"},
     "vc 1.0\n"
     "\n"
     "A small version control tool\n"
     "\n"
     "Usage: vc [OPTIONS]... COMMAND [ARGS]...\n"
     "\n"
     "  -h, --help     Print help and exit\n"
     "  -V, --version  Print version and exit\n"
     "  -v, --verbose  more output  (default=off)\n"
     "  -C, --dir=DIR  work in DIR\n"
     "\n"
     "Commands:\n"
     "  init        Create an empty repository\n"
     "  commit, ci  Record changes\n"
     "  remote      Manage remotes\n"
     "\n"
     "Run 'vc COMMAND --help' for the help of a command.\n",
     "", 0},
};

// Runs every core case against the parser generated without extra options. For example, remote -q
// add -t 5 origin -v url selects command 5 with the word add: -q goes to remote, -t to remote add,
// -v to the program, and origin and url are left as the two inputs. command_word keeps the word as
// typed, so the alias ci prints word=ci beside command=2.
TEST(Commands, CorePathsOfTheGeneratedParser) {
  const std::string dir = harness::fresh_dir("commands_core_files");
  harness::write_file(dir + "/vc.loom", description);
  harness::write_file(dir + "/vc.c", driver);
  harness::program_setup setup;
  // Set for this run only. The other calls of check_program in this file pass no setup.
  setup.cplusplus = true;
  harness::check_program("commands_core", dir + "/vc.loom", {}, dir + "/vc.c", core_cases, setup);
}

// The embedded scanner stops at a command word as the library's does.
TEST(Commands, CorePathsWithTheEmbeddedScanner) {
  // A directory of its own, because this test writes files with the same names, vc.loom and vc.c,
  // as the tests around it.
  const std::string dir = harness::fresh_dir("commands_embedded_files");
  harness::write_file(dir + "/vc.loom", description);
  harness::write_file(dir + "/vc.c", driver);
  // Its refusals are worded as they are without commands.
  std::vector<harness::program_case> cases = core_cases;
  // The loop changes the copy through a reference, and core_cases stays as it is for the other
  // tests. The case is found by its name, so renaming it in core_cases without renaming it here
  // leaves the old wording in place, and this test then fails.
  for (harness::program_case &c : cases)
    if (c.name == "option of another command") c.err = "prog: invalid option -- m\n";
  // Apart from that one message the cases are the same as above, so the embedded scanner has to
  // give the same commands, values and inputs, also where options follow command words and inputs.
  harness::check_program("commands_embedded", dir + "/vc.loom", {"--include-getopt"},
                         dir + "/vc.c", cases);
}

// Finds a core case by its exact name and returns a reference into core_cases, the first match if
// a name occurs twice. For an unknown name it records a test failure and still returns a usable,
// empty case, so the caller can go on.
const harness::program_case &case_named(const std::string &name) {
  for (const harness::program_case &c : core_cases)
    if (c.name == name) return c;
  // Static because a reference to it is returned and has to stay valid after the call.
  static const harness::program_case none;
  // A failure that does not end the function: the fatal assertions of GoogleTest can be used only
  // in functions that return void, and this one must return a case.
  ADD_FAILURE() << "no case " << name;
  return none;
}

// The show options print what the program prints, from the same texts.
TEST(Commands, ShowOptionsPrintWhatTheProgramPrints) {
  const std::string dir = harness::fresh_dir("commands_show");
  harness::write_file(dir + "/vc.loom", description);
  // Pairs the arguments of argloom with the name of the core case whose output they must
  // reproduce. The names have to match core_cases exactly. The command is given once after '=' and
  // once as an argument of its own, so both spellings are covered, and a nested path such as
  // "remote add" is one argument with a blank in it.
  const struct {
    std::vector<std::string> args;
    const char *program_case;
  } shows[] = {
      {{"--show-help"}, "main help lists the visible commands"},
      {{"--show-command-help=remote add"}, "help of a nested command"},
      {{"--show-command-help", "commit"}, "help word"},
  };
  for (const auto &show : shows) {
    std::vector<std::string> args = {"--input=" + dir + "/vc.loom"};
    // The input option is the same for every row, and the row's own arguments follow it.
    args.insert(args.end(), show.args.begin(), show.args.end());
    harness::run_result result = harness::argloom(args, "", dir);
    EXPECT_EQ("", result.err) << show.program_case;
    EXPECT_EQ(0, result.status) << show.program_case;
    // The expected text is taken from the core case and not written again here. The generated
    // program is held to the same string in the tests above, so a change in the help of one side
    // alone makes a test fail.
    EXPECT_EQ(case_named(show.program_case).out, result.out) << show.program_case;
  }
  // 'remote' exists but 'remote ad' does not. The message names the whole path asked for, where
  // the generated parser names only the word that failed, 'ad', and its parent.
  harness::run_result unknown =
      harness::argloom({"--input=" + dir + "/vc.loom", "--show-command-help=remote ad"}, "", dir);
  EXPECT_EQ("argloom: no command 'remote ad' in the description\n", unknown.err);
  EXPECT_EQ(1, unknown.status);
}

// Written by hand: environment variables of a command's options are read
// only when it is given, the string parser reads command words, and with
// --optional-command the program may be run without one.
TEST(Commands, OptionalCommandEnvironmentAndStringParser) {
  const std::string dir = harness::fresh_dir("commands_env_files");
  // Each command has one option with a variable of its own, so a value read for the wrong command
  // can be told from the right one. Commit is command 1 and init command 2.
  harness::write_file(dir + "/e.loom", R"(package "e"
version "1"
option "verbose" v "more" flag off env="E_VERBOSE"
command "commit" "Record"
option "message" m "msg" string optional env="E_MESSAGE"
command "init" "Init"
option "bare" - "bare" string optional env="E_BARE"
)");
  // The word "string" as first argument selects cmdline_parser_string, which gets the second
  // argument as a whole command line; otherwise the arguments are parsed as usual. The test of
  // argc comes first so that argv[1] and argv[2] exist before they are read. The fields of both
  // commands are printed whichever was given, and this is what shows that the other command's
  // variable was left unread.
  harness::write_file(dir + "/e.c", R"(#include <stdio.h>
#include <string.h>
#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argloom_args_info a;
  if (argc > 2 && !strcmp (argv[1], "string"))
    {
      if (cmdline_parser_string (argv[2], &a, "prog") != 0)
        return 1;
    }
  else if (cmdline_parser (argc, argv, &a) != 0)
    return 1;
  printf ("command=%d verbose=%d message=%s bare=%s\n", (int) a.command, a.verbose_flag,
          a.commit.message_arg ? a.commit.message_arg : "-",
          a.init.bare_arg ? a.init.bare_arg : "-");
  cmdline_parser_free (&a);
  return 0;
}
)");
  // Both variables are set in each of the first three cases, so only the command given can decide
  // which one is read. E_VERBOSE is left out, so verbose=1 comes only from -v.
  const std::vector<std::string> variables = {"E_MESSAGE=em", "E_BARE=eb"};
  // Command 0 is the value for no command. With neither command given both strings stay null and
  // print '-', although both variables are set. In the help, the brackets around COMMAND mark it
  // as optional, unlike in the main help of vc.
  const std::vector<harness::environment_case> cases = {
      {variables, {"no command", {}, "command=0 verbose=0 message=- bare=-\n", "", 0}},
      {variables, {"commit reads its variable only", {"commit"},
                   "command=1 verbose=0 message=em bare=-\n", "", 0}},
      {variables, {"init reads its variable only", {"init", "-v"},
                   "command=2 verbose=1 message=- bare=eb\n", "", 0}},
      {{}, {"string parser", {"string", "commit -m fromstring -v"},
            "command=1 verbose=1 message=fromstring bare=-\n", "", 0}},
      {{}, {"usage line", {"--help"},
            "e 1\n\nUsage: e [OPTIONS]... [COMMAND [ARGS]...]\n\n"
            "  -h, --help     Print help and exit\n"
            "  -V, --version  Print version and exit\n"
            "  -v, --verbose  more  (default=off env: E_VERBOSE)\n"
            "\nCommands:\n  commit  Record\n  init    Init\n"
            "\nRun 'e COMMAND --help' for the help of a command.\n", "", 0}},
  };
  // With --optional-command an empty command line succeeds with status 0; without it the same line
  // ends in "missing command", as the first core case shows.
  harness::check_program("commands_env", dir + "/e.loom",
                         {"--optional-command", "--string-parser"}, dir + "/e.c", cases);
}

// Written by hand: the program's options first, then for each command with
// options given, in description order, a line naming it and its options.
TEST(Commands, DumpWritesASectionPerCommandWithOptions) {
  const std::string dir = harness::fresh_dir("commands_dump_files");
  harness::write_file(dir + "/vc.loom", description);
  // Returns the status of the dump as its own exit status, so a failed dump fails the case. The
  // status is kept in a variable because the parsed values have to be freed after the dump has
  // used them and before main returns.
  harness::write_file(dir + "/dump.c", R"(#include <stdio.h>
#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argloom_args_info a;
  int status;
  if (cmdline_parser (argc, argv, &a) != 0)
    return 1;
  status = cmdline_parser_dump (stdout, &a);
  cmdline_parser_free (&a);
  return status;
}
)");
  // Only options that were given are written: in the nested case fetch is missing, and so is the
  // input x. A flag is written as its bare name, a value in double quotes. An alias does not show
  // in the section line, so ci gives [commit].
  const std::vector<harness::program_case> cases = {
      {"nested", {"-v", "remote", "-q", "add", "-t", "4", "x"},
       "verbose\n[remote]\nquiet\n[remote add]\ntags=\"4\"\n", "", 0},
      {"alias", {"ci", "-m", "a b", "-a"}, "[commit]\nmessage=\"a b\"\nall\n", "", 0},
      {"a command without options given writes no line", {"init"}, "", "", 0},
  };
  harness::check_program("commands_dump", dir + "/vc.loom", {}, dir + "/dump.c", cases);
}

// Written by hand: a command's groups, modes, bounds and dependences are
// checked when it is given, with today's messages, and not otherwise.
TEST(Commands, ChecksOfACommand) {
  const std::string dir = harness::fresh_dir("commands_checks_files");
  // The constraints all belong to pack, and 'other' has none, so running 'other' shows whether
  // they stay out of the way. The dependence of level names zip, an option of the same command.
  harness::write_file(dir + "/c.loom", R"(package "c"
version "1"
command "pack" "Pack"
defgroup "format" required
groupoption "zip" z "zip" group="format"
groupoption "tar" t "tar" group="format"
defmode "fast"
modeoption "quick" q "quick" mode="fast" optional
option "level" l "level" int optional dependon="zip"
option "file" f "file" string multiple(1-2) optional
command "other" "Other"
)");
  // Prints how often each option was given, not its value: with -l 3 the output is level=1. The
  // counts of pack are read even after 'other' was selected, so they have to be zero then and not
  // left unset.
  harness::write_file(dir + "/c.c", R"(#include <stdio.h>
#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argloom_args_info a;
  if (cmdline_parser (argc, argv, &a) != 0)
    return 1;
  printf ("command=%d zip=%u tar=%u level=%u files=%u\n", (int) a.command, a.pack.zip_given,
          a.pack.tar_given, a.pack.level_given, a.pack.file_given);
  cmdline_parser_free (&a);
  return 0;
}
)");
  // Each failing command line breaks one rule and keeps the others, so the message cannot come
  // from another check. In the case of the dependence, -t satisfies the required group and only
  // the missing zip is left to complain about. In the case of the bounds, -z satisfies the group
  // and the third -f exceeds the limit of 2.
  const std::vector<harness::program_case> cases = {
      {"another command has no checks of pack", {"other"},
       "command=2 zip=0 tar=0 level=0 files=0\n", "", 0},
      {"group member given", {"pack", "-z", "-l", "3"}, "command=1 zip=1 tar=0 level=1 files=0\n",
       "", 0},
      {"required group", {"pack"}, "",
       "prog: 0 options of group format were given. One is required.\n", 1},
      {"two of a group", {"pack", "-z", "-t"}, "",
       "prog: 2 options of group format were given. One is required.\n", 1},
      {"dependence", {"pack", "-t", "-l", "1"}, "", "prog: '--level' ('-l') option depends on option 'zip'\n", 1},
      {"bounds", {"pack", "-z", "-f", "a", "-f", "b", "-f", "c"}, "",
       "prog: '--file' ('-f') option occurrences must be between 1 and 2\n", 1},
  };
  harness::check_program("commands_checks", dir + "/c.loom", {}, dir + "/c.c", cases);
}

// Written by hand: a configuration file of global options read after a
// command line that gave the command needs no command of its own;
// --full-help after a command
// word shows that command's hidden options.
TEST(Commands, ConfigurationFileAndFullHelp) {
  const std::string dir = harness::fresh_dir("commands_config_files");
  // The option name is required, so the check at the end of the driver has something to look for.
  // Secret is hidden, so it can tell the full help from the plain one.
  harness::write_file(dir + "/f.loom", R"(package "f"
version "1"
option "verbose" v "more" flag off
command "run" "Run"
option "name" n "name" string required
option "secret" - "secret" flag off hidden
)");
  // An option stands in the file by its long name without dashes, and a flag needs no value.
  harness::write_file(dir + "/global.conf", "verbose\n");
  // Parses in two steps into one struct. The first argument is the file, so the parser gets argv +
  // 1, where the file's path takes the place of the program name. The first step leaves out the
  // check for required options, since the file could still supply them. Before the second step
  // initialize is cleared, so that the command and its options survive the reading of the file,
  // and the check is switched on. The result is printed, not returned, and so is checked through
  // the output.
  harness::write_file(dir + "/f.c", R"(#include <stdio.h>
#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argloom_args_info a;
  struct cmdline_parser_params params;
  int result;

  cmdline_parser_params_init (&params);
  params.check_required = 0;
  if (cmdline_parser_ext (argc - 1, argv + 1, &a, &params) != 0)
    return 1;
  params.initialize = 0;
  params.check_required = 1;
  result = cmdline_parser_config_file (argv[1], &a, &params);
  printf ("result=%d command=%d verbose=%d name=%s\n", result, (int) a.command, a.verbose_flag,
          a.run.name_arg ? a.run.name_arg : "-");
  cmdline_parser_free (&a);
  return 0;
}
)");
  const std::string conf = dir + "/global.conf";
  // In the first case command=1 and name=x come from the command line and verbose=1 from the file,
  // so the line shows that neither step undid the other. In the second the help ends the program
  // with status 0: no result line follows it, and the required option name is not missed.
  const std::vector<harness::program_case> cases = {
      {"command and file", {conf, "run", "-n", "x"}, "result=0 command=1 verbose=1 name=x\n", "", 0},
      {"full help of a command", {conf, "run", "--full-help"},
       "Usage: f run [OPTIONS]...\n\nRun\n\n"
       "  -n, --name=STRING  name\n"
       "      --secret       secret  (default=off)\n"
       "\nGlobal options:\n"
       "  -h, --help       Print help and exit\n"
       "      --full-help  Print help, including hidden options, and exit\n"
       "  -V, --version    Print version and exit\n"
       "  -v, --verbose    more  (default=off)\n", "", 0},
  };
  harness::check_program("commands_config", dir + "/f.loom", {"--conf-parser"}, dir + "/f.c",
                         cases);
  harness::run_result shown = harness::argloom(
      {"--input=" + dir + "/f.loom", "--show-command-help=run", "--show-full-help"}, "", dir);
  EXPECT_EQ("", shown.err);
  // Uses the last case above as the expected text, so the full help has to stay the last entry of
  // that list.
  EXPECT_EQ(cases.back().out, shown.out) << "the show options print the full help of a command";
}

// Written by hand: an enumerated option of a command has its constants
// named after the command's path.
TEST(Commands, EnumeratedOptionOfACommand) {
  const std::string dir = harness::fresh_dir("commands_enum_files");
  // Two enumerated options, one without and one with a default, so that both starting values can
  // be seen when neither is given.
  harness::write_file(dir + "/n.loom", R"(package "n"
version "1"
command "max" "d"
option "kind" k "a kind" enum values="a","b" optional
option "mode" - "a mode" enum values="x","y" default="y" optional
)");
  // Besides printing the numbers it compares with max_kind_arg_b, a name made of the command, the
  // option and the value. If the generated header named the constant otherwise, this program would
  // not compile.
  harness::write_file(dir + "/n.c", R"(#include <stdio.h>
#include "cmdline.h"

int
main (int argc, char **argv)
{
  struct argloom_args_info a;
  if (cmdline_parser (argc, argv, &a) != 0)
    return 1;
  printf ("kind=%d mode=%d b=%d\n", (int) a.max.kind_arg, (int) a.max.mode_arg,
          a.max.kind_arg == max_kind_arg_b);
  cmdline_parser_free (&a);
  return 0;
}
)");
  // The values count from 0 in the order listed. Without a default kind is -1, which is none of
  // its values, while mode starts at y, which is 1. With -k b --mode=x they become 1 and 0.
  const std::vector<harness::program_case> cases = {
      {"defaults", {"max"}, "kind=-1 mode=1 b=0\n", "", 0},
      {"given", {"max", "-k", "b", "--mode=x"}, "kind=1 mode=0 b=1\n", "", 0},
  };
  harness::check_program("commands_enum", dir + "/n.loom", {}, dir + "/n.c", cases);
}

TEST(Commands, MessagesWithHelpfulErrors) {
  const std::string dir = harness::fresh_dir("commands_helpful_files");
  harness::write_file(dir + "/vc.loom", description);
  harness::write_file(dir + "/vc.c", driver);
  // Suggestions come only from what can be used at that point. 'ad' is compared with the commands
  // below remote, 'tga' gets no offer because tag is hidden, and --mesage leads to --message after
  // commit but not after init, which has no such option. The Try line uses the declared name of
  // the command even when an alias was typed, so ci -x points to 'prog commit --help'.
  const std::vector<harness::program_case> cases = {
      {"did you mean", {"comit"}, "",
       "prog: 'comit' is not a command\nprog: did you mean 'commit'?\n"
       "Try 'prog --help' for more information.\n", 1},
      {"hidden commands are not offered", {"tga"}, "",
       "prog: 'tga' is not a command\nTry 'prog --help' for more information.\n", 1},
      {"nested", {"remote", "ad"}, "",
       "prog: 'ad' is not a 'remote' command\nprog: did you mean 'add'?\n"
       "Try 'prog remote --help' for more information.\n", 1},
      {"missing command", {}, "", "prog: missing command\nTry 'prog --help' for more information.\n", 1},
      {"the Try line names the command read", {"commit"}, "",
       "prog: '--message' ('-m') option required\nTry 'prog commit --help' for more information.\n", 1},
      {"after an alias too", {"ci", "-x"}, "",
       "prog: invalid option '-x'\nTry 'prog commit --help' for more information.\n", 1},
      {"options of the command are suggested", {"commit", "--mesage=x"}, "",
       "prog: unrecognized option '--mesage=x'\nprog: did you mean '--message'?\n"
       "Try 'prog commit --help' for more information.\n", 1},
      {"options of another command are not", {"init", "--mesage=x"}, "",
       "prog: unrecognized option '--mesage=x'\nTry 'prog init --help' for more information.\n", 1},
  };
  // The option --helpful-errors adds the suggestions, and a Try line after errors about options.
  // Without it the plain commit of the core cases ends after the line about the required option.
  harness::check_program("commands_helpful", dir + "/vc.loom", {"--helpful-errors"}, dir + "/vc.c",
                         cases);
}

}  // namespace
