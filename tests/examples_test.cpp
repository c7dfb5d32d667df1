// The example programs of examples/, as the build made them with
// argloom_generate(): a few command lines each, with the output and the exit
// status expected.
//
// The expectations are written by hand from each example's .c file (what it
// prints and with which status) and from the messages generated parsers
// print; the glibc getopt_long message for an unknown option is the C
// library's own text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

// One command line and what it must produce. The tables below fill the fields by position, so
// their order is part of the format. input is the standard input, and out, err and status are
// compared exactly; name appears only in failure messages.
struct example_run {
  std::string name;
  std::vector<std::string> args;
  std::string input;
  std::string out;
  std::string err;
  int status = 0;
};

// Runs `program` (argv[0] its bare name) in `dir`: the file at `path`, or,
// when `wrapper` (a command and its options) is not empty, the program that
// the wrapper finds by the bare name.
void check_runs(const std::string &program, const std::string &path, const std::string &dir,
                const std::vector<example_run> &runs,
                const std::vector<std::string> &wrapper = {}) {
  // The runs share dir and go in table order, so a file left by one would be seen by the next. The
  // checks are EXPECT, not ASSERT, so a failing run does not hide the results of those after it.
  for (const example_run &r : runs) {
    harness::run_result got;
    if (wrapper.empty()) {
      // The bare name goes in as argv[0], apart from the path, because the expected messages begin
      // with it, as in "seek: no text to look for".
      got = harness::run_program(path, program, r.args, r.input, dir);
    } else {
      // A fresh copy for each run, since the program's name and arguments are appended to it.
      std::vector<std::string> argv = wrapper;
      argv.push_back(program);
      argv.insert(argv.end(), r.args.begin(), r.args.end());
      got = harness::run(argv, r.input, dir);
    }
    // Serves the failure messages alone. The quotes show where an argument begins and ends, but a
    // quote inside an argument is not escaped, so the text is not always fit to paste into a
    // shell.
    std::string command = program;
    for (const std::string &a : r.args) command += " '" + a + "'";
    EXPECT_EQ(r.out, got.out) << r.name << ": " << command;
    EXPECT_EQ(r.err, got.err) << r.name << ": " << command;
    EXPECT_EQ(r.status, got.status) << r.name << ": " << command;
  }
}

// A plain pointer, so the rows wrap it in std::string before joining it to a literal with +.
const char *const seek_hint = "Run seek --help to see the list of options.\n";

// dir must exist and hold no seek.conf yet: fs::copy_file without options throws when the target
// is there. none.conf and gone.txt, which the runs name as missing, must not be created here.
void seek_files(const std::string &dir) {
  harness::write_file(dir + "/fruits.txt", "Apple pie\nbanana\ncherry\napple juice\n");
  harness::write_file(dir + "/veg.txt", "carrot\npea\n");
  // The example's own settings file: ignore-case, line-number, max-count = 1.
  fs::copy_file(harness::source_dir() + "/examples/seek/seek.conf", dir + "/seek.conf");
  // purple is not an accepted color. It stands on the first line because the expected message
  // names "bad.conf:1".
  harness::write_file(dir + "/bad.conf", "color = purple\n");
}

