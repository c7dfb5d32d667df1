// The help and version output of generated programs.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

const std::string parse_only_driver = "fixtures/init/parse_only.c";

// Descriptions whose own `args` statement may rename the parser or change
// its help handling; the generic driver cannot be built against them.
bool sets_tool_options(const std::string &loom_text) {
  std::size_t start = 0;
  while (start < loom_text.size()) {
    std::size_t end = loom_text.find('\n', start);
    if (end == std::string::npos) end = loom_text.size();
    std::string line = loom_text.substr(start, end - start);
    line.erase(0, line.find_first_not_of(" \t"));
    if (line.rfind("args", 0) == 0) return true;
    start = end + 1;
  }
  return false;
}

// The test fixtures and the bundled examples.
std::vector<std::string> all_fixture_descriptions() {
  std::vector<std::string> found;
  for (const std::string &root :
       {harness::test_path("fixtures"), harness::source_dir() + "/examples"})
    for (const auto &entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file() && entry.path().extension() == ".loom")
        found.push_back(entry.path().string());
  std::sort(found.begin(), found.end());
  return found;
}

// The paths of the commands the description declares, in its order.
std::vector<std::string> command_paths(const std::string &loom_text) {
  std::vector<std::string> paths;
  const std::string statement = "command \"";
  for (std::size_t at = loom_text.find(statement); at != std::string::npos;
       at = loom_text.find(statement, at + 1)) {
    if (at > 0 && loom_text[at - 1] != '\n' && loom_text[at - 1] != ' ') continue;
    const std::size_t start = at + statement.size();
    paths.push_back(loom_text.substr(start, loom_text.find('"', start) - start));
  }
  return paths;
}

// The show options need a package and a version; descriptions without one
// get a stand-in on both the show run and the generation run.
std::vector<std::string> stand_ins_for(const std::string &loom) {
  std::vector<std::string> extra;
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::vector<std::string> args{"--show-help", "--input", loom};
    args.insert(args.end(), extra.begin(), extra.end());
    harness::run_result shown = harness::argloom(args);
    if (shown.err.find("package not defined") != std::string::npos)
      extra.insert(extra.end(), {"--set-package", "standin"});
    else if (shown.err.find("version not defined") != std::string::npos)
      extra.insert(extra.end(), {"--set-version", "0.0"});
    else
      break;
  }
  return extra;
}

// `generation_options` are given to the generating run only, `options` to
// both runs.
void compare_with_show_output(const std::string &loom,
                              const std::vector<std::string> &generation_options = {},
                              const std::vector<std::string> &options = {}) {
  SCOPED_TRACE(loom);
  if (sets_tool_options(harness::read_file(loom))) return;
  std::vector<std::string> extra = stand_ins_for(loom);
  extra.insert(extra.end(), options.begin(), options.end());
  const std::string dir = harness::fresh_dir("help_output");
  std::vector<std::string> generation = extra;
  generation.insert(generation.end(), generation_options.begin(), generation_options.end());
  harness::run_result generated = harness::generate(dir, loom, generation);
  ASSERT_EQ(0, generated.status) << generated.err;
  harness::build how;
  how.sanitize = harness::sanitized_build(how.compiler, how.standard);
  harness::run_result built = harness::build_program(dir, parse_only_driver, "prog", how);
  ASSERT_EQ(0, built.status) << built.err;
  const std::string header = harness::read_file(dir + "/cmdline.h");
  struct variant {
    std::string program_option;
    std::string show_option;
    bool present;
  };
  const std::vector<variant> variants{
      {"--help", "--show-help", true},
      {"--full-help", "--show-full-help",
       header.find("_print_full_help") != std::string::npos},
      {"--detailed-help", "--show-detailed-help",
       header.find("_print_detailed_help") != std::string::npos}};
  // The program's help, then each command's ("" for none).
  std::vector<std::string> commands{""};
  for (const std::string &path : command_paths(harness::read_file(loom))) commands.push_back(path);
  for (const std::string &command : commands) {
    for (const variant &v : variants) {
      if (!v.present) continue;
      std::vector<std::string> show_args{v.show_option, "--input", loom};
      std::vector<std::string> program_args;
      if (!command.empty()) {
        show_args = {"--show-command-help=" + command, "--input", loom};
        if (v.program_option != "--help") show_args.push_back(v.show_option);
        std::size_t start = 0;
        for (std::size_t blank; (blank = command.find(' ', start)) != std::string::npos;
             start = blank + 1)
          program_args.push_back(command.substr(start, blank - start));
        program_args.push_back(command.substr(start));
      }
      program_args.push_back(v.program_option);
      const std::string shown = command + " " + v.program_option;
      show_args.insert(show_args.end(), extra.begin(), extra.end());
      harness::run_result expected = harness::argloom(show_args);
      ASSERT_EQ(0, expected.status) << shown << "\n" << expected.err;
      harness::run_result printed = harness::run_program(dir + "/prog", "prog", program_args);
      EXPECT_EQ(0, printed.status) << shown << "\n" << printed.err;
      EXPECT_EQ(expected.out, printed.out) << shown;
      EXPECT_EQ("", printed.err) << shown;
    }
  }
}

