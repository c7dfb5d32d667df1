// The man page and the Markdown reference of argloom-doc: exact text for a
// small description (expected files written by hand), roff escapes, lint
// with groff and mandoc for every description of the tests and examples plus
// a hazard description, and what the rendered page shows.
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "doc/man_page.h"
#include "doc/markdown.h"
#include "doc_harness.h"

namespace {

namespace fs = std::filesystem;
using doc_harness::run_doc;

// Relative to the tests directory: callers put it through harness::test_path. The slash at the end
// matters, since file names are appended to it directly.
const std::string fixtures = "fixtures/doc/";
// Holds the whole relative path, prefix included, so it goes to harness::test_path as it is and
// not through fixture(), which would put the prefix in front a second time.
const std::string hazard = "fixtures/doc/hazard.loom";

// Reads both inputs (.loom) and expected outputs (.1 and .md), so a changed page layout means
// changing the matching file by hand as well.
std::string fixture(const std::string &name) {
  return harness::read_file(harness::test_path(fixtures + name));
}

// Without a newline, find returns npos and substr keeps the whole text. Empty output therefore
// gives an empty line that fails a comparison instead of throwing.
std::string first_line(const std::string &text) { return text.substr(0, text.find('\n')); }

// Newlines are dropped and the one at the end adds no empty last line: "a\n\nb\n" gives "a", ""
// and "b". Empty lines inside the text stay, so code reading line[0] must check for them.
std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(DocMan, PageOfASmallDescription) {
  const std::string description = fixture("small.loom");
  const std::string expected = fixture("small.1");
  // The date is fixed because the whole page is compared with a stored file. The description goes
  // in as the second argument of run_doc; the later arguments are a working directory, the value
  // for SOURCE_DATE_EPOCH and extra environment entries.
  harness::run_result got = run_doc({"--man", "--date=2026-01-01"}, description);
  EXPECT_EQ("", got.err);
  EXPECT_EQ(0, got.status);
  EXPECT_EQ(expected, got.out);

  // 2026-01-01 is 56 years after 1970 with 14 leap days: 20454 days.
  got = run_doc({"--man"}, description, "", "1767225600");
  EXPECT_EQ(expected, got.out) << "the date from SOURCE_DATE_EPOCH";

  // 86400 seconds is 1970-01-02, a date that differs from the option's. If the variable won, the
  // title line would show that day and the comparison with small.1 would fail.
  got = run_doc({"--man", "--date=2026-01-01"}, description, "", "86400");
  EXPECT_EQ(expected, got.out) << "the option wins over SOURCE_DATE_EPOCH";
}

TEST(DocMan, TitleLine) {
  const std::string description = fixture("small.loom");
  // A row with an empty epoch and no date option expects an empty third field in .TH: the program
  // does not fall back on today's date, which would make pages differ from day to day.
  struct row {
    const char *name;
    std::vector<std::string> args;
    std::string epoch;
    std::string title;
  };
  // The epoch row uses 86399 = 86400 - 1, the last second of the first day. Rounding to the
  // nearest day would give 1970-01-02, so the row shows that the division cuts off. The last row
  // shows that the options win over the package and version of small.loom.
  const std::vector<row> rows = {
      {"no date asked for", {"--man"}, "", ".TH \"TIDY\" \"1\" \"\" \"tidy 2.1\""},
      {"section", {"--man", "-s", "8", "-d", "May 2026"}, "",
       ".TH \"TIDY\" \"8\" \"May 2026\" \"tidy 2.1\""},
      {"epoch at the end of a day", {"--man", "--section=1x"}, "86399",
       ".TH \"TIDY\" \"1x\" \"1970-01-01\" \"tidy 2.1\""},
      {"package and version from the options",
       {"--man", "--set-package=neat", "--set-version=3"}, "",
       ".TH \"NEAT\" \"1\" \"\" \"neat 3\""},
  };
  for (const row &r : rows) {
    harness::run_result got = run_doc(r.args, description, "", r.epoch);
    EXPECT_EQ(0, got.status) << r.name << "\n" << got.err;
    // The rest of the page is covered by the comparison with small.1, so this table can stay at
    // one expected line per row.
    EXPECT_EQ(r.title, first_line(got.out)) << r.name;
  }
}

// The date of SOURCE_DATE_EPOCH is the UTC date: a time zone far east or
// west of Greenwich would show another day. The zones are POSIX TZ strings,
// so no zone database is needed: "UTC-14" is 14 hours ahead of UTC.
TEST(DocMan, EpochDateIsTheUtcDateInEveryTimeZone) {
  const std::string description = fixture("small.loom");
  struct row {
    const char *zone;
    const char *epoch;
    const char *date;  // 0 s is 1970-01-01 00:00 UTC, 86399 s 23:59:59
  };
  // In the first row the local time is 13:59:59 on 1970-01-02, in the second it is noon on
  // 1969-12-31, and in the third noon on 1970-01-01. Each local date differs from the expected UTC
  // date, so using local time anywhere would fail all three rows.
  for (const row &r : {row{"UTC-14", "86399", "1970-01-01"}, row{"UTC+12", "0", "1970-01-01"},
                       row{"UTC+12", "86400", "1970-01-02"}}) {
    harness::run_result got = run_doc({"--man"}, description, "", r.epoch, {std::string("TZ=") + r.zone});
    EXPECT_EQ(0, got.status) << r.zone << "\n" << got.err;
    EXPECT_EQ(std::string(".TH \"TIDY\" \"1\" \"") + r.date + "\" \"tidy 2.1\"", first_line(got.out))
        << "TZ=" << r.zone << " SOURCE_DATE_EPOCH=" << r.epoch;
  }
}

// Texts of the package statement and the options as the program prints them:
// C escapes decoded, then quoted for roff where a macro argument needs it.
// Written by hand: \(dq is roff's double quote, \e its backslash.
TEST(DocMan, PackageVersionAndDateAsThePageShowsThem) {
  struct row {
    const char *name;
    std::string description;
    std::vector<std::string> args;
    std::string man_title;
    std::string markdown_title;
  };
  // The same tail for every row, so that rows differ in the package and version statements and the
  // arguments alone.
  const std::string option = "option \"x\" x \"an x\" optional\n";
  // Two layers of escapes apply: the C++ literal \"p\\\"q\" is "p\"q" in the description, which
  // decodes to p"q. The first title field is in capitals, but the roff escapes in it are not:
  // P\(dqQ, not P\(DQQ. Capitals must therefore be made before the text is escaped, or roff would
  // no longer know the escape.
  const std::vector<row> rows = {
      {"quote in the package", "package \"p\\\"q\"\nversion \"1\"\n" + option, {},
       ".TH \"P\\(dqQ\" \"1\" \"\" \"p\\(dqq 1\"", "# p\"q"},
      {"hex escape in the version", "package \"v\"\nversion \"2\\x41\"\n" + option, {},
       ".TH \"V\" \"1\" \"\" \"v 2A\"", "# v"},
      {"backslash in the package", "package \"a\\\\b\"\nversion \"1\"\n" + option, {},
       ".TH \"A\\eB\" \"1\" \"\" \"a\\eb 1\"", "# a\\\\b"},
      {"quotes in the date", "package \"d\"\nversion \"1\"\n" + option,
       {"--date=May \"5\""}, ".TH \"D\" \"1\" \"May \\(dq5\\(dq\" \"d 1\"", "# d"},
  };
  for (const row &r : rows) {
    std::vector<std::string> args{"--man"};
    args.insert(args.end(), r.args.begin(), r.args.end());
    harness::run_result got = run_doc(args, r.description);
    EXPECT_EQ(0, got.status) << r.name << "\n" << got.err;
    EXPECT_EQ(r.man_title, first_line(got.out)) << r.name;
    // The row's arguments are left out here: the Markdown title shows the package without version
    // or date. Backslash is the character of these rows that Markdown needs escaped, while a
    // double quote stays as it is.
    got = run_doc({"--markdown"}, r.description);
    EXPECT_EQ(0, got.status) << r.name << "\n" << got.err;
    EXPECT_EQ(r.markdown_title, first_line(got.out)) << r.name;
  }
}

TEST(DocMan, MarkdownOfAnOptionalArgument) {
  // The brackets enclose the equals sign too, as an optional value has to be attached to its
  // option. INT comes from the type, and typestr puts NAME in place of the type's word. A short
  // letter of "-" means there is no short form, so the second line starts with the long name.
  harness::run_result got = run_doc(
      {"--markdown"}, "package \"o\"\noption \"level\" l \"how hard\" int argoptional optional\n"
                      "option \"tag\" - \"a tag\" string typestr=\"NAME\" argoptional optional\n");
  EXPECT_EQ(0, got.status) << got.err;
  EXPECT_NE(std::string::npos, got.out.find("- `-l`, `--level[=INT]`: how hard\n")) << got.out;
  EXPECT_NE(std::string::npos, got.out.find("- `--tag[=NAME]`: a tag\n")) << got.out;
}

TEST(DocMan, MarkdownOfASmallDescription) {
  harness::run_result got = run_doc({"--markdown"}, fixture("small.loom"));
  EXPECT_EQ("", got.err);
  EXPECT_EQ(0, got.status);
  EXPECT_EQ(fixture("small.md"), got.out);
}

TEST(DocMan, OutputFile) {
  const std::string dir = harness::fresh_dir("doc_output");
  // The output name is relative and the program runs in the fresh directory, so tidy.1 must appear
  // there. The description comes from -i, hence the empty second argument, and standard output has
  // to stay empty because the page goes to the file.
  harness::run_result got =
      run_doc({"--man", "-d", "2026-01-01", "-o", "tidy.1", "-i", harness::test_path(fixtures + "small.loom")},
              "", dir);
  EXPECT_EQ(0, got.status) << got.err;
  EXPECT_EQ("", got.out);
  EXPECT_EQ(fixture("small.1"), harness::read_file(dir + "/tidy.1"));
}

TEST(DocMan, RoffEscapes) {
  // Written from roff's rules: \e prints a backslash, \- a hyphen that is no
  // break point, \& before a leading dot or apostrophe keeps the line text,
  // \[uXXXX] names a character by its code, \: is a break point between
  // characters of a script written without blanks.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"plain text", "plain text"},
      {"a-b --c", "a\\-b \\-\\-c"},
      {"C:\\dir \\fB", "C:\\edir \\efB"},
      {".TH x", "\\&.TH x"},
      {"'quote", "\\&'quote"},
      {"mid . and ' stay", "mid . and ' stay"},
      {"caf\xc3\xa9", "caf\\[u00E9]"},
      {"\xe6\x97\xa5", "\\[u65E5]"},
      {"\xf0\x9f\x8e\x89", "\\[u1F389]"},
      {"\xe6\x97\xa5\xe6\x9c\xac, \xe0\xb8\x81\xe0\xb8\x82", "\\[u65E5]\\:\\[u672C], \\[u0E01]\\:\\[u0E02]"},
      {"caf\xc3\xa9\xc3\xa9", "caf\\[u00E9]\\[u00E9]"},
      {"bad \xff byte", "bad ? byte"},
      {"cut \xc3", "cut ?"},
      {"tab\there", "tab here"},
  };
  // The function is called directly, so a failure here points at the escaping and not at the page
  // layout. Break points go between two neighbouring characters of such a script, not next to the
  // comma or blank, and accented Latin letters get none. A lead byte cut off from the rest of its
  // character becomes a single question mark.
  for (const auto &row : rows) EXPECT_EQ(row.second, roff_escape(row.first)) << row.first;
}