// The limit of 1 in seek.conf is what cuts the result to "1:Apple pie"; with -m 2 on the command
// line both lines appear. Giving -i as well as the file's ignore-case must not switch the flag
// back, or APPLE would find nothing. Status 0 means a match, 1 no match and 2 trouble, which wins
// even when a match was printed.
const std::vector<example_run> seek_runs = {
          {"a text in one file", {"apple", "fruits.txt"}, "", "apple juice\n", "", 0},
          {"either case, numbered", {"-i", "-n", "apple", "fruits.txt"}, "",
           "1:Apple pie\n4:apple juice\n", "", 0},
          {"counts of several files, with their names", {"-c", "an", "fruits.txt", "veg.txt"},
           "", "fruits.txt:1\nveg.txt:0\n", "", 0},
          {"no line matches", {"kiwi", "fruits.txt"}, "", "", "", 1},
          {"the lines without the text", {"-v", "p", "veg.txt"}, "", "carrot\n", "", 0},
          {"standard input", {"an"}, "banana\npear\n", "banana\n", "", 0},
          {"the text marked, the value completed from a prefix",
           {"--color=a", "pie", "fruits.txt"}, "", "Apple \033[1mpie\033[0m\n", "", 0},
          {"settings from the configuration file", {"--config=seek.conf", "apple", "fruits.txt"},
           "", "1:Apple pie\n", "", 0},
          {"the command line wins over the file",
           {"-m", "2", "--config=seek.conf", "APPLE", "fruits.txt"}, "",
           "1:Apple pie\n4:apple juice\n", "", 0},
          {"a flag set in both places stays set",
           {"-i", "--config=seek.conf", "APPLE", "fruits.txt"}, "", "1:Apple pie\n", "", 0},
          {"a bad value in the configuration file",
           {"--config=bad.conf", "a", "veg.txt"}, "", "",
           "seek:bad.conf:1: invalid argument, \"purple\", for option `--color' in configuration "
           "file "
           "bad.conf\n" + std::string(seek_hint),
           2},
          {"a missing configuration file", {"--config=none.conf", "a", "veg.txt"}, "", "",
           "seek: Error opening configuration file 'none.conf': No such file or directory\n" + std::string(seek_hint), 2},
          {"an unknown option: the parser returns, seek exits with 2", {"--frob", "a"}, "", "",
           "seek: unrecognized option '--frob'\n" + std::string(seek_hint), 2},
          {"a bad number", {"-m", "two", "a"}, "", "",
           "seek: invalid numeric value: two\n" + std::string(seek_hint), 2},
          {"an unreadable file is trouble even after a match",
           {"pea", "veg.txt", "gone.txt"}, "", "veg.txt:pea\n", "seek: cannot read gone.txt\n",
           2},
          {"no text", {}, "", "", "seek: no text to look for\n" + std::string(seek_hint), 2},
};

// Permissions are printed in octal whatever the base they were read in: 0640 comes back as 640,
// while 640 is decimal and prints as 1200, since 512 + 128 = 640. The unknown-option message opens
// with a backquote, unlike the one in the seek table, because this program embeds its own
// getopt_long.
const std::vector<example_run> served_runs = {
          {"tcp mode with the defaults", {"-p", "8080"}, "",
           "serving . on 0.0.0.0:8080 with 4 workers, logging info\n", "", 0},
          {"local mode, permissions in octal, a log level from its prefix",
           {"-s", "/run/served.sock", "--permissions=0640", "-r", "/srv/www", "-l", "d"}, "",
           "serving /srv/www on /run/served.sock (permissions 640) with 4 workers, "
           "logging debug\n",
           "", 0},
          {"the default permissions", {"-s", "/run/s", "-w", "2"}, "",
           "serving . on /run/s (permissions 600) with 2 workers, logging info\n", "", 0},
          {"permissions without a leading 0 are decimal", {"-s", "/run/s", "--permissions=640"},
           "", "serving . on /run/s (permissions 1200) with 4 workers, logging info\n", "", 0},
          {"options of two modes together", {"-p", "80", "-s", "/run/s"}, "", "",
           "served: option --socket conflicts with option --port\n", 1},
          {"a mode without its required option", {"-b", "127.0.0.1"}, "", "",
           "served: '--port' ('-p') option required\n", 1},
          {"no mode chosen", {"-w", "2"}, "", "", "served: give --port or --socket\n", 1},
          {"a value that is not accepted", {"-p", "1", "-l", "x"}, "", "",
           "served: invalid argument, \"x\", for option `--log-level' (`-l')\n", 1},
          {"the embedded getopt_long's message", {"--verbose"}, "", "",
           "served: unrecognized option `--verbose'\n", 1},
};

