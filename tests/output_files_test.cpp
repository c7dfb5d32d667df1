// Where the generated files go and how they are named, and the failures of
// writing them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"

namespace fs = std::filesystem;

namespace {

// The runs below start in a fresh directory of their own, so the input has to be named by a path
// that still holds from there.
const std::string small_loom = harness::test_path("fixtures/header/small.loom");

// Lists the regular files under dir by their paths relative to it. Directories are left out, so an
// empty one made by a case does not show. A link to a directory is neither listed nor entered,
// because the iterator does not follow such links by default.
std::vector<std::string> files_below(const std::string &dir) {
  std::vector<std::string> files;
  for (const auto &entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file())
      files.push_back(fs::relative(entry.path(), dir).string());
  // The iteration order is unspecified. Sorting lets callers compare the result with a
  // hand-written vector by ==, provided that vector is in byte order too: h/cmdline.h comes before
  // o/cmdline.c.
  std::sort(files.begin(), files.end());
  return files;
}

// One successful run. Directories in args are relative to the fresh directory the run starts in,
// and files is the complete listing expected there afterwards.
struct placement_case {
  const char *name;
  std::vector<std::string> directories;  // made before the run
  std::vector<std::string> args;
  std::vector<std::string> files;  // every file written, sorted
};

TEST(OutputFiles, DirectoriesAndNames) {
  const placement_case cases[] = {
      {"defaults", {}, {}, {"cmdline.c", "cmdline.h"}},
      {"output dir", {"o"}, {"--output-dir", "o"}, {"o/cmdline.c", "o/cmdline.h"}},
      {"output dir ending with a slash", {"o"}, {"--output-dir", "o/"},
       {"o/cmdline.c", "o/cmdline.h"}},
      {"header dir wins over output dir", {"o", "h"},
       {"--output-dir", "o", "--header-output-dir", "h"},
       {"h/cmdline.h", "o/cmdline.c"}},
      {"source dir wins over output dir", {"o", "s"},
       {"--output-dir", "o", "--src-output-dir", "s"},
       {"o/cmdline.h", "s/cmdline.c"}},
      {"both dirs, no output dir", {"h", "s"},
       {"--header-output-dir", "h", "--src-output-dir", "s"},
       {"h/cmdline.h", "s/cmdline.c"}},
      {"extensions", {}, {"--header-extension", "hh", "--c-extension", "cc"},
       {"cmdline.cc", "cmdline.hh"}},
      {"file name with a directory part below the output dir", {"o/out"},
       {"--output-dir", "o", "--file-name", "out/cmd-line"},
       {"o/out/cmd-line.c", "o/out/cmd-line.h"}},
  };
  for (const auto &c : cases) {
    // Every case reuses this directory name, so the exact listing compared below depends on
    // getting an empty directory each time.
    const std::string dir = harness::fresh_dir("placement");
    // These must exist before the run: argloom reports a missing output directory as an error, as
    // the failure cases further down expect.
    for (const auto &sub : c.directories) fs::create_directories(dir + "/" + sub);
    std::vector<std::string> args{"--input", small_loom};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = harness::argloom(args, "", dir);
    EXPECT_EQ(0, result.status) << c.name << "\n" << result.err;
    EXPECT_EQ("", result.err) << c.name;
    // Comparing the whole listing also catches a stray file, or a copy left in the directory that
    // should have lost.
    EXPECT_EQ(c.files, files_below(dir)) << c.name;
  }
}

TEST(OutputFiles, DirectoryPartOfTheFileName) {
  const std::string dir = harness::fresh_dir("file-name-dir");
  fs::create_directories(dir + "/o/out");
  const auto result = harness::argloom(
      {"--input", small_loom, "--output-dir", "o", "--file-name", "out/cmd-line"},
      "", dir);
  ASSERT_EQ(0, result.status) << result.err;
  const std::string header = harness::read_file(dir + "/o/out/cmd-line.h");
  const std::string source = harness::read_file(dir + "/o/out/cmd-line.c");
  // Comparing find with 0 requires the text at the very start of the header. The comment there
  // names the last part, cmd-line.h, without the out/ given in --file-name.
  EXPECT_EQ(0u, header.find("/** @file cmd-line.h\n"));
  // The guard also comes from the last part alone, upper-cased and with the dash turned into an
  // underscore: out/cmd-line gives CMD_LINE_H.
  EXPECT_NE(std::string::npos, header.find("#ifndef CMD_LINE_H\n#define CMD_LINE_H\n"));
  EXPECT_NE(std::string::npos, header.find("#endif /* CMD_LINE_H */\n"));
  // The include names the file as given; output directories stay out of it.
  EXPECT_NE(std::string::npos, source.find("#include \"out/cmd-line.h\"\n"));
}

// One failing run. err is the complete error text, and files is what may remain afterwards, in
// sorted order.
struct failure_case {
  const char *name;
  std::vector<std::string> directories;
  std::vector<std::string> args;
  std::string err;
  std::vector<std::string> files;
  // Defaults to empty so that a case without links can leave it out. A relative target is resolved
  // from the link's own directory, so {"b", "a"} makes b stand for the a beside it.
  std::vector<std::pair<std::string, std::string>> links = {};  // link, its target
};

// The header is written before the source. A header failure therefore leaves nothing, while a
// source failure leaves a finished header behind.
TEST(OutputFiles, FailuresWriteOnlyWhatCameBefore) {
  const failure_case cases[] = {
      {"missing header dir", {}, {"--header-output-dir", "missing"},
       "Error creating missing/cmdline.h: No such file or directory\n", {}},
      {"missing output dir, one slash however it ends", {},
       {"--output-dir", "missing//"}, "Error creating missing/cmdline.h: No such file or directory\n", {}},
      {"missing directory of the file name", {}, {"--file-name", "nodir/cmd"},
       "Error creating nodir/cmd.h: No such file or directory\n", {}},
      {"missing source dir keeps the header", {},
       {"--src-output-dir", "missing"}, "Error creating missing/cmdline.c: No such file or directory\n",
       {"cmdline.h"}},
      // Neither file exists yet; the second would overwrite the first.
      {"source dir a link to the header dir, one extension", {"a"},
       {"-H", "h", "-c", "h", "--header-output-dir", "a", "--src-output-dir", "b"},
       "argloom: the header and the source would be the same file a/cmdline.h\n", {},
       {{"b", "a"}}},
  };
  for (const auto &c : cases) {
    const std::string dir = harness::fresh_dir("failure");
    for (const auto &sub : c.directories) fs::create_directories(dir + "/" + sub);
    for (const auto &[link, target] : c.links) fs::create_directory_symlink(target, dir + "/" + link);
    std::vector<std::string> args{"--input", small_loom};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = harness::argloom(args, "", dir);
    EXPECT_NE(0, result.status) << c.name;
    EXPECT_EQ(c.err, result.err) << c.name;
    EXPECT_EQ("", result.out) << c.name;
    EXPECT_EQ(c.files, files_below(dir)) << c.name;
    // A header that stays is whole, from its first line to its guard's end.
    for (const std::string &file : c.files) {
      // The checks below are for a header, which suits these cases because the one file that stays
      // is cmdline.h. A case that kept a source would need checks of its own.
      const std::string kept = harness::read_file(dir + "/" + file);
      const std::string last = "\n#endif /* CMDLINE_H */\n";
      EXPECT_EQ(0u, kept.find("/** @file cmdline.h\n")) << c.name << ": " << file;
      // The size is tested first because the subtraction is unsigned: for a shorter text it would
      // wrap round to a huge position and compare would throw.
      EXPECT_TRUE(kept.size() > last.size() &&
                  kept.compare(kept.size() - last.size(), last.size(), last) == 0)
          << c.name << ": " << file << " ends with\n"
          << kept.substr(kept.size() > 200 ? kept.size() - 200 : 0);
    }
  }
}

// A path below a regular file cannot be created even by root; a read-only
// directory stops everyone else.
TEST(OutputFiles, UnwritableDirectoryFails) {
  struct unwritable_case {
    const char *name;
    std::string output_dir;
    // Receives the full path below the fresh directory, whereas output_dir stays relative because
    // the command line and the expected message both use it that way.
    std::function<void(const std::string &)> prepare;  // gets the output dir
    const char *reason;  // the system's text for the failure
  };
  std::vector<unwritable_case> cases = {
      {"below a regular file", "plain",
       [](const std::string &path) { harness::write_file(path, "x\n"); }, "Not a directory"},
  };
  // Root is not held back by permission bits, so for root the read-only case would succeed instead
  // of failing.
  if (geteuid() != 0)
    cases.push_back({"read-only directory", "ro", [](const std::string &path) {
                       fs::create_directories(path);
                       // Read and execute let the directory be listed and entered, but without
                       // write no file can be created in it.
                       fs::permissions(path, fs::perms::owner_read |
                                                 fs::perms::owner_exec);
                     }, "Permission denied"});
  for (const auto &c : cases) {
    const std::string dir = harness::fresh_dir("unwritable");
    const std::string output_dir = dir + "/" + c.output_dir;
    c.prepare(output_dir);
    const auto result = harness::argloom(
        {"--input", small_loom, "--output-dir", c.output_dir}, "", dir);
    // Write permission is given back before the checks, so the directory can be cleared later
    // whatever their outcome. The plain case has a regular file here and is skipped.
    if (fs::is_directory(output_dir))
      fs::permissions(output_dir, fs::perms::owner_all);
    EXPECT_NE(0, result.status) << c.name;
    EXPECT_EQ("Error creating " + c.output_dir + "/cmdline.h: " + c.reason + "\n", result.err)
        << c.name;
    EXPECT_EQ("", result.out) << c.name;
    // For plain the listing holds the file that prepare wrote. For ro it is empty, since
    // files_below does not list directories.
    const std::vector<std::string> only_the_prepared_file =
        fs::is_regular_file(output_dir) ? std::vector<std::string>{c.output_dir}
                                        : std::vector<std::string>{};
    EXPECT_EQ(only_the_prepared_file, files_below(dir)) << c.name;
  }
}

TEST(OutputFiles, NoOptionsAtAllIsAnError) {
  const std::string dir = harness::fresh_dir("no-options");
  // The two flags switch off help and version, so that with this input no option is left at all.
  const auto result = harness::argloom(
      {"--input", harness::test_path("fixtures/header/empty.loom"), "--no-help",
       "--no-version"},
      "", dir);
  EXPECT_EQ(1, result.status);
  EXPECT_EQ("argloom: none option given\n", result.err);
  EXPECT_EQ("", result.out);
  EXPECT_TRUE(files_below(dir).empty());
}

// A dash and a dot cannot stand in a C identifier, so the parser has to be renamed for the driver
// to compile. Running it then shows that the defaults (count 3) and given values (count 7) still
// arrive.
TEST(OutputFiles, FunctionNameIsMadeAnIdentifier) {
  harness::check_program(
      "renamed-parser", "fixtures/header/small.loom", {"--func-name", "my-parser.v2"},
      "fixtures/header/renamed_driver.c",
      {
          {"defaults", {}, "package prog version 1.0\nname - count 3 verbose 0\n", "", 0},
          {"values", {"-n", "x", "--count=7", "-v"},
           "package prog version 1.0\nname x count 7 verbose 1\n", "", 0},
      });
}

// Unlike the function name, no character of the struct name is replaced: a
// name that is no identifier is refused rather than changed.
TEST(OutputFiles, StructNameIsKeptAsGiven) {
  const std::string dir = harness::fresh_dir("struct-name");
  auto result = harness::argloom({"--input", small_loom, "--arg-struct-name", "My_Args2"}, "", dir);
  ASSERT_EQ(0, result.status) << result.err;
  const std::string header = harness::read_file(dir + "/cmdline.h");
  // The surrounding newlines tie the match to a whole line, so a longer name or a mention inside
  // other text does not count.
  EXPECT_NE(std::string::npos, header.find("\nstruct My_Args2\n{\n"));
  EXPECT_NE(std::string::npos, header.find("extern const char *My_Args2_purpose;\n"));

  // A second directory is needed because the first already holds the files of the accepted run,
  // and the last check wants an empty one.
  const std::string refused_dir = harness::fresh_dir("struct-name-refused");
  result = harness::argloom({"--input", small_loom, "--arg-struct-name", "my-args.info"}, "",
                            refused_dir);
  EXPECT_EQ("argloom: the struct name 'my-args.info' is not a C identifier\n", result.err);
  EXPECT_EQ(1, result.status);
  // is_empty also notices a directory left behind, which files_below would not show.
  EXPECT_TRUE(std::filesystem::is_empty(refused_dir)) << "no file is written";
}

}  // namespace
