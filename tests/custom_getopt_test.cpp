// The getopt_long embedded with --include-getopt: it must scan exactly like
// the C library's on random command lines, and print its own six messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;
using harness::program_case;

const char *const loom = "fixtures/config/getopt.loom";
const char *const driver = "fixtures/config/getopt.c";

// Words for random command lines: clusters of short options, arguments
// attached and separate, exact and abbreviated long names (unique, or shared
// by options that agree), "--", "-" and plain words. Words that reach the
// automatic help and version options are left out, since those end the
// program.
const std::vector<std::string> word_pool = {
    "-a", "-v", "-av", "-va", "-o", "-oX", "-b", "-bY", "-l", "-lZ", "-al",
    "-alW", "-ao", "--verbose", "--verb", "--alpha", "--al", "--output",
    "--output=F", "--out", "--out=G", "--o", "--level", "--level=3", "--lev",
    "--lev=", "--long-only", "--long-only=Q", "--long-o", "--long-o=R",
    "--long-other", "--long-other=S", "--long", "--", "-", "file", "other",
    "x=y", "-file"};
// Words that make the scan fail: unknown and ambiguous names, an argument
// for an option without one. They are drawn less often, so that most
// command lines parse to the end.
const std::vector<std::string> error_pool = {
    "-q", "-aq", "-:", "--ver", "--v", "--l", "--alpha=1", "--nope",
    "--nope=2", "--=z"};

// Words for the direct scanner calls of scan.c: its option table has
// options that store through a flag, two pairs of names that agree and one
// that differs from its pair in the value or only in the flag, and option strings with and without a leading
// ':'. Errors do not end these scans, so error words are drawn often.
const std::vector<std::string> scan_words = {
    "-v", "-V", "-va", "-aVv", "-o", "-oX", "-ao", "-aoY", "-b", "-bZ", "-l",
    "-lW", "-al", "-alU", "--verbose", "--verb", "--version", "--vers",
    "--output", "--output=F", "--out", "--o=G", "--output=", "--level",
    "--level=3", "--lev=", "--long-o", "--long-o=R", "--long-oth=S",
    "--long-only", "--set-a", "--set-b", "--set-c", "--set-", "--mark-f",
    "--mark-plain", "--", "-",
    "file", "other", "x=y", "-file"};
const std::vector<std::string> scan_errors = {
    "-q", "-vq", "-:", "-aq", "--ver", "--v", "--set", "--verbose=1",
    "--set-a=2", "--mark", "--nope", "--nope=2", "--=z", "---"};

// One argument vector per line, words separated by single blanks; a word is
// drawn from `errors` with a chance of `error_percent` in a hundred.
std::string random_command_lines(unsigned int seed, int count,
                                 const std::vector<std::string> &words,
                                 const std::vector<std::string> &errors,
                                 int error_percent) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> length(0, 8);
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<std::size_t> pick_word(0, words.size() - 1);
  std::uniform_int_distribution<std::size_t> pick_error(0, errors.size() - 1);
  std::string lines;
  for (int i = 0; i < count; ++i) {
    int word_count = length(random);
    for (int w = 0; w < word_count; ++w) {
      lines += w ? " " : "";
      lines += percent(random) < error_percent ? errors[pick_error(random)]
                                               : words[pick_word(random)];
    }
    lines += "\n";
  }
  return lines;
}

std::vector<std::string> split_lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

harness::build variant(const char *compiler, const char *standard) {
  harness::build how;
  how.compiler = compiler;
  how.standard = standard;
  how.sanitize = harness::sanitized_build(how.compiler, how.standard);
  return how;
}

// Builds the driver against a parser generated with `options`; returns the
// program's path, or an empty string after reporting the failure.
std::string build_driver(const std::string &name,
                         const std::vector<std::string> &options,
                         const harness::build &how) {
  std::string dir = harness::fresh_dir(name);
  harness::run_result generated = harness::generate(dir, loom, options);
  EXPECT_EQ(0, generated.status) << generated.err;
  if (generated.status != 0) return "";
  harness::run_result built = harness::build_program(dir, driver, "prog", how);
  EXPECT_EQ(0, built.status) << built.err;
  if (built.status != 0) return "";
  return (fs::path(dir) / "prog").string();
}

// Many parses in one process, silently: the embedded scanner must report the
// same options, arguments and remaining words as the library's, and must
// start afresh on every parse.
TEST(CustomGetopt, ScansLikeTheLibrary) {
  const std::vector<std::string> common = {"--unamed-opts", "--no-handle-error"};
  std::string library = build_driver("custom_getopt_library", common, variant("gcc", "c99"));
  ASSERT_FALSE(library.empty());
  std::vector<std::string> embedded_options = common;
  embedded_options.push_back("--include-getopt");

  for (unsigned int seed : {1u, 2u, 3u}) {
    std::string input = random_command_lines(seed, 1500, word_pool, error_pool, 4);
    std::vector<std::string> vectors = split_lines(input);
    harness::run_result expected = harness::run_program(library, "prog", {}, input);
    ASSERT_EQ(0, expected.status) << expected.err;
    ASSERT_EQ("", expected.err);
    std::vector<std::string> expected_lines = split_lines(expected.out);
    ASSERT_EQ(vectors.size(), expected_lines.size());

    for (const char *compiler : {"gcc", "clang"}) {
      for (const char *standard : {"c99", "c11"}) {
        std::string embedded = build_driver(
            std::string("custom_getopt_embedded_") + compiler + "_" + standard,
            embedded_options, variant(compiler, standard));
        ASSERT_FALSE(embedded.empty());
        harness::run_result actual = harness::run_program(embedded, "prog", {}, input);
        EXPECT_EQ(0, actual.status);
        EXPECT_EQ("", actual.err);
        std::vector<std::string> actual_lines = split_lines(actual.out);
        ASSERT_EQ(vectors.size(), actual_lines.size()) << compiler << " " << standard;
        int differences = 0;
        for (std::size_t i = 0; i < vectors.size() && differences < 5; ++i) {
          if (actual_lines[i] == expected_lines[i]) continue;
          ++differences;
          ADD_FAILURE() << compiler << " -std=" << standard << " seed " << seed
                        << ": prog " << vectors[i] << "\n  library:  "
                        << expected_lines[i] << "\n  embedded: " << actual_lines[i];
        }
      }
    }
  }
}