TEST(DocMan, MarkdownEscapes) {
  // Two kinds of rule are covered. Characters such as * or _ are escaped wherever they stand,
  // while list markers matter at the start of a text: "1." and "12)" get a backslash before the
  // punctuation, as one before a digit would be printed. "1x" is no marker and stays unchanged.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"plain", "plain"},
      {"a *b* _c_ [d] <e> `f` #g |h ~i \\j", "a \\*b\\* \\_c\\_ \\[d\\] \\<e\\> \\`f\\` \\#g \\|h \\~i \\\\j"},
      {"- not a list", "\\- not a list"},
      {"1. not a list", "1\\. not a list"},
      {"12) nor this", "12\\) nor this"},
      {"1x stays", "1x stays"},
  };
  for (const auto &row : rows) EXPECT_EQ(row.second, markdown_escape(row.first)) << row.first;
  // A code span cannot use backslash escapes, so its fence must be longer than the runs of
  // backticks inside: a`b needs two. Text that starts with a backtick also needs a blank after the
  // fence, or the two would run together; Markdown strips that padding again.
  EXPECT_EQ("`a`", markdown_code("a"));
  EXPECT_EQ("``a`b``", markdown_code("a`b"));
  EXPECT_EQ("`` `a ``", markdown_code("`a"));
}

