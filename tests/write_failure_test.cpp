// Output that cannot be written is a failure, run for real: standard output
// on /dev/full or closed, a save into /dev/full or past a file-size limit, and
// argloom's own files past a file-size limit or on /dev/full. The expected
// messages are written by hand from the write-failure messages, with the
// fixture's program and package names.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;
using harness::program_case;

const char *const loom = "fixtures/write/outputs.loom";
const char *const driver = "fixtures/write/outputs.c";
const char *const cannot_print = "prog: cannot write to standard output\n";
const char *const cannot_dump = "writer: cannot write options to stream\nresult=1\n";

bool have_dev_full() { return access("/dev/full", W_OK) == 0; }

TEST(WriteFailure, GeneratedHelpAndVersionFailWhenNotWritten) {
  if (!have_dev_full()) GTEST_SKIP() << "/dev/full is missing";
  harness::check_program(
      "write_help", loom, {}, driver,
      {
          {"--help on a full disk", {"full", "--help"}, "", cannot_print, 1},
          {"-h on a full disk", {"full", "-h"}, "", cannot_print, 1},
          {"--full-help on a full disk", {"full", "--full-help"}, "", cannot_print, 1},
          {"--detailed-help on a full disk", {"full", "--detailed-help"}, "", cannot_print,
           1},
          {"--version on a full disk", {"full", "--version"}, "", cannot_print, 1},
          {"-V on a full disk", {"full", "-V"}, "", cannot_print, 1},
          {"--help with standard output closed", {"closed", "--help"}, "", cannot_print, 1},
          {"a parse that prints nothing", {"full", "-n", "x"}, "", "parsed\n", 0},
      });
}

TEST(WriteFailure, DumpAndSaveFailWhenNotWritten) {
  if (!have_dev_full()) GTEST_SKIP() << "/dev/full is missing";
  const std::string dir = harness::fresh_dir("write_save_files");
  harness::check_program(
      "write_save", loom, {}, driver,
      {
          {"dump to a full disk", {"dump", "-n", "x"}, "", cannot_dump, 0},
          {"dump of nothing to a full disk", {"dump"}, "", "result=0\n", 0},
          {"save to a full disk", {"save", "/dev/full", "-n", "x", "-i", "a,b"}, "",
           "writer: cannot write options to stream: /dev/full\nresult=1\n", 0},
          {"save past a file-size limit",
           {"limited", dir + "/limited.conf", "-n", std::string(5000, 'v')}, "",
           "writer: cannot write options to stream: " + dir + "/limited.conf\nresult=1\n", 0},
          {"save within the file-size limit", {"limited", dir + "/small.conf", "-n", "ab"},
           "", "result=0\n", 0},
      });
  EXPECT_EQ("name=\"ab\"\n", harness::read_file(dir + "/small.conf"));
}

// Runs argloom with standard output on /dev/full, or under a file-size limit
// of `blocks` blocks of 512 bytes, through the shell.
harness::run_result argloom_through_shell(const std::string &redirect,
                                          const std::vector<std::string> &args,
                                          const std::string &cwd = "") {
  std::vector<std::string> argv{"sh", "-c", redirect + "exec \"$0\" \"$@\"",
                                harness::argloom_path()};
  argv.insert(argv.end(), args.begin(), args.end());
  return harness::run(argv, "", cwd);
}

TEST(WriteFailure, ToolOutputOnAFullDiskFails) {
  if (!have_dev_full()) GTEST_SKIP() << "/dev/full is missing";
  const std::string input = harness::test_path(loom);
  const struct {
    const char *name;
    std::vector<std::string> args;
  } cases[] = {
      {"show help", {"--show-help", "-i", input}},
      {"show full help", {"--show-full-help", "-i", input}},
      {"show detailed help", {"--show-detailed-help", "-i", input}},
      {"show version", {"--show-version", "-i", input}},
      {"the tool's help", {"--help"}},
      {"the tool's detailed help", {"--detailed-help"}},
      {"the tool's version", {"--version"}},
  };
  for (const auto &c : cases) {
    harness::run_result r = argloom_through_shell("exec >/dev/full; ", c.args);
    EXPECT_EQ(1, r.status) << c.name;
    EXPECT_EQ("argloom: cannot write to standard output\n", r.err) << c.name;
  }
}

std::uintmax_t size_or_zero(const std::string &path) {
  std::error_code error;
  std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

// A header or source that could not be written completely is reported and
// removed; a header written completely before the source failed stays.
TEST(WriteFailure, ToolRemovesFilesItCouldNotWrite) {
  const std::string dir = harness::fresh_dir("write_tool_files");
  const std::string input = harness::test_path(loom);
  // The sizes of the complete files choose the limits.
  harness::run_result complete = harness::argloom({"-i", input}, "", dir);
  ASSERT_EQ(0, complete.status) << complete.err;
  const std::string header = harness::read_file(dir + "/cmdline.h");
  const std::uintmax_t source_size = size_or_zero(dir + "/cmdline.c");
  const std::uintmax_t header_blocks = header.size() / 512 + 1;
  ASSERT_GT(source_size, header_blocks * 512) << "the source must be larger than the header";

  harness::run_result in_header = argloom_through_shell("ulimit -f 1; ", {"-i", input}, dir);
  EXPECT_EQ(1, in_header.status);
  EXPECT_EQ("Error writing cmdline.h: File too large\n", in_header.err);
  EXPECT_FALSE(fs::exists(dir + "/cmdline.h"));
  // The source is not written after a failed header; the earlier one stays.
  EXPECT_EQ(source_size, size_or_zero(dir + "/cmdline.c"));

  fs::remove(dir + "/cmdline.c");
  harness::run_result in_source = argloom_through_shell(
      "ulimit -f " + std::to_string(header_blocks) + "; ", {"-i", input}, dir);
  EXPECT_EQ(1, in_source.status);
  EXPECT_EQ("Error writing cmdline.c: File too large\n", in_source.err);
  EXPECT_EQ(header, harness::read_file(dir + "/cmdline.h"));
  EXPECT_FALSE(fs::exists(dir + "/cmdline.c"));
}

TEST(WriteFailure, ToolFileOnAFullDisk) {
  if (!have_dev_full()) GTEST_SKIP() << "/dev/full is missing";
  const std::string dir = harness::fresh_dir("write_tool_full");
  fs::create_symlink("/dev/full", dir + "/cmdline.c");
  harness::run_result r = harness::argloom({"-i", harness::test_path(loom), "--output-dir", dir});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Error writing " + dir + "/cmdline.c: No space left on device\n", r.err);
  // Only a plain file of argloom's is removed: the link and /dev/full stay.
  EXPECT_TRUE(fs::is_symlink(dir + "/cmdline.c"));
  EXPECT_TRUE(fs::exists("/dev/full"));
  EXPECT_TRUE(fs::exists(dir + "/cmdline.h"));
}

}  // namespace
