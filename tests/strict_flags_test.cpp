// The generated source of a description using every feature compiles without
// a warning under the flags strict projects build with: gcc and clang with the
// usual strict list, clang with -Weverything less the warnings the manual
// names (section "Strict warning flags"), as C99, C11 and C++.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

struct variant {
  // Part of the test's name and of the output folder, so it is limited to letters, digits and
  // underscores.
  std::string name;
  std::vector<std::string> argloom_args;
};

void PrintTo(const variant &v, std::ostream *os) { *os << v.name; }

// Added to the -Wall -Wextra -Werror that harness::compile passes for every build. Because of
// -Werror a single warning makes the compiler fail, and the status alone tells whether there was
// one.
const std::vector<std::string> strict_common = {
    "-Wpedantic", "-Wconversion", "-Wsign-conversion", "-Wshadow", "-Wcast-qual"};
// Prototypes are a C matter; C++ has the declaration check instead.
const std::vector<std::string> strict_c = {"-Wstrict-prototypes", "-Wmissing-prototypes"};
const std::vector<std::string> strict_cxx = {"-Wmissing-declarations"};
// The list of the manual; clang versions that lack one of them ignore it.
const std::vector<std::string> everything = {
    "-Weverything", "-Wno-unknown-warning-option", "-Wno-padded", "-Wno-switch-enum", "-Wno-float-equal",
    "-Wno-documentation", "-Wno-documentation-deprecated-sync", "-Wno-unused-macros",
    "-Wno-reserved-identifier", "-Wno-unsafe-buffer-usage",
    "-Wno-declaration-after-statement"};
// Used in addition to the list above when clang++ compiles the generated C source as C++, where C
// casts and C null pointers are expected.
const std::vector<std::string> everything_cxx = {
    "-Wno-old-style-cast", "-Wno-zero-as-null-pointer-constant", "-Wno-c++98-compat",
    "-Wno-c++98-compat-pedantic"};

// Keeps the order of the parts and of the flags in them, so "-x" stays directly in front of its
// "c++".
std::vector<std::string> joined(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto &part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class StrictFlags : public ::testing::TestWithParam<variant> {};

// Generates the source once for each variant and then compiles that same file with every row of
// the table.
TEST_P(StrictFlags, CompilesWithoutWarnings) {
  const variant &v = GetParam();
  const std::string dir = harness::fresh_dir("strict_" + v.name);
  const harness::run_result generated =
      harness::generate(dir, "fixtures/strict/rich.loom", v.argloom_args);
  // Without a generated source each build would fail for the same reason, so the test stops here
  // and shows the generator's messages.
  ASSERT_EQ(0, generated.status) << generated.err;

  struct build_row {
    std::string compiler, standard;
    std::vector<std::string> flags;
  };
  // Names the language outright, so the .c ending of cmdline.c does not decide it. The option
  // applies to files after it, and harness::compile puts the extra flags before the sources.
  const std::vector<std::string> cxx = {"-x", "c++"};
  // One gcc row defines HAVE_LONG_LONG, so that code depending on that macro is compiled under the
  // strict flags as well.
  const std::vector<build_row> builds = {
      {"gcc", "c99", joined({strict_common, strict_c})},
      {"gcc", "c11", joined({strict_common, strict_c})},
      {"gcc", "c99", joined({strict_common, strict_c, {"-DHAVE_LONG_LONG"}})},
      {"clang", "c99", joined({strict_common, strict_c})},
      {"clang", "c11", joined({strict_common, strict_c})},
      {"clang", "c99", everything},
      {"clang", "c11", everything},
      {"g++", "c++11", joined({strict_common, strict_cxx, cxx})},
      {"g++", "c++17", joined({strict_common, strict_cxx, cxx})},
      {"clang++", "c++11", joined({strict_common, strict_cxx, cxx})},
      {"clang++", "c++11", joined({everything, everything_cxx, cxx})},
  };
  // Numbers the object files, cmdline-0.o, cmdline-1.o and so on, so that no build overwrites the
  // result of another.
  int n = 0;
  for (const build_row &row : builds) {
    harness::build how;
    how.compiler = row.compiler;
    how.standard = row.standard;
    how.extra_flags = row.flags;
    // The generated file has no driver beside it here, so it is only compiled and not linked.
    how.extra_flags.push_back("-c");
    const harness::run_result built = harness::compile(
        dir, {dir + "/cmdline.c"}, "cmdline-" + std::to_string(n++) + ".o", how);
    std::string flags;
    for (const std::string &flag : row.flags) flags += " " + flag;
    // EXPECT lets the remaining compilers run after a failure; the message repeats the command's
    // flags because several rows share compiler and standard.
    EXPECT_EQ(0, built.status) << row.compiler << " -std=" << row.standard << flags << ":\n"
                               << built.err;
  }
}

// The variants differ in which parts of the source are generated, with "plain" adding no option at
// all. A new generator option that emits code of its own is covered only once a variant names it.
INSTANTIATE_TEST_SUITE_P(
    Rich, StrictFlags,
    ::testing::Values(
        variant{"library_getopt",
                {"--conf-parser", "--string-parser", "--unamed-opts", "--helpful-errors"}},
        variant{"embedded_getopt",
                {"--conf-parser", "--string-parser", "--unamed-opts=FILES", "--helpful-errors",
                 "--include-getopt"}},
        variant{"plain", {}},
        variant{"translatable",
                {"--conf-parser", "--string-parser", "--unamed-opts", "--helpful-errors",
                 "--gettext", "--long-help"}},
        variant{"translatable_embedded_getopt",
                {"--gettext=rich", "--include-getopt", "--func-name=my_parser"}},
        variant{"embedded_no_handle_error",
                {"--conf-parser", "--string-parser", "--include-getopt", "--no-handle-error",
                 "--strict-hidden", "--func-name=my_parser", "--arg-struct-name=my_args"}}),
    [](const ::testing::TestParamInfo<variant> &info) { return info.param.name; });

}  // namespace