TEST(DocMan, HazardTextIsEscaped) {
  harness::run_result got = run_doc({"--man", "--date=2026-01-01"},
                                    harness::read_file(harness::test_path(hazard)));
  // An assertion, because a failed run leaves no page to search and each expected line below would
  // fail in turn.
  ASSERT_EQ(0, got.status) << got.err;
  // Lines expected in the page, escaped by hand from the description.
  const std::vector<std::string> expected = {
      ".TH \"HAZ\\-ARD\" \"1\" \"2026-01-01\" \"haz\\-ard 0.1\\-beta\"",
      ".if !c\\[u00E9] .char \\[u00E9] <U+00E9>",
      ".if !c\\[u1F389] .char \\[u1F389] <U+1F389>",
      "haz\\-ard \\- \\&.starts with a dot and has a back\\eslash",
      "\\&'quoted start .SH NOT A HEADING",
      "\\[u65E5]\\:\\[u672C]\\:\\[u8A9E], \\[u1F389]",
      ".ad l",
      "\\-leading hyphen and \\-\\-double",
      ".SS \"\\&.dotted section\"",
      "\\&'apostrophe section",
      "\\fB\\-b\\fR, \\fB\\-\\-back\\-slash\\fR=\\fIC:\\ePATH\\fR",
      "path like C:\\etemp or \\efB not bold",
      "\\&.TH fake 'also fake",
      "\\&...ellipsis first",
      "\\&.text starting with a dot 'and an apostrophe",
      "Possible values: \\fBx\"y\\fR, \\fBz\\fR.",
      "\\fB\\-\\-na\\[u00EF]ve\\fR",
  };
  // Whole lines are compared, so an expected text found inside a longer line does not count. This
  // catches a description text that ends up on the same line as a request.
  const std::vector<std::string> lines = lines_of(got.out);
  for (const std::string &line : expected)
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), line)) << line << "\n" << got.out;
  // Nothing but the page's own requests starts a line.
  const std::set<std::string> requests = {".TH", ".SH", ".SS", ".TP", ".PP", ".IP", ".br", ".if",
                                          ".ad"};
  // Roff treats a line as a request when it starts with a dot or an apostrophe, so text that
  // begins with either must have been escaped; an escaped line starts with a backslash and is
  // passed over. The empty check has to come before line[0]. Three characters are enough to name
  // the page's own requests: ".ad l" gives ".ad". No entry of the set starts with an apostrophe,
  // so such a line fails.
  for (const std::string &line : lines) {
    if (line.empty() || (line[0] != '.' && line[0] != '\'')) continue;
    EXPECT_EQ(1u, requests.count(line.substr(0, 3))) << line;
  }
}

// The long names of the options a help text shows, in its order: from the
// option lines ("  -x, --name..." or "      --name...").
std::vector<std::string> help_option_names(const std::string &help) {
  // Keeps duplicates and the order of the help text, since OptionsInTheOrderOfTheDetailedHelp
  // compares the whole list.
  std::vector<std::string> names;
  for (const std::string &line : lines_of(help)) {
    // Both layouts put the long name at column 8: "      --" and "  -x, --" are eight characters
    // each. The size check must come before compare(4, ...), which throws when its start lies
    // beyond the end of the line.
    std::size_t at;
    if (line.compare(0, 8, "      --") == 0)
      at = 8;
    else if (line.size() > 8 && line.compare(0, 3, "  -") == 0 && line.compare(4, 4, ", --") == 0)
      at = 8;
    else
      continue;
    // a negatable flag's name is its two forms, --[no-]NAME
    const std::size_t name_at = line.compare(at, 5, "[no-]") == 0 ? at + 5 : at;
    // The search starts behind "[no-]" because an opening bracket also ends a name, as in
    // "--level[=INT]", which gives "level". Starting at the front would cut "[no-]color" down to
    // nothing. When no end is found the length is huge and substr keeps the rest of the line.
    std::size_t end = line.find_first_of("=[ ", name_at);
    names.push_back(line.substr(at, end - at));
  }
  return names;
}

