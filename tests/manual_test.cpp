// doc/manual.md keeps up with the tool: it names every keyword the scanner
// knows, every option of argloom's own --help and every public function a
// generated header declares (the names come from the scanner's table, from
// argloom's help and from a header generated with every optional part), and
// its marked examples and build recipes run as written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "harness.h"
#include "reader/scanner.h"

namespace {

const std::string &manual() {
  static const std::string text = harness::read_file(harness::source_dir() + "/doc/manual.md");
  return text;
}

std::set<std::string> matches(const std::string &text, const std::regex &pattern) {
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    found.insert((*it)[1].str());
  return found;
}

TEST(Manual, NamesEveryKeyword) {
  ASSERT_FALSE(manual().empty()) << "doc/manual.md is missing";
  for (const std::string &keyword : scanner_keywords()) {
    EXPECT_NE(std::string::npos, manual().find("`" + keyword + "`"))
        << "the manual does not name the keyword " << keyword;
  }
}

TEST(Manual, NamesEveryToolOption) {
  // The option lines of the help, not the words of its free texts.
  harness::run_result help = harness::argloom({"--help"});
  ASSERT_EQ(0, help.status) << help.err;
  const std::set<std::string> options = matches(
      help.out, std::regex(R"((?:^|\n) +(?:-[A-Za-z], )?(--[a-z][a-z-]*))"));
  ASSERT_GT(options.size(), 10u) << "no options found in:\n" << help.out;
  for (const std::string &option : options) {
    EXPECT_NE(std::string::npos, manual().find("`" + option))
        << "the manual does not name " << option;
  }
}

TEST(Manual, NamesEveryGeneratedFunction) {
  const std::string dir = harness::fresh_dir("manual_functions");
  harness::write_file(dir + "/all.loom",
                      "package \"p\"\nversion \"1\"\n"
                      "option \"secret\" s \"a hidden one\" optional hidden\n"
                      "option \"long\" l \"with details\" optional details=\"more\"\n");
  harness::run_result generated =
      harness::generate(dir, dir + "/all.loom", {"--conf-parser", "--string-parser"});
  ASSERT_EQ(0, generated.status) << generated.err;
  const std::set<std::string> functions =
      matches(harness::read_file(dir + "/cmdline.h"),
              std::regex(R"(\b(cmdline_parser\w*) ?\()"));
  ASSERT_GT(functions.size(), 15u) << "no prototypes found in " << dir << "/cmdline.h";
  for (const std::string &function : functions) {
    EXPECT_NE(std::string::npos, manual().find(function + "("))
        << "the manual does not document " << function;
  }
}

// A heading's anchor as Markdown renderers make it: lower case, punctuation
// other than - and _ dropped, blanks as hyphens.
std::string anchor_of(const std::string &heading) {
  std::string anchor;
  for (char c : heading) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_')
      anchor += static_cast<char>(std::tolower(byte));
    else if (c == ' ')
      anchor += '-';
  }
  return anchor;
}

TEST(Manual, SectionNumbersAreUniqueAndReferencesMeetTheirSection) {
  std::map<std::string, std::string> number_of_anchor;
  std::set<std::string> numbers;
  static const std::regex heading(R"(^##+ ((\d+(?:\.\d+)*)\.? .*)$)");
  std::istringstream in(manual());
  bool in_code = false;
  for (std::string line; std::getline(in, line);) {
    if (line.compare(0, 3, "```") == 0) in_code = !in_code;
    std::smatch m;
    if (in_code || !std::regex_match(line, m, heading)) continue;
    EXPECT_TRUE(numbers.insert(m[2]).second) << "two sections numbered " << m[2];
    number_of_anchor[anchor_of(m[1])] = m[2];
  }
  ASSERT_GT(numbers.size(), 20u) << "no numbered headings found";
  static const std::regex reference(R"(\[section (\d+(?:\.\d+)*)\]\(#([^)]*)\))");
  int references = 0;
  for (std::sregex_iterator it(manual().begin(), manual().end(), reference), end; it != end;
       ++it, ++references) {
    const std::string number = (*it)[1], anchor = (*it)[2];
    auto target = number_of_anchor.find(anchor);
    if (target == number_of_anchor.end())
      ADD_FAILURE() << "section " << number << " links to #" << anchor << ", no heading";
    else
      EXPECT_EQ(target->second, number) << "the link to #" << anchor;
  }
  EXPECT_GT(references, 20);
}