// Every description of the test fixtures: the generated program prints,
// line for line, the text the tool shows for the same description, for the
// program and for each of its commands.
TEST(HelpOutput, ProgramsPrintWhatTheToolShows) {
  const std::vector<std::string> looms = all_fixture_descriptions();
  ASSERT_FALSE(looms.empty());
  for (const std::string &loom : looms) compare_with_show_output(loom);
}

// The same with --gettext, whose programs build each line when they print
// it: untranslated, every line is what it is without the option; also with
// the long usage line, required marks and unnamed inputs.
TEST(HelpOutput, TranslatableProgramsPrintTheSameUntranslated) {
  const std::vector<std::string> looms = all_fixture_descriptions();
  ASSERT_FALSE(looms.empty());
  for (const std::string &loom : looms) {
    compare_with_show_output(loom, {"--gettext"});
    compare_with_show_output(loom, {"--gettext=other"},
                             {"--long-help", "--show-required", "--unamed-opts=PICTURES"});
  }
}

struct version_case {
  std::string name;
  std::string loom;
  std::vector<std::string> flags;  // compiler flags
  std::vector<std::string> args;
  std::string out;
};

// The version line names the display name when one is defined and not
// empty, else the package; a version text follows after an empty line. A
// description without package takes the package from the compiler, in the
// version line and in the usage line, but not in its own usage text.
TEST(HelpOutput, VersionAndPackageNames) {
  const std::string with_text = "fixtures/init/version.loom";
  const std::string without_package = "fixtures/init/no_package.loom";
  const std::string own_usage = "fixtures/help/usage_text.loom";
  const std::string version_text = "\nCopyright none\nWritten by nobody\n";
  const std::vector<version_case> cases{
      {"package and version text", with_text, {}, {"--version"},
       "verprog 2.5\n" + version_text},
      {"display name", with_text, {"-DCMDLINE_PARSER_PACKAGE_NAME=\"Verprog Suite\""},
       {"-V"}, "Verprog Suite 2.5\n" + version_text},
      {"empty display name", with_text, {"-DCMDLINE_PARSER_PACKAGE_NAME=\"\""},
       {"--version"}, "verprog 2.5\n" + version_text},
      {"package from the compiler", without_package, {"-DPACKAGE=\"pkgname\""},
       {"--version"}, "pkgname 0.1\n"},
      {"display name from the compiler", without_package,
       {"-DPACKAGE=\"pkgname\"", "-DPACKAGE_NAME=\"Pkg Name\""}, {"--version"},
       "Pkg Name 0.1\n"},
      {"usage with the package from the compiler", without_package,
       {"-DPACKAGE=\"pkgname\""}, {"--help"},
       "pkgname 0.1\n"
       "\n"
       "Try things\n"
       "\n"
       "Usage: pkgname [OPTIONS]...\n"
       "\n"
       "  -h, --help       Print help and exit\n"
       "  -V, --version    Print version and exit\n"
       "  -l, --level=INT  a level\n"},
      {"own usage text without the package from the compiler", own_usage,
       {"-DPACKAGE=\"pkgname\""}, {"--help"},
       "pkgname 0.1\n"
       "\n"
       "Usage: tidy [-l N] FILE...\n"
       "or: tidy --list\n"
       "\n"
       "  -h, --help       Print help and exit\n"
       "  -V, --version    Print version and exit\n"
       "  -l, --level=INT  a level\n"},
  };
  // A translatable program prints the same, untranslated.
  for (const std::vector<std::string> &options :
       {std::vector<std::string>{}, std::vector<std::string>{"--gettext"}}) {
    for (const version_case &c : cases) {
      SCOPED_TRACE(c.name + (options.empty() ? "" : " (" + options[0] + ")"));
      const std::string dir = harness::fresh_dir("help_version");
      harness::run_result generated = harness::generate(dir, c.loom, options);
      ASSERT_EQ(0, generated.status) << generated.err;
      for (const char *compiler : {"gcc", "clang"}) {
        for (const char *standard : {"c99", "c11"}) {
          harness::build how;
          how.compiler = compiler;
          how.standard = standard;
          how.sanitize = harness::sanitized_build(how.compiler, how.standard);
          how.extra_flags = c.flags;
          harness::run_result built =
              harness::build_program(dir, parse_only_driver, "prog", how);
          ASSERT_EQ(0, built.status) << compiler << " " << standard << "\n" << built.err;
          harness::run_result r = harness::run_program(dir + "/prog", "prog", c.args);
          EXPECT_EQ(0, r.status) << compiler << " " << standard;
          EXPECT_EQ(c.out, r.out) << compiler << " " << standard;
          EXPECT_EQ("", r.err) << compiler << " " << standard;
        }
      }
    }
  }
}

}  // namespace