// The first word that is not an option is the archive, wherever it stands. The lists of repeated
// -x options add up: .o, .tmp and .log leave out three of the four files. One -v prints the files
// added; a second also prints those left out, with the suffix that matched.
const std::vector<example_run> pak_runs = {
          {"an archive and files", {"backup.tar", "notes.txt", "main.c"}, "",
           "backup.tar: tar archive, level 6\n2 added, 0 left out\n", "", 0},
          {"exclusions from a list and a repeat, options among the files",
           {"-v", "-x", ".o,.tmp", "-x", ".log", "b.zip", "-f", "z", "a.c", "a.o", "run.log",
            "b.tmp"},
           "", "b.zip: zip archive, level 6\nadd a.c\n1 added, 3 left out\n", "", 0},
          {"verbose twice, tags",
           {"-vv", "-x", ".o", "-l", "9", "-t", "daily", "-t", "offsite", "b.tar", "a.c",
            "a.o"},
           "",
           "b.tar: tar archive, level 9, tags daily offsite\nadd a.c\nleave out a.o (.o)\n"
           "1 added, 1 left out\n",
           "", 0},
          {"more tags than allowed",
           {"-t", "a", "-t", "b", "-t", "c", "-t", "d", "x.tar", "f"}, "", "",
           "pak: '--tag' ('-t') option occurrences must be at most 3\n", 1},
          {"an archive without files", {"x.tar"}, "", "",
           "pak: give an archive and at least one file\n", 1},
          {"a level out of range", {"-l", "12", "x.tar", "f"}, "", "",
           "pak: the level is from 0 to 9, not 12\n", 1},
};

// Errors come from two places. Those of the generated parser end with a "Try" line, which names
// the command once one is known; those of the program itself, such as "add: nothing given to add",
// have none. "[ci in .]" shows the alias as typed, while the commit options still apply.
const std::vector<example_run> track_runs = {
          {"init, global options before and after the command",
           {"-C", "repo", "init", "-b", "trunk", "-v"}, "",
           "[init in repo]\ncreate a repository, first branch trunk\n", "", 0},
          {"a bare repository, the default branch", {"init", "--bare"}, "",
           "create a bare repository, first branch main\n", "", 0},
          {"add: inputs and options mixed", {"add", "a.c", "-n", "b.c"}, "",
           "would add a.c\nwould add b.c\n", "", 0},
          {"add without inputs: the program refuses", {"add"}, "", "",
           "track: add: nothing given to add\n", 1},
          {"commit by its alias; the word typed is kept", {"-v", "ci", "-m", "first", "-a"}, "",
           "[ci in .]\ncommit all changes \"first\"\n", "", 0},
          {"commit with an author", {"commit", "--author=me", "-m", "fix"}, "",
           "commit \"fix\" by me\n", "", 0},
          {"log with a value given by its prefix", {"log", "-n", "2", "--format=f"}, "",
           "the last 2 commits, full\n", "", 0},
          {"remote alone lists", {"remote", "-u"}, "", "origin https://example.org/track\n", "",
           0},
          {"remote add", {"remote", "add", "-f", "up", "https://example.org/up"}, "",
           "remote up at https://example.org/up, fetched\n", "", 0},
          {"remote add without a URL: the program refuses", {"remote", "add", "up"}, "", "",
           "track: remote add: give a name and a URL\n", 1},
          {"remote rm, the alias of remove", {"remote", "rm", "up", "old"}, "",
           "remove remote up\nremove remote old\n", "", 0},
          {"the hidden command", {"gc", "--prune"}, "",
           "remove unreferenced objects, the recent ones too\n", "", 0},
          {"no command", {"-v"}, "", "",
           "track: missing command\nTry 'track --help' for more information.\n", 1},
          {"a mistyped command", {"comit", "-m", "x"}, "", "",
           "track: 'comit' is not a command\ntrack: did you mean 'commit'?\n"
           "Try 'track --help' for more information.\n",
           1},
          {"commit without its required message", {"commit"}, "", "",
           "track: '--message' ('-m') option required\n"
           "Try 'track commit --help' for more information.\n",
           1},
          {"a word after a command that takes none", {"log", "all"}, "", "",
           "track: unexpected argument 'all' for command 'log'\n"
           "Try 'track log --help' for more information.\n",
           1},
};

