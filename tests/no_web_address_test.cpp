// Generated files point to argloom's documentation, never to a web address:
// whatever the description and the switches, no generated text holds "http"
// or "://", and every header names the manual instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

struct generation_case {
  const char *name;
  const char *loom;  // relative to the tests folder
  std::vector<std::string> args;
};

void expect_no_web_address(const std::string &label, const std::string &text) {
  EXPECT_FALSE(text.empty()) << label << " is empty or missing";
  EXPECT_EQ(std::string::npos, text.find("http")) << label << " names a web address";
  EXPECT_EQ(std::string::npos, text.find("://")) << label << " names a web address";
}

TEST(NoWebAddress, GeneratedFilesNameTheManualInstead) {
  // Between them these switch on every optional section of both files.
  const std::vector<generation_case> cases = {
      {"every option kind, plain", "fixtures/header/kinds.loom", {}},
      {"multiple options with every parser",
       "fixtures/multiple/everything.loom",
       {"--conf-parser", "--string-parser", "--include-getopt", "-u"}},
      {"modes and groups without handled errors",
       "fixtures/scenario/server.loom",
       {"--no-handle-error", "--long-help", "--show-required"}},
      {"no version mention", "fixtures/header/small.loom", {"--gen-version"}},
  };
  for (const generation_case &c : cases) {
    std::string dir = harness::fresh_dir(std::string("no_web_address_") +
                                         std::to_string(&c - cases.data()));
    harness::run_result result = harness::generate(dir, c.loom, c.args);
    ASSERT_EQ(0, result.status) << c.name << ": " << result.err;
    std::string header = harness::read_file(dir + "/cmdline.h");
    expect_no_web_address(std::string(c.name) + ": cmdline.h", header);
    expect_no_web_address(std::string(c.name) + ": cmdline.c",
                          harness::read_file(dir + "/cmdline.c"));
    EXPECT_NE(std::string::npos, header.find("the argloom manual (man argloom"))
        << c.name << ": the header does not say where the documentation is";
  }
}

TEST(NoWebAddress, CommittedToolParserHasNone) {
  for (const char *file : {"/src/cmdline.h", "/src/cmdline.c"}) {
    expect_no_web_address(file, harness::read_file(harness::source_dir() + file));
  }
}

}  // namespace
