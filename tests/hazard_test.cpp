// Text that could break generated C: descriptions whose strings hold comment
// markers, quotes, line breaks, control characters, trigraphs, escapes,
// printf directives and non-ASCII text, names that are no C identifiers, and
// occurrence bounds. Each generated parser must compile in every promised
// build and print exactly what argloom shows for it.
//
// The descriptions are written by hand. The expected texts are derived by an
// independent route: the C compiler reads the generated literals, and the
// program built from them prints what argloom --show-... must print. Where a
// row also names a text the help must contain, that text is written by hand
// from the rule it tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "show_batch.h"

namespace {

namespace fs = std::filesystem;

// One row feeds two tests: the batch test that builds a program from it and HazardHelp, which
// looks at the help text alone. The struct is filled by position, so a new field belongs at the
// end or needs all rows changed.
struct hazard_case {
  // Also becomes part of a directory name and of the test's own name, so it must be unique in the
  // table and keep to letters, digits and underscores, which is what gtest accepts.
  const char *name;
  std::string loom;               // without package and version lines
  std::vector<std::string> args;  // extra tool options
  // May hold a line break, because it is searched for in the whole output and not line by line. An
  // empty text skips the row in HazardHelp while the batch test still builds it.
  std::string help_contains;      // in the program's detailed (else plain) help
};

// Put in front of a row's description unless the row sets the package by option. It is why
// expected usage texts name the program hz.
const std::string head = "package \"hz\"\nversion \"1.0\"\n";

// Two layers of escapes meet here. A doubled backslash, as in x\\ny, puts backslash and n in the
// description, and argloom decodes them, so the help is expected to hold a real line break; a
// single \r puts the raw character in the file. The form ?\? keeps this source free of trigraphs
// while the string still holds two question marks. The UTF-8 literal is split before its letter e
// because a hex escape would otherwise swallow that letter as another digit.
const hazard_case hazard_cases[] = {
    {"comment_closed_by_a_description",
     "option \"a\" - \"*/ int injected; /*\" optional\n", {}, "*/ int injected; /*"},
    {"comment_markers_in_default_details_and_unnamed",
     "option \"s\" - \"d\" string default=\"*/\" optional details=\"/* x */\"\n",
     {"--unamed-opts=*/ FILES /*"}, "[*/ FILES /*]..."},
    {"line_break_in_a_string_default",
     "option \"s\" - \"d\" string default=\"x\\ny\" optional\n", {}, "(default=`x\n"},
    {"line_break_in_typestr", "option \"t\" - \"d\" string typestr=\"T\\nU\" optional\n", {},
     "--t=T\nU"},
    {"line_break_in_a_value", "option \"v\" - \"d\" string values=\"a\\nb\",\"c\" optional\n",
     {}, "(possible values=\"a\n"},
    {"quote_in_unnamed_options", "option \"a\" - \"d\" optional\n", {"--unamed-opts=a\"b"},
     "[a\"b]..."},
    {"trigraphs", "option \"w\" - \"what?\?/ a ?\?= b ?\??\" optional details=\"?\?( ?\?) ?\?!\"\n",
     {}, "what?\?/ a ?\?= b ?\??"},
    {"empty_numeric_defaults",
     "option \"b\" b \"d\" long default=\"\" optional\n"
     "option \"m\" - \"d\" int default=\"\" multiple optional\n"
     "option \"f\" - \"d\" double default=\"\" optional\n",
     {}, "(default=`')"},
    {"defaults_at_the_limits_of_their_types",
     "option \"i\" - \"d\" int default=\"-2147483648\" optional\n"
     "option \"s\" - \"d\" short default=\"-32768\" multiple optional\n"
     "option \"h\" - \"d\" short default=\"0x7fff\" optional\n"
     "option \"f\" - \"d\" float default=\"3.4028234e38\" optional\n"
     "option \"w\" - \"d\" longdouble default=\"1.7976931348623157e308\" optional\n",
     {}, "(default=`-32768')"},
    {"infinite_and_nan_defaults",
     "option \"f\" - \"d\" float default=\"inf\" optional\n"
     "option \"g\" - \"d\" longdouble default=\"-Infinity\" multiple optional\n"
     "option \"n\" - \"d\" double default=\"nan\" argoptional optional\n",
     {}, "(default=`-Infinity')"},
    {"occurrence_bounds_at_their_limits",
     "option \"x\" x \"d\" int multiple(4294967295) optional\n"
     "option \"y\" y \"d\" multiple(0-4294967295) optional\n"
     "option \"z\" z \"d\" string multiple(007-010) optional\n",
     {}, "--x=INT"},
    {"question_mark_letter_and_detailed_help_alone_in_case_0",
     "option \"what\" ? \"d\" optional details=\"x\"\n", {}, "-?, --what"},
    {"modes_built_as_cxx",
     "defmode \"read\"\ndefmode \"write\"\n"
     "modeoption \"in\" i \"d\" mode=\"read\" optional\n"
     "modeoption \"out\" o \"d\" int mode=\"write\" optional\n",
     {"--long-help"}, "  or : hz [-oINT|--out=INT]"},
    {"carriage_return_and_tab",
     "option \"c\" - \"cr\r here\ttab\" optional details=\"a\\tb\r\"\n", {}, "tab"},
    {"utf8_and_bytes_that_are_not",
     "option \"u\" - \"Gr\xc3\xb6\xc3\x9f" "e \xe6\x97\xa5\xe6\x9c\xac \xff end\" optional "
     "details=\"caf\\u00e9\"\n",
     {}, "Gr\xc3\xb6\xc3\x9f" "e \xe6\x97\xa5\xe6\x9c\xac \xff end"},
    {"escapes_decoded_as_the_compiler_does",
     "purpose \"Use (\\\\r\\\\n) here\"\nversiontext \"tab\\there \\\"q\\\" \\101\\x42\"\n"
     "option \"e\" - \"a\\\\b \\q \\x4142 \\777 \\ end\" optional\n",
     {}, "a\\b \\q \\x4142 \\777 \\ end"},
    {"escapes_in_package_and_version", "option \"a\" - \"d\" optional\n",
     {"--set-package=pk\\tg \"x\"", "--set-version=1\\\\2 \\\"b\\\""},
     "pk\tg \"x\" 1\\2 \"b\"\n"},
    {"printf_directives_in_names",
     "defgroup \"g%s\" required\n"
     "groupoption \"p%d\" - \"d\" group=\"g%s\"\n"
     "option \"q%n\" - \"d\" optional dependon=\"p%d\"\n"
     "option \"r%x\" - \"d\" required\n",
     {}, "--p%d"},
    {"names_that_are_no_identifiers",
     "defgroup \"1 grp\"\ndefmode \"m.1\"\ndefmode \"m/2\"\n"
     "option \"2nd\" - \"d\" optional\n"
     "option \"a b\" - \"d\" string optional\n"
     "option \"c+d\" - \"d\" enum values=\"a b\",\"x.y\",\"c++\",\"-1\",\"1st\" optional\n"
     "groupoption \"x/y\" - \"d\" group=\"1 grp\"\n"
     "modeoption \"m1\" - \"d\" mode=\"m.1\" optional\n"
     "modeoption \"m2\" - \"d\" mode=\"m/2\" optional dependon=\"2nd\"\n",
     {"--conf-parser", "--string-parser"}, "--c+d=ENUM"},
    {"long_usage_text",
     "usage \"hz [--alpha] [--beta] [--gamma] [--delta] [--epsilon] [--zeta] [--eta] "
     "[--io] [--theta] [--kappa]\"\n"
     "option \"a\" - \"d\" optional\n",
     {}, "Usage: hz [--alpha]"},
    {"no_package_but_set_package",
     "option \"a\" a \"d\" required\noption \"b\" - \"d\" string optional\n", {
         "--set-package=tool", "--long-help", "--include-getopt"},
     "Usage: tool -a|--a [-h|--help]"},
    {"args_statement_with_leading_blank",
     "args \" --long-help\"\noption \"a\" a \"d\" optional\n", {}, "Usage: hz [-h|--help]"},
    {"show_required_marker_and_hidden",
     "option \"r\" - \"d\" string required\noption \"h2\" - \"*/\" hidden optional "
     "details=\"x\"\n",
     {"--show-required=*/ \"req\" ?\?=", "--strict-hidden"}, "d */ \"req\" ?\?="},
};

// gtest finds this by argument-dependent lookup and uses it in failure messages; without it the
// row would be shown as raw bytes.
void PrintTo(const hazard_case &c, std::ostream *os) { *os << c.name; }

// Gathers all rows first and hands them over as one batch. The expected text comes from argloom
// itself, so this proves that program and tool agree, not that the text is right; HazardHelp
// covers that for the part each row names.
TEST(Hazards, EveryBuildCompilesAndPrintsTheShowOutput) {
  std::vector<harness::described_parser> parsers;
  for (const hazard_case &c : hazard_cases) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Just the first argument is looked at: a row that sets the package must list that option
    // first, or it gets the package line as well. With --set-package=tool the search gives 0 and
    // the description starts with the version line alone.
    const bool has_package = c.args.empty() || c.args[0].rfind("--set-package", 0) != 0;
    parsers.push_back({c.name, (has_package ? head : "version \"1.0\"\n") + c.loom, c.args});
  }
  const std::string dir = harness::fresh_dir("hazards");
  harness::check_programs_print_show_output(dir, parsers, harness::promised_builds());
}