// Both tell a project the same way to find the installed package.
TEST(Manual, FindsThePackageAsTheReadmeDoes) {
  const std::regex find_package(R"((find_package\(argloom[^)]*\)))");
  const std::set<std::string> readme =
      matches(harness::read_file(harness::source_dir() + "/README.md"), find_package);
  const std::set<std::string> in_manual = matches(manual(), find_package);
  ASSERT_FALSE(readme.empty()) << "README.md names no find_package(argloom ...)";
  ASSERT_FALSE(in_manual.empty()) << "the manual names no find_package(argloom ...)";
  EXPECT_EQ(readme, in_manual);
}

}  // namespace

// The manual's examples, run as written. A code block preceded by a marker
//   <!-- check: KIND [ARGUMENT] -->   or   <!-- check(GROUP,...): KIND ... -->
// is one step: `file NAME` writes the block to NAME, `run` runs the block's
// lines with sh (each must succeed), `output COMMAND` compares what COMMAND
// prints (standard output and error together) with the block, and `session`
// runs each "$ command" line of the block and compares what it prints with
// the lines after it. The blocks without a group are run in the order of the
// manual in one fresh folder; each recipe group in a folder of its own. The
// expected texts are the manual's, written by hand for the readers.
namespace {

struct manual_step {
  std::vector<std::string> groups;  // empty: the manual's main sequence
  std::string kind, argument, block;
  int line = 0;  // of the marker, for messages
};

std::vector<manual_step> manual_steps() {
  static const std::regex marker(R"(^<!-- check(?:\(([a-z,]+)\))?: ([a-z]+)(?: (.*?))? -->$)");
  std::vector<manual_step> steps;
  std::istringstream in(manual());
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    std::smatch m;
    if (!std::regex_match(line, m, marker)) continue;
    manual_step step;
    std::stringstream groups(m[1].str());
    for (std::string group; std::getline(groups, group, ',');) step.groups.push_back(group);
    step.kind = m[2];
    step.argument = m[3];
    step.line = number;
    std::string fence;
    ++number;
    if (!std::getline(in, fence) || fence.compare(0, 3, "```") != 0) {
      ADD_FAILURE() << "manual.md:" << step.line << ": no code block after the marker";
      continue;
    }
    for (++number; std::getline(in, line) && line != "```"; ++number) step.block += line + "\n";
    steps.push_back(step);
  }
  return steps;
}

// A folder with argloom and argloom-doc for the examples' PATH.
std::string tools_dir() {
  const std::string dir = harness::fresh_dir("manual_tools");
  std::filesystem::create_symlink(harness::argloom_path(), dir + "/argloom");
  std::filesystem::create_symlink(ARGLOOM_DOC_BIN, dir + "/argloom-doc");
  return dir;
}

// Runs `command` with sh in `dir`, standard error into standard output.
harness::run_result shell(const std::string &dir, const std::string &tools,
                          const std::string &command) {
  const char *path = std::getenv("PATH");
  return harness::run({"env", "-u", "SOURCE_DATE_EPOCH", "PATH=" + tools + ":" + (path ? path : ""),
                       "sh", "-c", "exec 2>&1\n" + command},
                      "", dir);
}

