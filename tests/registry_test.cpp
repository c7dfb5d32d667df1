// The model after reading a description and completing it, and the
// registry's helpers on their own.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "argloom.h"
#include "harness.h"
#include "cmdline.h"
#include "model/globals.h"
#include "reader/parser.h"
#include "model/registry.h"
#include "reader/scanner.h"

namespace {

// Feeds short descriptions through the tool option parser, the scanner, yyparse and
// complete_model, then checks the global model they leave behind. read_model is the way in for the
// fixture's tests: it empties the model, reads one description and completes it, and option_names,
// option_texts and option_named then turn the result into something a table row can state. The
// model is shared by the whole program, so the fixture frees it after a test, while the tests
// without the fixture call argloom_free themselves. Those tests call the registry's functions
// directly, or run the whole tool through the harness to compare its messages. last_no_options
// carries complete_model's second answer out of read_model, and is fresh only when the read got as
// far as completion.
bool last_no_options = false;

// Reads `text` as a description with the tool options `args` and completes
// the model as a run does; the result of the read or of the completion.
int read_model(const std::string &text, const std::vector<std::string> &args = {}) {
  // Table tests read many descriptions inside one test, before TearDown gets a chance to run, so
  // each read has to start by dropping the model of the row before. Without this, options would
  // pile up from row to row and repeated names would clash.
  argloom_free();
  std::vector<std::string> words{"argloom"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char *> argv;
  // The parser wants writable C strings, so argv points into the strings held by words. words must
  // therefore stay unchanged from here on: another push_back could move the strings and leave the
  // pointers dangling. The null entry added below ends the array as C expects of argv, and is not
  // counted in the size passed on.
  for (std::string &word : words) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  argloom_args_info options;
  // -1 keeps a refused tool option apart from the parser's own results, 1 for an error and 2 for
  // an exhausted stack, which the tests below compare by number.
  if (cmdline_parser(static_cast<int>(words.size()), argv.data(), &options) != 0) return -1;
  tool_settings settings;
  take_tool_options(options, settings);
  cmdline_parser_free(&options);
  scanner_reset(text);
  // A failed read returns before completion, so the model holds only what was declared up to the
  // error, with no automatic options, and last_no_options still has its value from an earlier
  // read.
  if (int result = yyparse(automatic_options_of(settings))) return result;
  bool declares_options = false;
  const int result = complete_model(settings, declares_options);
  // The sense is turned round here: complete_model says whether options were declared, while the
  // tests ask whether there were none.
  last_no_options = !declares_options;
  return result;
}

// "long/short" for every option of the model, in order; '-' for no short.
std::string option_names() {
  std::string names;
  for (const auto &option : argloom_options) {
    if (!names.empty()) names += ' ';
    // A record without a long name shows up as "?" instead of stopping the test, and a short name
    // of 0, which is how the model stores "no short letter", becomes "-". An option "host" with
    // the letter h gives "host/h".
    names += option->long_name.value_or("?") + "/" +
             (option->short_name ? std::string(1, option->short_name) : "-");
  }
  return names;
}

// Walks the list and returns the first option with this long name. The reference points into the
// model, so it must not be used after argloom_free or another read_model. For an unknown name
// ADD_FAILURE marks the test as failed without leaving it, so something must still be returned:
// the static record outlives the call and lets the caller's remaining checks run.
const argloom_option &option_named(const std::string &name) {
  for (const auto &option : argloom_options) {
    if (option->long_name == name) return *option;
  }
  static argloom_option missing;
  ADD_FAILURE() << "no option " << name;
  return missing;
}

// The quotes keep an empty text apart from an absent one: an empty string gives '' and a missing
// value gives none. Expected strings in the tables must contain the quotes too.
std::string text_or_none(const opt_string &text) { return text ? "'" + *text + "'" : "none"; }

// TearDown also runs when an ASSERT has left a test early, so a failing test cannot leave its
// options in the global model for the next one.
class Registry : public testing::Test {
 protected:
  void TearDown() override { argloom_free(); }
};

TEST_F(Registry, OptionsKeepTheirFieldsInDeclarationOrder) {
  ASSERT_EQ(0, read_model(
                   "section \"Main\" sectiondesc=\"main things\"\n"
                   "defgroup \"grp\" groupdesc=\"the group\" yes\n"
                   "defmode \"md\" modedesc=\"the mode\"\n"
                   "option \"first-opt\" f \"first\" int default=\"0x10\" typestr=\"NUM\"\n"
                   "  details=\"more\" hidden argoptional required\n"
                   "section \"Other\"\n"
                   "option \"values.opt\" - \"second\" values=\"b\",\"a\",\"b\" default=\"a\" "
                   "multiple(2-5)\n"
                   "groupoption \"g1\" g \"in group\" group=\"grp\"\n"
                   "modeoption \"m1\" m \"in mode\" mode=\"md\" string dependon=\"first-opt\" "
                   "optional\n"
                   "option \"fl\" - \"a flag\" flag on\n"));
  // All four automatic options are present because first-opt has details, which brings in
  // detailed-help, and is hidden, which brings in full-help.
  EXPECT_EQ("help/h detailed-help/- full-help/- version/V first-opt/f values.opt/- g1/g m1/m "
            "fl/-",
            option_names());
  EXPECT_FALSE(last_no_options);

  const argloom_option &first = option_named("first-opt");
  EXPECT_EQ("first", first.desc);
  EXPECT_EQ(ARG_INT, first.arg_type);
  // flag_state is -1 for an option that is not a flag, which keeps it apart from a real state such
  // as the 1 that "on" gives to "fl" below.
  EXPECT_EQ(-1, first.flag_state);
  EXPECT_EQ(1, first.required);
  EXPECT_TRUE(first.default_given);
  EXPECT_EQ("0x10", first.default_value);
  EXPECT_EQ("NUM", first.typestr);
  EXPECT_EQ("more", first.details);
  EXPECT_TRUE(first.hidden);
  EXPECT_TRUE(first.argoptional);
  EXPECT_FALSE(first.multiple);
  EXPECT_EQ("Main", first.section);
  EXPECT_EQ("main things", first.sectiondesc);
  EXPECT_EQ("first_opt", first.var_name);
  EXPECT_EQ(4, first.line_number);
  EXPECT_FALSE(first.file_name) << "standard input has no file name";

  const argloom_option &second = option_named("values.opt");
  EXPECT_EQ(ARG_STRING, second.arg_type) << "values without a type make a string option";
  ASSERT_TRUE(second.values);
  // Accepted values keep their declared order and their duplicates: "b" is listed twice and comes
  // back twice, neither sorted nor merged.
  EXPECT_EQ("\"b\", \"a\", \"b\"", second.values->toString(false));
  EXPECT_TRUE(second.multiple);
  EXPECT_EQ("2", second.multiple_min);
  EXPECT_EQ("5", second.multiple_max);
  EXPECT_EQ("Other", second.section);
  EXPECT_FALSE(second.sectiondesc);
  EXPECT_EQ("values_opt", second.var_name);
  EXPECT_EQ(7, second.line_number);

  const argloom_option &grouped = option_named("g1");
  EXPECT_EQ("grp", grouped.group);
  EXPECT_EQ("the group", grouped.groupdesc);
  EXPECT_EQ(0, grouped.required) << "group members are never required";
  EXPECT_EQ(ARG_NO, grouped.arg_type);

  const argloom_option &moded = option_named("m1");
  EXPECT_EQ("md", moded.mode);
  EXPECT_EQ("the mode", moded.modedesc);
  EXPECT_EQ("first-opt", moded.dependon);
  EXPECT_EQ(0, moded.required);

  const argloom_option &flag = option_named("fl");
  EXPECT_EQ(ARG_FLAG, flag.arg_type);
  EXPECT_EQ(1, flag.flag_state);
  EXPECT_EQ(0, flag.required);

  // The count is asserted before the subscript is used, because subscripting a standard map with a
  // missing key creates an empty entry instead of failing.
  ASSERT_EQ(1u, argloom_groups.count("grp"));
  EXPECT_TRUE(argloom_groups["grp"].required);
  EXPECT_EQ("the mode", argloom_modes["md"].desc);
}

// The single option is both hidden and detailed, so that all four automatic options appear, in the
// fixed order help, detailed-help, full-help, version. Section "S" is already open when x is
// declared, which makes the missing section on the automatic options a real check.
TEST_F(Registry, AutomaticOptionsComeFirst) {
  ASSERT_EQ(0, read_model("section \"S\"\noption \"x\" x \"d\" hidden details=\"more\""));
  const char *const expected[][3] = {
      {"help", "Print help and exit", "help"},
      {"detailed-help", "Print help, including all details and hidden options, and exit",
       "detailed_help"},
      {"full-help", "Print help, including hidden options, and exit", "full_help"},
      {"version", "Print version and exit", "version"},
  };
  for (int i = 0; i < 4; ++i) {
    const argloom_option &option = *argloom_options[i];
    EXPECT_EQ(expected[i][0], option.long_name);
    EXPECT_EQ(expected[i][1], option.desc);
    EXPECT_EQ(expected[i][2], option.var_name);
    EXPECT_EQ(ARG_NO, option.arg_type);
    EXPECT_EQ(-1, option.flag_state);
    EXPECT_EQ(0, option.required);
    EXPECT_FALSE(option.section) << "automatic options belong to no section";
    EXPECT_FALSE(option.default_value);
  }
  EXPECT_EQ("S", option_named("x").section);
}

// One row: a description with its tool options, and the string option_names must give for the
// completed model. The name only labels a failure.
struct names_case {
  const char *name;
  std::string description;
  std::vector<std::string> args;
  std::string names;
};

// The rows fix these rules: help and version give up their short letter when the description uses
// it, but stay in the list; details bring in detailed-help and a hidden option brings in
// full-help; --no-help removes all three help options and so frees their names. With
// --strict-hidden a hidden option brings in neither, so "hidden details" leaves just help and
// version in front of x.
TEST_F(Registry, WhichAutomaticOptionsAreAdded) {
  const std::vector<names_case> cases = {
      {"no options at all", "", {}, "help/h version/V"},
      {"short h taken", "option \"host\" h \"d\"", {}, "help/- version/V host/h"},
      {"short V taken", "option \"verbose\" V \"d\"", {}, "help/h version/- verbose/V"},
      {"hidden option", "option \"x\" - \"d\" hidden", {}, "help/h full-help/- version/V x/-"},
      {"hidden option with strict hidden", "option \"x\" - \"d\" hidden", {"--strict-hidden"},
       "help/h version/V x/-"},
      {"details", "option \"x\" - \"d\" details=\"more\"", {},
       "help/h detailed-help/- version/V x/-"},
      {"details only on a hidden option with strict hidden",
       "option \"x\" - \"d\" hidden details=\"more\"", {"--strict-hidden"},
       "help/h version/V x/-"},
      {"no help", "option \"x\" - \"d\" hidden details=\"more\"", {"--no-help"},
       "version/V x/-"},
      {"no version", "", {"--no-version"}, "help/h"},
      {"own help with no help", "option \"help\" - \"d\"", {"--no-help"},
       "version/V help/-"},
      {"own help allowed by an earlier args statement",
       "args \"--no-help\"\noption \"help\" z \"d\"", {}, "version/V help/z"},
      {"own version allowed by an earlier args statement",
       "args \"--no-version\"\noption \"version\" - \"d\"", {}, "help/h version/-"},
      {"digit and question mark as short letters", "option \"q\" ? \"d\"\noption \"n\" 1 \"d\"",
       {}, "help/h version/V q/? n/1"},
      {"own full-help with no help", "option \"full-help\" - \"d\" hidden", {"--no-help"},
       "version/V full-help/-"},
      {"own detailed-help with no help", "option \"detailed-help\" - \"d\" details=\"x\"",
       {"--no-help"}, "version/V detailed-help/-"},
  };
  for (const names_case &c : cases) {
    // A row that cannot be read ends the whole test, since the model would be incomplete, whereas
    // a wrong list of names is reported and the remaining rows still run.
    ASSERT_EQ(0, read_model(c.description, c.args)) << c.name;
    EXPECT_EQ(c.names, option_names()) << c.name;
  }
}

// Both spellings of each answer are covered, yes and required against no and optional. Group "e"
// has no such word, which leaves a group not required.
TEST_F(Registry, GroupRequiredWords) {
  ASSERT_EQ(0, read_model("defgroup \"a\" yes\ndefgroup \"b\" required\ndefgroup \"c\" no\n"
                          "defgroup \"d\" optional\ndefgroup \"e\" groupdesc=\"x\"\n"));
  const std::pair<const char *, bool> expected[] = {
      {"a", true}, {"b", true}, {"c", false}, {"d", false}, {"e", false}};
  for (const auto &group : expected) {
    EXPECT_EQ(group.second, argloom_groups[group.first].required) << group.first;
  }
  EXPECT_EQ("x", argloom_groups["e"].desc);
}

TEST_F(Registry, NoOptionsIsTakenBeforeTheAutomaticOptions) {
  ASSERT_EQ(0, read_model("package \"p\""));
  EXPECT_TRUE(last_no_options);
  // The two options are help and version. The list is therefore not empty after completion, and
  // the answer in last_no_options is right only because it was settled before they were added.
  EXPECT_EQ(2u, argloom_options.size());
}

// One row for option_texts. Options without any text do not appear in the expected string, so an
// empty one means that no option holds a text.
struct text_case {
  const char *name;
  std::string description;
  std::vector<std::string> args;
  // "long: before | after" for every option that has a text.
  std::string texts;
};

std::string option_texts() {
  std::string texts;
  for (const auto &option : argloom_options) {
    // This asks whether a text is present, not whether it is non-empty, so an option given text ""
    // is still listed, as "x: '' | none".
    if (!option->text_before && !option->text_after) continue;
    if (!texts.empty()) texts += "; ";
    texts += *option->long_name + ": " + text_or_none(option->text_before) + " | " +
             text_or_none(option->text_after);
  }
  return texts;
}

// A text goes after the last plain option if there is one, even when a group option was declared
// in between: with x, then group option y, then "t", the text lands on x and not on y or z. With
// no plain option so far it waits and goes before the next option of either kind. What still waits
// at the end goes after the last option in the finished list, which may be an automatic one.
TEST_F(Registry, FreeTexts) {
  const std::vector<text_case> cases = {
      {"pending texts join without separator and go before the next option",
       "text \"a\" text \"b\"\noption \"x\" - \"d\"", {}, "x: 'ab' | none"},
      {"texts after an option join", "option \"x\" - \"d\" text \"a\" text \"b\"", {},
       "x: none | 'ab'"},
      {"an empty text is a text", "text \"\"\noption \"x\" - \"d\"", {}, "x: '' | none"},
      {"texts after a group option go to the last plain option",
       "defgroup \"g\"\noption \"x\" - \"d\"\ngroupoption \"y\" - \"d\" group=\"g\"\n"
       "text \"t\"\noption \"z\" - \"d\"",
       {}, "x: none | 't'"},
      {"without a plain option before, they wait for the next option",
       "defgroup \"g\"\ngroupoption \"y\" - \"d\" group=\"g\"\ntext \"t\"\n"
       "groupoption \"w\" - \"d\" group=\"g\"",
       {}, "w: 't' | none"},
      {"pending at the end goes after the last option",
       "defgroup \"g\"\ngroupoption \"y\" - \"d\" group=\"g\"\ntext \"t\"", {},
       "y: none | 't'"},
      {"pending without any option goes after version", "text \"t\"", {},
       "version: none | 't'"},
      {"pending without any option goes after help when version is off", "text \"t\"",
       {"--no-version"}, "help: none | 't'"},
      {"pending text is dropped when the list stays empty", "text \"t\"",
       {"--no-help", "--no-version"}, ""},
  };
  for (const text_case &c : cases) {
    ASSERT_EQ(0, read_model(c.description, c.args)) << c.name;
    EXPECT_EQ(c.texts, option_texts()) << c.name;
  }
}

// Only "plain", which carries no word about being required, changes with --default-optional. The
// explicit words win over that setting, and flags and group members are not required either way.
TEST_F(Registry, RequiredFlags) {
  const std::string description =
      "defgroup \"g\"\n"
      "option \"plain\" - \"d\"\n"
      "option \"opt\" - \"d\" optional\n"
      "option \"req\" - \"d\" yes\n"
      "option \"fl\" - \"d\" flag off\n"
      "groupoption \"member\" - \"d\" group=\"g\"\n";
  struct required_case {
    const char *name;
    std::vector<std::string> args;
    std::string extra;  // prepended to the description
    std::vector<int> required;  // plain, opt, req, fl, member
  };
  const std::vector<required_case> cases = {
      {"required by default", {}, "", {1, 0, 1, 0, 0}},
      {"default optional", {"--default-optional"}, "", {0, 0, 1, 0, 0}},
      {"default optional from the args statement", {}, "args \"--default-optional\"\n",
       {0, 0, 1, 0, 0}},
  };
  // These names stand in the same order as the numbers in each row's required vector, and the loop
  // below runs over exactly five. An option added to the description needs a name here, a number
  // in each row and a larger bound.
  const char *const names[] = {"plain", "opt", "req", "fl", "member"};
  for (const required_case &c : cases) {
    ASSERT_EQ(0, read_model(c.extra + description, c.args)) << c.name;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(c.required[i], option_named(names[i]).required) << c.name << ": " << names[i];
    }
  }
}

// The options without a range show how repeated or conflicting properties settle: they are applied
// from left to right and a later one replaces an earlier one, so "flag int" ends as an int option
// while "int flag on" ends as a flag.
TEST_F(Registry, PropertiesAndRanges) {
  ASSERT_EQ(0, read_model(
                   "option \"a\" - \"d\" multiple optional\n"
                   "option \"b\" - \"d\" multiple(3) optional\n"
                   "option \"c\" - \"d\" multiple(2-) optional\n"
                   "option \"e\" - \"d\" multiple(-4) optional\n"
                   "option \"f\" - \"d\" multiple(02-10) optional\n"
                   "option \"l\" l \"d\" string multiple(9) optional\n"
                   "option \"m\" - \"d\" multiple(01234-56789) optional\n"
                   "option \"g\" - \"d\" int default=\"1\" default=\"2\" optional no yes\n"
                   "option \"h2\" - \"d\" int flag on\n"
                   "option \"i\" - \"d\" flag int\n"
                   "option \"j\" - \"d\" values=\"only\" optional\n"
                   "option \"k\" - \"d\" enum values=\"x\",\"y\"\n"));
  // A missing bound is stored as "0": multiple(2-) gives 2 and 0, multiple(-4) gives 0 and 4, and
  // a bare multiple gives 0 and 0. A single number sets both ends, so multiple(3) gives 3 and 3.
  // As a maximum, 0 thus stands for no upper limit, not for a limit of zero.
  const char *const ranges[][3] = {
      {"a", "0", "0"}, {"b", "3", "3"}, {"c", "2", "0"}, {"e", "0", "4"}, {"f", "2", "10"},
      {"l", "9", "9"}, {"m", "1234", "56789"}};
  // Bounds are kept as decimal numbers without leading zeros, which C
  // would read as octal.
  for (const auto &range : ranges) {
    const argloom_option &option = option_named(range[0]);
    EXPECT_TRUE(option.multiple) << range[0];
    EXPECT_EQ(range[1], option.multiple_min) << range[0];
    EXPECT_EQ(range[2], option.multiple_max) << range[0];
  }
  EXPECT_EQ("2", option_named("g").default_value) << "the later default wins";
  EXPECT_EQ(1, option_named("g").required) << "the later required word wins";
  EXPECT_EQ(ARG_FLAG, option_named("h2").arg_type) << "flag after a type";
  EXPECT_EQ(ARG_INT, option_named("i").arg_type) << "a type after flag";
  ASSERT_TRUE(option_named("j").values);
  EXPECT_EQ(1u, option_named("j").values->size());
  EXPECT_EQ(ARG_ENUM, option_named("k").arg_type);
}

// The expected package and version are written as text_or_none gives them, so a value carries its
// quotes and none means it was not set at all.
struct package_case {
  const char *name;
  std::string description;
  std::vector<std::string> args;
  std::string package;
  std::string version;
};

// The order of precedence, from weakest to strongest, is the package and version statements, the
// command line, then the args statement. With --set-version=2 on the command line and
// --set-version=3 in args, the version is 3. Between two args statements the later one wins.
TEST_F(Registry, PackageAndVersionOverrides) {
  const std::vector<package_case> cases = {
      {"from the description", "package \"p\" version \"1\"", {}, "'p'", "'1'"},
      {"command line replaces", "package \"p\" version \"1\"",
       {"--set-package=q", "--set-version=2"}, "'q'", "'2'"},
      {"args replaces the description", "package \"p\"\nargs \"--set-package=r\"", {},
       "'r'", "none"},
      {"args replaces the command line", "args \"--set-version=3\"", {"--set-version=2"},
       "none", "'3'"},
      {"the later args statement counts",
       "args \"--set-package=a\"\nargs \"--set-package=b\"", {}, "'b'", "none"},
  };
  for (const package_case &c : cases) {
    ASSERT_EQ(0, read_model(c.description, c.args)) << c.name;
    EXPECT_EQ(c.package, text_or_none(argloom_package)) << c.name;
    EXPECT_EQ(c.version, text_or_none(argloom_version)) << c.name;
  }
}

TEST_F(Registry, ReadFailuresStopAtTheFirstError) {
  // The error text is captured only to keep it out of the test output, and is dropped below.
  // GetCapturedStderr still has to be called, since it ends the capture and googletest allows only
  // one capture of a stream at a time.
  testing::internal::CaptureStderr();
  EXPECT_EQ(1, read_model("option \"a\" - \"d\" optional\noption \"b\" - \"d\" flag\n"
                          "option \"c\" - \"d\" optional"));
  testing::internal::GetCapturedStderr();
  // Only a is listed: b is a flag without on or off and never reaches the model, c is not read,
  // and the automatic options are missing because completion was skipped.
  EXPECT_EQ("a/-", option_names()) << "the model keeps what came before the error";
}

TEST_F(Registry, ExhaustedParseStackIsResultTwo) {
  std::string texts;
  for (int i = 0; i < 9998; ++i) texts += "text \"x\"\n";
  testing::internal::CaptureStderr();
  EXPECT_EQ(2, read_model(texts));
  // Comparing the position with 0 demands that the message opens the output; if it were absent,
  // find would return npos and the check would fail too.
  EXPECT_EQ(0u, testing::internal::GetCapturedStderr().find("argloom:9998: memory exhausted"));
}

struct numeric_case {
  const char *text;
  int type;
  bool valid;
};

// The whole text must be a number of the given type, so "1x" and "1.5q" are refused for what
// follows the digits. An empty text passes for an int, and the string, enum and no-argument types
// accept any text.
TEST(RegistryHelpers, NumericValidity) {
  // The base decides the upper limit: 0xffffffff passes as an int, while the same number in
  // decimal, 4294967295, does not. In octal, 0177777 is 65535 and still fits the 16 bits of a
  // short, but 0200000 is 65536 and does not. 1e-40 is below the normal float range yet still not
  // zero, so it passes, while 0x1p-1075 is half the smallest double and rounds to zero.
  const std::vector<numeric_case> cases = {
      {"12", ARG_INT, true},      {"-7", ARG_SHORT, true},     {"+7", ARG_LONG, true},
      {"0x1f", ARG_INT, true},    {"017", ARG_LONGLONG, true}, {"", ARG_INT, true},
      {"1x", ARG_INT, false},     {"1.5", ARG_INT, false},     {"abc", ARG_LONG, false},
      {"1.5", ARG_FLOAT, true},   {"-2e3", ARG_DOUBLE, true},  {"1.5q", ARG_LONGDOUBLE, false},
      {"abc", ARG_STRING, true},  {"abc", ARG_ENUM, true},     {"abc", ARG_NO, true},
      // A value the type cannot hold would wrap or overflow in the generated
      // initialiser; the limits of the 64-bit Linux types, at and one past.
      {"2147483647", ARG_INT, true},           {"2147483648", ARG_INT, false},
      {"-2147483648", ARG_INT, true},          {"-2147483649", ARG_INT, false},
      // Hexadecimal and octal keep their bits up to the unsigned range.
      {"0x7fffffff", ARG_INT, true},           {"0x80000000", ARG_INT, true},
      {"0xffffffff", ARG_INT, true},           {"0x100000000", ARG_INT, false},
      {"0177777", ARG_SHORT, true},            {"0200000", ARG_SHORT, false},
      {"-0x80000000", ARG_INT, true},          {"-0x80000001", ARG_INT, false},
      {"4294967295", ARG_INT, false},
      {"32767", ARG_SHORT, true},              {"32768", ARG_SHORT, false},
      {"-32768", ARG_SHORT, true},             {"-32769", ARG_SHORT, false},
      {"9223372036854775807", ARG_LONG, true}, {"9223372036854775808", ARG_LONG, false},
      {"-9223372036854775808", ARG_LONGLONG, true},
      {"-9223372036854775809", ARG_LONGLONG, false},
      {"3.4e38", ARG_FLOAT, true},             {"3.5e38", ARG_FLOAT, false},
      {"-3.5e38", ARG_FLOAT, false},           {"1e-40", ARG_FLOAT, true},
      // A value lost to underflow is refused; zero itself is not lost.
      {"1e-60", ARG_FLOAT, false},             {"1e-400", ARG_DOUBLE, false},
      {"0x1p-1075", ARG_DOUBLE, false},        {"0e-400", ARG_DOUBLE, true},
      {"1e308", ARG_DOUBLE, true},             {"1e309", ARG_DOUBLE, false},
      {"1e309", ARG_LONGDOUBLE, true},         {"1e5000", ARG_LONGDOUBLE, false},
      {"inf", ARG_FLOAT, true},
  };
  for (const numeric_case &c : cases) {
    EXPECT_EQ(c.valid, check_numeric_validity(c.text, c.type)) << c.text << " " << c.type;
  }
  // The bad value sits between two good ones, so a check that looked at just the first or the last
  // value would wrongly accept the list for an int.
  AcceptedValues values;
  values.insert("1");
  values.insert("x");
  values.insert("2");
  EXPECT_TRUE(check_values(values, ARG_STRING));
  EXPECT_FALSE(check_values(values, ARG_INT));
  EXPECT_TRUE(string_contains(std::string("a --no-help b"), "--no-help"));
  // An absent text contains nothing, not even the empty string, which a present text would
  // contain.
  EXPECT_FALSE(string_contains(std::nullopt, ""));
}

TEST(RegistryHelpers, CreateAndAddOptions) {
  // There is no fixture here, so the model is emptied at both ends of the test. The call at the
  // start matters because an ASSERT in an earlier test may have returned before reaching its
  // closing argloom_free.
  argloom_free();
  ASSERT_EQ(0, argloom_add_group("g", std::nullopt, false));
  EXPECT_EQ(1, argloom_add_group("g", std::string("other"), true));
  // A group declared without a description stores an empty text, and the refused second call must
  // change neither the description nor the required setting.
  EXPECT_EQ("", argloom_groups["g"].desc) << "the first group stays";
  EXPECT_FALSE(argloom_groups["g"].required);
  ASSERT_EQ(0, argloom_add_mode("m", std::string("md")));
  EXPECT_EQ(1, argloom_add_mode("m", std::nullopt));

  // Each call differs from a valid int option in just what it passes. required is set to 1 on
  // purpose, so that the group member created further down shows the registry clearing it.
  auto add = [](const char *long_name, char short_name, const opt_string &default_value,
                const opt_string &group, const opt_string &mode,
                std::unique_ptr<AcceptedValues> values = nullptr, int type = ARG_INT) {
    option_parts parts;
    parts.long_name = std::string(long_name);
    parts.short_name = short_name;
    parts.desc = std::string("d");
    parts.arg_type = type;
    parts.required = 1;
    parts.default_value = default_value;
    parts.group = group;
    parts.mode = mode;
    parts.values = std::move(values);
    return argloom_add_option(std::move(parts));
  };
  EXPECT_EQ(RESULT_OK, add("a", 'a', std::nullopt, std::nullopt, std::nullopt));
  EXPECT_EQ(RESULT_LONG_TAKEN, add("a", 'z', std::nullopt, std::nullopt, std::nullopt));
  EXPECT_EQ(RESULT_SHORT_TAKEN, add("b", 'a', std::nullopt, std::nullopt, std::nullopt));
  // The name "b" is free again although it was used one call earlier, because that call was
  // refused over its short letter and left nothing behind.
  EXPECT_EQ(RESULT_OK, add("b", '-', std::nullopt, std::nullopt, std::nullopt));
  EXPECT_EQ(0, argloom_options.back()->short_name) << "'-' means no short option";
  // From here to the last add, each refused call uses the letter c, and most also the name "c".
  // The final call with both can succeed only if none of the refusals entered anything, which the
  // total of three options, a, b and c, confirms.
  EXPECT_EQ(RESULT_BAD_NAMES, add("", 'c', std::nullopt, std::nullopt, std::nullopt));
  EXPECT_EQ(RESULT_GROUP_UNDEFINED, add("c", 'c', std::nullopt, std::string("nog"),
                                        std::nullopt));
  EXPECT_EQ(RESULT_MODE_UNDEFINED, add("c", 'c', std::nullopt, std::nullopt,
                                       std::string("nom")));
  // Group "g" and mode "m" both exist, so what is refused here is an option that belongs to both
  // at once.
  EXPECT_EQ(RESULT_BAD_NAMES, add("c", 'c', std::nullopt, std::string("g"), std::string("m")));
  EXPECT_EQ(RESULT_BAD_DEFAULT, add("c", 'c', std::string("x"), std::nullopt, std::nullopt));
  auto numbers = std::make_unique<AcceptedValues>();
  numbers->insert("1");
  numbers->insert("two");
  EXPECT_EQ(RESULT_BAD_NUMERIC_VALUE,
            add("c", 'c', std::nullopt, std::nullopt, std::nullopt, std::move(numbers)));
  // The type passed with these values is ARG_NO, and the default "w" is one of the accepted
  // values, so the call succeeds and the type is raised to string.
  auto words = std::make_unique<AcceptedValues>();
  words->insert("w");
  EXPECT_EQ(RESULT_OK, add("c", 'c', std::string("w"), std::string("g"), std::nullopt,
                           std::move(words), ARG_NO));
  const argloom_option &created = *argloom_options.back();
  EXPECT_EQ(ARG_STRING, created.arg_type) << "values give a string type";
  EXPECT_EQ(0, created.required) << "a group member is not required";
  EXPECT_TRUE(created.required_set);
  EXPECT_EQ("", created.groupdesc);
  EXPECT_EQ(3u, argloom_options.size());

  std::unique_ptr<argloom_option> refused;
  option_parts bad_default;
  bad_default.long_name = std::string("r");
  bad_default.short_name = 'r';
  bad_default.desc = std::string("d");
  bad_default.arg_type = ARG_INT;
  bad_default.required = 1;
  bad_default.default_value = std::string("bad");
  EXPECT_EQ(RESULT_BAD_DEFAULT, argloom_create_option(refused, std::move(bad_default)));
  EXPECT_FALSE(refused) << "a record with an invalid default is released";
  argloom_free();
}

TEST(RegistryHelpers, HasOptionAnswersTheFirstMatch) {
  argloom_free();
  // The first pair spells out its type so that the bare braces after it can be taken as the same
  // type.
  for (const auto &[long_name, short_name] : {std::pair<const char *, char>{"x", 's'}, {"y", '-'}}) {
    option_parts parts;
    parts.long_name = std::string(long_name);
    parts.short_name = short_name;
    parts.desc = std::string("d");
    parts.required = 1;
    ASSERT_EQ(0, argloom_add_option(std::move(parts)));
  }
  // The answer comes from the first option that matches in either way. The letter s belongs to x,
  // the first option, and is met before the name y, so the result is the 3 of a taken letter and
  // not the 2 of a taken long name.
  EXPECT_EQ(3, argloom_has_option("y", 's'));
  EXPECT_EQ(2, argloom_has_option("x", 'q'));
  EXPECT_EQ(2, argloom_has_option("y", 0));
  // y has no short letter, which is stored as 0, yet asking with 0 does not match it: 0 means that
  // no letter is asked for.
  EXPECT_EQ(0, argloom_has_option("z", 0));
  EXPECT_EQ(0, argloom_has_option("z", 'q'));
  argloom_free();
}

// The look-up answers what a front-to-back walk of the list answers, also
// when the list holds a name twice (it is changed directly, as the driver
// does) and after options were put in front. Expected answers worked out by
// walking the lists below by hand.
std::unique_ptr<argloom_option> listed(const char *long_name, char short_name) {
  // The record is made by hand and goes straight into the list, past argloom_add_option, which
  // would refuse a name used twice. Only the names and the description are filled in, and a short
  // name of 0 means none.
  auto option = std::make_unique<argloom_option>();
  option->long_name = std::string(long_name);
  option->desc = std::string("d");
  option->short_name = short_name;
  return option;
}

TEST(RegistryNameIndex, AnswersTheFirstPositionOfEachName) {
  argloom_free();
  // p/s, q/s, a/-, b/k, a/-, q/- : the short letter s and the long names a
  // and q occur twice.
  for (auto [long_name, short_name] : {std::pair<const char *, char>{"p", 's'}, {"q", 's'},
                                       {"a", 0}, {"b", 'k'}, {"a", 0}, {"q", 0}})
    argloom_options.push_back(listed(long_name, short_name));
  // Positions count from 1, and the smaller of the two first positions decides, with a tie going
  // to the long name. Remembering the last position of a name would show up in the next two
  // checks: a would then be at 5 and q at 6, both behind k at 4, and the answer would turn into a
  // taken short letter.
  EXPECT_EQ(RESULT_SHORT_TAKEN, argloom_has_option("q", 's')) << "s first at 1, q first at 2";
  EXPECT_EQ(RESULT_LONG_TAKEN, argloom_has_option("a", 'k')) << "a first at 3, k at 4";
  EXPECT_EQ(RESULT_LONG_TAKEN, argloom_has_option("q", 'k')) << "q first at 2, k at 4";
  EXPECT_EQ(RESULT_LONG_TAKEN, argloom_has_option("p", 's')) << "both at 1: long first";
  EXPECT_EQ(RESULT_SHORT_TAKEN, argloom_has_option("zz", 'k'));
  EXPECT_EQ(RESULT_OK, argloom_has_option("zz", 'z'));
  argloom_free();
}

TEST(RegistryNameIndex, FollowsOptionsPutInFront) {
  argloom_free();
  argloom_options.push_back(listed("a", 'k'));
  argloom_options.push_back(listed("c", 0));
  // This question is asked before anything is put in front, so that positions remembered from the
  // first order would be out of date afterwards. Here a and k are both at 1, and the long name
  // wins the tie.
  ASSERT_EQ(RESULT_LONG_TAKEN, argloom_has_option("a", 'k'));
  // As the automatic options are: b/k and then h/h in front of a/k.
  argloom_options.insert(argloom_options.begin(), listed("b", 'k'));
  EXPECT_EQ(RESULT_SHORT_TAKEN, argloom_has_option("a", 'k')) << "k now first at 1, a at 2";
  argloom_options.insert(argloom_options.begin(), listed("h", 'h'));
  EXPECT_EQ(RESULT_SHORT_TAKEN, argloom_has_option("zz", 'h'));
  EXPECT_EQ(RESULT_SHORT_TAKEN, argloom_has_option("b", 'h')) << "h at 1 before b at 2";
  // The list is now h/h, b/k, a/k, c/-, d/h. The new d is found at 5, but its letter h keeps its
  // first position, 1, so asking for both reports the short letter.
  argloom_options.push_back(listed("d", 'h'));
  EXPECT_EQ(RESULT_LONG_TAKEN, argloom_has_option("d", 0)) << "appended after the rebuild";
  EXPECT_EQ(RESULT_SHORT_TAKEN, argloom_has_option("d", 'h'));
  argloom_free();
}

// The two options share both name and letter, so both clash with the same earlier option and the
// long name is the one reported. The whole error output is compared, so an extra, missing or
// reordered line fails the test.
TEST_F(Registry, AnOptionDefinedTwiceIsReportedByItsLongName) {
  testing::internal::CaptureStderr();
  EXPECT_NE(0, read_model("option \"same\" s \"d\" optional\noption \"same\" s \"d\" optional\n"));
  EXPECT_EQ("argloom:2: long option redefined 'same'\n"
            "argloom:2: note: option '--same' ('-s'): '--same' is already the name of an earlier "
            "option\n"
            "argloom:1: note: the earlier option '--same' ('-s') is declared here\n",
            testing::internal::GetCapturedStderr());
}

// Pending texts are appended to one another until a call without a text clears them. A section
// works differently: each call replaces both the name and the description, so "T" must not inherit
// "sd" from "S".
TEST(RegistryHelpers, PendingText) {
  argloom_free();
  argloom_set_text(std::string("a"));
  argloom_set_text(std::string("b"));
  EXPECT_EQ("ab", current_text);
  argloom_set_text(std::nullopt);
  EXPECT_FALSE(current_text);
  argloom_set_section("S", std::string("sd"));
  argloom_set_section("T", std::nullopt);
  EXPECT_EQ("T", current_section);
  EXPECT_FALSE(current_section_desc);
  argloom_free();
}

// An option that must be given only because it lacks `optional` never takes
// its default: argloom warns at the option and still writes the files.
// Expected lines written by hand.
TEST(RegistryWarnings, RequiredOptionWithADefault) {
  // The line prefix is left out, so that each row can put the number of its own option in front.
  const std::string warning = "warning: option '--age' is required, since it is not marked "
                              "optional, so its default '30' can never be used\n";
  // The warning appears only if the option is required by omission and its default has no other
  // use. The quiet rows each take away one of these conditions: the option is optional, is
  // required in so many words, belongs to a mode, has no default, or can be given without its
  // argument and then take the default.
  const struct {
    const char *name;
    std::string description;
    std::vector<std::string> args;
    std::string err;
  } rows[] = {
      {"required for lack of optional", "option \"age\" a \"x\" int default=\"30\"\n", {},
       "argloom:1: " + warning},
      {"a multiple option", "option \"n\" - \"x\" int\noption \"age\" - \"x\" int default=\"30\" multiple\n",
       {}, "argloom:2: " + warning},
      {"a default with a blank, two options",
       "option \"age\" a \"x\" int default=\"30\"\noption \"who\" - \"x\" string default=\"a b\"\n",
       {},
       "argloom:1: " + warning +
           "argloom:2: warning: option '--who' is required, since it is not marked optional, so "
           "its default 'a b' can never be used\n"},
      {"optional", "option \"age\" a \"x\" int default=\"30\" optional\n", {}, ""},
      {"required as written", "option \"age\" a \"x\" int default=\"30\" required\n", {}, ""},
      {"default optional", "option \"age\" a \"x\" int default=\"30\"\n", {"--default-optional"},
       ""},
      {"taken when given without its argument",
       "option \"age\" a \"x\" int default=\"30\" argoptional\n", {}, ""},
      {"required only with its mode",
       "defmode \"m\"\nmodeoption \"age\" a \"x\" int default=\"30\" mode=\"m\"\n", {}, ""},
      {"no default", "option \"age\" a \"x\" int\n", {}, ""},
  };
  for (const auto &row : rows) {
    const std::string dir = harness::fresh_dir("registry_warning");
    std::vector<std::string> args{"--output-dir", dir};
    args.insert(args.end(), row.args.begin(), row.args.end());
    const harness::run_result r = harness::argloom(args, row.description);
    EXPECT_EQ(0, r.status) << row.name;
    // The error output must match exactly, so an empty expectation also rules out any other
    // message for that row. The zero status and the non-empty cmdline.c around it show that the
    // warning does not stop generation.
    EXPECT_EQ(row.err, r.err) << row.name;
    EXPECT_FALSE(harness::read_file(dir + "/cmdline.c").empty()) << row.name;
  }
  // The show options read the same description, and say the same.
  const harness::run_result shown = harness::argloom(
      {"--show-help", "--set-package=p", "--set-version=1"},
      "option \"age\" a \"x\" int default=\"30\"\n");
  // The same single warning is expected when no files are asked for, again with a zero status.
  EXPECT_EQ(0, shown.status);
  EXPECT_EQ("argloom:1: " + warning, shown.err);
}

}  // namespace
