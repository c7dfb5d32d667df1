// Hostile descriptions end with a message and a failure status, never with a
// crash (also under the sanitizers).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

// Runs the argloom program on random, broken or very large input and compares its exit status and
// error output with what is expected. read_description passes the input on and runs in one shared
// folder, made at the first call, because accepted input produces files. garbage supplies the same
// random bytes on each run. Accepted input must give status 0 and no message, a syntax error 1,
// and input that cannot be read 2.
harness::run_result read_description(const std::string &input) {
  // A valid description is generated into the working directory.
  static const std::string dir = harness::fresh_dir("robustness_run");
  return harness::run_program(harness::argloom_path(), "argloom", {}, input, dir);
}

// Deterministic bytes of every value, optionally leaving some out.
std::string garbage(std::uint32_t seed, std::size_t length, const std::string &excluded = "") {
  std::string bytes;
  // Counts the bytes kept, not the steps, so the length holds even when bytes are left out;
  // excluded must not cover all byte values.
  while (bytes.size() < length) {
    seed = seed * 1103515245u + 12345u;
    // Takes bits 16 to 23, since the lowest bits of such a generator repeat after a few steps.
    char byte = static_cast<char>((seed >> 16) & 0xff);
    if (excluded.find(byte) == std::string::npos) bytes += byte;
  }
  return bytes;
}

TEST(Robustness, BinaryGarbageIsASyntaxError) {
  for (std::uint32_t seed : {1u, 7u, 42u, 1234u, 99999u}) {
    harness::run_result result = read_description(garbage(seed, 4096));
    EXPECT_EQ(1, result.status) << "seed " << seed;
    EXPECT_EQ(0u, result.err.find("argloom:")) << "seed " << seed << "\n" << result.err;
    EXPECT_NE(std::string::npos, result.err.find("syntax error")) << "seed " << seed;
  }
}

TEST(Robustness, GarbageInsideStringsIsKept) {
  // A quote would end the string early and a backslash would start an escape; other bytes, line
  // ends included, may occur.
  std::string text = garbage(5, 10000, std::string("\"\\", 2));
  harness::run_result result =
      read_description("package \"" + text + "\"\noption \"a\" - \"" + text + "\" optional\n");
  EXPECT_EQ("", result.err);
  EXPECT_EQ(0, result.status);
}

struct hostile_case {
  const char *name;
  std::string input;
  std::string err;
  int status;
};

TEST(Robustness, HostileInputs) {
  const std::string huge(1 << 20, ' ');
  std::string many_lines(100000, '\n');
  const std::vector<hostile_case> cases = {
      {"unterminated string over many lines", "purpose \"abc\n" + many_lines + "def",
       "argloom:100002: syntax error \n"
       "argloom:100002: note: expected a text in double quotes before the end of the input\n", 1},
      {"unterminated range", "option \"a\" - \"d\" multiple(12-",
       "argloom:1: syntax error \n"
       "argloom:1: note: expected a number or ')' before the end of the input\n", 1},
      {"huge line is shown truncated", "#\n" + huge + "@",
       "argloom:2: syntax error @\nargloom:2: " + std::string(1023, ' ') + "\nargloom:2: " +
           huge + "^\nargloom:2: note: expected a statement such as 'option', 'package' or 'section'\n",
       1},
      {"many lines before an error", many_lines + "@",
       "argloom:100001: syntax error @\nargloom:100001: @\nargloom:100001: ^\n"
       "argloom:100001: note: expected a statement such as 'option', 'package' or 'section'\n", 1},
      {"huge string", "package \"" + std::string(1 << 20, 'x') + "\"", "", 0},
      // A NUL ends the printed token and the shown line, as it ends any C string.
      {"nul character", std::string("option \"a\" - \"d\" optional\n\0\n", 29),
       "argloom:2: syntax error \n"
       "argloom:2: note: expected a statement such as 'option', 'package' or 'section'\n", 1},
  };
  for (const hostile_case &c : cases) {
    harness::run_result result = read_description(c.input);
    EXPECT_EQ(c.status, result.status) << c.name;
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings, which can be over a
    // megabyte long.
    EXPECT_TRUE(result.err == c.err) << c.name << "\n" << result.err.substr(0, 300);
  }
}

TEST(Robustness, UnreadableInputIsFatal) {
  // A folder can be opened like a file but not read, so the failure arises in the scanner and not
  // at the opening.
  harness::run_result result =
      harness::run_program(harness::argloom_path(), "argloom", {"--input=/"}, "");
  EXPECT_EQ("input in flex scanner failed\n", result.err);
  EXPECT_EQ(2, result.status);
}

}  // namespace
