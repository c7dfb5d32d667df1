// Reading descriptions: syntax errors with their position display,
// redefinitions, the registry's refusals and the dependency check, as the
// tool reports them on standard error.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

// One run of the tool and what it must print. The tables below fill it by braces without naming
// the fields, so the order name, input, err, status is part of every entry: a field put in between
// would shift the values after it.
struct reader_case {
  // Shown when a check fails, to tell the entries of a table apart. The tables give string
  // literals, which last as long as the program, so a bare pointer is enough.
  const char *name;
  std::string input;
  // All of standard error, not a part to search for: one line more or less fails the entry. It is
  // a std::string because many entries build it with blanks() when the test runs.
  std::string err;
  // The tables use two values: 1 wherever a message is expected and 0 wherever err is empty.
  int status;
};

// Runs the tool once on the given text and hands back the result for the caller to compare. With
// args left out the tool gets no command-line options; a test that names a file with --input
// passes an empty text here.
harness::run_result read_description(const std::string &input,
                                     const std::vector<std::string> &args = {}) {
  // A valid description is generated into the working directory.
  static const std::string dir = harness::fresh_dir("reader_run");
  // The static directory is set up on the first call and shared by all later runs of this test
  // process. What an earlier run generated may still lie there, which does not matter to these
  // tests: they compare the error text and the status and look at no generated file.
  return harness::run_program(harness::argloom_path(), "argloom", args, input, dir);
}

// Each entry is a separate run of the tool without command-line options, so a group, mode or
// option defined in one entry cannot reach the next, and the entries of a table can be reordered
// or removed freely.
void check_cases(const std::vector<reader_case> &cases) {
  for (const reader_case &c : cases) {
    harness::run_result result = read_description(c.input);
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run lists all the
    // broken entries. The input is added to the failure because the line numbers and columns in
    // err can only be judged beside it.
    EXPECT_EQ(c.err, result.err) << c.name << "\ninput:\n" << c.input;
    // Checked apart from the text, so that the right message with the wrong exit status still
    // fails, and so does an empty error text with a status other than 0.
    EXPECT_EQ(c.status, result.status) << c.name;
  }
}

// Gives the padding before a caret, so that a column is written as a number instead of a run of
// blanks to be counted by eye. The parentheses matter: they choose the constructor taking a count
// and a character, where braces would ask for a list of characters.
std::string blanks(std::size_t count) { return std::string(count, ' '); }

TEST(Reader, SyntaxErrorsShowTokenLineAndCaret) {
  check_cases({
      {"first line shows no source line", "package foo",
       "argloom:1: syntax error f\n"
       "argloom:1: note: expected a text in double quotes, not 'foo'\n", 1},
      {"caret after the token", "package \"p\"\nversion 3\n",
       "argloom:2: syntax error 3\n"
       "argloom:2: version 3\n"
       "argloom:2: " + blanks(9) + "^\n"
       "argloom:2: note: expected a text in double quotes\n",
       1},
      {"tabs count 8 and a bad character keeps the caret on itself", "\n\tpackage @",
       "argloom:2: syntax error @\n"
       "argloom:2: \tpackage @\n"
       "argloom:2: " + blanks(16) + "^\n"
       "argloom:2: note: expected a text in double quotes\n",
       1},
      {"end of input inside a statement", "\npackage",
       "argloom:2: syntax error \n"
       "argloom:2: package\n"
       "argloom:2: " + blanks(7) + "^\n"
       "argloom:2: note: expected a text in double quotes before the end of the input\n",
       1},
      {"unterminated string", "\npackage \"abc",
       "argloom:2: syntax error \n"
       "argloom:2: package \"abc\n"
       "argloom:2: " + blanks(12) + "^\n"
       "argloom:2: note: expected a text in double quotes before the end of the input\n",
       1},
      {"unterminated range", "\noption \"a\" - \"d\" multiple(1",
       "argloom:2: syntax error \n"
       "argloom:2: option \"a\" - \"d\" multiple(1\n"
       "argloom:2: " + blanks(27) + "^\n"
       "argloom:2: note: expected '-' or ')' before the end of the input\n",
       1},
      {"blank inside a range", "option \"a\" - \"d\" multiple( 1)",
       "argloom:1: syntax error  \n"
       "argloom:1: note: expected a number or '-', not a blank\n", 1},
      {"string where a keyword is due", "\"p\"",
       "argloom:1: syntax error \"\n"
       "argloom:1: note: expected a statement such as 'option', 'package' or 'section'\n", 1},
      {"missing equals sign", "option \"a\" - \"d\" default \"x\"",
       "argloom:1: syntax error \"\n"
       "argloom:1: note: expected '='\n", 1},
      {"trailing comma in values", "option \"a\" - \"d\" values=\"x\",",
       "argloom:1: syntax error \n"
       "argloom:1: note: expected a text in double quotes before the end of the input\n", 1},
      {"unknown word", "option \"a\" - \"d\" optional\nbogus",
       "argloom:2: syntax error b\n"
       "argloom:2: bogus\n"
       "argloom:2:  ^\n"
       "argloom:2: note: expected a statement such as 'option', 'package' or 'section', not 'bogus'\n",
       1},
      {"an uncounted line break in a range shifts the line numbers",
       "option \"a\" - \"d\" multiple(1\n-2) optional\n@",
       "argloom:2: syntax error @\n"
       "argloom:2: @\n"
       "argloom:2: ^\n"
       "argloom:2: note: expected a statement such as 'option', 'package' or 'section'\n",
       1},
  });
}

