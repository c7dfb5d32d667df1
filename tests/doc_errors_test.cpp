// argloom-doc reports every fault of a description exactly as argloom does
// (same text, same status), because it reads it with argloom's own reader and
// driver phases; and its own command line and output faults.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "doc_harness.h"
#include "doc/doc_driver.h"

namespace {

using doc_harness::run_doc;

// A row holds a complete description, not a fragment to be wrapped: its text goes unchanged to
// standard input and into bad.loom. The name only labels failure messages.
struct bad_description {
  const char *name;
  std::string text;
};

// Each row breaks one rule of the description language or of the model.
const std::vector<bad_description> bad_descriptions = {
    {"syntax error", "package \"p\"\nversion \"1\"\noption \"a\" a\n"},
    {"character out of place", "package \"p\"\n@\n"},
    {"unterminated string", "package \"p\nversion \"1\"\n"},
    {"second package", "package \"p\"\npackage \"q\"\n"},
    {"long name taken", "option \"a\" a \"x\" optional\noption \"a\" b \"y\" optional\n"},
    {"short name taken", "option \"a\" a \"x\" optional\noption \"b\" a \"y\" optional\n"},
    {"bad numeric default", "option \"n\" n \"num\" int default=\"x\" optional\n"},
    {"undefined group", "groupoption \"g\" g \"x\" group=\"nope\"\n"},
    {"misspelt keyword", "option \"a\" a \"x\" strnig optional\n"},
    {"blank in a range", "option \"a\" a \"x\" string multiple(1 - 2) optional\n"},
    {"enum without values", "option \"e\" e \"x\" enum optional\n"},
    {"help without --no-help", "option \"help\" - \"mine\" optional\n"},
    {"dependency on nothing", "option \"a\" a \"x\" optional dependon=\"zz\"\n"},
    {"args statement with an unknown option", "args \"--bogus\"\n"},
    {"no package", "version \"1\"\noption \"a\" a \"x\" optional\n"},
};

// The reference side of the comparison. It takes arguments, input and working directory in the
// order run_doc takes them, so both programs can be given the same input in the same place.
harness::run_result run_argloom(const std::vector<std::string> &args, const std::string &input,
                                const std::string &cwd) {
  return harness::run_program(harness::argloom_path(), "argloom", args, input, cwd);
}

// No message is spelled out here: argloom's own run supplies the expected text and status, so a
// reworded message needs no change in this test. The 15 rows, fed in 2 ways and read for 3
// formats, make 90 comparisons against 30 argloom runs.
TEST(DocErrors, DescriptionFaultsAsArgloomReportsThem) {
  const std::string dir = harness::fresh_dir("doc_errors");
  harness::write_file(dir + "/bad.loom", "");
  for (const bad_description &c : bad_descriptions) {
    harness::write_file(dir + "/bad.loom", c.text);
    // argloom's show output needs the package and version a page needs.
    struct way {
      const char *how;
      std::vector<std::string> input_args;
      std::string input;
    };
    // The file way names bad.loom relative to the working directory, which is the same for both
    // programs, so a message that quotes the file name can match exactly.
    for (const way &w : {way{"stdin", {}, c.text}, way{"file", {"--input=bad.loom"}, ""}}) {
      std::vector<std::string> argloom_args = w.input_args;
      argloom_args.push_back("--show-help");
      const harness::run_result expected = run_argloom(argloom_args, w.input, dir);
      // Without this check a row that argloom accepts could pass unnoticed, since two successful
      // runs also agree in status and empty error text. Being an assertion, it ends the whole
      // test, and later rows are not tried.
      ASSERT_NE(0, expected.status) << c.name << ": argloom accepts it";
      ASSERT_NE("", expected.err) << c.name;
      for (const char *format : {"--man", "--markdown", "--completion=bash"}) {
        std::vector<std::string> doc_args = w.input_args;
        doc_args.push_back(format);
        const harness::run_result got = run_doc(doc_args, w.input, dir);
        EXPECT_EQ(expected.err, got.err) << c.name << " (" << w.how << ", " << format << ")";
        EXPECT_EQ(expected.status, got.status) << c.name << " (" << w.how << ", " << format << ")";
        // A faulty description must yield no output at all, not even the start of a page.
        EXPECT_EQ("", got.out) << c.name;
      }
    }
  }
}

TEST(DocErrors, InputFileThatCannotBeOpened) {
  const harness::run_result got = run_doc({"--man", "--input=/nonexistent/x.loom"});
  EXPECT_EQ("Error opening input file: /nonexistent/x.loom: No such file or directory\n", got.err);
  EXPECT_EQ(1, got.status);
}

// argloom-doc's parser is generated with --helpful-errors.
TEST(DocErrors, OwnCommandLine) {
  // The description is valid and as small as possible, so an error in these rows comes from the
  // command line and not from the input.
  const std::string ok = "package \"p\"\nversion \"1\"\n";
  const std::string try_help = "Try 'argloom-doc --help' for more information.\n";
  const std::string formats = "'--man' ('-m'), '--completion' ('-c'), '--markdown', '--pot'";
  struct case_row {
    const char *name;
    std::vector<std::string> args;
    // The complete expected error output, compared exactly, with the closing hint included.
    std::string err;
  };
  // The spelling '--unamed-opts', with one n, is the option name the program is expected to
  // suggest. Correcting it here would make the last row fail.
  const std::vector<case_row> cases = {
      {"no format", {}, "argloom-doc: one of " + formats + " is required\n" + try_help},
      {"two formats", {"--man", "--markdown"},
       "argloom-doc: only one of " + formats + " may be given; '--man' ('-m') and "
       "'--markdown' were\n" + try_help},
      {"unknown shell", {"--completion=tcsh"},
       "argloom-doc: invalid value 'tcsh' for '--completion' ('-c'): accepted values are "
       "'bash', 'zsh', 'fish'\n" + try_help},
      {"unknown option", {"--man", "--bogus"},
       "argloom-doc: unrecognized option '--bogus'\n" + try_help},
      {"misspelt option", {"--man", "--unnamed-opts"},
       "argloom-doc: unrecognized option '--unnamed-opts'\n"
       "argloom-doc: did you mean '--unamed-opts'?\n" + try_help},
  };
  for (const case_row &c : cases) {
    const harness::run_result got = run_doc(c.args, ok);
    EXPECT_EQ(1, got.status) << c.name;
    EXPECT_EQ("", got.out) << c.name;
    EXPECT_EQ(c.err, got.err) << c.name;
  }
}

TEST(DocErrors, OutputFaults) {
  const std::string ok = "package \"p\"\nversion \"1\"\n";
  // The parent directory is missing, so creating the file fails before any of the page can be
  // written.
  harness::run_result got = run_doc({"--man", "--output=/nonexistent/dir/p.1"}, ok);
  EXPECT_EQ("Error creating /nonexistent/dir/p.1: No such file or directory\n", got.err);
  EXPECT_EQ(1, got.status);

  // A full disk, as /dev/full gives one.
  got = harness::run({"sh", "-c", "\"$0\" --man > /dev/full", doc_harness::doc_path()}, ok);
  EXPECT_EQ("argloom-doc: cannot write to standard output\n", got.err);
  EXPECT_EQ(1, got.status);

  // A file that cannot be written completely is removed, as argloom removes
  // its own; a device in the way is left alone.
  const std::string dir = harness::fresh_dir("doc_output_faults");
  // The page must outgrow the one block allowed below. The 100 descriptions of 28 characters come
  // to 2800 bytes by themselves, which is more than a block whether the shell counts 512 or 1024
  // bytes.
  std::string big = ok;
  for (int i = 0; i < 100; ++i)
    big += "option \"opt" + std::to_string(i) + "\" - \"an option with a description\" optional\n";
  harness::write_file(dir + "/big.loom", big);
  // Going over the file size limit normally kills a process with SIGXFSZ. Ignoring the signal,
  // which stays ignored across exec, makes the write fail with an error the program can report.
  // The exec also keeps the limit and makes the program's exit status the one seen here.
  got = harness::run({"sh", "-c", "ulimit -f 1; trap '' XFSZ; exec \"$0\" --man -i big.loom -o p.1",
                      doc_harness::doc_path()}, "", dir);
  EXPECT_EQ("Error writing p.1: File too large\n", got.err);
  EXPECT_EQ(1, got.status);
  EXPECT_FALSE(std::filesystem::exists(dir + "/p.1")) << "the partial page is left";
  if (access("/dev/full", W_OK) == 0) {
    got = run_doc({"--man", "--output=/dev/full"}, ok);
    EXPECT_EQ("Error writing /dev/full: No space left on device\n", got.err);
    EXPECT_EQ(1, got.status);
    // Tells the cleanup of a partial regular file apart from a device: under a user allowed to
    // delete in /dev, removing the output blindly would take the node away.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  }

  // The last argument is the SOURCE_DATE_EPOCH value for this run, as the expected message shows.
  // The description is valid, so the date alone causes the failure, and no page text may come out
  // before it.
  got = run_doc({"--man"}, ok, "", "yesterday");
  EXPECT_EQ("argloom-doc: SOURCE_DATE_EPOCH is not a number of seconds: yesterday\n", got.err);
  EXPECT_EQ(1, got.status);
  EXPECT_EQ("", got.out);
}

// Calls the conversion directly instead of running the program. 86399 and 86400 sit on either side
// of a midnight, so the pair catches rounding up, and 2000-02-29 exists only because a century
// year divisible by 400 is a leap year.
TEST(DocErrors, DatesFromEpochSeconds) {
  // Expected dates counted by hand: 86400 s is one day; 951782400 s is
  // 11016 days, and 2000-01-01 is day 10957, so 59 days later: 2000-02-29.
  const std::vector<std::pair<std::string, std::string>> good = {
      {"0", "1970-01-01"}, {"86399", "1970-01-01"}, {"86400", "1970-01-02"},
      {"951782400", "2000-02-29"}};
  for (const auto &c : good) {
    std::string date;
    EXPECT_TRUE(date_from_epoch(c.first, date)) << c.first;
    EXPECT_EQ(c.second, date) << c.first;
  }
  // The whole string has to be a plain number: a sign, an exponent or a trailing blank is refused,
  // although a strtol-style parse would accept the leading "1" of "1e9". The last value is too
  // large for 64 bits and must be refused, not wrapped.
  for (const char *bad : {"", "-1", "1e9", "12 ", "99999999999999999999999"}) {
    std::string date;
    EXPECT_FALSE(date_from_epoch(bad, date)) << bad;
  }
}

// Every output and a failed read, under valgrind in the plain build; the
// sanitizer build checks the same runs for leaks with its own leak checker.
TEST(DocRuns, NoLeakAndNoBadAccess) {
  if (harness::sanitize_generated())
    GTEST_SKIP() << "argloom-doc is built with the sanitizers here, which check every run";
  if (!doc_harness::have("valgrind")) GTEST_SKIP() << "valgrind is not installed (see .ci/run)";
  const std::string description = harness::test_path("fixtures/doc/complete.loom");
  struct row {
    const char *name;
    std::vector<std::string> args;
    std::string input;
    // The program's own exit status. It must stay different from valgrind's 9, set below, or an
    // error found by valgrind would look like the expected result.
    int status;
  };
  // The two failing rows stop at different points: the first is cut off in mid-statement, while
  // the second is well formed but depends on an option that does not exist.
  const std::vector<row> rows = {
      {"man page", {"--man", "--input=" + description}, "", 0},
      {"markdown", {"--markdown", "--input=" + description}, "", 0},
      {"bash", {"--completion=bash", "--input=" + description}, "", 0},
      {"zsh", {"--completion=zsh", "--input=" + description}, "", 0},
      {"fish", {"--completion=fish", "--input=" + description}, "", 0},
      {"syntax error", {"--man"}, "option \"a\"\n", 1},
      {"dependency error", {"--man"}, "option \"a\" a \"x\" optional dependon=\"b\"\n", 1},
  };
  for (const row &r : rows) {
    // With --error-exitcode, valgrind replaces the program's status by 9 when it finds an error,
    // and the leak options make leaks of every kind count as errors. The syntax error row
    // therefore gives 1 when memory is handled properly and 9 when something leaks, so comparing
    // the status is enough. The -q option leaves only valgrind's error reports, which then appear
    // in the failure message.
    std::vector<std::string> argv{"valgrind", "-q", "--leak-check=full",
                                  "--errors-for-leak-kinds=all", "--error-exitcode=9",
                                  doc_harness::doc_path()};
    argv.insert(argv.end(), r.args.begin(), r.args.end());
    const harness::run_result got = harness::run(argv, r.input);
    EXPECT_EQ(r.status, got.status) << r.name << "\n" << got.err;
  }
}

}  // namespace
