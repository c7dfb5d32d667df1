// Valid but unusual descriptions and tool options: each is generated, built
// with gcc and clang as C99 and C11 and with g++ as C++11 (warnings are
// errors) and run; or it is refused with a message and status 1, and no
// file is written. Every expected text below is written by hand from the
// rules of the generated program (messages, dump lines, help layout).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"

namespace fs = std::filesystem;

namespace {

// A row describes either a build or a refusal, and the test chooses by whether `refusal` is empty.
// The members from `refusal` on have default values, so a row can stop after its runs. Rows are
// filled by position, which means that a new member belongs at the end unless the whole table is
// changed with it.
struct description_case {
  std::string name;
  std::string loom;
  // Added to the tool's command line in both kinds of row, after the output folder when a refusal
  // is expected.
  std::vector<std::string> tool_args;
  // Runs of the built program; empty for a refusal.
  std::vector<harness::program_case> runs;
  // For a refusal: argloom's whole standard error.
  std::string refusal = "";
  // Statements of the driver between the parse and the release; by default
  // it dumps the options given.
  std::string driver_body = "";
  // This name and the two after it repeat what the tool options or an args statement ask for;
  // nothing derives them. A row that passes --func-name and is built must give the resulting C
  // name here: "my-parser.v2" is written as "my_parser_v2". Otherwise the driver would call a
  // function that the header does not declare.
  std::string func = "cmdline_parser";
  // The tag the driver uses to declare its variable. It has to agree with --arg-struct-name where
  // a built row sets that option.
  std::string args_struct = "argloom_args_info";
  // Without extension: the driver includes this name with ".h" added, and the build is told the
  // same name so that it finds the generated files.
  std::string file_base = "cmdline";
};

// GoogleTest finds this overload through the argument's type and uses it when it prints a
// parameter. Without it, a failure would show the struct as raw bytes.
void PrintTo(const description_case &c, std::ostream *os) { *os << c.name; }

// The defines a build system would pass for a description without package.
const std::vector<std::string> package_defines = {"-DPACKAGE=\"prog\"",
                                                  "-DPACKAGE_NAME=\"prog\"",
                                                  "-DVERSION=\"1.0\""};

// Builds a small main around the three names of the case. A parse that fails ends the program with
// status 1 before the body runs, which is why the runs that expect a message expect an empty
// output and status 1. The body stands between the parse and the release, so it may still read the
// strings and arrays held in args_info.
std::string driver_text(const description_case &c) {
  // A body given by the case replaces the dump completely. With the default names the dump line is
  // "  cmdline_parser_dump (stdout, &args_info);", and the expected output of such a case is the
  // list of given options, as in "m\nm\n" for -m twice.
  const std::string body =
      c.driver_body.empty() ? "  " + c.func + "_dump (stdout, &args_info);\n" : c.driver_body;
  // <stdio.h> comes first because the bodies use stdout, puts and printf. The pieces are joined as
  // plain text, so a body must bring its own indentation and final line break.
  return "#include <stdio.h>\n#include \"" + c.file_base + ".h\"\n\n"
         "int main (int argc, char **argv)\n{\n"
         "  struct " + c.args_struct + " args_info;\n"
         "  if (" + c.func + " (argc, argv, &args_info) != 0)\n    return 1;\n" +
         body + "  " + c.func + "_free (&args_info);\n  return 0;\n}\n";
}

// The fixture holds no state: all that a case needs comes from its parameter or from folders named
// after it.
class UnusualDescription : public testing::TestWithParam<description_case> {};

// One test body for both outcomes. The refusal branch runs the tool alone and returns; the other
// branch hands the description, a driver and the runs to the harness, which generates, builds and
// compares.
TEST_P(UnusualDescription, BuildsAndRunsOrIsRefused) {
  const description_case &c = GetParam();
  // The inputs get a folder apart from the output folder. The refusal branch ends by checking that
  // its output folder is empty, and an input file stored there would break that check.
  const std::string inputs = harness::fresh_dir("unusual_in_" + c.name);
  const std::string loom = inputs + "/test.loom";
  harness::write_file(loom, c.loom);
  if (!c.refusal.empty()) {
    // This shares its name with the program built further down, which cannot clash: a case takes
    // one branch, and case names are unique.
    const std::string out = harness::fresh_dir("unusual_" + c.name);
    // Read from standard input, so that messages name "argloom".
    std::vector<std::string> args{"--output-dir", out};
    // Options of the case follow the output folder, so a row can add -F, -c or -H without
    // repeating where the files go.
    args.insert(args.end(), c.tool_args.begin(), c.tool_args.end());
    // The second argument is the text for standard input. The expected messages therefore begin
    // with "argloom:" and, where a statement is to blame, its line number, instead of the path of
    // a temporary file.
    harness::run_result r = harness::argloom(args, c.loom);
    // A copy, because the parameter is const and the folder's path is known only at run time.
    std::string expected = c.refusal;
    // OUT/ in an expected message stands for the output folder. The slash is part of the search,
    // so that capitals elsewhere in a message are less likely to match.
    const std::size_t dir_at = expected.find("OUT/");
    // Three characters are replaced and the slash stays: "OUT/cmdline.h" becomes the folder's path
    // followed by "/cmdline.h". Just the first occurrence is handled, which is enough for a
    // message that names one file.
    if (dir_at != std::string::npos) expected.replace(dir_at, 3, out);
    // The whole of standard error is compared, so an extra warning or a second message fails the
    // case as surely as a wrong one.
    EXPECT_EQ(expected, r.err);
    EXPECT_EQ(1, r.status);
    // Status 1 alone would not show when the refusal came. An empty folder shows that neither the
    // header nor the source was left behind, even where the clash concerns just one of them.
    EXPECT_TRUE(fs::is_empty(out)) << "a file was written";
    return;
  }
  const std::string driver = inputs + "/driver.c";
  // The driver is written for each case, since its names and its body depend on the row.
  harness::write_file(driver, driver_text(c));
  harness::program_setup setup;
  // Needed by the row that passes --file-name and is built: its files are called my-cmd.v2, and
  // the default name would not find them.
  setup.file_base = c.file_base;
  // No description in the table has a package or version statement, so the generated code takes
  // both from these macros. The name "prog" also matches the start of the expected messages.
  setup.compile_flags = package_defines;
  setup.cplusplus = true;
  harness::check_program("unusual_" + c.name, loom, c.tool_args, driver, c.runs, setup);
}

// Row order: name, description, tool options, runs, refusal, driver body, function, struct, file
// base. Names become test and folder names, so they must be unique and use letters, digits and
// underscores. Numeric defaults follow the type's bits: "0177777" is 65535, which a 16-bit short
// holds as -1, and "0x80000000" in a 32-bit int is -2147483648. For a float "010" is ten, as octal
// exists for integers alone. The long values assume a 64-bit long.
const description_case cases[] = {
    // A user option named like an automatic help option is refused as help is.
    {"full_help_refused", "option \"full-help\" - \"mine\" string optional\n", {}, {},
     "argloom:1: if you want to redefine --full-help, please use option --no-help\n"
     "argloom:1: note: option '--full-help'\n"},
    {"detailed_help_refused",
     "option \"a\" - \"x\" optional details=\"more\"\n"
     "option \"detailed-help\" - \"mine\" string optional\n",
     {}, {},
     "argloom:2: if you want to redefine --detailed-help, please use option --no-help\n"
     "argloom:2: note: option '--detailed-help'\n"},
    {"full_help_with_no_help",
     "option \"full-help\" - \"mine\" string optional\n"
     "option \"hid\" - \"x\" optional hidden\n",
     {"--no-help"},
     {{"stores its value", {"--full-help=abc"}, "full-help=\"abc\"\n", "", 0}}},
    // A description with CRLF line ends continues a line after a backslash
    // as with LF.
    {"crlf_line_continuation",
     "purpose \"first \\\r\nsecond\"\r\noption \"a\" a \"x\" optional\r\n", {},
     {{"purpose", {}, "first second\n", "", 0}}, "",
     "  puts (argloom_args_info_purpose);\n"},
    // Only multiple options: the single-option save helper is not written.
    {"only_multiple_options", "option \"m\" m \"x\" multiple optional\n",
     {"--conf-parser", "--no-help", "--no-version"},
     {{"saved twice", {"-m", "-m"}, "m\nm\n", "", 0}}},
    // Names in messages are printf arguments: escapes that form a conversion
    // or a null character in them stay text.
    {"dependency_target_with_conversion",
     "option \"a\" a \"x\" optional dependon=\"x\\x25n\"\n"
     "option \"x\\x25n\" - \"y\" optional\n",
     {},
     {{"missing target", {"-a"}, "", "prog: '--a' ('-a') option depends on option 'x%n'\n", 1},
      {"target given", {"-a", "--x%n"}, "a\nx%n\n", "", 0}}},
    {"group_names_with_conversions",
     "defgroup \"g\\045s\" required\n"
     "groupoption \"one\" - \"x\" group=\"g\\045s\"\n"
     "groupoption \"two\" - \"x\" group=\"g\\045s\"\n"
     "defgroup \"h%d\"\n"
     "groupoption \"three\" - \"x\" group=\"h%d\"\n"
     "groupoption \"four\" - \"x\" group=\"h%d\"\n",
     {},
     {{"none of the required group", {}, "",
       "prog: 0 options of group g%s were given. One is required.\n", 1},
      {"two of the required group", {"--one", "--two"}, "",
       "prog: 2 options of group g%s were given. One is required.\n", 1},
      {"two of the other group", {"--one", "--three", "--four"}, "",
       "prog: 2 options of group h%d were given. At most one is required.\n", 1},
      {"one of each", {"--one", "--four"}, "one\nfour\n", "", 0}}},
    {"group_name_with_null_character",
     "defgroup \"g\\0h\" required\ngroupoption \"one\" - \"x\" group=\"g\\0h\"\n",
     {},
     {{"the name up to the null character", {}, "",
       "prog: 0 options of group g were given. One is required.\n", 1}}},
    {"required_name_with_conversion", "option \"b\\x25s\" - \"x\" required\n", {},
     {{"missing", {}, "", "prog: '--b%s' option required\n", 1}}},
    // Defaults as C reads numbers: hexadecimal and octal keep their bits,
    // the most negative values, hexadecimal floating constants, long double
    // past the range of double. Printed values counted by hand.
    {"numeric_defaults",
     "option \"mask\" m \"x\" int default=\"0xFFFFFFFF\" optional\n"
     "option \"bits\" b \"x\" short default=\"0177777\" optional\n"
     "option \"least\" l \"x\" long default=\"-9223372036854775808\" optional\n"
     "option \"lowest\" q \"x\" longlong default=\"-9223372036854775808\" optional\n"
     "option \"all\" a \"x\" longlong default=\"0xFFFFFFFFFFFFFFFF\" optional\n"
     "option \"wide\" w \"x\" long default=\"-0xFFFFFFFF\" optional\n"
     "option \"eighth\" e \"x\" double default=\"0x1p-3\" optional\n"
     "option \"ten\" t \"x\" float default=\"010\" optional\n"
     "option \"huge\" H \"x\" longdouble default=\"1e400\" optional\n"
     "option \"tenth\" T \"x\" longdouble default=\"0.1\" optional\n"
     "option \"listed\" L \"x\" int default=\"0x80000000\" multiple optional\n",
     {},
     {{"defaults", {},
       "-1 -1 -9223372036854775808 -9223372036854775808 -1 -4294967295\n"
       "0.125 10 1e+400 1 -2147483648\n",
       "", 0},
      {"the same bits from the command line",
       {"-m", "0xFFFFFFFF", "-b", "0xFFFF", "-a", "0xFFFFFFFFFFFFFFFF", "-L", "0xFFFFFFFF"},
       "-1 -1 -9223372036854775808 -9223372036854775808 -1 -4294967295\n"
       "0.125 10 1e+400 1 -1\n",
       "", 0},
      {"decimal past the signed range", {"-m", "4294967295"}, "",
       "prog: invalid numeric value: 4294967295\n", 1}},
     "",
     "  printf (\"%d %d %ld %lld %lld %ld\\n%g %g %Lg %d %d\\n\", args_info.mask_arg,\n"
     "          args_info.bits_arg, args_info.least_arg, (long long) args_info.lowest_arg,\n"
     "          (long long) args_info.all_arg, args_info.wide_arg, args_info.eighth_arg,\n"
     "          (double) args_info.ten_arg, args_info.huge_arg, args_info.tenth_arg == 0.1L,\n"
     "          args_info.listed_arg[0]);\n"},
    {"double_default_lost_to_underflow", "option \"a\" - \"x\" double default=\"1e-400\"\n",
     {}, {},
     "argloom:1: invalid default value\n"
     "argloom:1: note: option '--a': the default '1e-400' is not a valid double value\n"},
    // Two names of the header that meet are refused at the option that
    // gives the second, naming both.
    {"enum_constants_of_two_options",
     "option \"a\" - \"x\" enum values=\"b_arg_c\" optional\n"
     "option \"a-arg-b\" - \"y\" enum values=\"c\" optional\n",
     {}, {},
     "argloom:2: option \"a\" value \"b_arg_c\" and option \"a-arg-b\" value \"c\" give the "
     "same name a_arg_b_arg_c\n"},
    {"enum_constant_and_the_no_value_constant",
     "option \"x\" - \"x\" enum values=\"_NULL\" optional\n"
     "option \"x_arg\" - \"y\" enum values=\"z\" optional\n",
     {}, {},
     "argloom:2: option \"x\" value \"_NULL\" and option \"x_arg\" give the same name "
     "x_arg__NULL\n"},
    {"enum_constant_and_a_values_array",
     "option \"cmdline_parser_x\" - \"x\" enum values=\"y_values\" optional\n"
     "option \"x_arg_y\" - \"y\" values=\"z\" optional\n",
     {}, {},
     "argloom:2: option \"cmdline_parser_x\" value \"y_values\" and option \"x_arg_y\" give the "
     "same name cmdline_parser_x_arg_y_values\n"},
    {"enum_constant_and_a_function_of_the_parser",
     "option \"x\" - \"x\" enum values=\"free\" optional\n", {"--func-name=x_arg"}, {},
     "argloom:1: option \"x\" value \"free\" gives x_arg_free, a name that the generated code "
     "also declares\n"},
    {"enum_type_and_the_struct", "option \"a\" - \"x\" enum values=\"b\" optional\n",
     {"--arg-struct-name=enum_a"}, {},
     "argloom:1: option \"a\" gives enum_a, a name that the generated code also declares\n"},
    {"near_miss_names_compile",
     "option \"a\" - \"x\" enum values=\"b_arg_c\" optional\n"
     "option \"a-arg-c\" - \"y\" enum values=\"b\" optional\n",
     {},
     {{"both", {"--a=b_arg_c", "--a-arg-c=b"}, "a=\"b_arg_c\" # b_arg_c\na-arg-c=\"b\" # b\n", "",
       0}}},
    // The tool's own names must give C that compiles, and two files.
    {"function_name_of_the_library", "option \"a\" a \"x\" optional\n", {"--func-name=free"},
     {}, "argloom: the function name 'free' is a name that the generated code also uses\n"},
    {"function_name_main", "option \"a\" a \"x\" optional\n", {"--func-name=main"}, {},
     "argloom: the function name 'main' is a name that the generated code also uses\n"},
    {"function_name_of_getopt", "option \"a\" a \"x\" optional\n",
     {"--func-name=getopt_long"}, {},
     "argloom: the function name 'getopt_long' is a name that the generated code also uses\n"},
    {"function_name_not_an_identifier", "option \"a\" a \"x\" optional\n",
     {"--func-name=2parse"}, {}, "argloom: the function name '2parse' is not a C identifier\n"},
    {"function_name_c_keyword", "option \"a\" a \"x\" optional\n", {"--func-name=int"}, {},
     "argloom: the function name 'int' is a C or C++ keyword\n"},
    {"function_name_cplusplus_keyword", "option \"a\" a \"x\" optional\n",
     {"--func-name=class"}, {}, "argloom: the function name 'class' is a C or C++ keyword\n"},
    {"struct_name_with_a_hyphen", "option \"a\" a \"x\" optional\n",
     {"--arg-struct-name=my-args"}, {},
     "argloom: the struct name 'my-args' is not a C identifier\n"},
    {"struct_name_of_getopt", "option \"a\" a \"x\" optional\n", {"--arg-struct-name=option"},
     {}, "argloom: the struct name 'option' is a name that the generated code also uses\n"},
    {"struct_name_of_the_params_struct", "option \"a\" a \"x\" optional\n",
     {"--func-name=p", "--arg-struct-name=p_params"}, {},
     "argloom: the function name 'p' and the struct name 'p_params' both give p_params\n"},
    // A struct name is a tag: it meets only tags, macros and (in C++) type
    // names. Here it is the parameter's name of every generated function.
    {"struct_name_args_info",
     "args \"-a args_info\"\noption \"name\" n \"x\" string multiple optional\n"
     "option \"count\" c \"x\" int optional\n",
     {"--conf-parser", "--string-parser"},
     {{"given", {"-n", "a", "-c", "2"}, "name=\"a\"\ncount=\"2\"\n", "", 0}}, "", "",
     "cmdline_parser", "args_info"},
    {"struct_name_of_a_generated_tag", "option \"a\" a \"x\" string multiple optional\n",
     {"--arg-struct-name=line_list", "--conf-parser"}, {},
     "argloom: the struct name 'line_list' is a name that the generated code also uses\n"},
    {"struct_name_of_a_generated_type", "option \"a\" a \"x\" int optional\n",
     {"--arg-struct-name=arg_kind"}, {},
     "argloom: the struct name 'arg_kind' is a name that the generated code also uses\n"},
    {"struct_name_of_a_library_type", "option \"a\" a \"x\" optional\n",
     {"--arg-struct-name=FILE"}, {},
     "argloom: the struct name 'FILE' is a name that the generated code also uses\n"},
    {"struct_name_of_a_library_macro", "option \"a\" a \"x\" optional\n",
     {"--arg-struct-name=errno"}, {},
     "argloom: the struct name 'errno' is a name that the generated code also uses\n"},
    {"struct_name_of_the_include_guard", "option \"a\" a \"x\" optional\n",
     {"--arg-struct-name=CMDLINE_H"}, {},
     "argloom: the struct name 'CMDLINE_H' is a name that the generated code also uses\n"},
    {"struct_name_of_the_version_macro", "option \"a\" a \"x\" optional\n",
     {"--arg-struct-name=CMDLINE_PARSER_VERSION"}, {},
     "argloom: the function name 'cmdline_parser' and the struct name 'CMDLINE_PARSER_VERSION' "
     "both give CMDLINE_PARSER_VERSION\n"},
    {"struct_name_reserved_to_the_library", "option \"a\" a \"x\" optional\n",
     {"--arg-struct-name=_IO_FILE"}, {},
     "argloom: the struct name '_IO_FILE' starts with an underscore and a capital letter or a "
     "second underscore, as the C library's own names do\n"},
    {"file_name_empty", "option \"a\" a \"x\" optional\n", {"--file-name="}, {},
     "argloom: the file name '' names no file: the files would be '.h' and '.c'\n"},
    {"file_name_a_folder", "option \"a\" a \"x\" optional\n", {"-F", "out/", "-H", "hh"}, {},
     "argloom: the file name 'out/' names no file: the files would be 'out/.hh' and "
     "'out/.c'\n"},
    {"file_name_with_a_blank", "option \"a\" a \"x\" optional\n", {"--file-name=my cmd"}, {},
     "argloom: the file name 'my cmd' holds a blank, a double quote or a control character, "
     "which #include \"...\" cannot take\n"},
    {"header_extension_with_a_quote", "option \"a\" a \"x\" optional\n",
     {"--header-extension=h\""}, {},
     "argloom: the header extension 'h\"' holds a blank, a double quote or a control "
     "character, which #include \"...\" cannot take\n"},
    {"file_name_with_a_leading_digit", "option \"a\" a \"x\" optional\n", {"--file-name=2cmd"},
     {},
     "argloom: the file name '2cmd' gives the include guard 2CMD_H, which is not a C "
     "identifier\n"},
    {"file_name_with_a_plus", "option \"a\" a \"x\" optional\n", {"--file-name=c++opts"}, {},
     "argloom: the file name 'c++opts' gives the include guard C++OPTS_H, which is not a C "
     "identifier\n"},
    {"header_and_source_the_same_file", "option \"a\" a \"x\" optional\n", {"-c", "h", "-H", "h"},
     {}, "argloom: the header and the source would be the same file OUT/cmdline.h\n"},
    {"names_from_an_args_statement", "args \"--func-name=exit\"\noption \"a\" a \"x\" optional\n",
     {}, {}, "argloom: the function name 'exit' is a name that the generated code also uses\n"},
    // Names that are valid: dots and hyphens of a function name become _,
    // and a struct may share the function's name.
    {"function_name_with_dots_and_hyphens", "option \"a\" a \"x\" optional\n",
     {"--func-name=my-parser.v2", "--arg-struct-name=my_args", "--file-name=my-cmd.v2"},
     {{"given", {"-a"}, "a\n", "", 0}}, "", "", "my_parser_v2", "my_args", "my-cmd.v2"},
    {"function_and_struct_of_one_name", "option \"a\" a \"x\" optional\n",
     {"--func-name=opts", "--arg-struct-name=opts"}, {{"given", {"-a"}, "a\n", "", 0}}, "", "",
     "opts", "opts"},
};

// The table is defined above in the same file, so it is filled before this line reads it during
// start-up. The function turns each row's name into the test's name, so that one case can be
// chosen with a filter; GoogleTest rejects duplicates and names with hyphens or blanks.
INSTANTIATE_TEST_SUITE_P(Cases, UnusualDescription, testing::ValuesIn(cases),
                         [](const auto &info) { return info.param.name; });

// Without a package statement the program's name is known only to the
// compiler; the usage line still wraps at 79 columns after it, mode lines
// included, as --show-help --set-package shows it. The usage lines are
// counted by hand: "Usage: prog" is 11 columns, the required option 35, then
// 12, 15 and 19 for the optional ones.
TEST(UnusualDescriptions, UsageWithoutPackageWrapsAfterTheCompiledName) {
  // One folder holds the description, the generated parser, the driver and each program built from
  // them.
  const std::string dir = harness::fresh_dir("unusual_usage_without_package");
  // The required option comes first in the expected line although it is declared last. The mode's
  // option is kept out of that line and gets the "or :" line of its own.
  harness::write_file(dir + "/test.loom",
                      "defmode \"m1\"\n"
                      "modeoption \"mode-opt\" - \"y\" int mode=\"m1\" optional\n"
                      "option \"aaaa\" a \"x\" int optional\n"
                      "option \"cccccccccccccccccccccc\" c \"x\" int required\n");
  // The parser is generated once, before any name is chosen. All the programs below come from this
  // same source, so a line break fixed at generation time could not suit both a short and a long
  // name.
  ASSERT_EQ(0, harness::argloom({"-i", dir + "/test.loom", "--long-help", "--output-dir", dir})
                   .status);
  // With an argument the driver runs the parser, which answers --help. Without one it prints the
  // usage string by itself. puts adds a line break, hence the one at the end of each expected
  // usage text.
  harness::write_file(dir + "/driver.c",
                      "#include <stdio.h>\n#include \"cmdline.h\"\n"
                      "int main (int argc, char **argv)\n{\n"
                      "  struct argloom_args_info args_info;\n"
                      "  if (argc > 1) return cmdline_parser (argc, argv, &args_info);\n"
                      "  puts (argloom_args_info_usage);\n  return 0;\n}\n");
  // Thirty characters, chosen to move the break. "Usage: " and the name take 37 columns and the
  // required option brings them to 72; the help option's 12 would make 84. With "prog" the line
  // reaches 73 after the version option, and the next 19 would make 92.
  const std::string long_name = "abcdefghijklmnopqrstuvwxyz0123";
  // The first two names have their breaks written out by hand. The last two are extremes: one
  // letter, and 75 letters, where "Usage: " and the name already fill 82 columns before there is a
  // place to break.
  const struct {
    std::string package;
    std::string usage;  // empty: only compared with --show-help
  } names[] = {
      {"prog",
       "Usage: prog -cINT|--cccccccccccccccccccccc=INT [-h|--help] [-V|--version]\n"
       "         [-aINT|--aaaa=INT]\n"
       "  or : prog [--mode-opt=INT]\n"},
      {long_name,
       "Usage: " + long_name + " -cINT|--cccccccccccccccccccccc=INT\n"
       "         [-h|--help] [-V|--version] [-aINT|--aaaa=INT]\n"
       "  or : " + long_name + " [--mode-opt=INT]\n"},
      {"p", ""},
      {std::string(75, 'q'), ""},
  };
  // The name changes just through the compiler's flags, so each round rebuilds the same two source
  // files.
  for (const auto &name : names) {
    for (const char *compiler : {"gcc", "g++"}) {
      harness::build how;
      how.compiler = compiler;
      // The standard must suit the compiler's language; the same generated source is expected to
      // build as both.
      how.standard = std::string(compiler) == "gcc" ? "c99" : "c++11";
      // The escaped quotes are part of the macro's value: PACKAGE has to expand to a string
      // literal, not to a bare word.
      how.extra_flags = {"-DPACKAGE=\"" + name.package + "\"", "-DVERSION=\"1\""};
      // The files end in .c, so the language is stated outright for the C++ build.
      if (how.compiler == "g++") how.extra_flags.insert(how.extra_flags.end(), {"-x", "c++"});
      // Each build writes the same "prog", so a program has to be run before the next round
      // replaces it.
      harness::run_result built =
          harness::compile(dir, {dir + "/driver.c", dir + "/cmdline.c"}, "prog", how);
      // Stops the test here, because the runs below could otherwise start the program left by an
      // earlier round and compare it with the wrong name.
      ASSERT_EQ(0, built.status) << built.err;
      if (!name.usage.empty()) {
        // Run without arguments, the program prints the usage string alone, so a failure here
        // points at the wrapping and not at the rest of the help.
        EXPECT_EQ(name.usage, harness::run({dir + "/prog"}).out) << compiler;
      }
      // The second way to the usage line, this time inside the complete help printed by the
      // parser.
      harness::run_result help = harness::run({dir + "/prog", "--help"});
      // --long-help is repeated because it shapes the usage line and is not stored in the
      // description. The package and version given here equal the two macros of the build, so both
      // sides work from the same values.
      harness::run_result show =
          harness::argloom({"-i", dir + "/test.loom", "--long-help", "--show-help",
                            "--set-package", name.package, "--set-version", "1"});
      // The complete help is compared, for the extreme names too. For those this comparison is
      // what holds the break to the rule, as no text is written for them.
      EXPECT_EQ(show.out, help.out) << compiler << " " << name.package;
    }
  }
}

// The same for the usage line of a command's help, translatable or not: it
// wraps at 79 columns after the name the program is compiled with, its next
// lines starting at column 9 as the program's usage lines do, and equals
// what --show-command-help --set-package shows. "Usage: " is 7 columns; the
// words after the name are 12, 11, 13 and 28 columns with their blanks.
TEST(UnusualDescriptions, CommandUsageWithoutPackageWrapsAfterTheCompiledName) {
  // The option before the first command is listed under the global options. The one after
  // "synchronize everything" belongs to that command and stands in its own list. The version is
  // stated here, so the tool needs no --set-version below.
  const std::string loom =
      "version \"1\"\n"
      "option \"verbose\" v \"say what is done\" optional\n"
      "command \"synchronize\" \"Copy the mirrors\"\n"
      "command \"synchronize everything\" \"Copy every mirror at once\" "
      "inputs=\"MIRROR-NAME-OR-ADDRESS\"\n"
      "option \"force\" f \"even when they agree\" optional\n";
  // The parser's status becomes the program's, which lets the test check that asking for help
  // counts as success. No usage branch is needed, since the line under test is part of the help.
  const std::string driver =
      "#include \"cmdline.h\"\n"
      "int main (int argc, char **argv)\n{\n"
      "  struct argloom_args_info args_info;\n"
      "  return cmdline_parser (argc, argv, &args_info);\n}\n";
  // All that follows the usage line, starting with the blank line after it. The name does not
  // occur in it, so one text serves all three names, and a difference between rows lies in the
  // usage line.
  const std::string rest =
      "\n"
      "Copy every mirror at once\n"
      "\n"
      "  -f, --force  even when they agree\n"
      "\n"
      "Global options:\n"
      "  -h, --help     Print help and exit\n"
      "  -V, --version  Print version and exit\n"
      "  -v, --verbose  say what is done\n";
  // With 45 letters the line is 52 columns after the name, 64 and 75 after the two command words,
  // and [OPTIONS]... would bring it to 88. The break therefore moves in front of that word.
  const std::string long_name(45, 'n');
  // The three rows cover no break and two places for one. "prog" ends at 75 columns and stays on
  // one line. "mirror-keeper" stands at 56 after [OPTIONS]..., and the last word's 28 would make
  // 84, so that word goes to the next line.
  const struct {
    std::string package;
    std::string usage;
  } names[] = {
      {"prog", "Usage: prog synchronize everything [OPTIONS]... [MIRROR-NAME-OR-ADDRESS]...\n"},
      {"mirror-keeper",
       "Usage: mirror-keeper synchronize everything [OPTIONS]...\n"
       "         [MIRROR-NAME-OR-ADDRESS]...\n"},
      {long_name,
       "Usage: " + long_name + " synchronize everything\n"
       "         [OPTIONS]... [MIRROR-NAME-OR-ADDRESS]...\n"},
  };
  // Both variants must print the same text, as no translation is set up here. Each has its own
  // folder, so the second parser does not overwrite the first.
  for (const char *variant : {"plain", "translatable"}) {
    const std::string dir =
        harness::fresh_dir(std::string("unusual_command_usage_without_package_") + variant);
    harness::write_file(dir + "/test.loom", loom);
    harness::write_file(dir + "/driver.c", driver);
    std::vector<std::string> generate{"-i", dir + "/test.loom", "--output-dir", dir};
    // The option is the one difference between the variants. The description, the driver and the
    // expected texts are shared.
    if (std::string(variant) == "translatable") generate.push_back("--gettext");
    // Done before the loop over the names, so that each variant's source is fixed while the
    // compiled name still varies.
    ASSERT_EQ(0, harness::argloom(generate).status) << variant;
    for (const auto &name : names) {
      for (const char *compiler : {"gcc", "g++"}) {
        // Twelve builds pass through the same checks, two variants by three names by two
        // compilers, so a failure has to say which one it comes from.
        SCOPED_TRACE(std::string(variant) + " " + compiler + " " + name.package);
        harness::build how;
        how.compiler = compiler;
        how.standard = std::string(compiler) == "gcc" ? "c99" : "c++11";
        // VERSION is passed as in the test above, although this description states its own
        // version.
        how.extra_flags = {"-DPACKAGE=\"" + name.package + "\"", "-DVERSION=\"1\""};
        if (how.compiler == "g++") how.extra_flags.insert(how.extra_flags.end(), {"-x", "c++"});
        // As above, the program's file is reused from round to round, which makes the success
        // check that follows necessary before it is run.
        harness::run_result built =
            harness::compile(dir, {dir + "/driver.c", dir + "/cmdline.c"}, "prog", how);
        ASSERT_EQ(0, built.status) << built.err;
        // On the program's command line the two words of the command are separate arguments, with
        // the help option after them.
        harness::run_result help =
            harness::run({dir + "/prog", "synchronize", "everything", "--help"});
        // The usage line and the fixed remainder are joined, so the output is checked to its last
        // character and nothing may come before the usage line.
        EXPECT_EQ(name.usage + rest, help.out);
        EXPECT_EQ(0, help.status);
        // The tool takes the command's words as one value joined by a blank. --gettext is left out
        // even for the translatable variant, so its program is also held to the text shown for a
        // plain one.
        harness::run_result show = harness::argloom(
            {"-i", dir + "/test.loom", "--show-command-help=synchronize everything",
             "--set-package", name.package});
        // Ties the tool's wrapping to the program's: a change to one of them alone fails here,
        // even if the hand-written text were adapted to it.
        EXPECT_EQ(show.out, help.out);
      }
    }
  }
}

}  // namespace