// The first line stays what scripts read; the note after it names the
// misspelt word and the nearest keywords, or what was expected.
TEST(Reader, NotesPointAtTheMistake) {
  // The first line of a message shows just the character where reading stopped, while the note
  // shows the whole word. 'strnig' stops at 's', but 'stringg' stops at its last 'g', since
  // 'string' before it was already read as a keyword. 'lon' is one letter away from both 'on' and
  // 'long', so both are offered. In the second entry the caret follows the 'o' of 'optinal', the
  // 25th character of its line. The last entry is no syntax error: the option was read and then
  // refused.
  check_cases({
      {"misspelt type", "option \"a\" a \"d\" strnig optional",
       "argloom:1: syntax error s\n"
       "argloom:1: note: 'strnig' is not a keyword; did you mean 'string'?\n", 1},
      {"misspelt property with its line", "\noption \"a\" a \"d\" string optinal",
       "argloom:2: syntax error o\n"
       "argloom:2: option \"a\" a \"d\" string optinal\n"
       "argloom:2: " + blanks(25) + "^\n"
       "argloom:2: note: 'optinal' is not a keyword; did you mean 'optional'?\n", 1},
      {"a keyword with a letter more", "option \"a\" a \"d\" stringg optional",
       "argloom:1: syntax error g\n"
       "argloom:1: note: 'stringg' is not a keyword; did you mean 'string'?\n", 1},
      {"misspelt statement", "defgroop \"g\"",
       "argloom:1: syntax error d\n"
       "argloom:1: note: 'defgroop' is not a keyword; did you mean 'defgroup'?\n", 1},
      {"two keywords as close", "option \"a\" a \"d\" lon",
       "argloom:1: syntax error l\n"
       "argloom:1: note: 'lon' is not a keyword; did you mean 'on' or 'long'?\n", 1},
      {"a blank in a range", "option \"a\" a \"d\" string multiple(1 - 2)",
       "argloom:1: syntax error  \n"
       "argloom:1: note: expected '-' or ')', not a blank\n", 1},
      {"no short option", "option \"a\" \"d\"",
       "argloom:1: syntax error \"\n"
       "argloom:1: note: expected a short option character, or '-' for none\n", 1},
      {"a range without its second bound", "option \"a\" a \"d\" multiple(1-x)",
       "argloom:1: syntax error x\n"
       "argloom:1: note: expected a number or ')'\n", 1},
      {"a bad numeric default names option and text",
       "option \"size\" s \"d\" int default=\"12k\" optional",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--size' ('-s'): the default '12k' is not a valid int "
       "value\n", 1},
  });
}

// The counterpart of the tables of errors: each entry must leave standard error empty and end with
// status 0. A check that becomes too strict shows up here, so a new keyword or property needs an
// entry in this table as well as its refusals further down.
TEST(Reader, ValidDescriptionsSucceedSilently) {
  // Several entries sit on a boundary. The range 1..1 holds one value and is accepted. 5..1 alone
  // would be empty, but a second range follows and only that one counts. With decimal, 08..010
  // means 8 to 10, so the default 09 lies inside. Repeated nosave, decimal and negatable are
  // harmless. The bound and default 1e4000 are far above the largest double, about 1.8e308, so
  // that entry needs a platform whose long double has a wider exponent.
  check_cases({
      {"empty description", "", "", 0},
      {"only comments and blank lines", "# a comment\n\n   \t\n# another\n", "", 0},
      {"every statement",
       "package \"p\"\nversion \"1\"\npurpose \"pp\"\ndescription \"dd\"\nusage \"uu\"\n"
       "versiontext \"vt\"\nargs \"--default-optional\"\nsection \"S\" sectiondesc=\"sd\"\n"
       "text \"t\"\ndefgroup \"g\" groupdesc=\"gd\" yes\ndefmode \"m\" modedesc=\"md\"\n"
       "option \"a\" a \"d\" int default=\"0x1F\" typestr=\"N\" details=\"det\" "
       "dependon=\"b\" argoptional hidden required\n"
       "option \"b\" - \"d\" values=\"x\",\"y\" default=\"y\" multiple(1-3) optional\n"
       "groupoption \"c\" c \"d\" group=\"g\"\nmodeoption \"e\" e \"d\" mode=\"m\" flag off\n"
       "option \"f\" - \"d\" longlong multiple(-4) no\n"
       "option \"g\" - \"d\" double default=\"1.5e3\" multiple(2) yes env=\"_G9\"\n",
       "", 0},
      {"a variable on every kind of option statement",
       "defgroup \"g\" defmode \"m\"\noption \"a\" - \"d\" env=\"A\" optional\n"
       "groupoption \"b\" - \"d\" group=\"g\" env=\"b_1\"\n"
       "modeoption \"c\" - \"d\" mode=\"m\" flag off env=\"_\"\n",
       "", 0},
      {"nosave on every kind of option",
       "defgroup \"g\" defmode \"m\"\noption \"a\" - \"d\" string nosave optional\n"
       "groupoption \"b\" - \"d\" group=\"g\" nosave\n"
       "modeoption \"c\" - \"d\" mode=\"m\" flag off nosave\n"
       "option \"e\" - \"d\" int multiple nosave nosave optional\n",
       "", 0},
      {"decimal on every integer type, with defaults and values read in decimal",
       "option \"a\" - \"d\" int decimal default=\"08\" optional\n"
       "option \"b\" - \"d\" decimal short values=\"09\",\"010\" default=\"010\" optional\n"
       "option \"c\" - \"d\" long decimal default=\"-0099\" optional\n"
       "option \"e\" - \"d\" longlong decimal decimal multiple optional\n",
       "", 0},
      {"a range bound of 9", "option \"f\" f \"d\" string multiple(9) optional\n", "", 0},
      {"ranges on every numeric type, with defaults and values inside, the later range kept",
       "option \"a\" - \"d\" int range=\"1..64\" default=\"64\" optional\n"
       "option \"b\" - \"d\" short range=\"-5..\" values=\"-5\",\"0x7fff\" optional\n"
       "option \"c\" - \"d\" long range=\"..0x10\" default=\"-1\" optional\n"
       "option \"e\" - \"d\" longlong range=\"1..1\" multiple optional\n"
       "option \"f\" - \"d\" float range=\"0.0..1.0\" default=\"1\" optional\n"
       "option \"g\" - \"d\" double range=\"-1e300..1e300\" optional\n"
       "option \"h\" - \"d\" longdouble range=\"..1e4000\" default=\"1e4000\" optional\n"
       "option \"i\" - \"d\" int range=\"5..1\" range=\"1..5\" multiple default=\"5\" optional\n"
       "option \"j\" - \"d\" int decimal range=\"08..010\" default=\"09\" optional\n",
       "", 0},
      {"separators of every kind, the later one kept",
       "option \"a\" - \"d\" string multiple separator=\":\" optional\n"
       "option \"b\" - \"d\" int multiple(1-) separator=\"\" optional\n"
       "option \"c\" - \"d\" string separator=\";\" multiple separator=\",\" optional\n"
       "option \"e\" - \"d\" string multiple separator=\"\\\"\" optional\n"
       "option \"f\" - \"d\" double multiple separator=\" \" optional\n",
       "", 0},
      {"negatable flags, on and off, in a mode, twice",
       "defmode \"m\"\noption \"a\" a \"d\" flag off negatable\n"
       "option \"b\" - \"d\" negatable flag on negatable\n"
       "modeoption \"c\" - \"d\" mode=\"m\" flag off negatable\n"
       "option \"no-d\" - \"d\" flag on negatable\n",
       "", 0},
  });
}

