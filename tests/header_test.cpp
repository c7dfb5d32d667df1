// The generated header: exact text where it is fixed, the struct fields of
// each option kind, enumerations, counters, the prototypes that each switch
// adds, and headers that compile as C and C++.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "model/globals.h"
#include "generator/gm.h"
#include "harness.h"

namespace {

// The Header tests fill the global option model by hand, run the generator over it in this process
// and compare the header text or compile it; the HeaderFromDescription tests run the tool on
// description files instead. The model is shared state that outlives a test, so each one built
// here starts from a reset, and it has to be complete before header_for is called. Structs and
// default settings are kept small so that a test states just what differs from the plain header.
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

// Appends an option to the model and returns it for further changes. The reference stays valid
// when more options are added, because the list holds pointers and the option itself does not
// move; the next reset_model ends its life. The name is used unchanged as var_name too, so callers
// pass one that is already a C identifier.
argloom_option &add_option(const std::string &name, const std::string &desc,
                           int type, char short_name = 0) {
  auto option = std::make_unique<argloom_option>();
  option->long_name = name;
  option->var_name = name;
  option->desc = desc;
  option->arg_type = type;
  option->short_name = short_name;
  option->required = 0;
  // A flag starts as off, which the header documents as "(default=off)"; a test that wants
  // "(default=on)" sets flag_state to 1 on the returned option.
  if (type == ARG_FLAG) option->flag_state = 0;
  argloom_options.push_back(std::move(option));
  return *argloom_options.back();
}

// The model of a description with no options of its own.
void automatic_options() {
  reset_model();
  add_option("help", "Print help and exit", ARG_NO, 'h');
  add_option("version", "Print version and exit", ARG_NO, 'V');
}

// Replaces whatever values the option had. The order given here matters for an enumeration, as the
// constants are numbered in it: the first value gets 0.
void add_values(argloom_option &option, const std::vector<std::string> &values) {
  option.values = std::make_unique<AcceptedValues>();
  for (const std::string &value : values) option.values->insert(value);
}

struct settings {
  std::string func = "cmdline_parser";
  std::string file = "cmdline";
  // Null leaves the generator's unnamed_options unset, so the struct has no inputs fields; a
  // non-null string is passed on, even an empty one.
  const char *unamed = nullptr;
  bool strict_hidden = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_version = true;
};

// Generates from whatever model is current and returns the header alone; the source is produced
// too, as one call writes both, and is dropped.
std::string header_for(const settings &how = settings()) {
  // From here on the name settings means this variable and hides the struct type, which is why the
  // parameter is called how.
  generator_settings settings;
  settings.function_name = how.func;
  settings.file_name = how.file;
  if (how.unamed) settings.unnamed_options = std::string(how.unamed);
  settings.strict_hidden = how.strict_hidden;
  settings.conf_parser = how.conf_parser;
  settings.string_parser = how.string_parser;
  settings.gen_version = how.gen_version;
  // A fixed text in place of a real command line, so that the output does not depend on how the
  // test program was started.
  settings.command_line = "argloom ";
  CmdlineParserCreator generator(settings, true);
  std::ostringstream text, source;
  // The ASSERT macros need a function returning void, so a failure is only recorded here and the
  // text written so far still goes back to the caller.
  EXPECT_EQ(0, generator.generate(text, source));
  return text.str();
}

// The lines from the struct's opening brace to its closing "} ;".
std::string args_info_body(const std::string &header) {
  // The struct name is part of the search text, so these helpers work only with the default struct
  // name. Without a match the function returns a text that equals no expected body, and the
  // failure message then says what was missing.
  const std::string open = "struct argloom_args_info\n{\n";
  const auto start = header.find(open);
  if (start == std::string::npos) return "(no args-info struct)";
  // The space before the semicolon belongs to the struct's closing line; enumerations close with
  // "};" and would not match. Searching from start skips everything before the struct.
  const auto end = header.find("} ;\n", start);
  return header.substr(start + open.size(), end - start - open.size());
}

TEST(Header, AutomaticOptionsOnlyGiveTheWholeHeaderExactly) {
  automatic_options();
  // Here a changed blank or comment anywhere in the header fails, while most tests below look at
  // single parts. The model sets no package or version, so the expected file is the form that
  // leaves both to the build.
  EXPECT_EQ(harness::read_file(harness::test_path("fixtures/header/minimal.h")),
            header_for());
}

// One row of the struct test: model adds options to an empty model, and body is compared in full,
// so a field that is missing, added or out of place fails.
struct field_case {
  const char *name;
  std::function<void()> model;
  std::string body;  // the whole struct body
};

// The bodies share one layout: the value fields of the options in the order they were added, a
// line holding two blanks, the given counters, an empty line, then the group counters and the mode
// counters. Help and version do not appear, because these models leave out the automatic options.
TEST(Header, StructFieldsOfEachOptionKind) {
  const field_case cases[] = {
      {"flag on keeps no original value",
       [] { add_option("foo", "Foo it", ARG_FLAG).flag_state = 1; },
       "  int foo_flag;\t/**< @brief Foo it (default=on).  */\n"
       "  const char *foo_help; /**< @brief Foo it help description.  */\n"
       "  \n"
       "  unsigned int foo_given ;\t/**< @brief Whether foo was given.  */\n"
       "\n"},
      {"flag off, string with quoted default",
       [] {
         // The flag has no _orig field, as it takes no text from the command line, and its default
         // is shown bare; the string has one, and its default is shown in quotes.
         add_option("quiet", "Be quiet", ARG_FLAG);
         add_option("name", "A name", ARG_STRING).default_value = "x y";
       },
       "  int quiet_flag;\t/**< @brief Be quiet (default=off).  */\n"
       "  const char *quiet_help; /**< @brief Be quiet help description.  */\n"
       "  char * name_arg;\t/**< @brief A name (default='x y').  */\n"
       "  char * name_orig;\t/**< @brief A name original value given at command line.  */\n"
       "  const char *name_help; /**< @brief A name help description.  */\n"
       "  \n"
       "  unsigned int quiet_given ;\t/**< @brief Whether quiet was given.  */\n"
       "  unsigned int name_given ;\t/**< @brief Whether name was given.  */\n"
       "\n"},
      {"long long documents its default without quotes, int with",
       [] {
         // Only the value field of the long long option is declared twice, with long as the form
         // for builds that define neither macro. Its _orig, _help and _given fields stand outside
         // the conditional and are the same in both builds.
         add_option("big", "Big", ARG_LONGLONG).default_value = "5";
         add_option("count", "Count", ARG_INT).default_value = "5";
       },
       "  #if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n"
       "  long long int big_arg;\t/**< @brief Big (default=5).  */\n"
       "  #else\n"
       "  long big_arg;\t/**< @brief Big (default=5).  */\n"
       "  #endif\n"
       "  char * big_orig;\t/**< @brief Big original value given at command line.  */\n"
       "  const char *big_help; /**< @brief Big help description.  */\n"
       "  int count_arg;\t/**< @brief Count (default='5').  */\n"
       "  char * count_orig;\t/**< @brief Count original value given at command line.  */\n"
       "  const char *count_help; /**< @brief Count help description.  */\n"
       "  \n"
       "  unsigned int big_given ;\t/**< @brief Whether big was given.  */\n"
       "  unsigned int count_given ;\t/**< @brief Whether count was given.  */\n"
       "\n"},
      {"multiple options, one of them in a group",
       [] {
         // Being multiple turns the value and _orig fields into pointers to lists and adds the
         // _min and _max fields. Here files also shows the _group field that comes with group
         // membership, while size, multiple but in no group, has none.
         auto &files = add_option("files", "Files", ARG_STRING);
         files.multiple = true;
         files.group = "inputs";
         // The counter inputs_group_counter comes from this map entry; the group name stored in
         // the option only leads to files_group. Both are needed for the expected body.
         argloom_groups["inputs"] = Group{"Inputs", false};
         add_option("size", "Size", ARG_LONGLONG).multiple = true;
       },
       "  char ** files_arg;\t/**< @brief Files.  */\n"
       "  char ** files_orig;\t/**< @brief Files original value given at command line.  */\n"
       "  unsigned int files_min; /**< @brief Files's minimum occurreces */\n"
       "  unsigned int files_max; /**< @brief Files's maximum occurreces */\n"
       "  const char *files_help; /**< @brief Files help description.  */\n"
       "  #if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n"
       "  long long int* size_arg;\t/**< @brief Size.  */\n"
       "  #else\n"
       "  long* size_arg;\t/**< @brief Size.  */\n"
       "  #endif\n"
       "  char ** size_orig;\t/**< @brief Size original value given at command line.  */\n"
       "  unsigned int size_min; /**< @brief Size's minimum occurreces */\n"
       "  unsigned int size_max; /**< @brief Size's maximum occurreces */\n"
       "  const char *size_help; /**< @brief Size help description.  */\n"
       "  \n"
       "  unsigned int files_given ;\t/**< @brief Whether files was given.  */\n"
       "  int files_group ; /**< @brief Whether files's was updated.  */\n"
       "  unsigned int size_given ;\t/**< @brief Whether size was given.  */\n"
       "\n"
       "  int inputs_group_counter; /**< @brief Counter for group inputs */\n"},
      {"enumerations, single and multiple",
       [] {
         // An enumeration field has a type named after the option, enum_kind, and the multiple one
         // is a pointer to its type. The value names do not show in the struct; the test of the
         // enumeration types checks them.
         add_values(add_option("kind", "Kind", ARG_ENUM), {"a-b", "c"});
         auto &langs = add_option("langs", "Langs", ARG_ENUM);
         langs.multiple = true;
         add_values(langs, {"c++"});
       },
       "  enum enum_kind kind_arg;\t/**< @brief Kind.  */\n"
       "  char * kind_orig;\t/**< @brief Kind original value given at command line.  */\n"
       "  const char *kind_help; /**< @brief Kind help description.  */\n"
       "  enum enum_langs *langs_arg;\t/**< @brief Langs.  */\n"
       "  char ** langs_orig;\t/**< @brief Langs original value given at command line.  */\n"
       "  unsigned int langs_min; /**< @brief Langs's minimum occurreces */\n"
       "  unsigned int langs_max; /**< @brief Langs's maximum occurreces */\n"
       "  const char *langs_help; /**< @brief Langs help description.  */\n"
       "  \n"
       "  unsigned int kind_given ;\t/**< @brief Whether kind was given.  */\n"
       "  unsigned int langs_given ;\t/**< @brief Whether langs was given.  */\n"
       "\n"},
      {"group and mode counters in name order, identifier form",
       [] {
         // Inserted as zeta, my group, alpha, but expected as alpha, my_group, zeta: the order
         // comes from the names, not from insertion. The space in "my group" and the dash in
         // "run-fast" become underscores. Groups with no option in them still get a counter, and
         // all groups come before the modes.
         argloom_groups["zeta"] = Group{"Z", false};
         argloom_groups["my group"] = Group{"M", true};
         argloom_groups["alpha"] = Group{"A", false};
         argloom_modes["run-fast"] = Mode{"R"};
         argloom_modes["check"] = Mode{"C"};
         // This option is in a group without being multiple, and so gets no x_group field, unlike
         // files in the row above.
         add_option("x", "X", ARG_NO).group = "alpha";
       },
       "  const char *x_help; /**< @brief X help description.  */\n"
       "  \n"
       "  unsigned int x_given ;\t/**< @brief Whether x was given.  */\n"
       "\n"
       "  int alpha_group_counter; /**< @brief Counter for group alpha */\n"
       "  int my_group_group_counter; /**< @brief Counter for group my_group */\n"
       "  int zeta_group_counter; /**< @brief Counter for group zeta */\n"
       "  int check_mode_counter; /**< @brief Counter for mode check */\n"
       "  int run_fast_mode_counter; /**< @brief Counter for mode run_fast */\n"},
  };
  for (const auto &c : cases) {
    // Without this the options, groups and modes of the earlier rows would add their fields to
    // this body.
    reset_model();
    c.model();
    EXPECT_EQ(c.body, args_info_body(header_for())) << c.name;
  }
}

// The inputs fields close the struct, after the given counters and with an empty line on either
// side. The text "FILES" does not show up in them; here it only matters that it is set.
TEST(Header, UnnamedArgumentsAddInputsAfterAnEmptyLine) {
  reset_model();
  add_option("x", "X", ARG_NO);
  settings how;
  how.unamed = "FILES";
  EXPECT_EQ("  const char *x_help; /**< @brief X help description.  */\n"
            "  \n"
            "  unsigned int x_given ;\t/**< @brief Whether x was given.  */\n"
            "\n"
            "  char **inputs ; /**< @brief unamed options (options without names) */\n"
            "  unsigned inputs_num ; /**< @brief unamed options number */\n"
            "\n",
            args_info_body(header_for(how)));
}

// Value names become constants by replacing what C does not allow: a dash gives MINUS_, a plus
// gives PLUS_, a dot or a space gives an underscore. So "a-b" becomes kind_arg_aMINUS_b, "c++"
// becomes lang_arg_cPLUS_PLUS_ and "x.y z" becomes kind_arg_x_y_z. The _NULL constant is -1, which
// leaves 0 and up for the values in their order.
TEST(Header, EnumerationTypesAndValueDeclarations) {
  reset_model();
  add_values(add_option("kind", "Kind", ARG_ENUM), {"a-b", "c", "x.y z"});
  // An option without values between the two enumerations: it must add nothing to the expected
  // texts, which have no gap for it.
  add_option("plain", "Plain", ARG_INT);
  add_values(add_option("lang", "Lang", ARG_ENUM), {"c++", "-1"});
  // A string option with values gets no enumeration type, but its list of possible values is
  // declared like those of the enumerations.
  add_values(add_option("color", "Color", ARG_STRING), {"red", "blue"});
  const std::string header = header_for();
  // The expected text reaches from the version macro before the enumerations to the comment after
  // them, so an extra or missing type fails as well as a misspelt one.
  EXPECT_NE(std::string::npos,
            header.find("#define CMDLINE_PARSER_VERSION VERSION\n#endif\n\n"
                        "enum enum_kind { kind__NULL = -1, kind_arg_aMINUS_b = 0, "
                        "kind_arg_c, kind_arg_x_y_z };\n"
                        "enum enum_lang { lang__NULL = -1, lang_arg_cPLUS_PLUS_ = 0, "
                        "lang_arg_MINUS_1 };\n"
                        "\n/** @brief Where the command line options are stored */\n"))
      << header;
  // Likewise bounded on both sides: the value lists follow directly after the last prototype and
  // are the last thing before the closing C++ guard.
  EXPECT_NE(std::string::npos,
            header.find("  const char *prog_name);\n\n"
                        "extern const char *cmdline_parser_kind_values[];  "
                        "/**< @brief Possible values for kind. */\n"
                        "extern const char *cmdline_parser_lang_values[];  "
                        "/**< @brief Possible values for lang. */\n"
                        "extern const char *cmdline_parser_color_values[];  "
                        "/**< @brief Possible values for color. */\n"
                        "\n\n#ifdef __cplusplus\n"))
      << header;
}

// Each name is used in two forms. The function name "my-parser.v2" gives my_parser_v2 for C names
// and MY_PARSER_V2 for macros; the file name "out/cmd-line" loses its folder, stays cmd-line.h in
// the file comment and becomes CMD_LINE_H as the guard.
TEST(Header, PackageVersionAndGeneratorVersion) {
  automatic_options();
  // Set here, the package and version appear as quoted strings. When they are not set, the macro
  // refers to the build's own, as in "CMDLINE_PARSER_VERSION VERSION" above. In both cases the
  // #ifndef lets a build define its own value first.
  argloom_package = "foo";
  argloom_version = "1.2";
  settings how;
  how.func = "my-parser.v2";
  how.file = "out/cmd-line";
  how.gen_version = false;
  const std::string header = header_for(how);
  for (const char *expected : {
           "/** @file cmd-line.h\n",
           " *  generated by Kelvo Argloom \n",
           "#ifndef CMD_LINE_H\n#define CMD_LINE_H\n",
           "#ifndef MY_PARSER_V2_PACKAGE\n"
           "/** @brief the program name (used for printing errors) */\n"
           "#define MY_PARSER_V2_PACKAGE \"foo\"\n#endif\n\n"
           "#ifndef MY_PARSER_V2_PACKAGE_NAME\n"
           "/** @brief the complete program name (used for help and version) */\n"
           "#define MY_PARSER_V2_PACKAGE_NAME \"foo\"\n#endif\n\n"
           "#ifndef MY_PARSER_V2_VERSION\n/** @brief the program version */\n"
           "#define MY_PARSER_V2_VERSION \"1.2\"\n#endif\n",
           "int my_parser_v2 (int argc, char **argv,\n",
           "struct my_parser_v2_params\n{\n",
           "#endif /* CMD_LINE_H */\n",
       })
    EXPECT_NE(std::string::npos, header.find(expected)) << expected;
  // With gen_version off the number must be absent from the whole header, not only from the
  // "generated by" line, which the list above expects to end right after the name.
  EXPECT_EQ(std::string::npos, header.find("2.22.6"));
}

// A backslash separates folders just as a slash does, whatever system the test runs on: dir\name
// gives NAME_H, not DIR_NAME_H.
TEST(Header, BackslashPathGivesGuardOfTheLastComponent) {
  automatic_options();
  settings how;
  how.file = "dir\\name";
  EXPECT_NE(std::string::npos, header_for(how).find("#ifndef NAME_H\n"));
}

// Compared character by character with the generated text, so this wording can change only
// together with the generator's. The closing empty line is included, because the string parser's
// prototypes or the next comment follow directly.
const char *const config_prototypes =
    "/**\n"
    " * The config file parser (deprecated version)\n"
    " * @param filename the name of the config file\n"
    " * @param args_info the structure where option information will be stored\n"
    " * @param override whether to override possibly already present options\n"
    " * @param initialize whether to initialize the option structure my_args_info\n"
    " * @param check_required whether to check that all required options were provided\n"
    " * @return 0 if everything went fine, NON 0 if an error took place\n"
    " * @deprecated use cmdline_parser_config_file() instead\n"
    " */\n"
    "int cmdline_parser_configfile (const char *filename,\n"
    "  struct argloom_args_info *args_info,\n"
    "  int override, int initialize, int check_required);\n"
    "\n"
    "/**\n"
    " * The config file parser\n"
    " * @param filename the name of the config file\n"
    " * @param args_info the structure where option information will be stored\n"
    " * @param params additional parameters for the parser\n"
    " * @return 0 if everything went fine, NON 0 if an error took place\n"
    " */\n"
    "int cmdline_parser_config_file (const char *filename,\n"
    "  struct argloom_args_info *args_info,\n"
    "  struct cmdline_parser_params *params);\n"
    "\n";

// The three prototypes follow each other without empty lines, and only the last is followed by
// one. The names hold the default function and struct names, so a test using this text must leave
// both unchanged.
const char *const string_prototypes =
    "/**\n"
    " * The string parser (interprets the passed string as a command line)\n"
    " * @param cmdline the command line stirng\n"
    " * @param args_info the structure where option information will be stored\n"
    " * @param prog_name the name of the program that will be used to print\n"
    " *   possible errors\n"
    " * @return 0 if everything went fine, NON 0 if an error took place\n"
    " */\n"
    "int cmdline_parser_string (const char *cmdline, struct argloom_args_info *args_info,\n"
    "  const char *prog_name);\n"
    "/**\n"
    " * The string parser (version with additional parameters - deprecated)\n"
    " * @param cmdline the command line stirng\n"
    " * @param args_info the structure where option information will be stored\n"
    " * @param prog_name the name of the program that will be used to print\n"
    " *   possible errors\n"
    " * @param override whether to override possibly already present options\n"
    " * @param initialize whether to initialize the option structure my_args_info\n"
    " * @param check_required whether to check that all required options were provided\n"
    " * @return 0 if everything went fine, NON 0 if an error took place\n"
    " * @deprecated use cmdline_parser_string_ext() instead\n"
    " */\n"
    "int cmdline_parser_string2 (const char *cmdline, struct argloom_args_info *args_info,\n"
    "  const char *prog_name,\n"
    "  int override, int initialize, int check_required);\n"
    "/**\n"
    " * The string parser (version with additional parameters)\n"
    " * @param cmdline the command line stirng\n"
    " * @param args_info the structure where option information will be stored\n"
    " * @param prog_name the name of the program that will be used to print\n"
    " *   possible errors\n"
    " * @param params additional parameters for the parser\n"
    " * @return 0 if everything went fine, NON 0 if an error took place\n"
    " */\n"
    "int cmdline_parser_string_ext (const char *cmdline, struct argloom_args_info *args_info,\n"
    "  const char *prog_name,\n"
    "  struct cmdline_parser_params *params);\n"
    "\n";

// The help arrays take their prefix from the struct name, argloom_args_info, whereas the functions
// printing them take theirs from the function name, cmdline_parser.
const char *const full_help_lines =
    "/** @brief all the lines making the full help output (including hidden options) */\n"
    "extern const char *argloom_args_info_full_help[];\n";
const char *const detailed_help_lines =
    "/** @brief all the lines making the detailed help output (including hidden "
    "options and details) */\n"
    "extern const char *argloom_args_info_detailed_help[];\n";

// Hidden and details change the model, the next three flags change the settings, and the remaining
// members are what the header must then hold. The rows fill them by position, so two swapped flags
// would still compile.
struct prototype_case {
  const char *name;
  bool hidden, details, strict_hidden, conf, string;
  std::string free_to_required;  // text between the free and required prototypes
  bool full_help, detailed_help;
};

// Each row cuts out the text between two prototypes that are present in every header and compares
// all of it, so a parser prototype that appears without its switch fails just like one that is
// missing. The help arrays and print functions are then checked against the same row.
TEST(Header, PrototypesPresentPerSwitch) {
  // In the last row the hidden option and the strict switch meet: the full help goes, since it
  // exists only to show hidden options, while the detailed help stays because the visible option
  // has details.
  const prototype_case cases[] = {
      {"none", false, false, false, false, false, "", false, false},
      {"config file only", false, false, false, true, false, config_prototypes,
       false, false},
      {"string only", false, false, false, false, true, string_prototypes, false,
       false},
      {"both, config first", false, false, false, true, true,
       std::string(config_prototypes) + string_prototypes, false, false},
      {"hidden option", true, false, false, false, false, "", true, false},
      {"details", false, true, false, false, false, "", false, true},
      {"strict hidden drops full help, keeps visible details", true, true, true,
       false, false, "", false, true},
  };
  for (const auto &c : cases) {
    automatic_options();
    auto &visible = add_option("visible", "Visible", ARG_NO);
    if (c.details) visible.details = "More about it";
    // The hidden option gets no details of its own, so the detailed help in a row depends on the
    // visible option alone.
    if (c.hidden) add_option("secret", "Secret", ARG_NO).hidden = true;
    settings how;
    how.strict_hidden = c.strict_hidden;
    how.conf_parser = c.conf;
    how.string_parser = c.string;
    const std::string header = header_for(how);
    // The search text includes the empty line after the prototype, so the cut starts at the first
    // character of whatever comes next, and a row without parsers gives an empty string.
    const std::string free_end = "void cmdline_parser_free (struct argloom_args_info *args_info);\n\n";
    const auto after_free = header.find(free_end) + free_end.size();
    const auto required = header.find("/**\n * Checks that all the required options");
    EXPECT_EQ(c.free_to_required, header.substr(after_free, required - after_free))
        << c.name;
    EXPECT_EQ(c.full_help, header.find(full_help_lines) != std::string::npos) << c.name;
    EXPECT_EQ(c.detailed_help, header.find(detailed_help_lines) != std::string::npos)
        << c.name;
    // The print prototypes are joined into one expected block in the order help, full help,
    // detailed help, version. Since the block must be found in one piece, a full help prototype in
    // a row that does not expect it breaks the match.
    std::string prints = "void cmdline_parser_print_help(void);\n";
    if (c.full_help)
      prints += "/**\n * Print the full help (including hidden options)\n */\n"
                "void cmdline_parser_print_full_help(void);\n";
    if (c.detailed_help)
      prints += "/**\n * Print the detailed help (including hidden options and details)\n */\n"
                "void cmdline_parser_print_detailed_help(void);\n";
    prints += "/**\n * Print the version\n */\nvoid cmdline_parser_print_version(void);\n\n";
    EXPECT_NE(std::string::npos, header.find(prints)) << c.name << "\n" << header;
  }
}

// A model with every field kind, group, mode, hidden option and details.
void every_kind_of_option() {
  // This also resets the model, so the function can be used after any other model.
  automatic_options();
  argloom_groups["my group"] = Group{"G", false};
  argloom_modes["fast"] = Mode{"F"};
  add_option("flag", "Flag", ARG_FLAG).flag_state = 1;
  add_option("str", "Str", ARG_STRING).default_value = "s";
  // Every number type is added twice, as a single option with a default and as a multiple one
  // without, so that both forms of each field are compiled. The names are built from the type's
  // name: v in front, and an s at the end for the multiple one.
  for (int type : {ARG_INT, ARG_SHORT, ARG_LONG, ARG_FLOAT, ARG_DOUBLE,
                   ARG_LONGDOUBLE, ARG_LONGLONG}) {
    const std::string name = std::string("v") + arg_types_names[type];
    add_option(name, name, type).default_value = "1";
    auto &many = add_option(name + "s", name + "s", type);
    many.multiple = true;
    // Membership in a group adds the _group field to the multiple options, so that field is
    // compiled for each number type too.
    many.group = "my group";
  }
  // These values hold characters that C names cannot, so the compilers also check the converted
  // constants.
  add_values(add_option("kind", "Kind", ARG_ENUM), {"a-b", "c++"});
  auto &kinds = add_option("kinds", "Kinds", ARG_ENUM);
  kinds.multiple = true;
  add_values(kinds, {"x", "y"});
  add_option("quick", "Quick", ARG_NO).mode = "fast";
  add_option("secret", "Secret", ARG_NO).hidden = true;
  // The last option is the secret one just added, so here a single option is hidden and has
  // details.
  argloom_options.back()->details = "Details";
}

// The header included from C++: the same checking file, compiled as C++.
void expect_compiles_as_cxx(const std::string &dir, const std::vector<std::string> &defines,
                            const char *name) {
  harness::build cxx;
  cxx.compiler = "g++";
  cxx.standard = "c++17";
  cxx.extra_flags = defines;
  // The checking file ends in .c, so the language is named outright instead of being left to the
  // file name.
  cxx.extra_flags.insert(cxx.extra_flags.end(), {"-c", "-x", "c++"});
  const auto built = harness::compile(
      dir, {harness::test_path("fixtures/header/include.c")}, "include-cxx.o", cxx);
  EXPECT_EQ(0, built.status) << name << " g++\n" << built.err;
}

TEST(Header, CompilesAsCAndCxx) {
  // A row's defines select which declarations the checking file looks for, so they have to agree
  // with its model and settings: WITH_CONF, for example, goes with conf_parser.
  struct compile_case {
    const char *name;
    std::function<void()> model;
    settings how;
    std::vector<std::string> defines;
  };
  settings with_parsers;
  with_parsers.conf_parser = with_parsers.string_parser = true;
  with_parsers.unamed = "FILES";
  const compile_case cases[] = {
      {"automatic options only", automatic_options, settings(), {}},
      {"every kind of option", every_kind_of_option, with_parsers,
       {"-DWITH_CONF", "-DWITH_STRING", "-DWITH_HIDDEN", "-DWITH_DETAILS"}},
  };
  for (const auto &c : cases) {
    // Nothing else resets the model in this loop. Both models begin with automatic_options, which
    // does; a model added to the list must do the same.
    c.model();
    // The folder name depends only on whether the row has defines, which tells these two rows
    // apart. A third row would share a folder with one of them.
    const std::string dir = harness::fresh_dir(std::string("header-compiles-") +
                                                (c.defines.empty() ? "a" : "b"));
    harness::write_file(dir + "/cmdline.h", header_for(c.how));
    // Eight C builds for each row: two compilers, two standards, and the long long fields in both
    // of their forms. The -U option makes sure that the macro is undefined in the second form.
    for (const char *compiler : {"gcc", "clang"})
      for (const char *standard : {"c99", "c11"})
        for (const char *long_long : {"-DHAVE_LONG_LONG", "-UHAVE_LONG_LONG"}) {
          harness::build how;
          how.compiler = compiler;
          how.standard = standard;
          how.extra_flags = c.defines;
          how.extra_flags.insert(how.extra_flags.end(), {long_long, "-c"});
          const auto built = harness::compile(
              dir, {harness::test_path("fixtures/header/include.c")}, "include.o", how);
          EXPECT_EQ(0, built.status) << c.name << " " << compiler << " " << standard
                                     << " " << long_long << "\n" << built.err;
        }
    expect_compiles_as_cxx(dir, c.defines, c.name);
  }
}

// The counterpart of the rows above for descriptions read by the tool: loom and args replace the
// model and settings built by hand.
struct fixture_case {
  const char *name;
  std::string loom;
  std::vector<std::string> args;
  std::vector<std::string> defines;  // the declarations include.c checks
};

// The last two rows read the same description. With --strict-hidden the full help is not
// generated, so WITH_HIDDEN is left out, and without the parser switches WITH_CONF and WITH_STRING
// are too; the details remain.
const fixture_case fixture_cases[] = {
    {"small", "fixtures/header/small.loom", {}, {}},
    {"every kind, both parsers", "fixtures/header/kinds.loom",
     {"--unamed-opts", "--conf-parser", "--string-parser"},
     {"-DWITH_CONF", "-DWITH_STRING", "-DWITH_HIDDEN", "-DWITH_DETAILS"}},
    {"every kind, strict hidden", "fixtures/header/kinds.loom",
     {"--strict-hidden"}, {"-DWITH_DETAILS"}},
};

TEST(HeaderFromDescription, TwoRunsWriteIdenticalFiles) {
  for (const auto &c : fixture_cases) {
    // The same command line in two directories: the source records it.
    std::vector<std::string> args{"--input", harness::test_path(c.loom)};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const std::string first = harness::fresh_dir("deterministic-1");
    const std::string second = harness::fresh_dir("deterministic-2");
    // A failed run stops the test, since comparing its files would say nothing about whether the
    // output is repeatable.
    ASSERT_EQ(0, harness::argloom(args, "", first).status) << c.name;
    ASSERT_EQ(0, harness::argloom(args, "", second).status) << c.name;
    // The comparison is made inside EXPECT_TRUE so that a difference prints the short message
    // below; EXPECT_EQ would print both files in full.
    for (const char *file : {"/cmdline.h", "/cmdline.c"})
      EXPECT_TRUE(harness::read_file(first + file) == harness::read_file(second + file))
          << c.name << file << " differs between " << first << " and " << second;
  }
}

// Unlike the test with hand-made models, this one also compiles the generated source, in C only;
// the C++ build at the end covers the header.
TEST(HeaderFromDescription, HeaderCompilesAsCAndCxxAndAgreesWithTheSource) {
  for (const auto &c : fixture_cases) {
    const std::string dir = harness::fresh_dir("fixture-compiles");
    const auto generated = harness::generate(dir, c.loom, c.args);
    ASSERT_EQ(0, generated.status) << c.name << "\n" << generated.err;
    for (const char *compiler : {"gcc", "clang"})
      for (const char *standard : {"c99", "c11"}) {
        harness::build how;
        how.compiler = compiler;
        how.standard = standard;
        // The same flags serve both compilations, so header and source are judged under the same
        // standard and macros.
        how.extra_flags = c.defines;
        how.extra_flags.push_back("-c");
        const auto header = harness::compile(
            dir, {harness::test_path("fixtures/header/include.c")}, "include.o", how);
        EXPECT_EQ(0, header.status) << c.name << " " << compiler << " " << standard
                                    << "\n" << header.err;
        // The source includes the header, so conflicting declarations show.
        const auto source = harness::compile(dir, {dir + "/cmdline.c"}, "cmdline.o", how);
        EXPECT_EQ(0, source.status) << c.name << " " << compiler << " " << standard
                                    << "\n" << source.err;
      }
    // Once for each description, after its C builds, as the C++ build does not vary with the C
    // compiler or standard.
    expect_compiles_as_cxx(dir, c.defines, c.name);
  }
}

}  // namespace
