// The CMake package: a downstream project (fixtures/package) gets argloom
// installed into a temporary prefix, or as a subproject, generates its parsers
// with argloom_generate() and runs them; and argloom's own tree builds its
// demo where GoogleTest cannot be found.
//
// The expected outputs are written by hand from the fixture programs
// (fixtures/package/*.c) and the messages the generated parsers print.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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
      "--arg-struct-name greet_args --unamed-opts=NAMES --no-handle-error -H hh ",
      line4(harness::read_file(build + "/parsers/greet_cmd.c")));
  EXPECT_EQ("  argloom --input count.loom ",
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
  EXPECT_NE(std::string::npos,
            harness::read_file(build + "/greet_doc/bash/greet").find("complete -F "));
  std::string prefix = work + "/greet_prefix";
  RUN_CMAKE(installed, "--install", build, "--prefix", prefix);
  for (const char *file : {"share/man/man1/greet.1", "share/bash-completion/completions/greet",
                           "share/zsh/site-functions/_greet",
                           "share/fish/vendor_completions.d/greet.fish"})
    EXPECT_TRUE(fs::exists(prefix + "/" + file)) << file;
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