TEST(Reader, RedefinitionsShowTheClosingQuote) {
  check_cases({
      {"package", "package \"a\" package \"b\"", "argloom:1: package redefined \"\n", 1},
      {"version", "version \"a\" version \"b\"", "argloom:1: version redefined \"\n", 1},
      {"purpose", "purpose \"a\" purpose \"b\"", "argloom:1: purpose redefined \"\n", 1},
      {"description", "description \"a\" description \"b\"",
       "argloom:1: description redefined \"\n", 1},
      {"usage", "usage \"a\" usage \"b\"", "argloom:1: usage redefined \"\n", 1},
      {"versiontext", "versiontext \"a\" versiontext \"b\"",
       "argloom:1: versiontext redefined \"\n", 1},
      {"on a later line with the source line", "package \"a\"\npackage \"b\"",
       "argloom:2: package redefined \"\n"
       "argloom:2: package \"b\"\n"
       "argloom:2: " + blanks(11) + "^\n",
       1},
      {"group ending with its yes word", "defgroup \"g\"\ndefgroup \"g\" yes",
       "argloom:2: group redefined yes\n"
       "argloom:2: defgroup \"g\" yes\n"
       "argloom:2: " + blanks(16) + "^\n",
       1},
      {"group without optional parts is seen at the next token",
       "defgroup \"g\"\ndefgroup \"g\"\n\npackage \"p\"",
       "argloom:4: group redefined package\n"
       "argloom:4: package \"p\"\n"
       "argloom:4: " + blanks(7) + "^\n",
       1},
      {"group without optional parts at end of input", "defgroup \"g\" defgroup \"g\"",
       "argloom:1: group redefined \n", 1},
      {"group with a description but no yes word is seen at the next token",
       "defgroup \"g\"\ndefgroup \"g\" groupdesc=\"x\"\n  text \"t\"",
       "argloom:3: group redefined text\n"
       "argloom:3:   text \"t\"\n"
       "argloom:3: " + blanks(6) + "^\n",
       1},
      {"mode ending with its description", "defmode \"m\"\ndefmode \"m\" modedesc=\"x\"",
       "argloom:2: mode redefined \"\n"
       "argloom:2: defmode \"m\" modedesc=\"x\"\n"
       "argloom:2: " + blanks(24) + "^\n",
       1},
      {"mode without description", "defmode \"m\" defmode \"m\" text \"t\"",
       "argloom:1: mode redefined text\n", 1},
  });
}

