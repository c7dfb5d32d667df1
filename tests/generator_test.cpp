// The file-local helpers the generator puts into a source: the string
// duplicator and update_arg appear exactly when some generated code calls
// them, so that every source compiles with unused-function warnings as errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

// The test generates a source for each row, looks in the text of cmdline.c for the two helper
// definitions and compares each finding with the row's two flags, then compiles that source on its
// own with gcc and clang as C99 and C11. The rows vary the description and the switches
// separately, so the same description can need both helpers, one or neither.
struct helper_case {
  const char *name;
  std::string loom;
  std::vector<std::string> args;
  bool strdup_defined;
  bool update_arg_defined;
};

const std::string automatic_only = "fixtures/header/empty.loom";
const std::string counted_only = "fixtures/multiple/counted_only.loom";

TEST(GeneratedHelpers, PresentExactlyWhenCalled) {
  // The last two flags of a row are strdup_defined and update_arg_defined, in that order. The row
  // for --unamed-opts expects true, false: its words are copied, but no option field is stored.
  const helper_case cases[] = {
      {"handled help and version call neither", automatic_only, {}, false, false},
      {"help left to the program is stored", automatic_only,
       {"--no-handle-help"}, true, true},
      {"version left to the program is stored", automatic_only,
       {"--no-handle-version"}, true, true},
      {"no help, handled version", automatic_only, {"--no-help"}, false, false},
      {"unnamed arguments are copied", automatic_only, {"--unamed-opts"}, true,
       false},
      {"config file words are copied", automatic_only, {"--conf-parser"}, true,
       false},
      {"counted multiple option stores nothing", counted_only, {}, false, false},
      {"counted multiple option, string parser", counted_only,
       {"--string-parser"}, true, false},
      {"options with values", "fixtures/header/small.loom", {}, true, true},
  };
  for (const auto &c : cases) {
    const std::string dir = harness::fresh_dir("helpers");
    const auto generated = harness::generate(dir, c.loom, c.args);
    ASSERT_EQ(0, generated.status) << c.name << "\n" << generated.err;
    const std::string source = harness::read_file(dir + "/cmdline.c");
    // The searched text starts at a line start and runs on to the opening brace, so neither a call
    // nor a prototype ending in a semicolon counts as the definition.
    EXPECT_EQ(c.strdup_defined,
              source.find("\nargloom_strdup (const char *s)\n{") != std::string::npos)
        << c.name;
    EXPECT_EQ(c.update_arg_defined,
              source.find("\nupdate_arg (void *field,") != std::string::npos)
        << c.name;
    for (const char *compiler : {"gcc", "clang"})
      for (const char *standard : {"c99", "c11"}) {
        harness::build how;
        how.compiler = compiler;
        how.standard = standard;
        how.extra_flags = {"-c"};
        const auto built = harness::compile(dir, {dir + "/cmdline.c"}, "cmdline.o", how);
        EXPECT_EQ(0, built.status) << c.name << " " << compiler << " " << standard
                                   << "\n" << built.err;
      }
  }
}

}  // namespace