// Every description the tests and examples hold, the hazard one included.
std::vector<std::string> all_descriptions() {
  std::vector<std::string> paths;
  for (const std::string &root :
       {harness::tests_dir() + "/fixtures", harness::source_dir() + "/examples"})
    for (const auto &entry : fs::recursive_directory_iterator(root))
      if (entry.path().extension() == ".loom") paths.push_back(entry.path().string());
  // Directory iteration has no defined order; sorting makes failures appear in the same order on
  // every machine.
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The page text as a terminal shows it, with the typographic hyphen and
// minus that groff may print as plain hyphens.
std::string plain_rendering(const std::string &text) {
  // Each of the two characters takes three bytes in UTF-8, which is the length replaced below.
  // Without this step a search for "--name" would miss an option whose hyphens were rendered as
  // one of them.
  std::string plain = text;
  for (const char *dash : {"\xe2\x80\x90", "\xe2\x88\x92"})
    for (std::size_t at; (at = plain.find(dash)) != std::string::npos;) plain.replace(at, 3, "-");
  return plain;
}

// Both tools are needed for the checks below, so the whole test is skipped when either one is
// absent.
TEST(DocMan, LintCleanAndEveryVisibleOptionShown) {
  for (const char *tool : {"groff", "mandoc"})
    if (!doc_harness::have(tool)) GTEST_SKIP() << tool << " is not installed (see .ci/run)";
  const std::string dir = harness::fresh_dir("doc_lint");
  const std::vector<std::string> descriptions = all_descriptions();
  // Keeps the loop from passing with nothing checked if the directories are empty or the search
  // finds too little.
  ASSERT_GT(descriptions.size(), 2u);
  for (const std::string &path : descriptions) {
    // argloom's help needs a package and a version; the page only a package.
    std::vector<std::string> extra;
    // The first try gives no package, so that a description with its own is run with that one.
    harness::run_result help =
        harness::argloom({"--input=" + path, "--show-help", "--set-version=1"}, "", dir);
    // Any other error is left to the assertion below. The replacement package is also kept in
    // extra, so that help and page are made from the same settings.
    if (help.err.find("package not defined") != std::string::npos) {
      extra.push_back("--set-package=fixture");
      help = harness::argloom({"--input=" + path, "--show-help", "--set-version=1",
                               "--set-package=fixture"}, "", dir);
    }
    ASSERT_EQ(0, help.status) << path << "\n" << help.err;
    // Each description overwrites page.1 in the same directory, so the tools below must run before
    // the next turn of the loop. The date is given so that the title line is complete for the
    // lint.
    std::vector<std::string> args{"--man", "--date=2026-01-01", "--input=" + path, "--output=page.1"};
    args.insert(args.end(), extra.begin(), extra.end());
    harness::run_result page = run_doc(args, "", dir);
    ASSERT_EQ(0, page.status) << path << "\n" << page.err;

    // -ww turns on all warnings and -z suppresses the formatted output. groff can end with status
    // 0 after a warning, so its error output has to be empty as well.
    harness::run_result groff = harness::run({"groff", "-man", "-ww", "-z", "page.1"}, "", dir);
    EXPECT_EQ(0, groff.status) << path;
    EXPECT_EQ("", groff.err) << path;
    // The lint messages come on standard output, errors of the tool itself on standard error;
    // joining the two makes one check cover both.
    harness::run_result mandoc = harness::run({"mandoc", "-Tlint", "page.1"}, "", dir);
    EXPECT_EQ(0, mandoc.status) << path;
    EXPECT_EQ("", mandoc.out + mandoc.err) << path;

    // The -P flags go to the terminal driver and turn off colour, bold and underline sequences,
    // which would otherwise stand inside the option names and break the search.
    harness::run_result shown =
        harness::run({"groff", "-Tutf8", "-man", "-P-cbou", "page.1"}, "", dir);
    ASSERT_EQ(0, shown.status) << path << "\n" << shown.err;
    const std::string text = plain_rendering(shown.out);
    const std::vector<std::string> names = help_option_names(help.out);
    // An empty list would let the loop below pass without comparing anything, for example after a
    // change in the help's layout that help_option_names does not follow.
    EXPECT_FALSE(names.empty()) << path;
    for (const std::string &name : names)
      EXPECT_NE(std::string::npos, text.find("--" + name)) << path << ": --" << name << "\n" << text;
  }
}

// Each command of the page's COMMANDS section is one whose help the program
// prints, and its subsection shows every option of that help's own block (up
// to the commands below it or the options of those above it).
TEST(DocMan, EveryCommandShownWithItsOptions) {
  const std::string dir = harness::fresh_dir("doc_commands");
  std::size_t pages_with_commands = 0;
  for (const std::string &path : all_descriptions()) {
    // The package is set for every description, with or without its own, so that one command line
    // fits all of them and the help below can be asked for in the same way.
    harness::run_result page =
        run_doc({"--man", "--input=" + path, "--set-package=fixture"}, "", dir);
    // The leading newline ties the match to the start of a line. It also means that the section
    // text starts with a newline, which the search for "\n.SS" relies on when a subsection follows
    // the heading at once.
    const std::size_t commands = page.out.find("\n.SH \"COMMANDS\"\n");
    if (page.status != 0 || commands == std::string::npos) continue;
    ++pages_with_commands;
    // The search for the next heading starts one character on, or it would find this heading
    // again. If COMMANDS is the last section, the length becomes huge and substr stops at the end
    // of the page.
    const std::string section =
        page.out.substr(commands, page.out.find("\n.SH ", commands + 1) - commands);
    std::vector<std::string> parts;  // one per subsection, its heading line first
    // Each part runs from its heading line to the newline before the next heading. The last part
    // has no next heading: npos is then passed as the length and ends the loop through at.
    for (std::size_t at = section.find("\n.SS \""); at != std::string::npos;) {
      const std::size_t next = section.find("\n.SS \"", at + 1);
      parts.push_back(section.substr(at + 1, next == std::string::npos ? next : next - at));
      at = next;
    }
    EXPECT_FALSE(parts.empty()) << path;
    for (const std::string &part : parts) {
      // Five characters for .SS, the blank and the opening quote are skipped, and the 6 also takes
      // off the closing quote. In .SS "push" the newline is at 10, so the length is 4 and the
      // result is push.
      std::string command = part.substr(5, part.find('\n') - 6);
      // The heading is escaped for roff, while the program expects the plain name. Every
      // replacement removes a backslash, so the loop ends.
      for (std::size_t k; (k = command.find("\\-")) != std::string::npos;) command.replace(k, 2, "-");
      harness::run_result help = harness::argloom(
          {"--input=" + path, "--set-package=fixture", "--set-version=1",
           "--show-command-help=" + command},
          "", dir);
      ASSERT_EQ(0, help.status) << path << ": " << command << "\n" << help.err;
      // Options of other levels are shown in other parts of the page, so the help is cut at the
      // first of these headings. A heading that does not occur gives npos, which keeps the text
      // whole.
      std::string own = help.out;
      for (const char *end : {"\nCommands:\n", "\nOptions of '", "\nGlobal options:\n"})
        own = own.substr(0, own.find(end));
      // Works on a copy so that the failure message can show the part as it stands in the page.
      std::string text = part;
      for (std::size_t k; (k = text.find("\\-")) != std::string::npos;) text.replace(k, 2, "-");
      // The search includes the font changes around the name. The closing \fR matters: without it
      // "--trace" would also be found in a longer name such as "--trace-all".
      for (const std::string &name : help_option_names(own))
        EXPECT_NE(std::string::npos, text.find("\\fB--" + name + "\\fR"))
            << path << ": " << command << ": --" << name << "\n" << part;
    }
  }
  // Descriptions without commands are skipped above, as are those whose page fails, so this count
  // is what shows that the loop checked something.
  EXPECT_GE(pages_with_commands, 2u) << "no description with commands found";
}

// The page lists options in the order of the detailed help, hidden ones
// included; with --strict-hidden hidden ones are left out.
TEST(DocMan, OptionsInTheOrderOfTheDetailedHelp) {
  const std::string dir = harness::fresh_dir("doc_order");
  // hazard already carries the directory, so the prefix is added to the other two names alone.
  for (const std::string &name : {fixtures + "small.loom", hazard, fixtures + "complete.loom"}) {
    const std::string path = harness::test_path(name);
    for (bool strict : {false, true}) {
      // The two argument lists must stay in step: with --strict-hidden given to one program alone,
      // the lists of options would differ.
      std::vector<std::string> argloom_args{"--input=" + path, "--show-detailed-help"};
      std::vector<std::string> doc_args{"--input=" + path, "--man"};
      if (strict) {
        argloom_args.push_back("--strict-hidden");
        doc_args.push_back("--strict-hidden");
      }
      harness::run_result help = harness::argloom(argloom_args, "", dir);
      ASSERT_EQ(0, help.status) << name << "\n" << help.err;
      harness::run_result page = run_doc(doc_args, "", dir);
      ASSERT_EQ(0, page.status) << name << "\n" << page.err;
      // The long name of each option tag line of OPTIONS, escapes undone.
      std::vector<std::string> tags;
      const std::vector<std::string> lines = lines_of(page.out);
      bool in_options = false;
      // Stops one line early because the tag of an option is read from the line after its .TP.
      for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // Set anew at each section heading, so it turns off again when the section after OPTIONS
        // starts. The .TP entries of other sections, such as ENVIRONMENT, are not options and must
        // not be collected.
        if (lines[i].compare(0, 4, ".SH ") == 0) in_options = lines[i] == ".SH \"OPTIONS\"";
        if (!in_options || lines[i] != ".TP") continue;
        // In \fB\-b\fR, \fB\-\-back\-slash\fR the search skips the short form, which has one
        // hyphen. The 7 is the length of \fB\-\-, so the name starts right behind it and runs to
        // the next \fR, giving back\-slash.
        std::string tag = lines[i + 1];
        std::size_t at = tag.find("\\fB\\-\\-") + 7;
        std::string long_name = tag.substr(at, tag.find("\\fR", at) - at);
        for (std::size_t k; (k = long_name.find("\\-")) != std::string::npos;)
          long_name.replace(k, 2, "-");
        // The hazard description has an option name with this letter. The escape is eight
        // characters long and becomes the two UTF-8 bytes that the help prints.
        for (std::size_t k; (k = long_name.find("\\[u00EF]")) != std::string::npos;)
          long_name.replace(k, 8, "\xc3\xaf");
        tags.push_back(long_name);
      }
      // Comparing whole lists finds a wrong order as well as a missing, extra or repeated option.
      EXPECT_EQ(help_option_names(help.out), tags) << name << (strict ? " strict" : "");
    }
  }
}

