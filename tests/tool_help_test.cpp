// The tool's own help, detailed help and version output, compared in full with
// expected texts written by hand from the tool's option table and the help
// layout rules (fixtures/tool/).
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

std::string expected(const std::string &name) {
  return harness::read_file(harness::test_path("fixtures/tool/" + name));
}

TEST(ToolHelp, PrintsTheWholeTextAndSucceeds) {
  struct print_case {
    std::string name;
    std::vector<std::string> args;
    std::string fixture;
  };
  const std::vector<print_case> cases = {
      {"help", {"--help"}, "help.txt"},
      {"short help", {"-h"}, "help.txt"},
      {"detailed help", {"--detailed-help"}, "detailed_help.txt"},
      {"detailed help stops before an unknown option", {"--detailed-help", "--bogus"},
       "detailed_help.txt"},
      {"version", {"--version"}, "version.txt"},
      {"short version", {"-V"}, "version.txt"},
  };
  for (const print_case &c : cases) {
    const harness::run_result result = harness::argloom(c.args);
    EXPECT_EQ(expected(c.fixture), result.out) << c.name;
    EXPECT_EQ("", result.err) << c.name;
    EXPECT_EQ(0, result.status) << c.name;
  }
}

// The show options print from the same help construction as the generated
// parser, so the tool's own description shown through them must give the
// tool's help, apart from the version line (package name instead of display
// name) and the maintainer lines that only the driver adds.
TEST(ToolHelp, ShowOutputOfTheToolDescriptionMatchesTheToolHelp) {
  struct show_case {
    std::string name;
    std::string show_option;
    std::string fixture;
  };
  const std::vector<show_case> cases = {
      {"help", "--show-help", "help.txt"},
      {"detailed help", "--show-detailed-help", "detailed_help.txt"},
  };
  const std::string maintainer_lines =
      "\nPlease report bugs in argloom to the argloom maintainers.\n";
  for (const show_case &c : cases) {
    std::string text = expected(c.fixture);
    ASSERT_EQ(0u, text.rfind("Kelvo argloom 2.22.6\n", 0)) << c.name;
    ASSERT_GT(text.size(), maintainer_lines.size()) << c.name;
    ASSERT_EQ(maintainer_lines, text.substr(text.size() - maintainer_lines.size())) << c.name;
    text = "argloom 2.22.6\n" +
           text.substr(std::string("Kelvo ").size() + std::string("argloom 2.22.6\n").size());
    text.resize(text.size() - maintainer_lines.size());

    const harness::run_result result = harness::argloom(
        {"--input=" + harness::source_dir() + "/src/cmdline.loom", c.show_option,
         "--set-package=argloom", "--set-version=2.22.6"});
    EXPECT_EQ(text, result.out) << c.name;
    EXPECT_EQ("", result.err) << c.name;
    EXPECT_EQ(0, result.status) << c.name;
  }
}

// The lines of `text` from the one that equals `first` up to the one that
// equals `last`, both left out.
std::vector<std::string> lines_between(const std::string &text, const std::string &first,
                                       const std::string &last) {
  std::istringstream stream(text);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(stream, line) && line != first) {
  }
  while (std::getline(stream, line) && line != last) lines.push_back(line);
  return lines;
}

// The literal detailed-help array of the tool's parser holds every help
// string; the plain help array is filled from it at run time with all but
// the seven details strings, plus the terminator.
TEST(ToolHelp, GeneratedParserDerivesThePlainHelpFromTheDetailedArray) {
  const std::string source = harness::read_file(harness::source_dir() + "/src/cmdline.c");

  std::vector<std::string> detailed;
  for (const std::string &line :
       lines_between(source, "const char *argloom_args_info_detailed_help[] = {", "    0")) {
    ASSERT_EQ(0u, line.rfind("  \"", 0)) << line;
    ASSERT_EQ("\",", line.substr(line.size() - 2)) << line;
    detailed.push_back(line.substr(3, line.size() - 5));
  }
  ASSERT_EQ(50u, detailed.size());

  // The table of where each line of the plain help comes from: one row per
  // line, each after a comment naming it, and a last row named end that
  // takes the detailed help's null pointer.
  std::vector<bool> copied(detailed.size(), false);
  std::size_t target = 0;
  bool ended = false;
  std::string name;
  for (const std::string &line :
       lines_between(source, "static const struct help_line help_lines[] = {", "};")) {
    if (line.rfind("  /* ", 0) == 0) {
      name = line;
      continue;
    }
    unsigned int from = 0;
    ASSERT_EQ(1, std::sscanf(line.c_str(), "  { /* source */ %u, /* text */ 0 },", &from))
        << line;
    ASSERT_FALSE(ended) << "the end row comes last";
    if (name == "  /* end */") {
      EXPECT_EQ(detailed.size(), from);
      ended = true;
      continue;
    }
    ASSERT_LT(from, detailed.size());
    copied[from] = true;
    ++target;
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(42u, target);
  for (std::size_t i = 0; i < detailed.size(); ++i) {
    const bool is_details = detailed[i].rfind("  \\n", 0) == 0;
    EXPECT_NE(is_details, copied[i]) << "string " << i << ": " << detailed[i];
  }
  EXPECT_NE(std::string::npos, source.find("\nconst char *argloom_args_info_help[43];\n"));
}

}  // namespace
