// doc/manual.md keeps up with the tool: it names every keyword the scanner
// knows, every option of argloom's own --help and every public function a
// generated header declares. The names come from the scanner's table, from
// argloom's help and from a header generated with every optional part; the
// manual's prose is not checked.
#include <gtest/gtest.h>

#include <regex>
#include <set>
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

}  // namespace
