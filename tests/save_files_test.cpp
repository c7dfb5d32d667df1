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
  const std::string too_big = "writer: cannot write options to stream: @\nresult=1\n";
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

// Everything below `dir`: a file's content, "-> TARGET" for a symbolic link
// (never followed), "(folder)" for a folder.
files tree(const std::string &dir) {
  files found;
  for (const auto &entry : fs::recursive_directory_iterator(dir)) {
    const std::string name = entry.path().lexically_relative(dir).string();
    if (entry.is_symlink())
      found[name] = "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_directory())
      found[name] = "(folder)";
    else
      found[name] = harness::read_file(entry.path().string());
  }
  return found;
}

// A save through a symbolic link keeps the link and writes the file it leads
// to, whole or not at all: a link to a plain file, a chain of relative links
// (each target read from its link's folder), an absolute link into another
// folder, a link to a device (written in place), a link to a file that does
// not exist yet (which the save creates beside where it points), one into a
// missing folder and a cycle (which fail as any path that cannot be opened).
// Afterwards the folder holds exactly the files and links written here, so no
// link was replaced and no new file was left behind.
struct link_row {
  std::string name;
  files before;                            // plain files before the run
  std::map<std::string, std::string> links;  // link -> its target; @ is the row's folder
  std::map<std::string, fs::perms> modes;  // permissions of files before, where set
  std::vector<std::string> args;           // after "save saved.conf"
  std::string err;                         // @ is the path of saved.conf
  files after;                             // the whole tree afterwards (see tree)
  std::map<std::string, fs::perms> modes_after;
  std::string shell;  // when set, the program runs through sh -c with this command
  std::string out;    // its standard output
};

void check_link_rows(const std::string &name, const std::vector<link_row> &rows) {
  const std::string dir = harness::fresh_dir(name);
  harness::run_result generated = harness::generate(dir, "fixtures/write/outputs.loom", {});
  ASSERT_EQ(0, generated.status) << generated.err;
  const harness::build builds[] = {{"gcc", "c99", true, {}}, {"clang", "c11", true, {}}};
  for (const harness::build &how : builds) {
    const std::string binary = "prog_" + how.compiler;
    harness::run_result built = harness::build_program(dir, "fixtures/write/outputs.c", binary, how);
    ASSERT_EQ(0, built.status) << how.compiler << ":\n" << built.err;
    int number = 0;
    for (const link_row &r : rows) {
      const std::string work = dir + "/" + how.compiler + "/" + std::to_string(number++);
      const std::string row_name = how.compiler + ": " + r.name;
      fs::create_directories(work);
      auto place = [&](std::string text) {
        if (std::size_t at = text.find('@'); at != std::string::npos) text.replace(at, 1, work);
        return text;
      };
      for (const auto &[file, content] : r.before) {
        fs::create_directories(fs::path(work + "/" + file).parent_path());
        harness::write_file(work + "/" + file, content);
      }
      for (const auto &[file, mode] : r.modes)
        fs::permissions(work + "/" + file, mode, fs::perm_options::replace);
      for (const auto &[link, target] : r.links) {
        fs::create_directories(fs::path(work + "/" + link).parent_path());
        fs::create_symlink(place(target), work + "/" + link);
      }
      std::vector<std::string> argv{dir + "/" + binary, "save", work + "/saved.conf"};
      argv.insert(argv.end(), r.args.begin(), r.args.end());
      if (!r.shell.empty()) argv.insert(argv.begin(), {"sh", "-c", r.shell});
      harness::run_result run = harness::run(argv, "", work);
      EXPECT_EQ(place(r.err), run.err) << row_name;
      EXPECT_EQ(r.out, run.out) << row_name;
      EXPECT_EQ(0, run.status) << row_name;
      files expected;
      for (const auto &[file, content] : r.after) expected[file] = place(content);
      EXPECT_EQ(expected, tree(work)) << row_name;
      for (const auto &[file, mode] : r.modes_after)
        EXPECT_EQ(mode, fs::status(work + "/" + file).permissions() & fs::perms::mask)
            << row_name << ": " << file;
    }
  }
}

