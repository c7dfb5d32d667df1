// The completion scripts of argloom-doc, tried in the real shells: bash by
// calling the completion function with COMP_WORDS and COMP_CWORD, fish with
// complete -C, zsh through a pseudo-terminal (fixtures/doc/zsh_complete.zsh).
// The descriptions are fixtures/doc/complete.loom, complete_group.loom,
// complete_commands.loom, complete_help_command.loom and
// complete_negatable.loom;
// every expected candidate list below is written by hand from their options.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "doc_harness.h"

namespace {

using candidates = std::vector<std::string>;

// One typing situation in the terms of three shells. Bash gets the words already split, while zsh
// and fish get the raw line, where a trailing blank means that a new, empty word is being
// completed. The cases are aggregates, so the order of the fields counts: bash, zsh and fish have
// the same type, and swapped lists would still compile. The lists can differ for the same input:
// for --color=a, bash and fish offer --color=always, but zsh offers the bare always.
struct completion_case {
  const char *name;
  std::vector<std::string> bash_words;  // COMP_WORDS; the cursor is on the last
  std::string line;                     // what is typed for zsh and fish
  candidates bash, zsh, fish;
};

// Must match what SetUp creates in the working directory, in sorted order. A file added there has
// to be added here and to fish_files.
const candidates files = {"alpha.txt", "beta.conf", "subdir"};
// Fish marks a directory with a trailing slash, so it needs a list of its own.
const candidates fish_files = {"alpha.txt", "beta.conf", "subdir/"};

// The expected lists have to be in the byte order that sorted_lines produces, since shown keeps
// the order and the comparison is exact. A dash sorts before letters and capitals before small
// letters, hence --workdir, then -V, then -c. An empty list means that the shell must offer
// nothing at all, not that the case is left out for that shell.
const std::vector<completion_case> cases = {
    {"long options by prefix", {"cpl", "--co"}, "cpl --co",
     {"--color", "--config"}, {"--color", "--config"}, {"--color", "--config"}},
    {"every visible option, hidden ones left out", {"cpl", "-"}, "cpl -",
     {"--color", "--config", "--full-help", "--help", "--level", "--name", "--pack-level",
      "--pack-now", "--quiet", "--show", "--tag", "--unpack-now", "--verbose", "--version",
      "--workdir", "-V", "-c", "-h", "-l", "-n", "-p", "-q", "-t", "-u", "-v", "-w"},
     {"--color", "--config", "--full-help", "--help", "--level", "--name", "--pack-level",
      "--pack-now", "--quiet", "--show", "--tag", "--unpack-now", "--verbose", "--version",
      "--workdir", "-V", "-c", "-h", "-l", "-n", "-p", "-q", "-t", "-u", "-v", "-w"},
     {"--color", "--config", "--full-help", "--help", "--level", "--name", "--pack-level",
      "--pack-now", "--quiet", "--show", "--tag", "--unpack-now", "--verbose", "--version",
      "--workdir", "-V", "-c", "-h", "-l", "-n", "-p", "-q", "-t", "-u", "-v", "-w"}},
    {"hidden option not offered", {"cpl", "--se"}, "cpl --se", {}, {}, {}},
    {"values after --opt= in one word", {"cpl", "--color=a"}, "cpl --color=a",
     {"--color=always", "--color=auto"}, {"always", "auto"}, {"--color=always", "--color=auto"}},
    {"values after --opt= as bash splits it", {"cpl", "--color", "="}, "cpl --color=",
     {"always", "auto", "never"}, {"always", "auto", "never"},
     {"--color=always", "--color=auto", "--color=never"}},
    {"values in the next word after a short option", {"cpl", "-c", ""}, "cpl -c ",
     {"always", "auto", "never"}, {"always", "auto", "never"}, {"always", "auto", "never"}},
    {"enum values", {"cpl", "--level", "h"}, "cpl --level h", {"high"}, {"high"}, {"high"}},
    {"file argument", {"cpl", "--config", ""}, "cpl --config ", files, files, fish_files},
    {"directory argument", {"cpl", "-w", ""}, "cpl -w ", {"subdir"}, {"subdir"}, {"subdir/"}},
    {"argument with nothing to offer", {"cpl", "--name", ""}, "cpl --name ", {}, {}, {}},
    {"flag takes no argument: unnamed files follow", {"cpl", "-v", ""}, "cpl -v ", files, files,
     fish_files},
    {"unnamed arguments are file names", {"cpl", "al"}, "cpl al", {"alpha.txt"}, {"alpha.txt"},
     {"alpha.txt"}},
    {"option given once is not offered again", {"cpl", "--color", "always", "--co"},
     "cpl --color always --co", {"--config"}, {"--config"}, {"--config"}},
    {"repeatable option offered again", {"cpl", "-q", "-q", "--q"}, "cpl -q -q --q",
     {"--quiet"}, {"--quiet"}, {"--quiet"}},
    // zsh cannot count occurrences beyond one: the bounded option stays.
    {"occurrence bound reached", {"cpl", "-t", "a", "--tag", "b", "--t"}, "cpl -t a --tag b --t",
     {}, {"--tag"}, {}},
    {"occurrence bound not reached", {"cpl", "-t", "a", "--t"}, "cpl -t a --t", {"--tag"},
     {"--tag"}, {"--tag"}},
    {"options of the mode in use", {"cpl", "-p", "--pack"}, "cpl -p --pack", {"--pack-level"},
     {"--pack-level"}, {"--pack-level"}},
    {"no option of another mode", {"cpl", "--unpack-now", "--pack"}, "cpl --unpack-now --pack",
     {}, {}, {}},
    {"no option of another mode after an argument", {"cpl", "--pack-level", "3", "--unpack"},
     "cpl --pack-level 3 --unpack", {}, {}, {}},
    {"optional argument only after =", {"cpl", "--show", "="}, "cpl --show=", {"all", "some"},
     {"all", "some"}, {"--show=all", "--show=some"}},
    {"optional argument not in the next word", {"cpl", "--show", "a"}, "cpl --show a",
     {"alpha.txt"}, {"alpha.txt"}, {"alpha.txt"}},
    {"after -- only file names", {"cpl", "--", "al"}, "cpl -- al", {"alpha.txt"}, {"alpha.txt"},
     {"alpha.txt"}},
};

// fixtures/doc/complete_group.loom: once one option of a group is given, the
// others are not offered; a repeatable one is offered again.
const std::vector<completion_case> group_cases = {
    {"every option before one of the group", {"cpl", "-"}, "cpl -",
     {"--help", "--into", "--quiet", "--show", "--stdout", "--syslog", "--version", "-V", "-h",
      "-o", "-q"},
     {"--help", "--into", "--quiet", "--show", "--stdout", "--syslog", "--version", "-V", "-h",
      "-o", "-q"},
     {"--help", "--into", "--quiet", "--show", "--stdout", "--syslog", "--version", "-V", "-h",
      "-o", "-q"}},
    {"an option outside the group leaves it all", {"cpl", "-q", "--s"}, "cpl -q --s",
     {"--show", "--stdout", "--syslog"}, {"--show", "--stdout", "--syslog"},
     {"--show", "--stdout", "--syslog"}},
    {"no other option of the group once one is given", {"cpl", "-o", "--s"}, "cpl -o --s",
     {"--show"}, {"--show"}, {"--show"}},
    {"no other option of the group after its argument", {"cpl", "--into", "out.txt", "--s"},
     "cpl --into out.txt --s", {"--show"}, {"--show"}, {"--show"}},
    {"the repeatable option of the group offered again", {"cpl", "--syslog", "--s"},
     "cpl --syslog --s", {"--show", "--syslog"}, {"--show", "--syslog"},
     {"--show", "--syslog"}},
};

// fixtures/doc/complete_negatable.loom: both forms of a negatable flag are
// offered, and offered again after either, as the last one given wins.
const std::vector<completion_case> negatable_cases = {
    {"the form that sets it on", {"cpl", "--co"}, "cpl --co", {"--color"}, {"--color"},
     {"--color"}},
    {"the form that sets it off", {"cpl", "--no"}, "cpl --no", {"--no-color"}, {"--no-color"},
     {"--no-color"}},
    {"the form that sets it off after the other", {"cpl", "--color", "--no"},
     "cpl --color --no", {"--no-color"}, {"--no-color"}, {"--no-color"}},
    {"and again the other", {"cpl", "-c", "--no-color", "--co"}, "cpl -c --no-color --co",
     {"--color"}, {"--color"}, {"--color"}},
    {"a flag that is not negatable is not offered again", {"cpl", "-q", "--q"}, "cpl -q --q",
     {}, {}, {}},
};

// fixtures/doc/complete_commands.loom: global options, then the names and
// aliases of the visible commands of each level, then the options of the
// commands on the path (global ones included) and their values.
const candidates vcs_globals = {"--directory", "--help", "--verbose", "--version",
                                "-C", "-V", "-h", "-v"};
// What is offered depends on the path of command words before the cursor. For "vcs remote set url
// -" the list joins the global options with those gathered along the path, while "vcs log --"
// shows log's own --format beside the global long options. An alias has to lead to the same place
// as the full name: rem and remote both give add and set. With a visible command added to the
// description, the lists of command names for an empty word and after the help word change too.
const std::vector<completion_case> command_cases = {
    {"command names and aliases and the help word, the hidden one left out", {"vcs", ""},
     "vcs ", {"ci", "commit", "help", "log", "rem", "remote"},
     {"ci", "commit", "help", "log", "rem", "remote"},
     {"ci", "commit", "help", "log", "rem", "remote"}},
    {"command names by prefix", {"vcs", "re"}, "vcs re", {"rem", "remote"}, {"rem", "remote"},
     {"rem", "remote"}},
    // fish would offer log for g: it matches inside words when no word starts so.
    {"hidden command not offered", {"vcs", "gc"}, "vcs gc", {}, {}, {}},
    {"global options before the command", {"vcs", "-"}, "vcs -", vcs_globals, vcs_globals,
     vcs_globals},
    {"a command's option not before its word", {"vcs", "--me"}, "vcs --me", {}, {}, {}},
    // The scripts know no hidden command: its word is taken for an input,
    // after which the options above it stay.
    {"after a hidden command's word, the global options", {"vcs", "gc", "-"}, "vcs gc -",
     vcs_globals, vcs_globals, vcs_globals},
    {"command names after a global option's argument", {"vcs", "-C", "subdir", ""},
     "vcs -C subdir ", {"ci", "commit", "help", "log", "rem", "remote"},
     {"ci", "commit", "help", "log", "rem", "remote"},
     {"ci", "commit", "help", "log", "rem", "remote"}},
    {"the help word by prefix", {"vcs", "he"}, "vcs he", {"help"}, {"help"}, {"help"}},
    // After the help word only command words follow, no options and no inputs.
    {"command names after the help word", {"vcs", "help", ""}, "vcs help ",
     {"ci", "commit", "log", "rem", "remote"}, {"ci", "commit", "log", "rem", "remote"},
     {"ci", "commit", "log", "rem", "remote"}},
    {"nested names after the help word and an alias", {"vcs", "-v", "help", "rem", ""},
     "vcs -v help rem ", {"add", "set"}, {"add", "set"}, {"add", "set"}},
    {"the third level after the help word", {"vcs", "help", "remote", "set", ""},
     "vcs help remote set ", {"url"}, {"url"}, {"url"}},
    {"nothing after the help word and a command without commands", {"vcs", "help", "log", ""},
     "vcs help log ", {}, {}, {}},
    {"no option after the help word", {"vcs", "help", "-"}, "vcs help -", {}, {}, {}},
    {"the help word is no command word below the top", {"vcs", "remote", "he"},
     "vcs remote he", {}, {}, {}},
    {"the command's options and the global ones, by an alias", {"vcs", "ci", "-"}, "vcs ci -",
     {"--all", "--directory", "--help", "--message", "--verbose", "--version", "-C", "-V", "-a",
      "-h", "-m", "-v"},
     {"--all", "--directory", "--help", "--message", "--verbose", "--version", "-C", "-V", "-a",
      "-h", "-m", "-v"},
     {"--all", "--directory", "--help", "--message", "--verbose", "--version", "-C", "-V", "-a",
      "-h", "-m", "-v"}},
    {"no option of another command", {"vcs", "log", "--"}, "vcs log --",
     {"--directory", "--format", "--help", "--verbose", "--version"},
     {"--directory", "--format", "--help", "--verbose", "--version"},
     {"--directory", "--format", "--help", "--verbose", "--version"}},
    {"a global option after the command word", {"vcs", "commit", "-v", "--m"},
     "vcs commit -v --m", {"--message"}, {"--message"}, {"--message"}},
    {"values of a command's option", {"vcs", "log", "-f", ""}, "vcs log -f ", {"full", "short"},
     {"full", "short"}, {"full", "short"}},
    {"values after --opt= of a command's option", {"vcs", "log", "--format=f"},
     "vcs log --format=f", {"--format=full"}, {"full"}, {"--format=full"}},
    {"a command's inputs are file names", {"vcs", "log", "al"}, "vcs log al", {"alpha.txt"},
     {"alpha.txt"}, {"alpha.txt"}},
    {"nested command names", {"vcs", "remote", ""}, "vcs remote ", {"add", "set"},
     {"add", "set"}, {"add", "set"}},
    {"nested command names after an alias", {"vcs", "rem", ""}, "vcs rem ", {"add", "set"},
     {"add", "set"}, {"add", "set"}},
    {"the same letter in another command takes no value", {"vcs", "remote", "add", "-f", "--f"},
     "vcs remote add -f --f", {}, {}, {}},
    {"third level", {"vcs", "rem", "set", ""}, "vcs rem set ", {"url"}, {"url"}, {"url"}},
    {"options of the third level and of every command above", {"vcs", "remote", "set", "url", "-"},
     "vcs remote set url -",
     {"--directory", "--help", "--kind", "--push", "--urls", "--verbose", "--version", "-C", "-V",
      "-h", "-k", "-p", "-u", "-v"},
     {"--directory", "--help", "--kind", "--push", "--urls", "--verbose", "--version", "-C", "-V",
      "-h", "-k", "-p", "-u", "-v"},
     {"--directory", "--help", "--kind", "--push", "--urls", "--verbose", "--version", "-C", "-V",
      "-h", "-k", "-p", "-u", "-v"}},
    {"values of an option of the third level", {"vcs", "remote", "set", "url", "--kind", ""},
     "vcs remote set url --kind ", {"http", "ssh"}, {"http", "ssh"}, {"http", "ssh"}},
    {"inputs of the third level", {"vcs", "remote", "set", "url", "-p", "be"},
     "vcs remote set url -p be", {"beta.conf"}, {"beta.conf"}, {"beta.conf"}},
};

// fixtures/doc/complete_help_command.loom: a command of its own named help
// takes the word, and is completed as any other command.
const std::vector<completion_case> help_command_cases = {
    {"the description's help command", {"hc", ""}, "hc ", {"help", "run"}, {"help", "run"},
     {"help", "run"}},
    {"its options, not command names", {"hc", "help", "-"}, "hc help -",
     {"--help", "--topic", "--version", "-V", "-h", "-t"},
     {"--help", "--topic", "--version", "-V", "-h", "-t"},
     {"--help", "--topic", "--version", "-V", "-h", "-t"}},
    // As after any command that takes no inputs: bash and zsh offer the
    // options for an empty word, fish does not.
    {"no command word after it", {"hc", "help", ""}, "hc help ",
     {"--help", "--topic", "--version", "-V", "-h", "-t"},
     {"--help", "--topic", "--version", "-V", "-h", "-t"}, {}},
};

// Each description with its cases and the command it completes.
const struct {
  // A path relative to the test data; write_script resolves it with harness::test_path.
  const char *description;
  // A reference, so the table copies no cases. The vectors are defined above it in the same file
  // and live as long as the table does.
  const std::vector<completion_case> &cases;
  // Has to be the first word of the cases in the same row. It also names the script file, and the
  // bash test appends it unchanged to _argloom_complete_. That works for these names, but one with
  // a dash would not match, as the function for my-tool is called _argloom_complete_my_tool. Three
  // rows share cpl and so write to the same script path; each loop therefore writes the script
  // right before it runs that row's cases.
  const char *command;
} tables[] = {{"fixtures/doc/complete.loom", cases, "cpl"},
              {"fixtures/doc/complete_group.loom", group_cases, "cpl"},
              {"fixtures/doc/complete_commands.loom", command_cases, "vcs"},
              {"fixtures/doc/complete_help_command.loom", help_command_cases, "hc"},
              {"fixtures/doc/complete_negatable.loom", negatable_cases, "cpl"}};

// Brings a shell's output into a form that can be compared with a handwritten list: one candidate
// per line, sorted, without blanks lines or repeats. Order and repeated offers are therefore not
// tested. With first_field, what follows the first tab is cut off, which removes the description
// that fish prints behind a candidate.
candidates sorted_lines(const std::string &text, bool first_field = false) {
  candidates lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // A line without a tab stays whole: find then returns npos, and substr takes everything.
    if (first_field) line = line.substr(0, line.find('\t'));
    // Bash's printf prints one empty line when COMPREPLY has no elements. Dropping it turns that
    // output into the empty list the cases expect.
    if (!line.empty()) lines.push_back(line);
  }
  std::sort(lines.begin(), lines.end());
  // unique removes just neighbouring repeats, so it relies on the sort before it.
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

// Turns a list into one string, so that a failed comparison prints both lists in full. The
// brackets show where a candidate begins and ends: {"add", "set"} becomes "[add] [set] ", and an
// empty list becomes an empty string.
std::string shown(const candidates &list) {
  std::string text;
  for (const std::string &item : list) text += "[" + item + "] ";
  return text;
}

// Keeps two directories apart on purpose of the file cases: the shells run in dir and offer its
// entries as file names, so a script or a home directory placed there would turn up among the
// candidates. Such things go to aux. GoogleTest makes a new fixture object for each test, so SetUp
// runs before every one of them.
class DocCompletion : public testing::Test {
 protected:
  std::string dir;  // the working directory of the shells, with files to offer
  std::string aux;  // the scripts and the shells' home