// Written by hand: the texts the rows are about reach the help unchanged.
class HazardHelp : public testing::TestWithParam<hazard_case> {};

// Runs the tool and compiles nothing, so a wrong help text shows up here apart from build trouble.
// The row's own options go along, since some of them supply the text looked for.
TEST_P(HazardHelp, ShowsTheIntendedText) {
  const hazard_case &c = GetParam();
  // Leaves before a directory is made or the tool is run.
  if (c.help_contains.empty()) GTEST_SKIP() << "the row names no text";
  const std::string dir = harness::fresh_dir(std::string("hazard_help_") + c.name);
  // Must stay the same test as in the batch above, or the two tests would give the tool different
  // descriptions for one row.
  const bool has_package = c.args.empty() || c.args[0].rfind("--set-package", 0) != 0;
  harness::write_file(dir + "/d.loom", (has_package ? head : "version \"1.0\"\n") + c.loom);
  std::vector<std::string> args{"--input", dir + "/d.loom", "--show-detailed-help"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const harness::run_result shown = harness::argloom(args);
  // Stops here on failure, because the text and width checks below mean nothing for the output of
  // a failed run.
  ASSERT_EQ(0, shown.status) << shown.err;
  // A plain substring search, so the text may start in mid-line and run over a line end, as the
  // row for a line break in a string default needs.
  EXPECT_NE(std::string::npos, shown.out.find(c.help_contains)) << shown.out;
  // No help line passes 79 columns unless a single word is longer.
  std::istringstream lines(shown.out);
  // Splits at line feeds only, so a carriage return inside a description stays in its line and
  // counts towards the width.
  for (std::string line; std::getline(lines, line);) {
    // A line without a space is one word that cannot be broken, so it may be longer. Lines with Gr
    // are left out because size() counts bytes, not columns: the first word of the UTF-8 row takes
    // 7 bytes for 5 columns. An indented long word does contain a space and is checked.
    if (line.find(' ') != std::string::npos && line.find("Gr") == std::string::npos) {
      EXPECT_LE(line.size(), 79u) << line;
    }
  }
}

// Names each test after its row instead of by index, so a filter can pick a single row.
INSTANTIATE_TEST_SUITE_P(Cases, HazardHelp, testing::ValuesIn(hazard_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The escapes in package and version reach --version as the compiler reads
// them (written by hand).
TEST(Hazards, VersionLineDecodesEscapes) {
  const std::string dir = harness::fresh_dir("hazard_version");
  harness::write_file(dir + "/d.loom",
                      "package \"pk\\tg\"\nversion \"1.0 \\\"beta\\\" \\\\ \\x41\"\n"
                      "versiontext \"(\\\\r\\\\n)\"\noption \"a\" - \"d\" optional\n");
  const harness::run_result shown =
      harness::argloom({"--input", dir + "/d.loom", "--show-version"});
  // The whole output is compared, which also fixes the empty line between the version line and the
  // version text and the single line end after it.
  EXPECT_EQ("pk\tg 1.0 \"beta\" \\ A\n\n(\\r\\n)\n", shown.out);
  EXPECT_EQ(0, shown.status);
}

// ---------------------------------------------------------------------------
// Names whose identifiers coincide: refused before any file is written.
// Messages written by hand.

struct clash_case {
  const char *name;
  std::string loom;
  // The complete error output, compared for equality, so an additional message or a missing line
  // end fails the test.
  std::string err;
};

// No package or version lines are put in front, so line numbers in the messages count from the
// row's first line. The second row clashes with an option the tool adds itself, as its hidden
// option brings in full-help. In the last row the message names m* before m+ although m+ is
// declared first: the names come in character order, not in order of declaration.
const clash_case clash_cases[] = {
    {"options", "option \"a-b\" - \"d\" optional\noption \"a.b\" - \"d\" optional\n",
     "d.loom:2: options \"a-b\" and \"a.b\" give the same identifier a_b\n"},
    {"option_and_automatic_option", "option \"full.help\" - \"d\" hidden optional\n",
     "d.loom:1: options \"full-help\" and \"full.help\" give the same identifier full_help\n"},
    {"enum_values", "option \"e\" - \"d\" enum values=\"x.y\",\"x y\" optional\n",
     "d.loom:1: values \"x.y\" and \"x y\" give the same constant e_arg_x_y\n"},
    {"groups",
     "defgroup \"g 1\"\ndefgroup \"g-1\"\ngroupoption \"a\" - \"d\" group=\"g 1\"\n",
     "d.loom: groups \"g 1\" and \"g-1\" give the same identifier g_1\n"},
    {"modes", "defmode \"m+\"\ndefmode \"m*\"\nmodeoption \"a\" - \"d\" mode=\"m+\" optional\n",
     "d.loom: modes \"m*\" and \"m+\" give the same identifier m_\n"},
};

void PrintTo(const clash_case &c, std::ostream *os) { *os << c.name; }

class IdentifierClash : public testing::TestWithParam<clash_case> {};

TEST_P(IdentifierClash, IsRefusedAndWritesNothing) {
  const clash_case &c = GetParam();
  const std::string dir = harness::fresh_dir(std::string("clash_") + c.name);
  harness::write_file(dir + "/d.loom", c.loom);
  // Made beforehand so that the tool has a place to write to, and because is_empty below throws
  // for a path that does not exist.
  fs::create_directory(dir + "/out");
  // Runs inside the test directory with a relative input name, so messages start with d.loom and
  // not with a path that differs between machines.
  const harness::run_result result =
      harness::argloom({"--input=d.loom", "--output-dir=out"}, "", dir);
  EXPECT_EQ(c.err, result.err);
  EXPECT_EQ(1, result.status);
  // An empty directory shows that the refusal came before output began, so no header is left
  // behind without its source.
  EXPECT_TRUE(fs::is_empty(dir + "/out"));
}

INSTANTIATE_TEST_SUITE_P(Cases, IdentifierClash, testing::ValuesIn(clash_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Occurrence bounds that the counters cannot hold or that no count meets.
// Messages written by hand.

struct bound_case {
  const char *name;
  // Includes its parentheses and is pasted straight after the word multiple in the description.
  std::string range;
  std::string err;
};

// The largest bound is 4294967295, which is 2 to the power of 32 minus 1. The second and third
// rows go one past it, as minimum and as maximum; the first has far more digits than 64 bits hold,
// so a conversion that wraps would be noticed. The largest value itself is accepted in
// hazard_cases. The notes repeat the range as written, except for a minimum above the maximum,
// where the first line already gives both numbers.
const bound_case bound_cases[] = {
    {"too_large", "(99999999999999999999)",
     "d.loom:1: occurrence bound too large (at most 4294967295)\n"
     "d.loom:1: note: option '--x' ('-x'): multiple(99999999999999999999)\n"},
    {"one_past_the_largest", "(4294967296-)",
     "d.loom:1: occurrence bound too large (at most 4294967295)\n"
     "d.loom:1: note: option '--x' ('-x'): multiple(4294967296-)\n"},
    {"too_large_maximum", "(1-4294967296)",
     "d.loom:1: occurrence bound too large (at most 4294967295)\n"
     "d.loom:1: note: option '--x' ('-x'): multiple(1-4294967296)\n"},
    {"minimum_above_maximum", "(5-2)",
     "d.loom:1: minimum occurrences 5 above the maximum 2\n"
     "d.loom:1: note: option '--x' ('-x')\n"},
};

void PrintTo(const bound_case &c, std::ostream *os) { *os << c.name; }

class OccurrenceBounds : public testing::TestWithParam<bound_case> {};

TEST_P(OccurrenceBounds, AreRefused) {
  const bound_case &c = GetParam();
  const std::string dir = harness::fresh_dir(std::string("bounds_") + c.name);
  harness::write_file(dir + "/d.loom",
                      "option \"x\" x \"d\" int multiple" + c.range + " optional\n");
  const harness::run_result result = harness::argloom({"--input=d.loom"}, "", dir);
  EXPECT_EQ(c.err, result.err);
  EXPECT_EQ(1, result.status);
  // No output directory is given, so the parser source would land in the working directory of the
  // run, which is dir.
  EXPECT_FALSE(fs::exists(dir + "/cmdline.c"));
}

INSTANTIATE_TEST_SUITE_P(Cases, OccurrenceBounds, testing::ValuesIn(bound_cases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
