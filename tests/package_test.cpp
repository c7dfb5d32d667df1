// The CMake package: a downstream project (fixtures/package) gets argloom
// installed into a temporary prefix, or as a subproject, generates its parsers
// with argloom_generate() and runs them; and argloom's own tree builds its
// demo where GoogleTest cannot be found.
//
// The expected outputs are written by hand from the fixture programs
// (fixtures/package/*.c) and the messages the generated parsers print.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::program_case;
using harness::run_result;

const std::string cmake = CMAKE_COMMAND_PATH;
// A build type without flags of its own: no optimisation and no debug
// information make the builds of argloom these tests start cheaper.
const std::string cheap_build = "None";

bool have(const std::string &tool) {
  return harness::run({"sh", "-c", "command -v " + tool}).status == 0;
}

std::string shown(const std::vector<std::string> &argv, const run_result &r) {
  std::string text;
  for (const std::string &a : argv) text += a + " ";
  return text + "\n(status " + std::to_string(r.status) + ")\n" + r.out + r.err;
}

// Runs CMake; a failure ends the test with CMake's output.
#define RUN_CMAKE(result, ...)                                      \
  std::vector<std::string> result##_argv{cmake, __VA_ARGS__};       \
  run_result result = harness::run(result##_argv);                  \
  ASSERT_EQ(0, result.status) << shown(result##_argv, result)

// CMake's messages as one line: it breaks long ones and indents them.
std::string one_line(const std::string &text) {
  std::string line;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n';
    if (!blank || (!line.empty() && line.back() != ' ')) line += blank ? ' ' : c;
  }
  return line;
}

void check_runs(const std::string &program, const std::vector<program_case> &cases) {
  std::string name = fs::path(program).filename().string();
  for (const program_case &c : cases) {
    run_result r = harness::run_program(program, name, c.args);
    EXPECT_EQ(c.out, r.out) << c.name;
    EXPECT_EQ(c.err, r.err) << c.name;
    EXPECT_EQ(c.status, r.status) << c.name;
  }
}

const std::vector<program_case> greet_cases = {
    {"defaults", {}, "hello, world\n", "", 0},
    {"name and times", {"-n", "Ann", "--times=2"}, "hello, Ann\nhello, Ann\n", "", 0},
    {"unnamed arguments, shouted", {"-s", "ann", "bo"}, "HELLO, ANN\nHELLO, BO\n", "", 0},
    {"the parser returns and the program picks the status",
     {"--times=x"},
     "",
     "greet: invalid numeric value: x\ngreet: bad command line\n",
     2},
    {"version from the description", {"--version"}, "greet 1.0\n", "", 0},
};

const std::vector<program_case> count_cases = {
    {"range", {"-f", "2", "-t", "4"}, "2\n3\n4\n", "", 0},
    {"the parser exits on a missing required option",
     {},
     "",
     "count: '--to' ('-t') option required\n",
     1},
};

// The generated files of one build directory, as the fixture's CMakeLists
// places them.
const std::vector<std::string> generated_files = {
    "parsers/greet_cmd.hh", "parsers/greet_cmd.c", "count_argloom/cmdline.h",
    "count_argloom/cmdline.c"};

// The command line recorded in the generated sources names argloom and the
// description by their bare names, and no directory of the build.
void check_generated(const std::string &build, const std::string &work) {
  auto line4 = [](const std::string &text) {
    size_t at = 0;
    for (int line = 1; line < 4 && at != std::string::npos; ++line)
      at = text.find('\n', at) + 1;
    return text.substr(at, text.find('\n', at) - at);
  };
  EXPECT_EQ(
      "  argloom --input greet.loom --file-name greet_cmd --func-name greet_parser "
      "--arg-struct-name greet_args --unamed-opts=NAMES --no-handle-error -H hh --gettext",
      line4(harness::read_file(build + "/parsers/greet_cmd.c")));
  EXPECT_EQ("  argloom --input count.loom",
            line4(harness::read_file(build + "/count_argloom/cmdline.c")));
  for (const std::string &file : generated_files) {
    std::string text = harness::read_file(build + "/" + file);
    EXPECT_FALSE(text.empty()) << file;
    EXPECT_EQ(std::string::npos, text.find(work)) << file << " names the build";
    EXPECT_EQ(std::string::npos, text.find(harness::source_dir())) << file;
  }
}

struct downstream_case {
  std::string name;
  std::string how;  // installed, subdirectory or fetchcontent
  std::string c_compiler;
  std::string cxx_compiler;
};

void PrintTo(const downstream_case &c, std::ostream *out) { *out << c.name; }

class CMakePackage : public testing::TestWithParam<downstream_case> {};

// argloom_doc(): greet's page and scripts are named after the target and
// installed where man and the shells look for them. A project that builds
// argloom inside itself installs its own files, not argloom.
void check_doc_files(const std::string &build, const std::string &work, bool argloom_inside) {
  const std::string page = harness::read_file(build + "/greet_doc/greet.1");
  EXPECT_EQ(".TH \"GREET\" \"1\" \"2026-01-01\" \"greet 1.0\"\n",
            page.substr(0, page.find('\n') + 1));
  // argloom_generate's --unamed-opts=NAMES reaches the page.
  EXPECT_NE(std::string::npos, page.find("\n\\fBgreet\\fR [OPTIONS]... [NAMES]...\n")) << page;
  EXPECT_NE(std::string::npos,
            harness::read_file(build + "/greet_doc/bash/greet").find("complete -F "));
  // The template names the description as the project's sources do.
  EXPECT_NE(std::string::npos, harness::read_file(build + "/greet_doc/greet.pot")
                                   .find("#: cli/greet.loom:6\nmsgid \"whom to greet\"\n"));
  std::string prefix = work + "/greet_prefix";
  RUN_CMAKE(installed, "--install", build, "--prefix", prefix);
  for (const char *file : {"share/man/man1/greet.1", "share/bash-completion/completions/greet",
                           "share/zsh/site-functions/_greet",
                           "share/fish/vendor_completions.d/greet.fish"})
    EXPECT_TRUE(fs::exists(prefix + "/" + file)) << file;
  // A program with commands: the same files, with its commands.
  for (const char *file : {"share/man/man1/vcs.1", "share/bash-completion/completions/vcs",
                           "share/zsh/site-functions/_vcs",
                           "share/fish/vendor_completions.d/vcs.fish"})
    EXPECT_TRUE(fs::exists(prefix + "/" + file)) << file;
  EXPECT_NE(std::string::npos,
            harness::read_file(prefix + "/share/man/man1/vcs.1").find("\n.SS \"remote add\"\n"));
  EXPECT_NE(std::string::npos,
            harness::read_file(prefix + "/share/bash-completion/completions/vcs")
                .find("local -a words=($'' $'commit\\nci' $'remote' $'add')\n"));
  if (!argloom_inside) return;
  for (const char *file : {"bin/argloom", "bin/argloom-doc", "lib/cmake/argloom",
                           "share/man/man1/argloom.1", "share/doc/argloom"})
    EXPECT_FALSE(fs::exists(prefix + "/" + file)) << file << " installed by the project";
}

TEST_P(CMakePackage, DownstreamProject) {
  const downstream_case &c = GetParam();
  for (const std::string &tool : {c.c_compiler, c.cxx_compiler})
    if (!have(tool)) GTEST_SKIP() << tool << " is not installed";
  bool installed = c.how == "installed";
  // Building argloom from source in the project costs a full build of the
  // tool; once, in the plain build, is enough to check how it is wired.
  if (!installed && harness::sanitize_generated())
    GTEST_SKIP() << "runs in the plain build only (it builds argloom again)";

  std::string work = harness::fresh_dir("downstream");
  std::string project = work + "/project";
  fs::copy(harness::tests_dir() + "/fixtures/package", project, fs::copy_options::recursive);
  std::string prefix = work + "/prefix";
  std::vector<std::string> configure{"-DARGLOOM_HOW=" + c.how,
                                     "-DCMAKE_C_COMPILER=" + c.c_compiler,
                                     "-DCMAKE_BUILD_TYPE=" + cheap_build};
  if (installed) {
    RUN_CMAKE(install, "--install", ARGLOOM_BUILD_DIR, "--prefix", prefix);
    for (const char *file : {"bin/argloom", "lib/cmake/argloom/argloomConfig.cmake",
                             "lib/cmake/argloom/argloomConfigVersion.cmake",
                             "lib/cmake/argloom/argloomGenerate.cmake", "bin/argloom-doc",
                             "lib/cmake/argloom/argloomDoc.cmake"})
      ASSERT_TRUE(fs::exists(prefix + "/" + file)) << file;
    configure.push_back("-DCMAKE_PREFIX_PATH=" + prefix);
  } else {
    configure.push_back("-DCMAKE_CXX_COMPILER=" + c.cxx_compiler);
    configure.push_back("-DARGLOOM_SOURCE=" + harness::source_dir());
  }

  auto configure_and_build = [&](const std::string &build) {
    std::vector<std::string> argv{cmake, "-S", project, "-B", build};
    argv.insert(argv.end(), configure.begin(), configure.end());
    run_result configured = harness::run(argv);
    ASSERT_EQ(0, configured.status) << shown(argv, configured);
    RUN_CMAKE(built, "--build", build, "-j", "4");
  };
  std::string build = work + "/build";
  ASSERT_NO_FATAL_FAILURE(configure_and_build(build));
  check_runs(build + "/greet", greet_cases);
  check_runs(build + "/count", count_cases);
  check_generated(build, work);
  check_doc_files(build, work, !installed);
  if (!installed) return;

  // A second build directory, at another depth, gets the same bytes.
  std::string other = work + "/elsewhere/deeper/build";
  ASSERT_NO_FATAL_FAILURE(configure_and_build(other));
  for (const std::string &file : generated_files)
    EXPECT_EQ(harness::read_file(build + "/" + file), harness::read_file(other + "/" + file))
        << file;

  // Generated again when argloom is newer than the files, and when the
  // description is; not when neither is.
  std::string source = build + "/parsers/greet_cmd.c";
  std::string description = project + "/cli/greet.loom";
  auto now = fs::file_time_type::clock::now();
  auto ago = [&](int seconds) { return now - std::chrono::seconds(seconds); };
  fs::last_write_time(description, ago(300));
  fs::last_write_time(prefix + "/bin/argloom", ago(200));
  for (const char *file : {"/parsers/greet_cmd.c", "/parsers/greet_cmd.hh"})
    fs::last_write_time(build + file, ago(100));
  RUN_CMAKE(unchanged, "--build", build);
  EXPECT_EQ(ago(100), fs::last_write_time(source)) << "generated again without a change";

  fs::last_write_time(prefix + "/bin/argloom", ago(50));
  RUN_CMAKE(new_tool, "--build", build);
  EXPECT_GT(fs::last_write_time(source), ago(50)) << "not generated again for a newer argloom";

  std::string text = harness::read_file(description);
  size_t at = text.find("version \"1.0\"");
  ASSERT_NE(std::string::npos, at);
  harness::write_file(description, text.replace(at, 13, "version \"1.1\""));
  RUN_CMAKE(new_description, "--build", build);
  check_runs(build + "/greet", {{"the edited description", {"--version"}, "greet 1.1\n", "", 0}});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CMakePackage,
    testing::Values(downstream_case{"InstalledGcc", "installed", "gcc", "g++"},
                    downstream_case{"InstalledClang", "installed", "clang", "clang++"},
                    downstream_case{"SubdirectoryGcc", "subdirectory", "gcc", "g++"},
                    downstream_case{"FetchContentClang", "fetchcontent", "clang", "clang++"}),
    [](const testing::TestParamInfo<downstream_case> &info) { return info.param.name; });

// Calls of argloom_generate() that cannot work stop the configuration with a
// message saying what is wrong. The project enables no language, so
// configuring costs next to nothing.
struct misuse_case {
  std::string name;
  std::string call;     // CMake code after the setup
  std::string message;  // a part of the error CMake prints
};

void PrintTo(const misuse_case &c, std::ostream *out) { *out << c.name; }

class GenerateMisuse : public testing::TestWithParam<misuse_case> {};

TEST_P(GenerateMisuse, StopsWithAMessage) {
  const misuse_case &c = GetParam();
  std::string project = harness::fresh_dir("misuse");
  harness::write_file(
      project + "/CMakeLists.txt",
      "cmake_minimum_required(VERSION 3.16)\nproject(misuse NONE)\n"
      "include(" + harness::source_dir() + "/cmake/argloomGenerate.cmake)\n"
      "add_custom_target(t)\n" + c.call + "\n");
  std::vector<std::string> argv{cmake, "-S", project, "-B", project + "/build"};
  run_result r = harness::run(argv);
  EXPECT_NE(0, r.status) << shown(argv, r);
  EXPECT_NE(std::string::npos, r.err.find(c.message)) << shown(argv, r);
}

const std::string fake_tool =
    "add_executable(argloom::argloom IMPORTED)\n"
    "set_target_properties(argloom::argloom PROPERTIES IMPORTED_LOCATION /bin/true)\n";

INSTANTIATE_TEST_SUITE_P(
    Calls, GenerateMisuse,
    testing::Values(
        misuse_case{"NoArgloom", "argloom_generate(t a.loom)",
                    "the target argloom::argloom is missing"},
        misuse_case{"NotATarget", fake_tool + "argloom_generate(nope a.loom)",
                    "argloom_generate: nope is not a target"},
        misuse_case{"UnknownArgument", fake_tool + "argloom_generate(t a.loom FILENAME x)",
                    "argloom_generate: unknown arguments: FILENAME;x"},
        misuse_case{"FileNameInOptions", fake_tool + "argloom_generate(t a.loom OPTIONS -F x)",
                    "argloom_generate: -F in OPTIONS"},
        misuse_case{"OutputDirInOptions",
                    fake_tool + "argloom_generate(t a.loom OPTIONS --output-dir=o)",
                    "argloom_generate: --output-dir=o in OPTIONS"}),
    [](const testing::TestParamInfo<misuse_case> &info) { return info.param.name; });

// The names argloom_generate() gives the generated files, from every form of
// the extension options; the project prints its target's sources.
struct names_case {
  std::string name;
  std::string options;  // OPTIONS of the call
  std::string header, source;
};

void PrintTo(const names_case &c, std::ostream *out) { *out << c.name; }

class GenerateNames : public testing::TestWithParam<names_case> {};

TEST_P(GenerateNames, FromTheExtensionOptions) {
  const names_case &c = GetParam();
  std::string project = harness::fresh_dir("names");
  harness::write_file(
      project + "/CMakeLists.txt",
      "cmake_minimum_required(VERSION 3.16)\nproject(names C)\n"
      "include(" + harness::source_dir() + "/cmake/argloomGenerate.cmake)\n" + fake_tool +
          "add_executable(t main.c)\nargloom_generate(t a.loom OPTIONS " + c.options + ")\n"
          "get_target_property(sources t SOURCES)\nmessage(STATUS \"sources: ${sources}\")\n");
  harness::write_file(project + "/a.loom", "package \"a\"\n");
  harness::write_file(project + "/main.c", "int main(void) { return 0; }\n");
  std::vector<std::string> argv{cmake, "-S", project, "-B", project + "/build"};
  run_result r = harness::run(argv);
  ASSERT_EQ(0, r.status) << shown(argv, r);
  const std::string dir = project + "/build/t_argloom/";
  EXPECT_NE(std::string::npos, r.out.find("sources: main.c;" + dir + c.header + ";" + dir + c.source + "\n"))
      << shown(argv, r);
}

INSTANTIATE_TEST_SUITE_P(
    Options, GenerateNames,
    testing::Values(names_case{"None", "--conf-parser", "cmdline.h", "cmdline.c"},
                    names_case{"LongWithEquals", "--c-extension=cc --header-extension=hh",
                               "cmdline.hh", "cmdline.cc"},
                    names_case{"LongTwoWords", "--c-extension cc --header-extension hh",
                               "cmdline.hh", "cmdline.cc"},
                    names_case{"ShortTwoWords", "-c cpp -H hpp", "cmdline.hpp", "cmdline.cpp"},
                    names_case{"ShortJoined", "-ccxx -Hhxx", "cmdline.hxx", "cmdline.cxx"}),
    [](const testing::TestParamInfo<names_case> &info) { return info.param.name; });

// An args statement that changes the names or places of the generated files
// stops the build with a message naming the file, the line and the
// statement; one that changes other things passes. The check is the script
// argloom_generate() runs before argloom; one build shows that it runs.
struct args_case {
  std::string name;
  std::string statement;
  std::string culprit;  // the option the message names; empty when accepted
};

void PrintTo(const args_case &c, std::ostream *out) { *out << c.name; }

class ArgsStatement : public testing::TestWithParam<args_case> {};

TEST_P(ArgsStatement, ChangesNoFileName) {
  const args_case &c = GetParam();
  const std::string dir = harness::fresh_dir("args_check");
  const std::string description = dir + "/d.loom";
  harness::write_file(description, "# a comment\npackage \"d\"\n  " + c.statement +
                                       "\noption \"x\" x \"an x; [y]\" optional\n");
  std::vector<std::string> argv{cmake, "-DDESCRIPTION=" + description, "-P",
                                harness::source_dir() + "/cmake/argloomCheckArgs.cmake"};
  run_result r = harness::run(argv);
  if (c.culprit.empty()) {
    EXPECT_EQ(0, r.status) << shown(argv, r);
    return;
  }
  EXPECT_NE(0, r.status) << shown(argv, r);
  EXPECT_NE(std::string::npos,
            one_line(r.err).find("argloom_generate: " + description + ":3: the statement " + c.statement +
                       " changes the name or the place of the generated files (" + c.culprit +
                       ")"))
      << shown(argv, r);
}

INSTANTIATE_TEST_SUITE_P(
    Statements, ArgsStatement,
    testing::Values(
        args_case{"FileNameShort", "args \"-F other\"", "-F"},
        args_case{"FileNameLong", "args \"--conf-parser --file-name=other\"", "--file-name=other"},
        args_case{"FileNameAbbreviated", "args \"--file other\"", "--file"},
        args_case{"SourceExtensionInACluster", "args \"-Cc cc\"", "-c"},
        args_case{"HeaderExtension", "args \"--header-extension hh\"", "--header-extension"},
        args_case{"OutputDir", "args \"--output-dir=gen\"", "--output-dir=gen"},
        args_case{"HeaderOutputDir", "args \"--header-output-dir x\"", "--header-output-dir"},
        args_case{"SourceOutputDir", "args \"--src-output-dir=x\"", "--src-output-dir=x"},
        args_case{"OtherOptions", "args \"--conf-parser -u --show-required\"", ""},
        args_case{"LetterAsAnArgument", "args \"-f -F --func-name --file-name -a-c\"", ""},
        args_case{"ArgumentOfTheLastLetter", "args \"-Cf -H\"", ""},
        args_case{"QuotedText", "args \"--set-package=\\\"-F\\\"\"", ""}),
    [](const testing::TestParamInfo<args_case> &info) { return info.param.name; });

TEST(ArgsStatement, StopsTheBuild) {
  std::string project = harness::fresh_dir("args_build");
  harness::write_file(
      project + "/CMakeLists.txt",
      "cmake_minimum_required(VERSION 3.16)\nproject(args C)\n"
      "include(" + harness::source_dir() + "/cmake/argloomGenerate.cmake)\n" + fake_tool +
          "add_executable(t main.c)\nargloom_generate(t a.loom)\n");
  harness::write_file(project + "/main.c", "int main(void) { return 0; }\n");
  harness::write_file(project + "/a.loom", "package \"a\"\nargs \"-F other\"\n");
  RUN_CMAKE(configured, "-S", project, "-B", project + "/build");
  std::vector<std::string> argv{cmake, "--build", project + "/build"};
  run_result r = harness::run(argv);
  EXPECT_NE(0, r.status) << shown(argv, r);
  EXPECT_NE(std::string::npos, one_line(r.out + r.err)
                                   .find("argloom_generate: " + project +
                                         "/a.loom:2: the statement args \"-F other\" changes"))
      << shown(argv, r);
}

// argloom_doc() passes on the options of argloom_generate() that argloom-doc
// takes, in one word each, unless its own OPTIONS give them; expected lists
// written by hand.
TEST(DocOptions, FromArgloomGenerate) {
  struct row {
    const char *name;
    std::string generate, user, expected;
  };
  const std::vector<row> rows = {
      {"nothing", "", "", ""},
      {"unnamed arguments", "--unamed-opts", "", "--unamed-opts"},
      {"generation-only options left out", "--conf-parser;-c;cpp;--func-name;f;-u;-G", "",
       "--unamed-opts"},
      {"short unnamed with a name", "-uNAMES;--conf-parser", "", "--unamed-opts=NAMES"},
      {"how the program ends", "-e;--helpful-errors=2", "", "--no-handle-error;--helpful-errors=2"},
      {"how the program ends, the user's way", "--no-handle-error;--helpful-errors=2",
       "--helpful-errors", "--no-handle-error;--helpful-errors"},
      {"every option argloom-doc takes",
       "--no-help;--no-version;--strict-hidden;--show-required=(req);--set-package;p;--set-version=2",
       "", "--no-help;--no-version;--strict-hidden;--show-required=(req);--set-package=p;--set-version=2"},
      {"the user's options win", "--unamed-opts=A;--no-help", "-uB;--set-version=3",
       "--no-help;-uB;--set-version=3"},
      {"an argument that looks like an option", "-F;--no-help;--header-extension;-u", "",
       ""},
  };
  const std::string dir = harness::fresh_dir("doc_options");
  std::string script = "cmake_minimum_required(VERSION 3.16)\ninclude(" +
                       harness::source_dir() + "/cmake/argloomDoc.cmake)\n";
  for (const row &r : rows)
    script += "_argloom_doc_options(got \"" + r.generate + "\" \"" + r.user +
              "\")\nmessage(STATUS \"[${got}]\")\n";
  // The parts of the parser the template's messages come from go apart.
  script += "_argloom_doc_options(got \"-C;--string-parser;-G;-u\" \"--include-getopt\")\n"
            "message(STATUS \"[${got}] [${got_PARTS}]\")\n";
  harness::write_file(dir + "/rows.cmake", script);
  std::vector<std::string> argv{cmake, "-P", dir + "/rows.cmake"};
  run_result got = harness::run(argv);
  ASSERT_EQ(0, got.status) << shown(argv, got);
  std::string expected;
  for (const row &r : rows) expected += "-- [" + r.expected + "]\n";
  expected += "-- [--unamed-opts;--include-getopt] [--conf-parser;--string-parser]\n";
  EXPECT_EQ(expected, got.out);
}

// The README's Quick start and install step, as a new user runs them: the
// Quick start's build command and the install command exactly, in a copy of
// the source tree (with `nproc` answering 4, as this machine is shared), then
// a project that finds the installed package. The Quick start's second
// command is the test command, which is what runs this test.
std::vector<std::string> readme_commands(const std::string &heading) {
  const std::string readme = harness::read_file(harness::source_dir() + "/README.md");
  const std::size_t section = readme.find(heading);
  if (section == std::string::npos) return {};
  const std::size_t block = readme.find("```sh\n", section);
  if (block == std::string::npos) return {};
  const std::size_t start = block + 6;
  std::istringstream lines(readme.substr(start, readme.find("```", start) - start));
  std::vector<std::string> commands;
  for (std::string line; std::getline(lines, line);) commands.push_back(line);
  return commands;
}

TEST(CMakePackage, QuickStartThenInstall) {
  if (harness::sanitize_generated())
    GTEST_SKIP() << "runs in the plain build only (it builds argloom again)";
  const std::vector<std::string> quick_start = readme_commands("## Quick start");
  ASSERT_EQ(2u, quick_start.size()) << "the README's Quick start block is not two commands";
  EXPECT_EQ("tests/run_all.sh", quick_start[1]);
  const std::vector<std::string> install = readme_commands("## Install");
  ASSERT_EQ(1u, install.size()) << "the README's install block is not one command";
  ASSERT_NE(std::string::npos, install[0].find(" ~/.local")) << install[0];
  const std::vector<std::string> commands{quick_start[0], install[0]};

  const std::string work = harness::fresh_dir("quick_start");
  const std::string tree = work + "/argloom";
  fs::create_directories(tree);
  for (const auto &entry : fs::directory_iterator(harness::source_dir())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("build", 0) == 0 || name == ".git" || name == "fuzz-out") continue;
    fs::copy(entry.path(), tree + "/" + name, fs::copy_options::recursive);
  }
  fs::create_directories(work + "/bin");
  harness::write_file(work + "/bin/nproc", "#!/bin/sh\necho 4\n");
  fs::permissions(work + "/bin/nproc", fs::perms::owner_all);
  // The prefix is the user's ~/.local with HOME in the test's folder.
  const std::string home = work + "/home";
  const std::string path = work + "/bin:" + std::string(std::getenv("PATH"));
  for (const std::string &command : commands) {
    std::vector<std::string> argv{"env", "HOME=" + home, "PATH=" + path, "sh", "-c", command};
    run_result r = harness::run(argv, "", tree);
    ASSERT_EQ(0, r.status) << shown(argv, r);
  }
  const std::string prefix = home + "/.local";
  for (const char *file : {"bin/argloom", "bin/argloom-doc", "lib/cmake/argloom/argloomConfig.cmake",
                           "share/man/man1/argloom.1", "share/doc/argloom/manual.md"})
    EXPECT_TRUE(fs::exists(prefix + "/" + file)) << file;

  const std::string project = work + "/project";
  fs::copy(harness::tests_dir() + "/fixtures/package", project, fs::copy_options::recursive);
  RUN_CMAKE(configured, "-S", project, "-B", project + "/build", "-DARGLOOM_HOW=installed",
            "-DCMAKE_PREFIX_PATH=" + prefix, "-DCMAKE_BUILD_TYPE=" + cheap_build);
  RUN_CMAKE(built, "--build", project + "/build", "-j", "4");
  check_runs(project + "/build/greet", greet_cases);
}

// A fresh build where GoogleTest cannot be found: configuring says the tests
// are off and why, and the demo builds and runs.
TEST(CMakePackage, DemoBuildsWithoutGoogleTest) {
  if (harness::sanitize_generated())
    GTEST_SKIP() << "runs in the plain build only (it builds argloom again)";
  std::string build = harness::fresh_dir("no-gtest") + "/build";
  RUN_CMAKE(configured, "-S", harness::source_dir(), "-B", build,
            "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON", "-DCMAKE_BUILD_TYPE=" + cheap_build);
  EXPECT_NE(std::string::npos,
            configured.out.find("argloom: tests are off: GoogleTest was not found"))
      << configured.out;
  RUN_CMAKE(demo, "--build", build, "--target", "demo", "-j", "4");
  // The demo's third run: sample.c's report of -o small -w 800 --format=p
  // --verbose, the format completed from its accepted values.
  EXPECT_NE(std::string::npos,
            demo.out.find("output folder: small\nwidth: 800, quality: 85, format: png\n"
                          "overwrite: no, verbose: yes\n"))
      << demo.out << demo.err;
  EXPECT_FALSE(fs::exists(build + "/tests")) << "tests configured without GoogleTest";
}

}  // namespace