TEST(DocMan, ToolOptionsChangeWhatTheProgramAccepts) {
  const std::string small = fixture("small.loom");
  // The entries of present and absent are pieces of raw roff, so hyphens are written as \- in
  // them. A plain "--version" in absent would never be found in the page and would check nothing.
  struct row {
    const char *name;
    std::string description;
    std::vector<std::string> args;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // Tool options come either from the command line or from an args statement appended to the
  // description, and must work both ways. With --strict-hidden the full help option goes too,
  // while the detailed help stays.
  const std::vector<row> rows = {
      {"no automatic help", small, {"--no-help"}, {"\\fB\\-V\\fR, \\fB\\-\\-version\\fR"},
       {"\\-\\-help", "\\-\\-full\\-help", "\\-\\-detailed\\-help"}},
      {"no automatic version", small, {"--no-version"}, {"\\fB\\-\\-help\\fR"},
       {"\\-\\-version"}},
      {"strictly hidden", small, {"--strict-hidden"}, {"\\-\\-detailed\\-help"},
       {"\\-\\-trace", "\\-\\-full\\-help"}},
      {"unnamed arguments", small, {"--unamed-opts=PLACES"},
       {"\\fBtidy\\fR [OPTIONS]... [PLACES]..."}, {}},
      {"unnamed arguments from the args statement", small + "args \"-u --no-version\"\n", {},
       {"\\fBtidy\\fR [OPTIONS]... [FILES]..."}, {"\\-\\-version"}},
      {"long usage with modes", fixture("complete.loom") + "args \"--long-help\"\n", {},
       {".br", "\\fBcpl\\fR [\\-p|\\-\\-pack\\-now] [\\-\\-pack\\-level=INT]"},
       {}},
  };
  for (const row &r : rows) {
    std::vector<std::string> args{"--man"};
    args.insert(args.end(), r.args.begin(), r.args.end());
    harness::run_result got = run_doc(args, r.description);
    ASSERT_EQ(0, got.status) << r.name << "\n" << got.err;
    for (const std::string &part : r.present)
      EXPECT_NE(std::string::npos, got.out.find(part)) << r.name << ": " << part << "\n" << got.out;
    for (const std::string &part : r.absent)
      EXPECT_EQ(std::string::npos, got.out.find(part)) << r.name << ": " << part;
  }
}

}  // namespace

