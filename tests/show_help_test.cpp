// The help texts: the strings the generator builds, and the show options that
// print them the way a generated program prints its --help.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "model/globals.h"
#include "generator/gm.h"
#include "harness.h"

namespace {

// ---------------------------------------------------------------------------
// End to end: argloom --show-... on a fixture description, compared with the
// expected output written next to it.

struct show_case {
  // The name becomes part of the GoogleTest name through the generator lambda of the
  // instantiation, so it may hold only letters, digits and underscores and has to be unique in its
  // table.
  const char *name;
  std::string loom;  // below tests/fixtures/help
  std::vector<std::string> args;
  std::string expected_file;  // empty: nothing on standard output
  // The whole expected standard error, compared byte for byte including the final line break.
  std::string err;
  int status;
};

// The two messages stand above the table because its rows copy them while namespace-scope objects
// are initialized in order of definition; below it they would still be unconstructed at that
// moment.
const std::string no_package =
    "package not defined; please specify it with --set-package\n";
const std::string no_version =
    "version not defined; please specify it with --set-version\n";

// Each row is one run of the tool. Where package and version are both missing, the row expects
// only the package message, so the order of the two checks is part of what is tested. Several of
// the expected files are used again by program_help_cases, and an edit to one of them changes what
// both tests demand.
const show_case show_cases[] = {
    {"only_help_and_version_give_column_17", "empty.loom",
     {"--set-package=tiny", "--set-version=1.0", "--show-help"},
     "empty.help.out", "", 0},
    {"missing_package", "empty.loom", {"--show-help"}, "", no_package, 1},
    {"missing_package_checked_first", "empty.loom",
     {"--set-version=1.0", "--show-help"}, "", no_package, 1},
    {"missing_package_full_help", "empty.loom", {"--show-full-help"}, "",
     no_package, 1},
    {"missing_package_version", "empty.loom", {"--show-version"}, "",
     no_package, 1},
    {"missing_version", "empty.loom", {"--set-package=tiny", "--show-help"},
     "", no_version, 1},
    {"left_parts_around_32", "wide.loom", {"--show-help"}, "wide.help.out", "",
     0},
    {"show_required_default_marker", "wide.loom",
     {"--show-required", "--show-help"}, "wide.required.out", "", 0},
    {"show_required_given_marker", "wide.loom",
     {"--show-required=must be given", "--show-help"},
     "wide.required-text.out", "", 0},
    {"environment_variables_where_defaults_go", "environment.loom", {"--show-help"},
     "environment.help.out", "", 0},
    {"value_rules_in_the_notes", "value_rules.loom", {"--show-help"}, "value_rules.help.out",
     "", 0},
    {"sections_groups_modes", "sections.loom", {"--show-help"},
     "sections.help.out", "", 0},
    {"full_help_shows_hidden", "sections.loom", {"--show-full-help"},
     "sections.full.out", "", 0},
    {"detailed_help_shows_details", "sections.loom", {"--show-detailed-help"},
     "sections.detailed.out", "", 0},
    {"strict_hidden_keeps_visible_details", "sections.loom",
     {"--strict-hidden", "--show-detailed-help"},
     "sections.strict-detailed.out", "", 0},
    {"first_section_header_without_help_options", "first_hidden.loom",
     {"--no-help", "--no-version", "--show-help"}, "first_hidden.help.out", "",
     0},
    {"first_section_header_without_help_options_full", "first_hidden.loom",
     {"--no-help", "--no-version", "--show-full-help"},
     "first_hidden.full.out", "", 0},
    {"long_usage_with_modes", "usage.loom",
     {"--long-help", "--unamed-opts", "--show-help"}, "usage.long.out", "",
     0},
    {"long_usage_with_both_forms_of_a_negatable_flag", "value_rules.loom",
     {"--long-help", "--show-help"}, "value_rules.long.out", "", 0},
    {"utf8_aligned_and_wrapped_by_columns", "utf8.loom", {"--show-help"}, "utf8.help.out", "",
     0},
};

// An empty name stands for empty output and is answered without touching the disk; any other name
// is looked up below fixtures/help.
std::string expected_text(const std::string &file) {
  return file.empty() ? ""
                      : harness::read_file(
                            harness::test_path("fixtures/help/" + file));
}

// ctest lists the row by its name instead of its bytes.
void PrintTo(const show_case &c, std::ostream *os) { *os << c.name; }

class ShowTable : public testing::TestWithParam<show_case> {};

// All three results are checked with EXPECT, so one failing row shows its output, its messages and
// its status together.
TEST_P(ShowTable, Prints) {
  const show_case &c = GetParam();
  // The input option comes first and the row's own options follow, so a row lists only what makes
  // it different.
  std::vector<std::string> args = {
      "--input=" + harness::test_path("fixtures/help/" + c.loom)};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const harness::run_result result = harness::argloom(args);
  EXPECT_EQ(expected_text(c.expected_file), result.out);
  EXPECT_EQ(c.err, result.err);
  EXPECT_EQ(c.status, result.status);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowTable, testing::ValuesIn(show_cases),
                         [](const auto &info) { return info.param.name; });

// Has no fields for standard error and status, because the test demands an empty one and 0 for
// every row.
struct version_case {
  const char *name;
  std::string loom;
  std::vector<std::string> args;
  std::string out;
};

// The first two rows read the same description: its own package and version give "organize 1.2",
// and --set-package=other replaces the name alone, giving "other 1.2". The last row asks for help
// and version together and expects the version line with no help text around it.
const version_case version_cases[] = {
    {"from_the_description", "sections.loom", {"--show-version"},
     "organize 1.2\n"},
    {"set_package_overrides", "sections.loom",
     {"--set-package=other", "--show-version"}, "other 1.2\n"},
    {"set_both", "empty.loom",
     {"--set-package=tiny", "--set-version=1.0", "--show-version"},
     "tiny 1.0\n"},
    {"version_wins_over_help", "sections.loom",
     {"--show-help", "--show-version"}, "organize 1.2\n"},
};

// ctest lists the row by its name instead of its bytes.
void PrintTo(const version_case &c, std::ostream *os) { *os << c.name; }

class ShowVersionTable : public testing::TestWithParam<version_case> {};

// The comparison is with the whole of standard output, so help text printed before or after the
// version line fails the row.
TEST_P(ShowVersionTable, PrintsOnlyTheVersionLine) {
  const version_case &c = GetParam();
  std::vector<std::string> args = {
      "--input=" + harness::test_path("fixtures/help/" + c.loom)};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const harness::run_result result = harness::argloom(args);
  EXPECT_EQ(c.out, result.out);
  EXPECT_EQ("", result.err);
  EXPECT_EQ(0, result.status);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowVersionTable,
                         testing::ValuesIn(version_cases),
                         [](const auto &info) { return info.param.name; });

// The generated program prints the very same text for its own help options.
struct program_help_case {
  // Used twice: as the test's name and, after "help_program_", as the folder the program is built
  // in.
  const char *name;
  std::string loom;
  // Options for the generator, not for the program that is built from its output.
  std::vector<std::string> argloom_args;
  // Each pair is one run of the finished program: the first string is its only argument and also
  // the label in failure messages, the second names the file with the expected output.
  std::vector<std::pair<std::string, std::string>> option_and_expected_file;
  // Rows that leave this last member out get the default driver. The one row that sets it passes
  // "plain" and "full", words meant for that driver and not options of the parser.
  std::string driver = "print_help.c";  // below tests/fixtures/help
};

// The rows name the same expected files as show_cases wherever both cover a text, which is what
// ties the tool's preview to the program's real output. For example sections.help.out is compared
// with --show-help there and with --help here.
const program_help_case program_help_cases[] = {
    {"sections",
     "sections.loom",
     {},
     {{"--help", "sections.help.out"},
      {"--full-help", "sections.full.out"},
      {"--detailed-help", "sections.detailed.out"}}},
    {"strict_hidden",
     "sections.loom",
     {"--strict-hidden"},
     {{"--detailed-help", "sections.strict-detailed.out"}}},
    {"wide", "wide.loom", {"--show-required"}, {{"-h", "wide.required.out"}}},
    {"environment_variables", "environment.loom", {}, {{"--help", "environment.help.out"}}},
    {"utf8", "utf8.loom", {}, {{"--help", "utf8.help.out"}}},
    {"long_usage",
     "usage.loom",
     {"--long-help", "--unamed-opts"},
     {{"--help", "usage.long.out"}}},
    {"long_usage_of_value_rules", "value_rules.loom", {"--long-help"},
     {{"--help", "value_rules.long.out"}}},
    // Details on the first and on the last option, and a hidden option
    // with details between them: both smaller helps are filled from the
    // detailed help, and the last row of each takes its end.
    {"details_on_the_first_and_the_last_option",
     "details_edges.loom",
     {},
     {{"--help", "details_edges.help.out"},
      {"--full-help", "details_edges.full.out"},
      {"--detailed-help", "details_edges.detailed.out"}}},
    {"details_with_strict_hidden",
     "details_edges.loom",
     {"--strict-hidden"},
     {{"--help", "details_edges.strict-help.out"},
      {"--detailed-help", "details_edges.strict-detailed.out"}}},
    // The plain help holds a section header that the full help, from which
    // it is filled, does not have.
    {"section_header_only_in_the_plain_help",
     "first_hidden.loom",
     {"--no-help", "--no-version"},
     {{"plain", "first_hidden.help.out"}, {"full", "first_hidden.full.out"}},
     "print_functions.c"},
};

// ctest lists the row by its name instead of its bytes.
void PrintTo(const program_help_case &c, std::ostream *os) { *os << c.name; }

class ProgramHelpTable : public testing::TestWithParam<program_help_case> {};

// Turns the pairs into program cases that expect no error output and status 0, then leaves
// building and running to check_program, which repeats every run for each compiler it uses.
TEST_P(ProgramHelpTable, MatchesTheShowOutput) {
  const program_help_case &c = GetParam();
  std::vector<harness::program_case> runs;
  for (const auto &[option, file] : c.option_and_expected_file)
    runs.push_back({option, {option}, expected_text(file), "", 0});
  // The prefix is made a std::string first because c.name is a plain pointer, and two C strings
  // cannot be joined with +.
  harness::check_program(std::string("help_program_") + c.name,
                         "fixtures/help/" + c.loom, c.argloom_args,
                         "fixtures/help/" + c.driver, runs);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramHelpTable,
                         testing::ValuesIn(program_help_cases),
                         [](const auto &info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The generator's help members on a model built here, in the escaped form
// that the generated source stores.

struct settings {
  // The few generator settings these tests vary; make_creator translates them into the real
  // settings object.
  bool long_help = false;
  bool strict_hidden = false;
  // Null leaves the setting unset, while a string, even an empty one, sets it.
  const char *unamed = nullptr;
  // Empty leaves the setting unset, so a test that wants the marker has to give its text.
  std::string show_required;
};

// The creator gets only settings here; the options and package texts live in the global model,
// which each test fills before it asks for a string.
std::unique_ptr<CmdlineParserCreator> make_creator(const settings &s) {
  generator_settings settings;
  settings.struct_name = "args_info";
  if (s.unamed) settings.unnamed_options = std::string(s.unamed);
  settings.long_help = s.long_help;
  settings.strict_hidden = s.strict_hidden;
  if (!s.show_required.empty()) settings.show_required = s.show_required;
  return std::make_unique<CmdlineParserCreator>(settings, true);
}

// The model is global and outlives a test, so whatever one test leaves in it would show up in the
// help text of the next. A new global that the tests here set has to be cleared in this function
// too.
void reset_model() {
  argloom_options.clear();
  argloom_groups.clear();
  argloom_modes.clear();
  argloom_package.reset();
  argloom_version.reset();
  argloom_purpose.reset();
  argloom_description.reset();
  argloom_usage.reset();
  argloom_versiontext.reset();
}

// Adds an option that is not required and returns it for further changes. The list holds pointers,
// so the reference stays valid while more options are added, and ends with the next reset_model.
argloom_option &add_option(const std::string &long_name, char short_name,
                           const std::string &desc) {
  auto option = std::make_unique<argloom_option>();
  option->long_name = long_name;
  option->var_name = long_name;
  option->short_name = short_name;
  option->desc = desc;
  option->required = 0;
  // The local pointer is empty after the move, which is why the option is returned through the
  // list.
  argloom_options.push_back(std::move(option));
  return *argloom_options.back();
}

// Starts each test with an empty model whose package is "pkg", and empties it again afterwards so
// that no other test in the same process sees the options.
class HelpStrings : public testing::Test {
 protected:
  void SetUp() override {
    reset_model();
    argloom_package = "pkg";
  }
  void TearDown() override { reset_model(); }
};

// The expected strings are C source text: a line break appears as a backslash and an n. The first
// section header has no break in front, the group header has one, and each line of a description
// is indented by two blanks on its own. Details and the text after an option are strings of their
// own.
TEST_F(HelpStrings, HeadersAndDescriptionsAreSeparateStringsWithEscapes) {
  argloom_groups["g"].desc = "both\nlines";
  argloom_option &first = add_option("first", 'f', "one");
  first.section = "Main";
  first.sectiondesc = "about it";
  first.group = "g";
  first.groupdesc = "both\nlines";
  first.details = "more";
  first.text_after = "after\n";

  const std::vector<std::string> expected = {
      "Main:",
      "  about it",
      "\\n Group: g\\n  both\\n  lines",
      "  -f, --first  one",
      "  more",
      "after\\n",
  };
  EXPECT_EQ(expected, make_creator({})->generate_help_option_list(true, true));
}

// The escaped line break in front of a later section's name takes two
// columns of the line it shares with the name.
TEST_F(HelpStrings, LineBreakBeforeASectionNameCountsTwoColumns) {
  // The name is 70 + 1 + 6 = 77 characters. With the colon that makes 78 columns, and 80 once the
  // escaped break is counted as two, and then the last word has to move to the next line. The
  // longer --second also sets the description column, so --first is padded with one more blank.
  add_option("first", 'f', "one");
  const std::string long_name = std::string(70, 'a') + " bbbbbb";
  add_option("second", 's', "two").section = long_name;
  const std::vector<std::string> expected = {
      "  -f, --first   one",
      "\\n" + std::string(70, 'a') + "\\nbbbbbb:",
      "  -s, --second  two",
  };
  EXPECT_EQ(expected, make_creator({})->generate_help_option_list());
}

// The quotes around the values carry a backslash, since the text ends up inside a C string
// literal. The marker for required options comes after the closing parenthesis and appears even
// though the option has a default.
TEST_F(HelpStrings, ValuesAndDefaultShareOneParenthesisEscaped) {
  argloom_option &format = add_option("fmt", 'F', "format");
  format.arg_type = ARG_STRING;
  format.values = std::make_unique<AcceptedValues>();
  format.values->insert("a");
  format.values->insert("b");
  format.default_value = "a";
  format.required = 1;

  settings marked;
  marked.show_required = "(req)";
  const std::vector<std::string> expected = {
      "  -F, --fmt=STRING  format  (possible values=\\\"a\\\", \\\"b\\\" "
      "default=`a') (req)"};
  EXPECT_EQ(expected, make_creator(marked)->generate_help_option_list());
}

// With values and a default present the variable joins their parenthesis; alone it gets one of its
// own. The second option is not required and so stays without the marker.
TEST_F(HelpStrings, VariableFollowsValuesAndDefaultInTheirParenthesis) {
  argloom_option &format = add_option("fmt", 'F', "format");
  format.arg_type = ARG_STRING;
  format.values = std::make_unique<AcceptedValues>();
  format.values->insert("a");
  format.default_value = "a";
  format.env_variable = "FMT";
  format.required = 1;
  argloom_option &alone = add_option("out", 'o', "output");
  alone.arg_type = ARG_STRING;
  alone.env_variable = "OUT";

  settings marked;
  marked.show_required = "(req)";
  const std::vector<std::string> expected = {
      "  -F, --fmt=STRING  format  (possible values=\\\"a\\\" default=`a' env: FMT) (req)",
      "  -o, --out=STRING  output  (env: OUT)"};
  EXPECT_EQ(expected, make_creator(marked)->generate_help_option_list());
}

// The short form does not list the option even though it is required; it is covered by [OPTIONS].
// The given name replaces the word for the unnamed arguments.
TEST_F(HelpStrings, ShortUsageWithUnnamedOptions) {
  add_option("one", 'o', "d").required = 1;
  settings unnamed;
  unnamed.unamed = "PATHS";
  EXPECT_EQ("pkg [OPTIONS]... [PATHS]...",
            make_creator(unnamed)->generate_usage_string());
}

// The blank that separates package and options remains when the package is missing, in the short
// and in the long form alike.
TEST_F(HelpStrings, UsageWithoutPackageStartsWithABlank) {
  argloom_package.reset();
  add_option("one", 'o', "d");
  EXPECT_EQ(" [OPTIONS]...", make_creator({})->generate_usage_string());
  settings long_form;
  long_form.long_help = true;
  EXPECT_EQ(" [-o|--one]", make_creator(long_form)->generate_usage_string());
}

// Asks for the long form as well, to show that a usage text from the description wins over it. The
// text is not reformatted; its line break is only escaped.
TEST_F(HelpStrings, UsageTextReplacesTheComputedLine) {
  argloom_usage = "pkg [-x] FILE...\nor pkg --list";
  add_option("one", 'o', "d");
  settings long_form;
  long_form.long_help = true;
  EXPECT_EQ("pkg [-x] FILE...\\nor pkg --list",
            make_creator(long_form)->generate_usage_string());
}

// The type string N stands in for the value in both places, but only the help line puts it in
// brackets with its equals sign: --level[=N] against --level=N.
TEST_F(HelpStrings, OptionalArgumentIsBracketedInHelpButNotInUsage) {
  argloom_option &level = add_option("level", 'l', "how loud");
  level.arg_type = ARG_INT;
  level.argoptional = true;
  level.typestr = "N";
  settings long_form;
  long_form.long_help = true;
  auto creator = make_creator(long_form);
  EXPECT_EQ("pkg [-lN|--level=N]", creator->generate_usage_string());
  EXPECT_EQ(std::vector<std::string>{"  -l, --level[=N]  how loud"},
            creator->generate_help_option_list());
}

// Unset texts give empty strings. For the description, 70 letters and " and more" make 79 columns
// and " words" would bring it to 85, so the break falls before "words". The version text arrives
// with its quotes already escaped and must not be escaped a second time.
TEST_F(HelpStrings, PackageTextsAreWrappedOrEmpty) {
  auto without = make_creator({});
  EXPECT_EQ("", without->generate_purpose());
  EXPECT_EQ("", without->generate_description());
  EXPECT_EQ("", without->generate_versiontext());

  argloom_purpose = "first line\nsecond line";
  argloom_description = std::string(70, 'd') + " and more words";
  argloom_versiontext = "Copyright \\\"me\\\"";
  auto with = make_creator({});
  EXPECT_EQ("first line\\nsecond line", with->generate_purpose());
  EXPECT_EQ(std::string(70, 'd') + " and more\\nwords",
            with->generate_description());
  EXPECT_EQ("Copyright \\\"me\\\"", with->generate_versiontext());
}

// The generator ends the process on a type outside its range, so the call runs in a child process
// through EXPECT_EXIT. The pattern leaves the line number open, so edits to the generator's source
// do not break the test.
TEST_F(HelpStrings, UnknownArgumentTypeIsAnInternalError) {
  argloom_option &odd = add_option("odd", 'o', "d");
  auto creator = make_creator({});
  // Set after the creator exists, so that the creator is built while the option still has its
  // initial type.
  odd.arg_type = ARG_TYPE_COUNT;
  CmdlineParserCreator::usage_pieces usage;
  EXPECT_EXIT(creator->append_option_usage(odd, usage),
              testing::ExitedWithCode(EXIT_FAILURE),
              "argloom: bug found in .*gm_help\\.cpp:[0-9]+!!");
}

}  // namespace