// The scanner called directly, step by step: every result, index, argument,
// saved option character, long option index and flag value, and the
// permuted vector at the end must be the library's, also after errors,
// with a ':' option string and after a scan abandoned in mid-element.
TEST(CustomGetopt, StepsLikeTheLibrary) {
  const std::string scan_driver = harness::test_path("fixtures/config/scan.c");
  std::string dir = harness::fresh_dir("custom_getopt_steps");
  harness::run_result generated =
      harness::generate(dir, loom, {"--unamed-opts", "--include-getopt"});
  ASSERT_EQ(0, generated.status) << generated.err;
  harness::run_result built =
      harness::compile(dir, {scan_driver}, "library", variant("gcc", "c99"));
  ASSERT_EQ(0, built.status) << built.err;
  std::string input = random_command_lines(7, 3000, scan_words, scan_errors, 15);
  std::vector<std::string> vectors = split_lines(input);
  harness::run_result expected =
      harness::run_program((fs::path(dir) / "library").string(), "prog", {}, input);
  ASSERT_EQ(0, expected.status) << expected.err;
  std::vector<std::string> expected_lines = split_lines(expected.out);
  ASSERT_EQ(2 * vectors.size(), expected_lines.size());

  for (const char *compiler : {"gcc", "clang"}) {
    for (const char *standard : {"c99", "c11"}) {
      harness::build how = variant(compiler, standard);
      how.extra_flags.push_back("-DEMBEDDED_SCANNER");
      std::string binary = std::string("embedded-") + compiler + "-" + standard;
      built = harness::compile(dir, {scan_driver}, binary, how);
      ASSERT_EQ(0, built.status) << built.err;
      harness::run_result actual =
          harness::run_program((fs::path(dir) / binary).string(), "prog", {}, input);
      EXPECT_EQ(0, actual.status);
      EXPECT_EQ("", actual.err);
      std::vector<std::string> actual_lines = split_lines(actual.out);
      ASSERT_EQ(expected_lines.size(), actual_lines.size()) << binary;
      int differences = 0;
      for (std::size_t i = 0; i < actual_lines.size() && differences < 5; ++i) {
        if (actual_lines[i] == expected_lines[i]) continue;
        ++differences;
        ADD_FAILURE() << binary << " option string " << (i % 2 ? "with" : "without")
                      << " ':': prog " << vectors[i / 2] << "\n  library:  "
                      << expected_lines[i] << "\n  embedded: " << actual_lines[i];
      }
    }
  }
}

TEST(CustomGetopt, MessagesAndScanning) {
  const std::string failed = "result 1\n";
  harness::check_program(
      "custom_getopt_messages", loom,
      {"--unamed-opts", "--no-handle-error", "--include-getopt"}, driver,
      {
          {"ambiguous abbreviation", {"--ver"}, failed,
           "prog: option `--ver' is ambiguous\n", 0},
          {"argument for an option without one", {"--alp=1"}, failed,
           "prog: option `--alpha' doesn't allow an argument\n", 0},
          {"missing argument of a long option", {"-a", "--out"}, failed,
           "prog: option `--out' requires an argument\n", 0},
          {"unknown long option", {"--nope=2"}, failed,
           "prog: unrecognized option `--nope=2'\n", 0},
          {"unknown short option after a known one", {"-aq"}, failed,
           "prog: invalid option -- q\n", 0},
          {"missing argument of a short option", {"-o"}, failed,
           "prog: option requires an argument -- o\n", 0},
          {"non-options move behind the options", {"a", "-v", "b"},
           "result 0 verbose=1 inputs [a] [b]\n", "", 0},
          {"everything after -- is a non-option", {"x", "--", "-a", "--", "y"},
           "result 0 inputs [x] [-a] [--] [y]\n", "", 0},
          {"required argument attached and separate", {"-ofile", "-o", "f2", "-bo"},
           "result 0 output=[file] output=[f2] beta=[o]\n", "", 0},
          {"optional argument only when attached", {"-l", "file", "-lx", "--level", "--lev=3"},
           "result 0 level=[(none)] level=[x] level=[(none)] level=[3] inputs [file]\n",
           "", 0},
          {"unique abbreviation", {"--verb", "--o", "out"},
           "result 0 verbose=1 output=[out]\n", "", 0},
          {"a prefix of two long-only options is ambiguous", {"--long-o=R"},
           "result 1\n", "prog: option `--long-o=R' is ambiguous\n", 0},
          {"a unique prefix of a long-only option", {"--long-on=R"},
           "result 0 long-only=[R]\n", "", 0},
          {"a dash alone is a non-option", {"-", "-v"},
           "result 0 verbose=1 inputs [-]\n", "", 0},
      });
}

}  // namespace