TEST(SaveFiles, SymbolicLinksStayAndTheirFilesAreWritten) {
  const std::string old = "name=\"old\"\n", saved = "name=\"new\"\n";
  const std::string refused =
      "writer: cannot save the value of `--name': it contains both kinds of quotes\nresult=1\n";
  const std::string cannot_open = "writer: cannot open file for writing: @/saved.conf\nresult=1\n";
  const fs::perms shared = static_cast<fs::perms>(0640);
  const std::vector<std::string> args{"-n", "new"};
  check_link_rows(
      "save_links",
      {
          {"a link to a file beside it", {{"real.conf", old}}, {{"saved.conf", "real.conf"}},
           {{"real.conf", shared}}, args, "result=0\n",
           {{"real.conf", saved}, {"saved.conf", "-> real.conf"}}, {{"real.conf", shared}}, "", ""},
          {"a chain of relative links through a subfolder", {{"real.conf", old}},
           {{"saved.conf", "sub/mid.conf"}, {"sub/mid.conf", "../real.conf"}}, {}, args,
           "result=0\n",
           {{"real.conf", saved},
            {"saved.conf", "-> sub/mid.conf"},
            {"sub", "(folder)"},
            {"sub/mid.conf", "-> ../real.conf"}},
           {}, "", ""},
          {"an absolute link into another folder", {{"other/real.conf", old}},
           {{"saved.conf", "@/other/real.conf"}}, {}, args, "result=0\n",
           {{"other", "(folder)"},
            {"other/real.conf", saved},
            {"saved.conf", "-> @/other/real.conf"}},
           {}, "", ""},
          {"a refused value through a link", {{"real.conf", old}},
           {{"saved.conf", "real.conf"}}, {}, {"-n", "a'b\"c"}, refused,
           {{"real.conf", old}, {"saved.conf", "-> real.conf"}}, {}, "", ""},
          {"a link to a device is written in place", {}, {{"saved.conf", "/dev/null"}}, {},
           args, "result=0\n", {{"saved.conf", "-> /dev/null"}}, {}, "", ""},
          {"a link to a file not there yet creates it", {}, {{"saved.conf", "new.conf"}}, {},
           args, "result=0\n", {{"new.conf", saved}, {"saved.conf", "-> new.conf"}},
           {{"new.conf", new_file_mode()}}, "", ""},
          {"a link into a missing folder", {}, {{"saved.conf", "nowhere/new.conf"}}, {}, args,
           cannot_open, {{"saved.conf", "-> nowhere/new.conf"}}, {}, "", ""},
          {"a cycle of links", {}, {{"saved.conf", "loop.conf"}, {"loop.conf", "saved.conf"}},
           {}, args, cannot_open,
           {{"loop.conf", "-> saved.conf"}, {"saved.conf", "-> loop.conf"}}, {}, "", ""},
      });
}

// The path /dev/stdout is such a link on Linux, to /proc/self/fd/1, which
// the system resolves to what standard output is: a pipe is written in place;
// a plain file is replaced, whole, and the link stays.
TEST(SaveFiles, LinkToStandardOutputStays) {
  if (!fs::is_symlink("/proc/self/fd/1")) GTEST_SKIP() << "no /proc/self/fd links here";
  const std::string saved = "name=\"new\"\n";
  const std::map<std::string, std::string> to_output{{"saved.conf", "/proc/self/fd/1"}};
  check_link_rows(
      "save_links_output",
      {
          {"standard output is a pipe", {}, to_output, {}, {"-n", "new"}, "result=0\n",
           {{"saved.conf", "-> /proc/self/fd/1"}}, {}, "\"$0\" \"$@\" | cat", saved},
          {"standard output is a file", {{"out.txt", "earlier\n"}}, to_output, {},
           {"-n", "new"}, "result=0\n",
           {{"out.txt", saved}, {"saved.conf", "-> /proc/self/fd/1"}}, {},
           "exec \"$0\" \"$@\" > out.txt", ""},
      });
}

}  // namespace

namespace {

// A second save over the file of the first replaces it, in every build;
// with the embedded getopt_long also as a Windows program under wine, where
// rename alone cannot replace a file. The expected file is written by hand
// from the line format.
TEST(SaveFiles, ASaveReplacesTheFileOfAnEarlierOne) {
  harness::program_setup setup;
  setup.run_in_output_dir = true;
  for (const std::vector<std::string> &options :
       {std::vector<std::string>{}, std::vector<std::string>{"--include-getopt"}})
    harness::check_program(
        "save_replace", "fixtures/save/replace.loom", options, "fixtures/save/replace.c",
        {{"an earlier save replaced", {"--name=first"},
          "first save 0\nsecond save 0\nname=\"second\"\n", "", 0}},
        setup);
}

}  // namespace