namespace {

// The part of `text` from the line `start` up to the next line starting with
// `next` (or the end).
std::string section_of(const std::string &text, const std::string &start,
                       const std::string &next) {
  // The newline makes the match end with the heading line, so a longer heading with the same
  // beginning is not taken.
  const std::size_t begin = text.find(start + "\n");
  // A missing section gives an empty text, which then shows up as a difference in the caller's
  // comparison.
  if (begin == std::string::npos) return "";
  // The search starts at the newline that ends the heading, so a section without any content ends
  // at once. Because next has to follow a newline directly, "## " does not stop at "### " or "####
  // ", and ".SH" does not stop at ".SS": subsections stay in the result.
  const std::size_t end = text.find("\n" + next, begin + start.size());
  // The 1 keeps the newline before the next heading, so the expected texts end with a complete
  // line.
  return text.substr(begin, end == std::string::npos ? std::string::npos : end + 1 - begin);
}

// Expected texts written by hand: one entry per variable, in option order,
// hidden options only when they are shown.
const std::string environment_description =
    "package \"frob\"\nversion \"1\"\n"
    "option \"color\" C \"colour\" string optional env=\"FROB_COLOR\"\n"
    "option \"plain\" p \"no variable\" optional\n"
    "option \"dry-run\" - \"try\" flag off env=\"FROB_DRY_RUN\"\n"
    "option \"trace\" - \"tracing\" optional hidden env=\"FROB_TRACE\"\n";

TEST(DocMan, EnvironmentSectionListsEveryVariable) {
  harness::run_result page = run_doc({"--man"}, environment_description);
  ASSERT_EQ(0, page.status) << page.err;
  // The option "plain" has no variable and must not appear. Since the whole section is compared,
  // an extra entry or another order fails too.
  EXPECT_EQ(".SH \"ENVIRONMENT\"\n"
            ".TP\n\\fBFROB_COLOR\\fR\n"
            "Taken for \\fB\\-\\-color\\fR when the command line does not give it.\n"
            ".TP\n\\fBFROB_DRY_RUN\\fR\n"
            "Taken for \\fB\\-\\-dry\\-run\\fR when the command line does not give it.\n"
            ".TP\n\\fBFROB_TRACE\\fR\n"
            "Taken for \\fB\\-\\-trace\\fR when the command line does not give it.\n",
            section_of(page.out, ".SH \"ENVIRONMENT\"", ".SH"));
  EXPECT_LT(page.out.find(".SH \"OPTIONS\""), page.out.find(".SH \"ENVIRONMENT\""));
  EXPECT_LT(page.out.find(".SH \"ENVIRONMENT\""), page.out.find(".SH \"VERSION\""));

  // The same description with hidden options left out: the name of the variable may then not
  // appear anywhere in the page, not just in this section.
  page = run_doc({"--man", "--strict-hidden"}, environment_description);
  EXPECT_EQ(std::string::npos, page.out.find("FROB_TRACE")) << "a hidden option's variable";

  harness::run_result markdown = run_doc({"--markdown"}, environment_description);
  ASSERT_EQ(0, markdown.status) << markdown.err;
  EXPECT_EQ("## Environment\n\n"
            "- `FROB_COLOR`: Taken for `--color` when the command line does not give it.\n"
            "- `FROB_DRY_RUN`: Taken for `--dry-run` when the command line does not give it.\n"
            "- `FROB_TRACE`: Taken for `--trace` when the command line does not give it.\n\n",
            section_of(markdown.out, "## Environment", "## "));

  page = run_doc({"--man"}, "package \"frob\"\noption \"a\" a \"x\" optional\n");
  EXPECT_EQ(std::string::npos, page.out.find("ENVIRONMENT")) << "no variable, no section";
}

// A range shows as the description writes it, after the accepted values and
// before the default (a leading dot escaped for roff). Expected lines written
// by hand.
TEST(DocMan, RangesAsWritten) {
  // The first option has a range and a default, the second a range without a lower bound and a
  // list of values. Together they fix the order: values, range, default.
  const std::string description =
      "package \"frob\"\noption \"jobs\" j \"how many\" int range=\"1..64\" default=\"4\" optional\n"
      "option \"limit\" - \"the most\" double range=\"..0.5\" values=\"0.25\",\"0.5\" optional\n";
  harness::run_result page = run_doc({"--man"}, description);
  ASSERT_EQ(0, page.status) << page.err;
  EXPECT_NE(std::string::npos,
            page.out.find("how many\n.br\nRange: \\fB1..64\\fR.\n.br\nDefault: \\fB4\\fR.\n"))
      << page.out;
  // The \& stands before the two dots although they are in the middle of a line, in the same form
  // that RoffEscapes expects for a text with a leading dot.
  EXPECT_NE(std::string::npos,
            page.out.find("Possible values: \\fB0.25\\fR, \\fB0.5\\fR.\n.br\n"
                          "Range: \\fB\\&..0.5\\fR.\n"))
      << page.out;
  // Markdown puts the same facts in one pair of parentheses, separated by semicolons. Code spans
  // need no escape for the leading dots.
  harness::run_result markdown = run_doc({"--markdown"}, description);
  ASSERT_EQ(0, markdown.status) << markdown.err;
  EXPECT_NE(std::string::npos,
            markdown.out.find("- `-j`, `--jobs=INT`: how many (range: `1..64`; default: `4`)\n"))
      << markdown.out;
  EXPECT_NE(std::string::npos,
            markdown.out.find("- `--limit=DOUBLE`: the most (possible values: `0.25`, `0.5`; "
                              "range: `..0.5`)\n"))
      << markdown.out;
}

// A negatable flag is listed once, with both of its forms. Expected lines
// written by hand.
TEST(DocMan, NegatableFlagsShowBothForms) {
  // "flag off" sets the starting state, which the Markdown line shows as the default; negatable
  // adds the second form.
  const std::string description =
      "package \"frob\"\noption \"color\" c \"colour\" flag off negatable\n";
  harness::run_result page = run_doc({"--man"}, description);
  ASSERT_EQ(0, page.status) << page.err;
  EXPECT_NE(std::string::npos,
            page.out.find(".TP\n\\fB\\-c\\fR, \\fB\\-\\-[no\\-]color\\fR\ncolour\n"))
      << page.out;
  harness::run_result markdown = run_doc({"--markdown"}, description);
  ASSERT_EQ(0, markdown.status) << markdown.err;
  EXPECT_NE(std::string::npos,
            markdown.out.find("- `-c`, `--[no-]color`: colour (default: `off`)\n"))
      << markdown.out;
}

// Completion scripts offer options, not variables: the same script with or
// without them.
TEST(DocMan, CompletionsIgnoreVariables) {
  // Removes each variable together with the blank before it. The 6 is the length of ' env="', so
  // the second find gets the closing quote and not the opening one; for FROB_COLOR the erased part
  // is 6 + 10 + 1 = 17 characters.
  std::string without = environment_description;
  for (std::size_t at; (at = without.find(" env=\"")) != std::string::npos;)
    without.erase(at, without.find('"', at + 6) + 1 - at);
  for (const char *shell : {"bash", "zsh", "fish"}) {
    // The two scripts are compared with each other instead of with a stored file, so their wording
    // can change without touching this test.
    harness::run_result with = run_doc({std::string("--completion=") + shell},
                                       environment_description);
    ASSERT_EQ(0, with.status) << shell << "\n" << with.err;
    EXPECT_EQ(run_doc({std::string("--completion=") + shell}, without).out, with.out) << shell;
  }
}

// The NAME line is a summary: man pages end it without a full stop, an
// ellipsis excepted. Expected lines written by hand.
TEST(DocMan, NameLineEndsWithoutAFullStop) {
  // The doubled backslashes leave \n\n in the description, which decodes to an empty line. In the
  // one-line summary this becomes a blank, and the stop inside the text stays: just the last one
  // is dropped.
  const struct {
    const char *purpose;
    const char *line;
  } rows[] = {
      {"Tidy up a folder.", "tidy \\- Tidy up a folder"},
      {"Tidy up a folder", "tidy \\- Tidy up a folder"},
      {"Tidy up, and more...", "tidy \\- Tidy up, and more..."},
      {"Tidy.\\n\\nThen stop.", "tidy \\- Tidy. Then stop"},
  };
  for (const auto &row : rows) {
    const harness::run_result page = run_doc(
        {"--man"}, std::string("package \"tidy\"\npurpose \"") + row.purpose +
                       "\"\noption \"a\" a \"x\" optional\n");
    ASSERT_EQ(0, page.status) << page.err;
    // section_of stops before the next heading, so ".SH" is put back on both sides. A missing NAME
    // section leaves ".SH" alone and fails.
    EXPECT_EQ(std::string(".SH \"NAME\"\n") + row.line + "\n.SH",
              section_of(page.out, ".SH \"NAME\"", ".SH") + ".SH")
        << row.purpose;
  }
}

// Each paragraph of an option's details is a paragraph of the page, and the
// rendered page keeps an empty line between them.
TEST(DocMan, DetailsKeepTheirParagraphs) {
  // The details hold a single line break and a double one. The single break is joined with a
  // blank, the double one starts a new paragraph.
  const std::string description =
      "package \"tidy\"\n"
      "option \"age\" a \"minimum age\" int optional\n"
      "  details=\"Older files\\nmove first.\\n\\nNewer ones stay.\"\n";
  const harness::run_result page = run_doc({"--man", "--date=2026-01-01"}, description);
  ASSERT_EQ(0, page.status) << page.err;
  // .IP keeps the details indented under their option; .PP would move them back to the margin.
  EXPECT_NE(std::string::npos,
            page.out.find("minimum age\n.IP\nOlder files move first.\n.IP\nNewer ones stay.\n"))
      << page.out;
  // The skip comes after the check of the page text, so without groff the test still covers that
  // and leaves out the rendering.
  if (!doc_harness::have("groff")) GTEST_SKIP() << "groff is not installed (see .ci/run)";
  const std::string dir = harness::fresh_dir("doc_details_paragraphs");
  harness::write_file(dir + "/page.1", page.out);
  const harness::run_result shown =
      harness::run({"groff", "-Tutf8", "-man", "-P-cbou", "page.1"}, "", dir);
  ASSERT_EQ(0, shown.status) << shown.err;
  // The empty line and the indent are both part of the search: fourteen columns, seven for the
  // body of the page and seven for the indented paragraph.
  EXPECT_NE(std::string::npos,
            shown.out.find("Older files move first.\n\n              Newer ones stay.\n"))
      << shown.out;
}

// The statuses the generated parser ends the program with, as the tool
// options of the description's args statement decide them. Expected
// sections written by hand.
TEST(DocMan, ExitStatusSection) {
  const std::string options = "option \"a\" a \"x\" optional\n";
  const std::string success = ".SH \"EXIT STATUS\"\n.TP\n\\fB0\\fR\nSuccess.\n";
  // The line break inside the first sentence is part of the expected page, so a new wording or
  // wrapping has to be copied here exactly.
  const std::string invalid =
      "The options are not valid: an unknown option, a missing or bad value, a missing\n"
      "required option, or options that may not be given together.\n";
  // doc_args has a default so that rows without options for argloom-doc can end after the section.
  const struct {
    const char *name;
    std::string args;
    std::string section;
    std::vector<std::string> doc_args = {};
  } rows[] = {
      {"plain", "", success + ".TP\n\\fB1\\fR\n" + invalid},
      {"helpful errors without a status", "args \"--helpful-errors\"\n",
       success + ".TP\n\\fB1\\fR\n" + invalid},
      {"helpful errors with a status", "args \"--helpful-errors=64\"\n",
       success + ".TP\n\\fB64\\fR\n" + invalid},
      {"the program handles errors", "args \"--no-handle-error\"\n",
       success + ".PP\nWhen the options are not valid, the program chooses its status.\n"},
      {"argloom-doc's --helpful-errors", "", success + ".TP\n\\fB3\\fR\n" + invalid,
       {"--helpful-errors=3"}},
      {"argloom-doc's --no-handle-error", "",
       success + ".PP\nWhen the options are not valid, the program chooses its status.\n",
       {"--no-handle-error"}},
  };
  for (const auto &row : rows) {
    std::vector<std::string> args{"--man"};
    args.insert(args.end(), row.doc_args.begin(), row.doc_args.end());
    // The row's args statement goes between the package and the option. When it is empty, a
    // changed result can come from doc_args alone, which shows that both ways lead to the same
    // section.
    const harness::run_result page = run_doc(args, "package \"tidy\"\n" + row.args + options);
    ASSERT_EQ(0, page.status) << row.name << "\n" << page.err;
    EXPECT_EQ(row.section, section_of(page.out, ".SH \"EXIT STATUS\"", ".SH")) << row.name;
    EXPECT_LT(page.out.find(".SH \"OPTIONS\""), page.out.find(".SH \"EXIT STATUS\""));
  }
}

// The pages of the example with commands: a subsection (Markdown: a
// section) per visible command; the expected files are written by hand.
TEST(DocMan, PagesOfAProgramWithCommands) {
  const std::string track = harness::source_dir() + "/examples/track/track.loom";
  // Without the example there is nothing to compare, so this is a skip and not a failure.
  if (!fs::exists(track)) GTEST_SKIP() << track << " is not there: the example is missing";
  harness::run_result got = run_doc({"--man", "--date=2026-01-01", "--input=" + track});
  EXPECT_EQ("", got.err);
  EXPECT_EQ(0, got.status);
  EXPECT_EQ(fixture("track.1"), got.out);
  got = run_doc({"--markdown", "--input=" + track});
  EXPECT_EQ("", got.err);
  EXPECT_EQ(0, got.status);
  EXPECT_EQ(fixture("track.md"), got.out);
  // A program that may be run without a command says so in its synopsis.
  got = run_doc({"--man", "--date=2026-01-01", "--optional-command", "--input=" + track});
  EXPECT_EQ(0, got.status) << got.err;
  EXPECT_NE(std::string::npos, got.out.find("\\fBtrack\\fR [OPTIONS]... [COMMAND [ARGS]...]\n"))
      << got.out.substr(0, 400);
}

// What a command's part of the pages holds beside the example's: sections,
// hidden options and commands, variables, several aliases. Expected texts
// written by hand.
TEST(DocMan, CommandsWithSectionsHiddenPartsAndVariables) {
  // Options after a command statement belong to that command, so "verbose" is the one option of
  // the whole program. "gc now" is not marked as hidden itself; it is below "gc" by its name and
  // goes with it.
  const std::string description =
      "package \"vcs\"\nversion \"1\"\n"
      "option \"verbose\" v \"say more\" optional\n"
      "command \"push\" \"Send the changes\" aliases=\"p\",\"send\"\n"
      "section \"Where\" sectiondesc=\"Which remote gets them.\"\n"
      "option \"remote\" r \"the remote\" string optional env=\"VCS_REMOTE\"\n"
      "option \"trace\" - \"trace the transfer\" optional hidden\n"
      "command \"gc\" \"Clean up\" hidden\n"
      "option \"prune\" - \"all of it\" optional\n"
      "command \"gc now\" \"At once\"\n";
  harness::run_result page = run_doc({"--man"}, description);
  ASSERT_EQ(0, page.status) << page.err;
  // The whole section is compared, so it also shows that neither "gc" nor "gc now" gets a heading.
  // A section inside a command is a bold line and not .SS, which is taken by the commands
  // themselves. The hidden option is listed because --strict-hidden is not given.
  EXPECT_EQ(".SH \"COMMANDS\"\n"
            ".SS \"push\"\n"
            "\\fBvcs push\\fR [OPTIONS]...\n"
            ".br\n"
            "Aliases: \\fBp\\fR, \\fBsend\\fR.\n"
            ".PP\n"
            "Send the changes\n"
            ".PP\n"
            "\\fBWhere\\fR\n"
            ".PP\n"
            "Which remote gets them.\n"
            ".TP\n"
            "\\fB\\-r\\fR, \\fB\\-\\-remote\\fR=\\fISTRING\\fR\n"
            "the remote\n"
            ".TP\n"
            "\\fB\\-\\-trace\\fR\n"
            "trace the transfer\n",
            section_of(page.out, ".SH \"COMMANDS\"", ".SH"));
  // Options of different commands may share a name, so the entry says which command the option
  // belongs to.
  EXPECT_EQ(".SH \"ENVIRONMENT\"\n"
            ".TP\n\\fBVCS_REMOTE\\fR\n"
            "Taken for \\fB\\-\\-remote\\fR of \\fBpush\\fR when the command line does not give it.\n",
            section_of(page.out, ".SH \"ENVIRONMENT\"", ".SH"));
  EXPECT_EQ(std::string::npos, page.out.find("prune")) << "a hidden command and those below it";

  // The word is searched in the whole page, which covers both the option's name and its text
  // "trace the transfer".
  page = run_doc({"--man", "--strict-hidden"}, description);
  ASSERT_EQ(0, page.status) << page.err;
  EXPECT_EQ(std::string::npos, page.out.find("trace")) << "a command's hidden option";

  harness::run_result markdown = run_doc({"--markdown"}, description);
  ASSERT_EQ(0, markdown.status) << markdown.err;
  // Headings go one level down with each step: Commands has two signs, the command three and its
  // section four. section_of can therefore take the whole part up to the next heading of two.
  EXPECT_EQ("## Commands\n\n"
            "### push\n\n"
            "    vcs push [OPTIONS]...\n\n"
            "Aliases: `p`, `send`\n\n"
            "Send the changes\n\n"
            "#### Where\n\n"
            "Which remote gets them.\n\n"
            "- `-r`, `--remote=STRING`: the remote\n\n"
            "- `--trace`: trace the transfer\n\n",
            section_of(markdown.out, "## Commands", "## "));
  EXPECT_NE(std::string::npos,
            markdown.out.find("- `VCS_REMOTE`: Taken for `--remote` of `push` when the command "
                              "line does not give it.\n"))
      << markdown.out;

  // As with the rendered details, the skip stands behind the text checks, so those run without the
  // tools.
  if (!doc_harness::have("groff") || !doc_harness::have("mandoc"))
    GTEST_SKIP() << "groff or mandoc is not installed (see .ci/run)";
  const std::string dir = harness::fresh_dir("doc_command_lint");
  // This page gets a date, unlike the ones above: an empty date field in the title line is
  // something mandoc's lint reports.
  harness::write_file(dir + "/page.1", run_doc({"--man", "--date=2026-01-01"}, description).out);
  harness::run_result groff = harness::run({"groff", "-man", "-ww", "-z", "page.1"}, "", dir);
  EXPECT_EQ(0, groff.status);
  EXPECT_EQ("", groff.err);
  harness::run_result mandoc = harness::run({"mandoc", "-Tlint", "page.1"}, "", dir);
  EXPECT_EQ(0, mandoc.status);
  EXPECT_EQ("", mandoc.out + mandoc.err);
}

}  // namespace