void run_step(const manual_step &step, const std::string &dir, const std::string &tools) {
  const std::string where = "manual.md:" + std::to_string(step.line) + ": ";
  if (step.kind == "file") {
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + step.argument).parent_path());
    harness::write_file(dir + "/" + step.argument, step.block);
  } else if (step.kind == "run") {
    std::istringstream lines(step.block);
    for (std::string command; std::getline(lines, command);) {
      if (command.empty()) continue;
      harness::run_result r = shell(dir, tools, command);
      ASSERT_EQ(0, r.status) << where << command << "\n" << r.out;
    }
  } else if (step.kind == "output") {
    EXPECT_EQ(step.block, shell(dir, tools, step.argument).out) << where << step.argument;
  } else if (step.kind == "session") {
    std::istringstream lines(step.block);
    std::string command, expected;
    auto finish = [&] {
      if (!command.empty()) {
        EXPECT_EQ(expected, shell(dir, tools, command).out) << where << "$ " << command;
      }
      expected.clear();
    };
    for (std::string line; std::getline(lines, line);) {
      if (line.compare(0, 2, "$ ") == 0) {
        finish();
        command = line.substr(2);
      } else {
        expected += line + "\n";
      }
    }
    finish();
  } else {
    ADD_FAILURE() << where << "unknown kind of step: " << step.kind;
  }
}

bool in_group(const manual_step &step, const std::string &group) {
  if (group.empty()) return step.groups.empty();
  return std::find(step.groups.begin(), step.groups.end(), group) != step.groups.end();
}

// Runs the steps of `group` in order in a fresh folder; returns the folder.
std::string run_group(const std::string &group) {
  const std::string tools = tools_dir();
  const std::string dir = harness::fresh_dir("manual_" + (group.empty() ? "main" : group));
  int count = 0;
  for (const manual_step &step : manual_steps()) {
    if (!in_group(step, group)) continue;
    ++count;
    run_step(step, dir, tools);
    if (testing::Test::HasFatalFailure()) break;
  }
  EXPECT_GT(count, 2) << "no marked examples of group '" << group << "' in the manual";
  return dir;
}

// The chapter on commands shows the example of examples/track as it is.
TEST(ManualExamples, CommandsExampleIsTheBundledOne) {
  std::map<std::string, std::string> written;
  for (const manual_step &step : manual_steps())
    if (step.kind == "file") written[step.argument] = step.block;
  for (const char *file : {"track.loom", "track.c"}) {
    ASSERT_TRUE(written.count(file)) << "the manual writes no " << file;
    EXPECT_EQ(harness::read_file(harness::source_dir() + "/examples/track/" + file),
              written[file])
        << file;
  }
}

TEST(ManualExamples, RunAsWrittenInOrder) {
  const std::string dir = run_group("");
  if (testing::Test::HasFatalFailure()) return;
  // The program of the first section survives the examples after it.
  EXPECT_EQ("frob 1.0\n", shell(dir, "", "./frob --version").out);
}

struct recipe {
  const char *group;
  std::vector<const char *> tools;
};

void PrintTo(const recipe &r, std::ostream *out) { *out << r.group; }

class ManualRecipes : public testing::TestWithParam<recipe> {};

TEST_P(ManualRecipes, BuildAndRun) {
  const recipe &r = GetParam();
  for (const char *tool : r.tools)
    if (harness::run({"sh", "-c", std::string("command -v ") + tool}).status != 0)
      GTEST_SKIP() << tool << " is not installed (see .ci/run)";
  // Building with the tool is what is checked; once is enough.
  if (harness::sanitize_generated())
    GTEST_SKIP() << "runs in the plain build only (the recipe builds the same either way)";
  run_group(r.group);
}

INSTANTIATE_TEST_SUITE_P(
    BuildTools, ManualRecipes,
    testing::Values(recipe{"make", {"make", "cc"}}, recipe{"meson", {"meson", "ninja", "cc"}},
                    recipe{"autotools", {"autoreconf", "autoconf", "automake", "make", "cc"}},
                    recipe{"gettext", {"msgfmt", "msginit", "localedef", "cc"}}),
    [](const testing::TestParamInfo<recipe> &info) { return std::string(info.param.group); });

}  // namespace