// An option can be judged only when its statement has ended, which may be lines later, so the
// messages use the line of its keyword instead. They show no source line or caret; a note names
// the option, with its short letter in brackets if it has one, and a clash with an earlier option
// adds a second note with the line of that option.
TEST(Reader, RefusedOptionsAreReportedAtTheirDeclaration) {
  // The number at the front of a name groups entries of one kind of refusal. Order matters when
  // several apply. The third option below clashes with one option by letter and with a later one
  // by name, and the earlier option decides. A bad default is reported before a variable already
  // taken. An option ended by '@' is checked before the '@' is refused. Ends of a range are
  // compared as stored: 0xFFFF in a 16-bit short is 65535 - 65536 = -1, so 0x10..0xFFFF runs from
  // 16 down to -1 and is empty.
  check_cases({
      {"2 long name taken", "option \"a\" a \"d\" optional\noption \"a\" b \"d\"",
       "argloom:2: long option redefined 'a'\n"
       "argloom:2: note: option '--a' ('-b'): '--a' is already the name of an earlier option\n"
       "argloom:1: note: the earlier option '--a' ('-a') is declared here\n", 1},
      {"3 short letter taken", "option \"a\" a \"d\"\noption \"b\" a \"d\"",
       "argloom:2: short option redefined 'a'\n"
       "argloom:2: note: option '--b' ('-a'): '-a' is already the short option of an earlier option\n"
       "argloom:1: note: the earlier option '--a' ('-a') is declared here\n", 1},
      {"3 when the short letter comes first in the list",
       "option \"x\" s \"d\"\noption \"y\" - \"d\"\noption \"y\" s \"d\"",
       "argloom:3: short option redefined 's'\n"
       "argloom:3: note: option '--y' ('-s'): '-s' is already the short option of an earlier option\n"
       "argloom:1: note: the earlier option '--x' ('-s') is declared here\n", 1},
      {"2 a name that holds braces is written as it is",
       "option \"{long}\" a \"d\" optional\noption \"{long}\" b \"d\"",
       "argloom:2: long option redefined '{long}'\n"
       "argloom:2: note: option '--{long}' ('-b'): '--{long}' is already the name of an earlier "
       "option\n"
       "argloom:1: note: the earlier option '--{long}' ('-a') is declared here\n", 1},
      {"4 empty long name", "option \"\" a \"d\"", "argloom:1: bug found!!\n", 1},
      {"5 group undefined", "groupoption \"a\" - \"d\" group=\"g\"",
       "argloom:1: group undefined\n"
       "argloom:1: note: option '--a': no defgroup statement before it defines the group 'g'\n", 1},
      {"6 default not a number", "option \"a\" - \"d\" int default=\"1x\"",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '1x' is not a valid int value\n", 1},
      {"6 default past the type's range", "option \"a\" - \"d\" short default=\"32768\"",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '32768' is not a valid short value\n", 1},
      {"6 decimal default past the signed range", "option \"a\" - \"d\" int default=\"4294967295\"",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '4294967295' is not a valid int value\n", 1},
      {"6 hexadecimal default wider than the type",
       "option \"a\" - \"d\" short default=\"0x10000\"",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '0x10000' is not a valid short value\n", 1},
      {"6 negative hexadecimal default past the signed range",
       "option \"a\" - \"d\" int default=\"-0x80000001\"",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '-0x80000001' is not a valid int value\n", 1},
      {"6 double default lost to underflow", "option \"a\" - \"d\" double default=\"1e-400\"",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '1e-400' is not a valid double value\n", 1},
      {"6 hexadecimal double default lost to underflow",
       "option \"a\" - \"d\" double default=\"0x1p-1075\"",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '0x1p-1075' is not a valid double value\n", 1},
      {"6 float default lost to underflow", "option \"a\" - \"d\" float default=\"1e-50\"",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '1e-50' is not a valid float value\n", 1},
      {"6 long double default past the largest",
       "option \"a\" - \"d\" longdouble default=\"1e5000\"",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '1e5000' is not a valid longdouble value\n", 1},
      {"12 value wider than the type", "option \"a\" - \"d\" int values=\"0x100000000\"",
       "argloom:1: invalid numeric value\n"
       "argloom:1: note: option '--a': the accepted value '0x100000000' is not a valid int value\n",
       1},
      {"6 default not among the values", "option \"a\" - \"d\" values=\"x\" default=\"y\"",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default 'y' is not among the accepted values 'x'\n", 1},
      {"8 flag with a default", "option \"a\" - \"d\" flag on default=\"1\"",
       "argloom:1: invalid specification for this kind of option\n"
       "argloom:1: note: option '--a'\n", 1},
      {"8 flag with required", "option \"a\" - \"d\" flag off required",
       "argloom:1: invalid specification for this kind of option\n"
       "argloom:1: note: option '--a'\n", 1},
      {"8 flag with multiple", "option \"a\" - \"d\" flag off multiple",
       "argloom:1: invalid specification for this kind of option\n"
       "argloom:1: note: option '--a'\n", 1},
      {"8 flag with values", "option \"a\" - \"d\" flag off values=\"x\"",
       "argloom:1: invalid specification for this kind of option\n"
       "argloom:1: note: option '--a'\n", 1},
      {"8 flag with an optional argument", "option \"a\" - \"d\" flag off argoptional",
       "argloom:1: invalid specification for this kind of option\n"
       "argloom:1: note: option '--a'\n", 1},
      {"8 flag with a type string", "option \"a\" - \"d\" flag on typestr=\"T\"",
       "argloom:1: invalid specification for this kind of option\n"
       "argloom:1: note: option '--a'\n", 1},
      {"8 flag with optional", "option \"a\" - \"d\" flag on no",
       "argloom:1: invalid specification for this kind of option\n"
       "argloom:1: note: option '--a'\n", 1},
      {"8 flag in a group", "defgroup \"g\"\ngroupoption \"a\" - \"d\" group=\"g\" flag on",
       "argloom:2: invalid specification for this kind of option\n"
       "argloom:2: note: option '--a'\n", 1},
      {"8 flag state on a non-flag", "option \"a\" - \"d\" int on",
       "argloom:1: invalid specification for this kind of option\n"
       "argloom:1: note: option '--a'\n", 1},
      {"9 flag without state", "option \"a\" - \"d\" flag",
       "argloom:1: you must specify the default flag status\n"
       "argloom:1: note: option '--a'\n", 1},
      {"10 group on a plain option", "defgroup \"g\"\noption \"a\" - \"d\" group=\"g\"",
       "argloom:2: group specification for a non group option\n"
       "argloom:2: note: option '--a': group 'g' is given to an option not declared with 'groupoption'\n", 1},
      {"11 group option without group", "groupoption \"a\" - \"d\"",
       "argloom:1: missing group specification\n"
       "argloom:1: note: option '--a'\n", 1},
      {"12 value not a number", "option \"a\" - \"d\" int values=\"1\",\"x\"",
       "argloom:1: invalid numeric value\n"
       "argloom:1: note: option '--a': the accepted value 'x' is not a valid int value\n", 1},
      {"12 value past the type's range", "option \"a\" - \"d\" int values=\"1\",\"2147483648\"",
       "argloom:1: invalid numeric value\n"
       "argloom:1: note: option '--a': the accepted value '2147483648' is not a valid int value\n", 1},
      {"13 enum without values", "option \"a\" - \"d\" enum",
       "argloom:1: enum type can only be specified for options with values\n"
       "argloom:1: note: option '--a'\n", 1},
      {"14 mode undefined", "modeoption \"a\" - \"d\" mode=\"m\"",
       "argloom:1: mode undefined\n"
       "argloom:1: note: option '--a': no defmode statement before it defines the mode 'm'\n", 1},
      {"15 mode on a plain option", "defmode \"m\"\noption \"a\" - \"d\" mode=\"m\"",
       "argloom:2: mode specification for an option not belonging to a mode\n"
       "argloom:2: note: option '--a': mode 'm' is given to an option not declared with 'modeoption'\n", 1},
      {"15 mode on a group option",
       "defgroup \"g\" defmode \"m\"\ngroupoption \"a\" - \"d\" group=\"g\" mode=\"m\"",
       "argloom:2: mode specification for an option not belonging to a mode\n"
       "argloom:2: note: option '--a': mode 'm' is given to an option not declared with 'modeoption'\n", 1},
      {"16 mode option without mode", "modeoption \"a\" - \"d\"",
       "argloom:1: missing mode specification\n"
       "argloom:1: note: option '--a'\n", 1},
      {"17 help", "option \"help\" - \"d\"",
       "argloom:1: if you want to redefine --help, please use option --no-help\n"
       "argloom:1: note: option '--help'\n", 1},
      {"17 args after the option does not help",
       "option \"help\" - \"d\"\nargs \"--no-help\"",
       "argloom:1: if you want to redefine --help, please use option --no-help\n"
       "argloom:1: note: option '--help'\n", 1},
      {"17 full-help", "option \"full-help\" - \"d\" string",
       "argloom:1: if you want to redefine --full-help, please use option --no-help\n"
       "argloom:1: note: option '--full-help'\n", 1},
      {"17 detailed-help", "option \"x\" - \"d\"\noption \"detailed-help\" - \"d\"",
       "argloom:2: if you want to redefine --detailed-help, please use option --no-help\n"
       "argloom:2: note: option '--detailed-help'\n", 1},
      {"18 version", "option \"version\" - \"d\"",
       "argloom:1: if you want to redefine --version, please use option --no-version\n"
       "argloom:1: note: option '--version'\n", 1},
      {"21 variable name starting with a digit", "option \"a\" - \"d\" env=\"1A\" optional",
       "argloom:1: invalid environment variable name '1A'\n"
       "argloom:1: note: option '--a'\n", 1},
      {"21 empty variable name", "option \"a\" - \"d\" env=\"\" optional",
       "argloom:1: invalid environment variable name ''\n"
       "argloom:1: note: option '--a'\n", 1},
      {"21 dash in a variable name", "option \"a\" - \"d\" env=\"A-B\" optional",
       "argloom:1: invalid environment variable name 'A-B'\n"
       "argloom:1: note: option '--a'\n", 1},
      {"21 equals sign in a variable name", "option \"a\" - \"d\" env=\"A=B\" optional",
       "argloom:1: invalid environment variable name 'A=B'\n"
       "argloom:1: note: option '--a'\n", 1},
      {"21 blank in a variable name", "option \"a\" - \"d\" env=\"A B\" optional",
       "argloom:1: invalid environment variable name 'A B'\n"
       "argloom:1: note: option '--a'\n", 1},
      {"21 letter outside ASCII", "option \"a\" - \"d\" env=\"\xc3\xa9T\" optional",
       "argloom:1: invalid environment variable name '\xc3\xa9T'\n"
       "argloom:1: note: option '--a'\n", 1},
      {"22 variable of an earlier option",
       "defgroup \"g\"\noption \"a\" - \"d\" env=\"X\" optional\n"
       "groupoption \"b\" - \"d\" group=\"g\" env=\"X\"",
       "argloom:3: environment variable redefined 'X'\n"
       "argloom:3: note: option '--b': 'X' is already the variable of an earlier option\n"
       "argloom:2: note: the earlier option '--a' is declared here\n", 1},
      {"22 names differing in case are different variables",
       "option \"a\" - \"d\" env=\"X\" optional\noption \"b\" - \"d\" env=\"x\" optional\n"
       "option \"c\" - \"d\" env=\"X\" optional",
       "argloom:3: environment variable redefined 'X'\n"
       "argloom:3: note: option '--c': 'X' is already the variable of an earlier option\n"
       "argloom:1: note: the earlier option '--a' is declared here\n", 1},
      {"22 the option's other errors come first",
       "option \"a\" - \"d\" env=\"X\" optional\noption \"b\" - \"d\" int default=\"q\" env=\"X\"",
       "argloom:2: invalid default value\n"
       "argloom:2: note: option '--b': the default 'q' is not a valid int value\n", 1},
      {"the keyword's line, not the line where the statement ended",
       "\n\noption \"a\" - \"d\" int\n\n default=\"x\"\noption \"b\" - \"d\"",
       "argloom:3: invalid default value\n"
       "argloom:3: note: option '--a': the default 'x' is not a valid int value\n", 1},
      {"an option ended by a bad token is checked first",
       "option \"a\" - \"d\" int default=\"x\" @",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default 'x' is not a valid int value\n", 1},
      {"23 decimal on a string", "option \"a\" - \"d\" string decimal optional",
       "argloom:1: decimal given to an option that is not an integer\n"
       "argloom:1: note: option '--a': decimal is for the types int, short, long and "
       "longlong\n", 1},
      {"23 decimal on a float", "option \"a\" a \"d\" decimal float optional",
       "argloom:1: decimal given to an option that is not an integer\n"
       "argloom:1: note: option '--a' ('-a'): decimal is for the types int, short, long and "
       "longlong\n", 1},
      {"23 decimal on an option without argument", "option \"a\" - \"d\" decimal optional",
       "argloom:1: decimal given to an option that is not an integer\n"
       "argloom:1: note: option '--a': decimal is for the types int, short, long and "
       "longlong\n", 1},
      {"23 decimal on a flag", "option \"a\" - \"d\" flag off decimal",
       "argloom:1: decimal given to an option that is not an integer\n"
       "argloom:1: note: option '--a': decimal is for the types int, short, long and "
       "longlong\n", 1},
      {"23 decimal on an enumeration", "option \"a\" - \"d\" enum values=\"x\" decimal optional",
       "argloom:1: decimal given to an option that is not an integer\n"
       "argloom:1: note: option '--a': decimal is for the types int, short, long and "
       "longlong\n", 1},
      {"6 a hexadecimal default of a decimal option",
       "option \"a\" - \"d\" int decimal default=\"0x10\" optional",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '0x10' is not a valid decimal int value\n",
       1},
      {"12 a hexadecimal accepted value of a decimal option",
       "option \"a\" - \"d\" longlong values=\"08\",\"0x9\" decimal optional",
       "argloom:1: invalid numeric value\n"
       "argloom:1: note: option '--a': the accepted value '0x9' is not a valid decimal "
       "longlong value\n", 1},
      {"24 range on a string",
       "option \"a\" - \"d\" string range=\"1..2\" optional",
       "argloom:1: range given to an option that is not a number\n"
       "argloom:1: note: option '--a': range is for the types int, short, long, longlong, float, double and longdouble\n", 1},
      {"24 range on an enumeration",
       "option \"a\" - \"d\" enum values=\"1\" range=\"1..2\" optional",
       "argloom:1: range given to an option that is not a number\n"
       "argloom:1: note: option '--a': range is for the types int, short, long, longlong, float, double and longdouble\n", 1},
      {"24 range on a flag",
       "option \"a\" - \"d\" flag off range=\"1..2\"",
       "argloom:1: range given to an option that is not a number\n"
       "argloom:1: note: option '--a': range is for the types int, short, long, longlong, float, double and longdouble\n", 1},
      {"24 range on an option without argument",
       "option \"a\" - \"d\" range=\"1..2\" optional",
       "argloom:1: range given to an option that is not a number\n"
       "argloom:1: note: option '--a': range is for the types int, short, long, longlong, float, double and longdouble\n", 1},
      {"25 a range without its two dots",
       "option \"a\" - \"d\" int range=\"1-64\" optional",
       "argloom:1: invalid range '1-64'\n"
       "argloom:1: note: option '--a': a range is MIN..MAX, MIN.. or ..MAX, its ends finite int values\n", 1},
      {"25 a range without ends",
       "option \"a\" - \"d\" int range=\"..\" optional",
       "argloom:1: invalid range '..'\n"
       "argloom:1: note: option '--a': a range is MIN..MAX, MIN.. or ..MAX, its ends finite int values\n", 1},
      {"25 an empty range text",
       "option \"a\" - \"d\" int range=\"\" optional",
       "argloom:1: invalid range ''\n"
       "argloom:1: note: option '--a': a range is MIN..MAX, MIN.. or ..MAX, its ends finite int values\n", 1},
      {"25 an end that is no int",
       "option \"a\" - \"d\" int range=\"1..6.5\" optional",
       "argloom:1: invalid range '1..6.5'\n"
       "argloom:1: note: option '--a': a range is MIN..MAX, MIN.. or ..MAX, its ends finite int values\n", 1},
      {"25 three dots",
       "option \"a\" - \"d\" int range=\"1...5\" optional",
       "argloom:1: invalid range '1...5'\n"
       "argloom:1: note: option '--a': a range is MIN..MAX, MIN.. or ..MAX, its ends finite int values\n", 1},
      {"25 an end past the type",
       "option \"a\" - \"d\" short range=\"0..40000\" optional",
       "argloom:1: invalid range '0..40000'\n"
       "argloom:1: note: option '--a': a range is MIN..MAX, MIN.. or ..MAX, its ends finite short values\n", 1},
      {"25 an infinite end",
       "option \"a\" - \"d\" double range=\"-inf..0\" optional",
       "argloom:1: invalid range '-inf..0'\n"
       "argloom:1: note: option '--a': a range is MIN..MAX, MIN.. or ..MAX, its ends finite double values\n", 1},
      {"25 a hexadecimal end of a decimal option",
       "option \"a\" - \"d\" int decimal range=\"0x1..9\" optional",
       "argloom:1: invalid range '0x1..9'\n"
       "argloom:1: note: option '--a': a range is MIN..MAX, MIN.. or ..MAX, its ends finite decimal int values\n", 1},
      {"26 an empty range",
       "option \"a\" - \"d\" int range=\"64..1\" optional",
       "argloom:1: empty range '64..1'\n"
       "argloom:1: note: option '--a': its minimum 64 is above its maximum 1\n", 1},
      {"26 empty as the type stores its ends: 0xFFFF is the short -1",
       "option \"a\" - \"d\" short range=\"0x10..0xFFFF\" optional",
       "argloom:1: empty range '0x10..0xFFFF'\n"
       "argloom:1: note: option '--a': its minimum 0x10 is above its maximum 0xFFFF\n", 1},
      {"6 a default outside the range",
       "option \"a\" - \"d\" int range=\"1..64\" default=\"0\" optional",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '0' is outside the range 1..64\n", 1},
      {"6 a default of a multiple option outside the range",
       "option \"a\" - \"d\" double range=\"..1.5\" default=\"2\" multiple optional",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '2' is outside the range ..1.5\n", 1},
      {"27 an accepted value outside the range",
       "option \"a\" - \"d\" int range=\"1..\" values=\"1\",\"0\" optional",
       "argloom:1: accepted value out of range\n"
       "argloom:1: note: option '--a': the accepted value '0' is outside the range 1..\n", 1},
      {"6 a default that only a decimal reading accepts, without --decimal-numbers",
       "option \"a\" - \"d\" int default=\"08\" optional\noption \"b\" - \"d\" optional",
       "argloom:1: invalid default value\n"
       "argloom:1: note: option '--a': the default '08' is not a valid int value\n", 1},
      {"28 a separator on a single option",
       "option \"a\" - \"d\" string separator=\":\" optional",
       "argloom:1: separator given to an option that is not multiple\n"
       "argloom:1: note: option '--a': separator is for multiple options that take an "
       "argument\n", 1},
      {"28 a separator on a multiple option without argument",
       "option \"a\" - \"d\" multiple separator=\":\" optional",
       "argloom:1: separator given to an option that is not multiple\n"
       "argloom:1: note: option '--a': separator is for multiple options that take an "
       "argument\n", 1},
      {"28 a separator on a flag", "option \"a\" - \"d\" flag off separator=\":\"",
       "argloom:1: separator given to an option that is not multiple\n"
       "argloom:1: note: option '--a': separator is for multiple options that take an "
       "argument\n", 1},
      {"29 two characters", "option \"a\" - \"d\" string multiple separator=\"::\" optional",
       "argloom:1: invalid separator '::'\n"
       "argloom:1: note: option '--a': a separator is one printable ASCII character, or "
       "\"\" for none\n", 1},
      {"29 a tab", "option \"a\" - \"d\" string multiple separator=\"\t\" optional",
       "argloom:1: invalid separator '\t'\n"
       "argloom:1: note: option '--a': a separator is one printable ASCII character, or "
       "\"\" for none\n", 1},
      {"29 a character of two bytes",
       "option \"a\" - \"d\" string multiple separator=\"\u00e9\" optional",
       "argloom:1: invalid separator '\u00e9'\n"
       "argloom:1: note: option '--a': a separator is one printable ASCII character, or "
       "\"\" for none\n", 1},
      {"30 negatable on an option without argument", "option \"a\" - \"d\" negatable optional",
       "argloom:1: negatable given to an option that is not a flag\n"
       "argloom:1: note: option '--a': negatable is for flags, which then take --no-a too\n", 1},
      {"30 negatable on a string", "option \"a\" a \"d\" string negatable optional",
       "argloom:1: negatable given to an option that is not a flag\n"
       "argloom:1: note: option '--a' ('-a'): negatable is for flags, which then take --no-a "
       "too\n", 1},
      {"31 the --no- form is an earlier option's name",
       "option \"no-color\" - \"d\" optional\noption \"color\" c \"d\" flag off negatable",
       "argloom:2: long option redefined 'no-color'\n"
       "argloom:2: note: option '--color' ('-c'): '--no-color', its negation, is already the name "
       "of an earlier option\n"
       "argloom:1: note: the earlier option '--no-color' is declared here\n", 1},
      {"2 a later option takes the name of the --no- form",
       "option \"color\" c \"d\" flag off negatable\noption \"no-color\" - \"d\" optional",
       "argloom:2: long option redefined 'no-color'\n"
       "argloom:2: note: option '--no-color': '--no-color' is already the name of an earlier "
       "option\n"
       "argloom:1: note: the earlier option '--color' ('-c') is declared here\n", 1},
      {"a valid option ended by a bad token", "option \"a\" - \"d\" optional @",
       "argloom:1: syntax error @\n"
       "argloom:1: note: expected a statement such as 'option', 'package' or 'section'\n", 1},
  });
}

// --decimal-numbers reads the defaults and accepted values of every integer
// option in decimal: on the command line, or in an args statement before the
// options, the first refused option stops the reading as usual; an args
// statement after them is applied once it is read, and then every option it
// refuses is reported, at its declaration.
TEST(Reader, DecimalNumbersRefusesDefaultsAndValuesThatAreNoDecimalNumbers) {
  // Each option tests one side of the rule. 010 can be read in decimal as well as in octal, so 'a'
  // passes either way. 0x1 and 0x2 are fine until decimal is asked for, so 'b' and 'c' are the two
  // to be refused, one for its default and one for an accepted value. 'e' is a double, which the
  // switch leaves alone, so its hexadecimal default stays valid throughout.
  const std::string input =
      "option \"a\" - \"d\" int default=\"010\" optional\n"
      "option \"b\" b \"d\" short default=\"0x1\" optional\n"
      "option \"c\" - \"d\" long values=\"1\",\"0x2\" optional\n"
      "option \"e\" - \"d\" double default=\"0x1p1\" optional\n";
  auto refused_b = [](int line) {
    // Both the message and its note begin with the same file name and line, so the prefix is built
    // once and used twice.
    const std::string at = "argloom:" + std::to_string(line) + ": ";
    return at + "invalid default value\n" + at +
           "note: option '--b' ('-b'): the default '0x1' is not a valid decimal short value\n";
  };
  // The line is fixed at 3 because this text is expected only in the run with args at the end,
  // where nothing is put before the options and 'c' keeps its place.
  const std::string refused_c =
      "argloom:3: invalid numeric value\n"
      "argloom:3: note: option '--c': the accepted value '0x2' is not a valid decimal long "
      "value\n";
  // The switch is known before the first option is read, so each option is checked in decimal as
  // soon as its statement ends.
  harness::run_result on_command_line = read_description(input, {"--decimal-numbers"});
  // Only 'b' is expected: reading stops at the first refused option, and 'c' on the next line is
  // not reached.
  EXPECT_EQ(refused_b(2), on_command_line.err);
  EXPECT_EQ(1, on_command_line.status);
  harness::run_result args_before = read_description("args \"--decimal-numbers\"\n" + input);
  EXPECT_EQ(refused_b(3), args_before.err);
  EXPECT_EQ(1, args_before.status);
  // The options have already been accepted under the ordinary reading when this args statement
  // arrives, so they have to be checked a second time.
  harness::run_result args_after = read_description(input + "args \"--decimal-numbers\"\n");
  EXPECT_EQ(refused_b(2) + refused_c, args_after.err);
  EXPECT_EQ(1, args_after.status);
  // The control run: the same text without the switch must pass, which shows that the three
  // refusals above come from --decimal-numbers and not from a mistake in the input.
  harness::run_result without = read_description(input);
  EXPECT_EQ("", without.err);
  EXPECT_EQ(0, without.status);
}

TEST(Reader, RefusalsNameTheInputFile) {
  // A directory apart from the one the tool runs in, so the description is not mixed with
  // generated files. The full path is kept because the messages are expected to repeat it exactly
  // as it was given.
  std::string dir = harness::fresh_dir("reader_input_file");
  std::string path = dir + "/bad.loom";
  harness::write_file(path, "package \"p\"\noption \"a\" - \"d\" flag\n");
  // The text passed as input is empty, and an empty description is valid, so an error here can
  // only come from the file named in --input.
  harness::run_result result = read_description("", {"--input=" + path});
  // The path takes the place of 'argloom' at the front of each line, the note included. A message
  // that kept the fixed name would point the user to no file.
  EXPECT_EQ(path + ":2: you must specify the default flag status\n" + path +
                ":2: note: option '--a'\n",
            result.err);
  EXPECT_EQ(1, result.status);

  // The same path is written again with another mistake. The text expected next fits only the new
  // content, so the write must replace the first description, not add to it.
  harness::write_file(path, "package \"p\"\npackage \"q\"\n");
  // This run uses the short spelling with the path as an argument of its own, so both ways of
  // naming the file are covered.
  result = read_description("", {"-i", path});
  // A redefinition prints three lines, and the path must stand before the source line and the
  // caret too. The caret comes after the 11 characters of the second package statement.
  EXPECT_EQ(path + ":2: package redefined \"\n" + path + ":2: package \"q\"\n" + path +
                ":2: " + blanks(11) + "^\n",
            result.err);
  EXPECT_EQ(1, result.status);
}

// Dependencies can be judged only when all options are known, since an option may name one that is
// declared further down. This check therefore differs from the refusals above: it goes on after a
// mistake and reports each option concerned, at its declaration and without a note.
TEST(Reader, DependenciesAreCheckedForEveryOption) {
  // Three of the four options are refused in one run. 'help' counts as undefined, because the
  // description does not declare it even though the tool treats that name specially. 'e' is not
  // reported: 'b' exists, and that the dependency of 'b' is itself wrong does not matter to 'e'.
  // The second entry would fail if the check ran as soon as an option was read.
  check_cases({
      {"self, undefined and automatic options",
       "option \"a\" - \"d\" optional dependon=\"a\"\n"
       "option \"b\" - \"d\" optional dependon=\"zz\"\n"
       "option \"c\" - \"d\" optional dependon=\"help\"\n"
       "option \"e\" - \"d\" optional dependon=\"b\"\n",
       "argloom:1: option depends on itself\n"
       "argloom:2: option depends on undefined option\n"
       "argloom:3: option depends on undefined option\n",
       1},
      {"a dependency declared later is fine",
       "option \"a\" - \"d\" optional dependon=\"b\"\noption \"b\" - \"d\" optional\n", "", 0},
  });
}

// Builds a long valid description that fills the parser's stack by a known amount. Text statements
// suit this because they may be repeated without being a redefinition. A count of 0 gives an empty
// string.
std::string text_statements(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += "text \"x\"\n";
  return text;
}

// Each completed statement keeps one entry on the stack, so a description can be too long even
// when no statement is. The limit is fixed from both sides, by the longest text that fits and by
// one statement more.
TEST(Reader, ParseStackLimit) {
  // While the last statement is read, its keyword and string take two entries. The 9996 completed
  // ones before it and one entry at the bottom bring the stack to 9996 + 2 + 1 = 9999, the most
  // that fits.
  harness::run_result fits = read_description(text_statements(9997));
  EXPECT_EQ("", fits.err);
  EXPECT_EQ(0, fits.status);

  // One more completed statement makes 9997 + 2 + 1 = 10000, one entry too many. The string of the
  // last statement is the token that finds no room.
  harness::run_result exhausted = read_description(text_statements(9998));
  // The failure is shown like a syntax error, with token, source line and caret but no note. The
  // token is the closing quote of the string, and the caret stands after the 8 characters of the
  // line.
  EXPECT_EQ("argloom:9998: memory exhausted \"\n"
            "argloom:9998: text \"x\"\n"
            "argloom:9998: " + blanks(8) + "^\n",
            exhausted.err);
  EXPECT_EQ(1, exhausted.status);
}

// An option statement holds eleven entries while the last bound of its range
// is closed: with 9987 completed statements before it the stack reaches 9999
// entries, with 9988 the closing parenthesis would be the 10000th.
TEST(Reader, ParseStackLimitInsideAnOptionRange) {
  // The eleven entries are the keyword, name, short character, description, properties,
  // 'multiple', '(', 1, '-', 2 and ')'. Dropping a bound or a property from this text changes the
  // depth, and the two counts below would have to change with it.
  const std::string option = "option \"a\" - \"d\" multiple(1-2) optional\n";
  // The deepest point is the closing parenthesis: 9987 completed statements, the eleven entries
  // and one at the bottom make 9999. The range then shrinks to fewer entries, so 'optional' after
  // it needs no more room.
  harness::run_result fits = read_description(text_statements(9987) + option);
  EXPECT_EQ("", fits.err);
  EXPECT_EQ(0, fits.status);

  // A single text statement more makes the difference, so the pair pins down the exact depth of
  // the option statement and not just a rough limit.
  harness::run_result exhausted = read_description(text_statements(9988) + option);
  EXPECT_EQ("argloom:9989: memory exhausted )\n"
            "argloom:9989: " + option.substr(0, option.size() - 1) + "\n"
            "argloom:9989: " + blanks(30) + "^\n",
            exhausted.err);
  EXPECT_EQ(1, exhausted.status);
}

// A value list is left-recursive, so it never holds more than five entries:
// while a further value is read, the option statement holds ten (keyword,
// name, short character, description, properties, values keyword, '=', the
// list so far, ',' and the string). With 9988 completed statements before it
// the stack reaches 9999 entries, with 9989 the second string would be the
// 10000th.
TEST(Reader, ParseStackLimitInsideAValueList) {
  // Three values, although the depth is reached at the second: the third would need more room if
  // the list grew on the stack with each value, and the run that fits would then fail.
  const std::string option = "option \"a\" - \"d\" values=\"x\",\"y\",\"z\" optional\n";
  // 9988 completed statements, ten entries and one at the bottom make 9999. That is one statement
  // more than in the range test, because the option is one entry less deep here.
  harness::run_result fits = read_description(text_statements(9988) + option);
  EXPECT_EQ("", fits.err);
  EXPECT_EQ(0, fits.status);

  // With one statement more, the first value still fits, since no list and comma stand before it
  // yet; the second is the one that needs the 10000th entry.
  harness::run_result exhausted = read_description(text_statements(9989) + option);
  // The whole option line is displayed although reading stopped in the middle of it. The caret
  // follows 31 blanks, the length of the line up to the closing quote of \"y\", which shows that
  // the second value and not the third ran out of room.
  EXPECT_EQ("argloom:9990: memory exhausted \"\n"
            "argloom:9990: " + option.substr(0, option.size() - 1) + "\n"
            "argloom:9990: " + blanks(31) + "^\n",
            exhausted.err);
  EXPECT_EQ(1, exhausted.status);
}

}  // namespace
