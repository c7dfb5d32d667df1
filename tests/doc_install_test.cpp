// argloom's own man page and completion scripts, written at build time by
// argloom-doc from src/cmdline.loom, as `cmake --install` puts them in place:
// the page is lint clean and man shows it, and bash completes argloom's
// options with the installed script.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "doc_harness.h"

namespace {

namespace fs = std::filesystem;

// Each test gets an installation of its own, because SetUp runs again before every one. If the
// install fails, the assertion there keeps the test body from running.
class DocInstall : public testing::Test {
 protected:
  std::string prefix;

  // Copying the build's files into a prefix of the test's own is cheap.
  void SetUp() override {
    prefix = harness::fresh_dir("prefix");
    // Installing copies what the build directory already holds and builds nothing, so the build
    // must be complete beforehand. The --prefix option overrides the prefix the build was
    // configured with.
    harness::run_result installed =
        harness::run({CMAKE_COMMAND_PATH, "--install", ARGLOOM_BUILD_DIR, "--prefix", prefix});
    ASSERT_EQ(0, installed.status) << installed.out << installed.err;
  }
};

TEST_F(DocInstall, FilesWhereManAndTheShellsLook) {
  // The file names matter as much as the directories: bash looks a completion up by the command's
  // name, zsh by that name after an underscore, and fish by the name with .fish added.
  for (const char *file : {"bin/argloom-doc", "share/man/man1/argloom.1",
                           "share/bash-completion/completions/argloom",
                           "share/zsh/site-functions/_argloom",
                           "share/fish/vendor_completions.d/argloom.fish",
                           "share/man/man1/argloom-doc.1",
                           "share/bash-completion/completions/argloom-doc",
                           "share/zsh/site-functions/_argloom-doc",
                           "share/fish/vendor_completions.d/argloom-doc.fish"})
    EXPECT_TRUE(fs::exists(prefix + "/" + file)) << file;
}

// The page and --help end by naming the manual where the install put it.
TEST_F(DocInstall, PageAndHelpNameTheInstalledManual) {
  // Kept relative to the prefix because it serves both as a path to read and as the text that the
  // page and the help must print.
  const std::string manual = "share/doc/argloom/manual.md";
  EXPECT_EQ(harness::read_file(harness::source_dir() + "/doc/manual.md"),
            harness::read_file(prefix + "/" + manual));
  const std::string page = harness::read_file(prefix + "/share/man/man1/argloom.1");
  const std::size_t named = page.find("\n" + manual + " below the prefix");
  EXPECT_NE(std::string::npos, named) << page;
  // Both searches start at the manual's name. They meet at the same position only if the very next
  // section heading is EXIT STATUS, that is, if the sentence closes the section before it.
  EXPECT_EQ(page.find("\n.SH", named), page.find("\n.SH \"EXIT STATUS\"", named))
      << "not at the end of OPTIONS";
  harness::run_result help = harness::run({prefix + "/bin/argloom", "--help"});
  EXPECT_NE(std::string::npos, help.out.find("\n" + manual + " below the prefix")) << help.out;
  EXPECT_EQ(std::string::npos, help.out.find("man argloom")) << help.out;
}

TEST_F(DocInstall, ManPageIsCleanAndShowsTheOptions) {
  for (const char *tool : {"groff", "mandoc", "man"})
    if (!doc_harness::have(tool)) GTEST_SKIP() << tool << " is not installed (see .ci/run)";
  for (const char *name : {"argloom.1", "argloom-doc.1"}) {
    const std::string installed = prefix + "/share/man/man1/" + name;
    // The -z option drops the formatted page and -ww turns on all warnings. A warning need not
    // change groff's exit status, so the error output has to be empty as well.
    harness::run_result groff = harness::run({"groff", "-man", "-ww", "-z", installed});
    EXPECT_EQ(0, groff.status) << name;
    EXPECT_EQ("", groff.err) << name;
    harness::run_result mandoc = harness::run({"mandoc", "-Tlint", installed});
    EXPECT_EQ(0, mandoc.status) << name;
    // Both streams are joined so that a lint message counts wherever mandoc prints it.
    EXPECT_EQ("", mandoc.out + mandoc.err) << name;
  }
  const std::string page = prefix + "/share/man/man1/argloom.1";
  // MANPAGER=cat keeps man from starting an interactive pager, and -l makes it read this file
  // instead of searching the manual path for an argloom page already on the system.
  harness::run_result shown = harness::run(
      {"env", "MANPAGER=cat", "MANWIDTH=200", "LC_ALL=C", "man", "-l", page});
  ASSERT_EQ(0, shown.status) << shown.err;
  // In the C locale man prints plain ASCII; overstrike (x backspace x) is
  // taken out. The width keeps every paragraph on one line, unjustified.
  std::string text;
  for (std::size_t i = 0; i < shown.out.size(); ++i) {
    // Drops a character that is followed by a backspace, and the backspace too, keeping what was
    // printed over it. "N\bNA\bA" becomes "NA", and an underlined "_\bx" becomes "x".
    if (i + 1 < shown.out.size() && shown.out[i + 1] == '\b') {
      ++i;
      continue;
    }
    text += shown.out[i];
  }
  // Only presence is checked, not order. The last entry carries the program's version and has to
  // change along with it.
  for (const char *part : {"ARGLOOM(1)", "NAME", "argloom - This program generates a C function",
                           "SYNOPSIS", "argloom [OPTIONS]...", "Main options", "Additional options",
                           "-i, --input=filename", "--show-detailed-help", "-g, --gen-version",
                           "Default: on.", "-u, --unamed-opts[=STRING]", "VERSION",
                           "argloom 2.22.6"})
    EXPECT_NE(std::string::npos, text.find(part)) << part << "\n" << text;
}

TEST_F(DocInstall, BashCompletesArgloomsOptions) {
  if (!doc_harness::have("bash")) GTEST_SKIP() << "bash is not installed (see .ci/run)";
  const std::string script = prefix + "/share/bash-completion/completions/argloom";
  struct row {
    const char *name;
    std::vector<std::string> words;
    std::string out;  // the candidates, sorted, one per line
  };
  // The last word of a row is the one being completed. In the third row -g is the short form of
  // --gen-version, so "--gen" has nothing left to offer.
  const std::vector<row> rows = {
      {"long option", {"argloom", "--inp"}, "--input\n"},
      {"options of one prefix", {"argloom", "--show-"},
       "--show-command-help\n--show-detailed-help\n--show-full-help\n--show-help\n--show-required\n--show-version\n"},
      {"given once, not offered again", {"argloom", "-g", "--gen"}, ""},
      {"an input file", {"argloom", "--input", "arg"}, "argloom.1\n"},
  };
  const std::string dir = harness::fresh_dir("doc_install_bash");
  // Gives the file name row its single match. The fresh directory is also the working directory of
  // the shell, so no other file can add a candidate.
  harness::write_file(dir + "/argloom.1", "");
  for (const row &r : rows) {
    // Plays the part of an interactive bash. The script is sourced as $1 and shifted away, and the
    // remaining words fill COMP_WORDS; for "argloom --inp" COMP_CWORD is 2 - 1 = 1. The function
    // to call is read from what the script registered with complete, so its name is not fixed
    // here. An empty COMPREPLY still makes printf print one blank line, which the last sed
    // deletes, so no candidates means empty output.
    std::vector<std::string> argv{"bash", "--norc", "--noprofile", "-c",
                                  "source \"$1\" || exit 2; shift; COMP_WORDS=(\"$@\"); "
                                  "COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 )); "
                                  "$(complete -p argloom | sed 's/.*-F \\([^ ]*\\).*/\\1/'); "
                                  "printf '%s\\n' \"${COMPREPLY[@]}\" | sort | sed '/^$/d'",
                                  "bash", script};
    argv.insert(argv.end(), r.words.begin(), r.words.end());
    harness::run_result got = harness::run(argv, "", dir);
    EXPECT_EQ(0, got.status) << r.name << "\n" << got.err;
    EXPECT_EQ(r.out, got.out) << r.name;
  }
}

}  // namespace