  void SetUp() override {
    dir = harness::fresh_dir("doc_completion");
    aux = harness::fresh_dir("doc_completion_aux");
    // The files stay empty because completion looks at their names, not at their contents.
    harness::write_file(dir + "/alpha.txt", "");
    harness::write_file(dir + "/beta.conf", "");
    // One mkdir makes the directory to be offered as well as the two that the shells use. If it
    // fails, GoogleTest does not run the test body.
    ASSERT_EQ(0, harness::run({"mkdir", dir + "/subdir", aux + "/functions", aux + "/home"}).status);
  }

  // Writes the script for `shell` of `description` to `path`.
  void write_script(const std::string &shell, const std::string &path,
                    const std::string &description = "fixtures/doc/complete.loom") {
    // The script goes to a file through --output, so the tests load it from disk as a user's shell
    // would.
    harness::run_result got = doc_harness::run_doc(
        {"--completion=" + shell, "--input=" + harness::test_path(description),
         "--output=" + path});
    // A failed ASSERT returns from this helper but not from its caller. The callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE, without which they would go on with a script that was not
    // written.
    ASSERT_EQ(0, got.status) << got.err;
  }

  // The beginning of an argument vector: env sets the variables and then runs whatever the caller
  // appends. It returns a new vector on each call, so the words of one case do not reach the next.
  std::vector<std::string> environment() const {
    // Points the home and the configuration and data directories into aux, so that the personal
    // settings and completions of whoever runs the tests do not change the candidates. Without -i,
    // env passes on the other variables it gets, PATH among them.
    return {"env", "HOME=" + aux + "/home", "XDG_CONFIG_HOME=" + aux + "/home",
            "XDG_DATA_HOME=" + aux + "/home"};
  }
};

TEST_F(DocCompletion, Bash) {
  if (!doc_harness::have("bash")) GTEST_SKIP() << "bash is not installed (see .ci/run)";
  for (const auto &table : tables) {
    const std::string script = aux + "/" + table.command + ".bash";
    ASSERT_NO_FATAL_FAILURE(write_script("bash", script, table.description));
    for (const completion_case &c : table.cases) {
      std::vector<std::string> argv = environment();
      // Plays the part of bash's own completion. The word after the -c text becomes $0 and the
      // script $1; after the shift, "$@" holds just the words of the case, and the quotes keep an
      // empty last word. COMP_CWORD is the index of the last word: for cpl --co there are two
      // words, so it is 1. A script that cannot be loaded ends with status 2, which would
      // otherwise look like a case without candidates.
      argv.insert(argv.end(), {"bash", "--norc", "--noprofile", "-c",
                               "source \"$1\" || exit 2; shift; COMP_WORDS=(\"$@\"); "
                               "COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 )); _argloom_complete_" +
                                   std::string(table.command) +
                                   "; printf '%s\\n' \"${COMPREPLY[@]}\"",
                               "bash", script});
      argv.insert(argv.end(), c.bash_words.begin(), c.bash_words.end());
      // Runs in dir, because file candidates come from the current directory.
      harness::run_result got = harness::run(argv, "", dir);
      // Ends the whole test, as a script that does not run would fail the later cases as well. A
      // wrong candidate list below is reported and the loop goes on.
      ASSERT_EQ(0, got.status) << c.name << "\n" << got.err;
      EXPECT_EQ("", got.err) << c.name;
      EXPECT_EQ(shown(c.bash), shown(sorted_lines(got.out))) << c.name;
    }
  }
}

TEST_F(DocCompletion, BashRegistersTheFunctionForTheCommand) {
  if (!doc_harness::have("bash")) GTEST_SKIP() << "bash is not installed (see .ci/run)";
  const std::string script = aux + "/cpl.bash";
  ASSERT_NO_FATAL_FAILURE(write_script("bash", script));
  // The other bash test calls the function by name and would pass without any registration. Here
  // complete -p prints what the script registered, and && keeps it from running if the script did
  // not load.
  harness::run_result got =
      harness::run({"bash", "--norc", "--noprofile", "-c", "source \"$1\" && complete -p cpl",
                    "bash", script});
  EXPECT_EQ("complete -F _argloom_complete_cpl cpl\n", got.out) << got.err;

  // Another command name; the description then needs no package.
  const std::string other = aux + "/other.bash";
  // The description is handed over as text, without --input, and --command supplies the name that
  // would otherwise have to come from a package line.
  harness::run_result written = doc_harness::run_doc(
      {"--completion=bash", "--command=my-tool", "--output=" + other}, "option \"a\" a \"x\" optional\n");
  ASSERT_EQ(0, written.status) << written.err;
  got = harness::run({"bash", "--norc", "--noprofile", "-c", "source \"$1\" && complete -p my-tool",
                      "bash", other});
  // The dash becomes an underscore in the function's name but stays in the name of the command it
  // is registered for.
  EXPECT_EQ("complete -F _argloom_complete_my_tool my-tool\n", got.out) << got.err;
}

// A program that prints its help itself has no help word to offer; the
// table behind the scripts is the same for every shell.
TEST_F(DocCompletion, NoHelpWordWhenTheProgramPrintsTheHelp) {
  if (!doc_harness::have("bash")) GTEST_SKIP() << "bash is not installed (see .ci/run)";
  const std::string script = aux + "/vcs.bash";
  // Calls run_doc directly because write_script has no way to pass --no-handle-help. The
  // description is the one used for command_cases.
  harness::run_result written = doc_harness::run_doc(
      {"--completion=bash", "--no-handle-help",
       "--input=" + harness::test_path("fixtures/doc/complete_commands.loom"),
       "--output=" + script});
  ASSERT_EQ(0, written.status) << written.err;
  std::vector<std::string> argv = environment();
  // The words are written into the shell text, so no shift is needed: vcs and an empty word, with
  // the cursor at index 1.
  argv.insert(argv.end(), {"bash", "--norc", "--noprofile", "-c",
                           "source \"$1\" || exit 2; COMP_WORDS=(vcs ''); COMP_CWORD=1; "
                           "_argloom_complete_vcs; printf '%s\\n' \"${COMPREPLY[@]}\"",
                           "bash", script});
  harness::run_result got = harness::run(argv, "", dir);
  ASSERT_EQ(0, got.status) << got.err;
  // The same input as the first entry of command_cases, whose list has help as well. The other
  // five names must remain.
  EXPECT_EQ(shown({"ci", "commit", "log", "rem", "remote"}), shown(sorted_lines(got.out)));
}

TEST_F(DocCompletion, Fish) {
  if (!doc_harness::have("fish")) GTEST_SKIP() << "fish is not installed (see .ci/run)";
  for (const auto &table : tables) {
    const std::string script = aux + "/" + table.command + ".fish";
    ASSERT_NO_FATAL_FAILURE(write_script("fish", script, table.description));
    for (const completion_case &c : table.cases) {
      std::vector<std::string> argv = environment();
      // Fish puts the arguments after the -c text into $argv, counted from 1: the script, then the
      // line. The line is passed as a single argument, so its trailing blank survives; "cpl -c "
      // asks for a value, whereas "cpl -c" would still be completing the option.
      argv.insert(argv.end(), {"fish", "--no-config", "-c",
                               "source $argv[1]; or exit 2; complete -C $argv[2]", script, c.line});
      harness::run_result got = harness::run(argv, "", dir);
      ASSERT_EQ(0, got.status) << c.name << "\n" << got.err;
      EXPECT_EQ("", got.err) << c.name;
      // Passes true because complete -C prints a tab and the description after a candidate that
      // has one.
      EXPECT_EQ(shown(c.fish), shown(sorted_lines(got.out, true))) << c.name;
    }
  }
}

// Descriptions with the characters fish's quoting must escape: the script
// passes fish -n, and fish shows each text exactly as the program prints it
// (written by hand from the description's C escapes).
TEST_F(DocCompletion, FishQuotesEveryDescription) {
  if (!doc_harness::have("fish")) GTEST_SKIP() << "fish is not installed (see .ci/run)";
  const std::string script = aux + "/q.fish";
  // The backslashes pass through two layers before fish sees them. Four in this C++ literal are
  // two in the description and one in the text; eight become four and then two. The second option
  // holds both kinds of quotes, a variable, parentheses, a semicolon and backticks, which must all
  // come out as plain text.
  harness::run_result got = doc_harness::run_doc(
      {"--completion=fish", "--output=" + script},
      "package \"q\"\n"
      "option \"back\" - \"one \\\\ two \\\\\\\\ end\\\\ x\" optional\n"
      "option \"quote\" - \"it's \\\"so\\\" $HOME (x); `y`\" optional\n");
  ASSERT_EQ(0, got.status) << got.err;
  // With -n fish parses the script without running it, so a quoting mistake shows up as a syntax
  // error before any completion is tried. The script is printed on failure to show the broken
  // line.
  got = harness::run({"fish", "--no-config", "-n", script});
  EXPECT_EQ(0, got.status) << got.err << harness::read_file(script);
  EXPECT_EQ("", got.err);
  std::vector<std::string> argv = environment();
  // Completing "q --" lists the long options with their descriptions. HOME is set in this
  // environment, so if $HOME were expanded, a path would appear in the text.
  argv.insert(argv.end(), {"fish", "--no-config", "-c", "source $argv[1]; or exit 2; complete -C 'q --'",
                           script});
  got = harness::run(argv, "", dir);
  ASSERT_EQ(0, got.status) << got.err;
  // Keeps the tab and the description, which sorted_lines would cut off. Each text is searched
  // for, not compared with the whole output, so other options may be listed too; the newline at
  // the end makes sure that nothing follows the description.
  EXPECT_NE(std::string::npos, got.out.find("--back\tone \\ two \\\\ end\\ x\n")) << got.out;
  EXPECT_NE(std::string::npos, got.out.find("--quote\tit's \"so\" $HOME (x); `y`\n")) << got.out;
}

TEST_F(DocCompletion, Zsh) {
  if (!doc_harness::have("zsh")) GTEST_SKIP() << "zsh is not installed (see .ci/run)";
  // The module is loaded once as a trial, since a zsh can be installed without it. The test is
  // then skipped instead of failing in each case.
  if (harness::run({"zsh", "-fc", "zmodload zsh/zpty"}).status != 0)
    GTEST_SKIP() << "zsh has no zpty module";
  const std::string harness_script = harness::test_path("fixtures/doc/zsh_complete.zsh");
  for (const auto &table : tables) {
    // Installed the way zsh finds completion functions: _cpl in fpath.
    ASSERT_NO_FATAL_FAILURE(
        write_script("zsh", aux + "/functions/_" + table.command, table.description));
    for (const completion_case &c : table.cases) {
      std::vector<std::string> argv = environment();
      // The time limit keeps a shell that waits on its pseudo-terminal from blocking the test run;
      // timeout then exits with 124, which the status check reports. With -f zsh skips its
      // personal startup files. The script gets the directory holding the completion functions and
      // the line to type.
      argv.insert(argv.end(), {"timeout", "30", "zsh", "-f", harness_script, aux + "/functions",
                               c.line});
      harness::run_result got = harness::run(argv, "", dir);
      ASSERT_EQ(0, got.status) << c.name << "\n" << got.err;
      // The zsh script's output goes through sorted_lines without first_field, so it has to print
      // bare candidates, one to a line.
      EXPECT_EQ(shown(c.zsh), shown(sorted_lines(got.out))) << c.name;
    }
  }
}

}  // namespace