// Ties an example to its runs. name does several jobs: it is the built program, the folder and the
// .c file below examples/, the working folder and the suffix of the test name, so these must
// agree.
struct example {
  std::string name;
  // Its parent folder also becomes the include path of the clang build, so that the generated
  // header is found.
  std::string generated;  // the generated source, below the build's examples folder
  void (*files)(const std::string &dir);  // what the runs read, or null
  // Not owned. It points to a table at namespace scope, which outlives the tests, so copies of an
  // example stay cheap and valid.
  const std::vector<example_run> *runs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// example. Without it, parameters would be shown as raw bytes.
void PrintTo(const example &e, std::ostream *out) { *out << e.name; }

class Examples : public testing::TestWithParam<example> {
 protected:
  // A fresh folder for the runs, with their files.
  std::string run_dir() {
    // Both tests of an example ask for the same folder name, so each relies on getting it back
    // empty; seek_files would throw on a seek.conf left over.
    std::string dir = harness::fresh_dir(GetParam().name);
    if (GetParam().files) GetParam().files(dir);
    return dir;
  }
};

// The program the build made.
TEST_P(Examples, RunAsBuilt) {
  const example &e = GetParam();
  std::string path = std::string(EXAMPLES_BIN_DIR) + "/" + e.name;
  // Stops here with one clear message instead of a failure for every run.
  ASSERT_TRUE(fs::exists(path)) << path << " was not built";
  check_runs(e.name, path, run_dir(), *e.runs);
}

// The same program and generated parser built with clang, without
// sanitizers whatever the build, and run under valgrind: nothing leaks on any
// path, the two-pass reading of seek's settings included.
TEST_P(Examples, RunWithClangUnderValgrind) {
  const example &e = GetParam();
  // command is built into the shell, hence sh -c. GTEST_SKIP returns from the test, so nothing is
  // built or written when a tool is absent.
  for (const char *tool : {"clang", "valgrind"})
    if (harness::run({"sh", "-c", std::string("command -v ") + tool}).status != 0)
      GTEST_SKIP() << tool << " is not installed";
  std::string dir = run_dir();
  std::string generated = std::string(EXAMPLES_BIN_DIR) + "/" + e.generated;
  ASSERT_TRUE(fs::exists(generated)) << generated << " was not generated";
  // Kept apart from the folder of the runs, so the binary does not lie among the files they read.
  std::string bin = harness::fresh_dir(e.name + "-clang");
  harness::build how;
  how.compiler = "clang";
  // This valgrind reads clang's debug information only in the older format.
  how.extra_flags = {"-gdwarf-4", "-I", fs::path(generated).parent_path().string()};
  harness::run_result built = harness::compile(
      bin, {harness::source_dir() + "/examples/" + e.name + "/" + e.name + ".c", generated},
      e.name, how);
  ASSERT_EQ(0, built.status) << built.err;
  // valgrind finds the program through PATH and keeps its bare name as argv[0].
  const char *path = std::getenv("PATH");
  // The path is empty because it is not used with a wrapper. bin comes first in PATH so that no
  // installed program of the same name is taken; the old PATH follows because valgrind itself is
  // looked up there too. With -q a run without errors adds nothing to the error output, which is
  // compared exactly, and keeps the program's own status. Errors, leaks included, turn the status
  // into 99, which no table expects.
  check_runs(e.name, "", dir, *e.runs,
             {"env", "PATH=" + bin + ":" + (path ? path : "/usr/bin:/bin"), "valgrind", "-q",
              "--leak-check=full", "--error-exitcode=99"});
}

// Each example runs through both tests. The last argument names them, as in
// Programs/Examples.RunAsBuilt/seek, so names must be unique and consist of letters, digits and
// underscores. Only seek reads prepared files; the others pass nullptr and start in an empty
// folder.
INSTANTIATE_TEST_SUITE_P(
    Programs, Examples,
    testing::Values(example{"seek", "seek_argloom/seek_cmd.c", seek_files, &seek_runs},
                    example{"served", "served_argloom/served_cmd.c", nullptr, &served_runs},
                    example{"pak", "pak_argloom/cmdline.c", nullptr, &pak_runs},
                    example{"track", "track_argloom/track_cmd.c", nullptr, &track_runs}),
    [](const testing::TestParamInfo<example> &info) { return info.param.name; });

}  // namespace
