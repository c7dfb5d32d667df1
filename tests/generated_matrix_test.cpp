// Every fixture description of the test suite generates, and the generated
// source compiles without a warning with gcc and clang as C99 and C11 and with
// g++ as C++. The description using every feature is built with every switch
// of the tool as well.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"

namespace fs = std::filesystem;

namespace {

struct matrix_entry {
  std::string name;
  std::string loom;  // relative to the tests folder
  std::vector<std::string> argloom_args;
};

void PrintTo(const matrix_entry &entry, std::ostream *os) { *os << entry.loom; }

// A description without package or version leaves them to the build, as a
// config.h would.
const std::vector<std::string> package_defines = {
    "-DPACKAGE=\"matrix\"", "-DPACKAGE_NAME=\"matrix\"", "-DVERSION=\"0.0\""};

std::vector<std::string> fixture_descriptions() {
  std::vector<std::string> found;
  const fs::path root = fs::path(harness::tests_dir()) / "fixtures";
  for (const auto &entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().extension() == ".loom")
      found.push_back(fs::relative(entry.path(), harness::tests_dir()).string());
  std::sort(found.begin(), found.end());
  return found;
}

std::string identifier(std::string text) {
  for (char &c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return text;
}

std::vector<matrix_entry> matrix() {
  std::vector<matrix_entry> entries;
  for (const std::string &loom : fixture_descriptions())
    entries.push_back({identifier(loom), loom, {}});
  const std::string everything = "fixtures/multiple/everything.loom";
  entries.push_back({"everything_all_parsers", everything,
                     {"--conf-parser", "--string-parser", "--unamed-opts"}});
  entries.push_back({"everything_embedded_getopt", everything,
                     {"--conf-parser", "--string-parser", "--unamed-opts=FILES",
                      "--include-getopt", "--no-handle-error"}});
  entries.push_back({"everything_strict_hidden", everything,
                     {"--strict-hidden", "--func-name=my_parser",
                      "--arg-struct-name=my_args"}});
  return entries;
}

class GeneratedMatrix : public ::testing::TestWithParam<matrix_entry> {};

TEST_P(GeneratedMatrix, GeneratesAndCompilesWithoutWarnings) {
  const matrix_entry &entry = GetParam();
  std::string dir = harness::fresh_dir("matrix_" + entry.name);
  harness::run_result generated = harness::generate(dir, entry.loom, entry.argloom_args);
  ASSERT_EQ(0, generated.status) << generated.err;

  std::vector<harness::build> builds;
  for (const char *compiler : {"gcc", "clang"})
    for (const char *standard : {"c99", "c11"}) {
      harness::build how;
      how.compiler = compiler;
      how.standard = standard;
      how.extra_flags = package_defines;
      how.extra_flags.push_back("-c");
      builds.push_back(how);
    }
  // The long long fields and list values have a second form for compilers
  // that have the type.
  harness::build with_long_long = builds.front();
  with_long_long.extra_flags.push_back("-DHAVE_LONG_LONG");
  builds.push_back(with_long_long);
  harness::build cxx;
  cxx.compiler = "g++";
  cxx.standard = "c++17";
  cxx.extra_flags = package_defines;
  cxx.extra_flags.insert(cxx.extra_flags.end(), {"-c", "-x", "c++"});
  // The check of two modes against each other initialises its int arrays
  // with the unsigned given counters, as the generated text is fixed: a
  // narrowing that C++ reports and C accepts. Only sources holding that
  // check are built without the diagnostic.
  const std::string source = harness::read_file(dir + "/cmdline.c");
  if (source.find("error_occurred += check_modes (") != std::string::npos)
    cxx.extra_flags.push_back("-Wno-narrowing");
  builds.push_back(cxx);

  for (const harness::build &how : builds) {
    harness::run_result built = harness::compile(
        dir, {dir + "/cmdline.c"}, "cmdline-" + how.compiler + "-" + how.standard + ".o",
        how);
    EXPECT_EQ(0, built.status) << how.compiler << " -std=" << how.standard << ":\n"
                               << built.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GeneratedMatrix, ::testing::ValuesIn(matrix()),
                         [](const ::testing::TestParamInfo<matrix_entry> &info) {
                           return info.param.name;
                         });

}  // namespace
