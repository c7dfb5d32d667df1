// A save writes the whole file or none, checked on the file system after each
// run: a refused value or a write past a file-size limit leaves the previous
// file as it was (content and permissions), or no file, and nothing else in
// the folder; a successful save keeps the previous file's permissions, gives a
// new file those that fopen gives, and leaves alone a file that has the name
// of the one it writes first. The messages are written by hand from the save's
// message table, with the fixture's package name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;
using files = std::map<std::string, std::string>;  // name -> content

struct row {
  std::string name;
  files before;                        // files in the folder before the run
  std::map<std::string, fs::perms> modes;  // their permissions, where set
  std::vector<std::string> args;       // after the program name; @ is the path
  std::string err;                     // the save's messages and result; @ is the path
  files after;                         // everything in the folder afterwards
  std::map<std::string, fs::perms> modes_after;
};

fs::perms new_file_mode() {
  mode_t mask = umask(0);
  umask(mask);
  return static_cast<fs::perms>(0666 & ~mask);
}

files folder(const std::string &dir) {
  files found;
  for (const auto &entry : fs::directory_iterator(dir))
    found[entry.path().filename().string()] =
        entry.is_regular_file() ? harness::read_file(entry.path().string()) : "(not a file)";
  return found;
}

TEST(SaveFiles, WholeFileOrNone) {
  const std::string dir = harness::fresh_dir("save_files");
  harness::run_result generated = harness::generate(dir, "fixtures/write/outputs.loom", {});
  ASSERT_EQ(0, generated.status) << generated.err;
  harness::build how;
  how.sanitize = harness::sanitized_build(how.compiler, how.standard);
  harness::run_result built = harness::build_program(dir, "fixtures/write/outputs.c", "prog", how);
  ASSERT_EQ(0, built.status) << built.err;

  const std::string old = "name=\"old\"\n";
  const std::string refused =
      "writer: cannot save the value of `--name': it contains both kinds of quotes\nresult=1\n";
  const std::string too_big = "writer: cannot write options to stream\nresult=1\n";
  const std::string big(5000, 'v');
  const fs::perms shared = static_cast<fs::perms>(0640);
  const fs::perms secret = static_cast<fs::perms>(0600);
  const row rows[] = {
      {"refused value over a previous file", {{"saved.conf", old}}, {{"saved.conf", shared}},
       {"save", "@", "-i", "a", "-n", "a'b\"c"}, refused, {{"saved.conf", old}},
       {{"saved.conf", shared}}},
      {"refused value and no previous file", {}, {}, {"save", "@", "-n", "a'b\"c"}, refused, {},
       {}},
      {"past a file-size limit over a previous file", {{"saved.conf", old}},
       {{"saved.conf", shared}}, {"limited", "@", "-n", big}, too_big, {{"saved.conf", old}},
       {{"saved.conf", shared}}},
      {"past a file-size limit and no previous file", {}, {}, {"limited", "@", "-n", big},
       too_big, {}, {}},
      {"saved over a file only its owner may read", {{"saved.conf", old}},
       {{"saved.conf", secret}}, {"save", "@", "-n", "new"}, "result=0\n",
       {{"saved.conf", "name=\"new\"\n"}}, {{"saved.conf", secret}}},
      {"saved over a file its group may read", {{"saved.conf", old}}, {{"saved.conf", shared}},
       {"save", "@", "-n", "new"}, "result=0\n", {{"saved.conf", "name=\"new\"\n"}},
       {{"saved.conf", shared}}},
      {"refused value beside a stale temporary file",
       {{"saved.conf", old}, {"saved.conf.tmp0", "stale\n"}}, {},
       {"save", "@", "-n", "a'b\"c"}, refused,
       {{"saved.conf", old}, {"saved.conf.tmp0", "stale\n"}}, {}},
      {"past a file-size limit beside a stale temporary file",
       {{"saved.conf", old}, {"saved.conf.tmp0", "stale\n"}}, {{"saved.conf", shared}},
       {"limited", "@", "-n", big}, too_big,
       {{"saved.conf", old}, {"saved.conf.tmp0", "stale\n"}}, {{"saved.conf", shared}}},
      {"saved as a new file", {}, {}, {"save", "@", "-n", "new", "-i", "a,b"}, "result=0\n",
       {{"saved.conf", "name=\"new\"\nitems=\"a\"\nitems=\"b\"\n"}},
       {{"saved.conf", new_file_mode()}}},
      {"a file named as the first new file", {{"saved.conf.tmp0", "mine\n"}}, {},
       {"save", "@", "-n", "new"}, "result=0\n",
       {{"saved.conf", "name=\"new\"\n"}, {"saved.conf.tmp0", "mine\n"}}, {}},
      {"a folder at the path", {{"saved.conf/inside", "x\n"}}, {}, {"save", "@", "-n", "new"},
       "writer: cannot open file for writing: @\nresult=1\n", {{"saved.conf", "(not a file)"}},
       {}},
  };
  int number = 0;
  for (const row &r : rows) {
    const std::string work = dir + "/rows/" + std::to_string(number++);
    const std::string path = work + "/saved.conf";
    fs::create_directories(work);
    for (const auto &[name, content] : r.before) {
      fs::create_directories(fs::path(work + "/" + name).parent_path());
      harness::write_file(work + "/" + name, content);
    }
    for (const auto &[name, mode] : r.modes)
      fs::permissions(work + "/" + name, mode, fs::perm_options::replace);
    std::vector<std::string> args = r.args;
    for (std::string &arg : args)
      if (arg == "@") arg = path;
    harness::run_result run = harness::run_program(dir + "/prog", "prog", args);
    std::string err = r.err;
    if (std::size_t at = err.find('@'); at != std::string::npos) err.replace(at, 1, path);
    EXPECT_EQ(err, run.err) << r.name;
    EXPECT_EQ(0, run.status) << r.name;
    EXPECT_EQ(r.after, folder(work)) << r.name;
    for (const auto &[name, mode] : r.modes_after)
      EXPECT_EQ(mode, fs::status(work + "/" + name).permissions() & fs::perms::mask)
          << r.name << ": " << name;
  }
}

}  // namespace
