// Compile-and-run tests of generated parsers: typed conversion and storage,
// accepted values, repeated options, parses into an already filled struct,
// help and version handling, unnamed arguments and the option dispatch.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using harness::program_case;

// What the types driver prints for a parse without options, line by line.
const std::vector<std::string> types_defaults = {
    "text=(null) orig=(null) given=0",
    "number=0 small=0 big=0 huge=0",
    "ratio=0 precise=0 wide=0",
    "speed=-1 orig=(null)",
    "pick=(null) orig=(null)",
    "color=(null) orig=(null)",
    "level=two orig=(null) given=0",
    "on=1 off=0 quiet=0",
};

// The types driver's output with the lines that start like a key replaced.
std::string types_out(const std::map<std::string, std::string> &changed = {}) {
  // A key that starts none of the default lines changes nothing, so it has to match the beginning
  // of an entry in types_defaults exactly. The map argument lets a case spell out just the lines
  // its options alter.
  std::string out;
  for (const std::string &line : types_defaults) {
    std::string text = line;
    // The comparison uses the default line, not text, so a replacement is not matched again by a
    // later key. If two keys start the same line, the one later in map order wins. The key
    // "number=" swaps the whole second line, so the replacement has to repeat its unchanged fields
    // too.
    for (const auto &[prefix, replacement] : changed)
      if (line.compare(0, prefix.size(), prefix) == 0) text = replacement;
    // The newline follows the last line as well, as the driver's whole output is compared as one
    // string.
    out += text + "\n";
  }
  return out;
}

// Builds a case that ends with status 1, the given message and no other output. Because the output
// is expected to be empty, the driver must not have printed any values before the parse failed. A
// case that prints something first and then fails has to be written out in full, as the
// check_ambiguity case of the second-parse test is.
program_case failing(const std::string &name, const std::vector<std::string> &args,
                     const std::string &err) {
  return {name, args, "", err, 1};
}

// The base of an integer follows its prefix: 0x1F gives 31, 010 is octal and gives 8, 0x10 gives
// 16. The word after -l is taken as its argument although -12 starts with a minus. A number must
// use up the whole text, so 12abc is refused although its first two digits could be read, and an
// empty text is refused too, which leaves nothing after the colon in the message.
TEST(ParserTest, ConvertsAndStoresEveryType) {
  harness::check_program(
      "parser_types", "fixtures/parser/types.loom", {}, "fixtures/parser/types.c",
      {
          {"nothing given keeps the initial values", {}, types_out(), "", 0},
          {"integers in decimal, hexadecimal and octal",
           {"-i", "0x1F", "-s", "010", "-l", "-12", "-L", "0x10"},
           types_out({{"number=", "number=31 small=8 big=-12 huge=16"}}), "", 0},
          {"floating numbers with exponents",
           {"-f", "1.5e3", "--precise=-2.5e-1", "-D", "3"},
           types_out({{"ratio=", "ratio=1500 precise=-0.25 wide=3"}}), "", 0},
          failing("an empty number", {"-i", ""}, "prog: invalid numeric value: \n"),
          {"a string and its original text", {"-t", "hello"},
           types_out({{"text=", "text=hello orig=hello given=1"}}), "", 0},
          failing("trailing text after an integer", {"-i", "12abc"},
                  "prog: invalid numeric value: 12abc\n"),
          failing("trailing text after a float", {"--ratio", "1.5x"},
                  "prog: invalid numeric value: 1.5x\n"),
          failing("a long long that is not a number", {"-L", "ten"},
                  "prog: invalid numeric value: ten\n"),
      });
}

// The accepted values of pick are ab, abc and x. The text ab fits two of them, but an exact match
// wins over a prefix, while a fits two without being either and is ambiguous; y fits none and is
// invalid. An enumeration stores the position in its list: with low, high and hi-fi, hig gives 1
// and hi-fi gives 2, and -1 means nothing was given. The text hi fits both high and hi-fi, so it
// fails.
TEST(ParserTest, AcceptedValuesAndEnumerations) {
  // A message adds the short form in parentheses just for options that have one, which is why the
  // texts for --color and --tone are shorter than those for --pick and --speed. For --level
  // without an argument the given count rises to 1 while the original text stays null, so the two
  // fields together tell a defaulted argument from a typed one.
  harness::check_program(
      "parser_values", "fixtures/parser/types.loom", {}, "fixtures/parser/types.c",
      {
          {"exact value that is also a prefix of another", {"-p", "ab"},
           types_out({{"pick=", "pick=ab orig=ab"}}), "", 0},
          {"the longer value", {"-p", "abc"}, types_out({{"pick=", "pick=abc orig=abc"}}),
           "", 0},
          {"a unique prefix stores the full value, the text as given", {"--color", "gr"},
           types_out({{"color=", "color=green orig=gr"}}), "", 0},
          {"enumeration by unique prefix", {"-e", "hig"},
           types_out({{"speed=", "speed=1 orig=hig"}}), "", 0},
          {"enumeration value with a minus", {"--speed=hi-fi"},
           types_out({{"speed=", "speed=2 orig=hi-fi"}}), "", 0},
          {"missing optional argument takes the default's value", {"--level"},
           types_out({{"level=", "level=two orig=(null) given=1"}}), "", 0},
          {"optional argument given as a prefix", {"--level=o"},
           types_out({{"level=", "level=one orig=o given=1"}}), "", 0},
          failing("ambiguous prefix", {"-p", "a"},
                  "prog: ambiguous argument, \"a\", for option `--pick' (`-p')\n"),
          failing("ambiguous enumeration prefix", {"-e", "hi"},
                  "prog: ambiguous argument, \"hi\", for option `--speed' (`-e')\n"),
          failing("invalid value", {"-p", "y"},
                  "prog: invalid argument, \"y\", for option `--pick' (`-p')\n"),
          failing("invalid value of an option without short character", {"--color=blue"},
                  "prog: invalid argument, \"blue\", for option `--color'\n"),
          // Without argument and without default there is no text to show.
          failing("missing optional argument without default", {"--tone"},
                  "prog: invalid argument, \"\", for option `--tone'\n"),
      });
}

// A flag flips its initial state, so -o turns on from 1 to 0 and --off turns off from 0 to 1.
// Giving the flag a second time is an error and does not flip it back. The short and the long
// spelling count as the same option, as -t followed by --text=b shows.
TEST(ParserTest, FlagsRepeatsAndInvalidOptions) {
  // Options are acted on in the order of the command line: --version prints and ends the program
  // with status 0 before -Z is reached. With the two swapped, the invalid option would be met
  // first.
  harness::check_program(
      "parser_repeats", "fixtures/parser/types.loom", {}, "fixtures/parser/types.c",
      {
          {"each flag toggles its initial state", {"-o", "--off"},
           types_out({{"on=", "on=0 off=1 quiet=0"}}), "", 0},
          {"an option without argument counts", {"--quiet"},
           types_out({{"on=", "on=1 off=0 quiet=1"}}), "", 0},
          {"version is printed before a later invalid option", {"--version", "-Z"},
           "prog 1.0\n", "", 0},
          failing("a flag given twice", {"-o", "-o"},
                  "prog: `--on' (`-o') option given more than once\n"),
          failing("a string given twice", {"-t", "a", "--text=b"},
                  "prog: `--text' (`-t') option given more than once\n"),
          failing("an option without short character given twice", {"--quiet", "--quiet"},
                  "prog: `--quiet' option given more than once\n"),
          failing("an unknown short option", {"-Z"}, "prog: invalid option -- 'Z'\n"),
          failing("a missing required argument", {"-t"},
                  "prog: option requires an argument -- 't'\n"),
      });
}

// Serves the cases in which the driver parses once and so prints one line. Cases with two parses
// write out both lines with their newlines instead.
std::string reparse_line(const std::string &fields) { return fields + "\n"; }

// The fields of count and name are the stored value, the original text and the number of times
// given. verbose shows its state and how often it was given, and quiet shows just how often it was
// given. The result field is left out, so the user of this text puts it in front.
const std::string nothing_given =
    "help=0 count=0/(null)/0 name=(null)/(null)/0 verbose=0/0 quiet=0";

// Without override, an option already given keeps its value, its text and its count, so count
// stays 1/1/1, but --quiet is new in the second parse and is stored. With override, the value is
// replaced and the count goes on from the first parse, giving 2/2/2. A flag is flipped again
// instead of being set, so the second -v takes verbose from 1 back to 0 and its count to 2.
TEST(ParserTest, SecondParseIntoTheSameStruct) {
  // The first argument chooses how the driver calls the parser, and a plus sign ends the arguments
  // of the first parse and begins those of the second. The driver prints a line after each parse
  // that returns. In the failing check_ambiguity case the first line is therefore still expected,
  // and the second is absent because the program ends inside the second parse.
  harness::check_program(
      "parser_reparse", "fixtures/parser/reparse.loom", {}, "fixtures/parser/reparse.c",
      {
          {"created params have the documented defaults", {"params"},
           "override=0 initialize=1 check_required=1 check_ambiguity=0 print_errors=1\n",
           "", 0},
          {"without override the earlier values stay",
           {"again", "-c", "1", "-n", "a", "-v", "+", "-c", "2", "-n", "b", "-v", "--quiet"},
           "result=0 help=0 count=1/1/1 name=a/a/1 verbose=1/1 quiet=0\n"
           "result=0 help=0 count=1/1/1 name=a/a/1 verbose=1/1 quiet=1\n",
           "", 0},
          {"with override the later values replace them",
           {"override", "-c", "1", "-n", "a", "-v", "+", "-c", "2", "-n", "b", "-v"},
           "result=0 help=0 count=1/1/1 name=a/a/1 verbose=1/1 quiet=0\n"
           "result=0 help=0 count=2/2/2 name=b/b/2 verbose=0/2 quiet=0\n",
           "", 0},
          {"with check_ambiguity an earlier option counts as given twice",
           {"ambiguity", "-c", "1", "+", "-c", "2"},
           "result=0 help=0 count=1/1/1 name=(null)/(null)/0 verbose=0/0 quiet=0\n",
           "prog: `--count' (`-c') option given more than once\n", 1},
          {"check_ambiguity leaves options of the first parse alone otherwise",
           {"ambiguity", "-c", "1", "+", "-n", "x"},
           "result=0 help=0 count=1/1/1 name=(null)/(null)/0 verbose=0/0 quiet=0\n"
           "result=0 help=0 count=1/1/1 name=x/x/1 verbose=0/0 quiet=0\n",
           "", 0},
          {"with print_errors 0 an unknown option fails silently", {"silent", "-Z"}, "", "",
           1},
      });
}

// With --no-handle-error the parser hands the failure back as result=1 and the program goes on, so
// these cases expect status 0. The message is still printed. The check_ambiguity case has the same
// arguments as in the previous test, where the program ended with status 1; here a second line
// follows, and it shows that the refused repeat left the count at 1/1/1.
TEST(ParserTest, ErrorsAreReturnedWithoutErrorHandling) {
  harness::check_program(
      "parser_no_handle_error", "fixtures/parser/reparse.loom", {"--no-handle-error"},
      "fixtures/parser/reparse.c",
      {
          // A refused value leaves the option as it was: not counted.
          {"an invalid number", {"again", "-c", "x"},
           reparse_line("result=1 help=0 count=0/(null)/0 name=(null)/(null)/0 verbose=0/0 "
                        "quiet=0"),
           "prog: invalid numeric value: x\n", 0},
          {"an unknown option through the plain entry point", {"once", "-Z"},
           reparse_line("result=1 " + nothing_given), "prog: invalid option -- 'Z'\n", 0},
          {"a repeat found by check_ambiguity", {"ambiguity", "-c", "1", "+", "-c", "2"},
           "result=0 help=0 count=1/1/1 name=(null)/(null)/0 verbose=0/0 quiet=0\n"
           "result=1 help=0 count=1/1/1 name=(null)/(null)/0 verbose=0/0 quiet=0\n",
           "prog: `--count' (`-c') option given more than once\n", 0},
      });
}

// The --unamed-opts option adds [FILES]... to the usage line. Each help line is split into left
// part, padding and description so that the widths can be counted: "  -h, --help" has 12
// characters and needs 9 blanks to reach 21. An option without a short character starts with six
// blanks, which keeps the long names aligned.
TEST(ParserTest, HelpAndUnnamedArguments) {
  // Descriptions start at column 21: the longest left part, "  -n,
  // --name=STRING", is 19 characters, plus two blanks.
  const std::string help =
      "prog 1.0\n"
      "\n"
      "Usage: prog [OPTIONS]... [FILES]...\n"
      "\n"
      "  -h, --help" "         " "Print help and exit\n"
      "  -V, --version" "      " "Print version and exit\n"
      "  -c, --count=INT" "    " "a count\n"
      "  -n, --name=STRING" "  " "a name\n"
      "  -v, --verbose" "      " "be verbose  (default=off)\n"
      "      --quiet" "        " "be quiet\n";
  // Words that are no options may stand before, between and after the options and still reach
  // inputs in their original order. After -- a word is no longer read as an option, so -z is the
  // third input and not an error. Help ends the program inside the parse, so the line for the
  // count stored before -h is not printed.
  harness::check_program(
      "parser_unnamed", "fixtures/parser/reparse.loom", {"--unamed-opts"},
      "fixtures/parser/reparse_inputs.c",
      {
          {"help is printed before a later invalid option", {"once", "--help", "-Z"}, help,
           "", 0},
          {"short help option", {"once", "-c", "1", "-h"}, help, "", 0},
          {"no unnamed arguments", {"once", "-v"},
           reparse_line("result=0 help=0 count=0/(null)/0 name=(null)/(null)/0 verbose=1/1 "
                        "quiet=0 inputs=0"),
           "", 0},
          {"unnamed arguments around options are collected in order",
           {"once", "x", "-c", "3", "y", "--", "-z"},
           reparse_line("result=0 help=0 count=3/3/1 name=(null)/(null)/0 verbose=0/0 "
                        "quiet=0 inputs=3 x y -z"),
           "", 0},
      });
}

// The embedded scanner keeps its own state: every parse starts again at the
// first argument, and the remaining arguments are taken without looking for
// the program name among them.
TEST(ParserTest, EmbeddedScannerWithUnnamedArguments) {
  // The first case repeats one from the previous test and expects the same output, so both
  // scanners have to order the inputs alike. In the second, the first parse has moved past two
  // words; a position carried over into the next parse would skip -n and b and leave name unset.
  harness::check_program(
      "parser_embedded", "fixtures/parser/reparse.loom", {"--unamed-opts", "--include-getopt"},
      "fixtures/parser/reparse_inputs.c",
      {
          {"unnamed arguments around options",
           {"once", "x", "-c", "3", "y", "--", "-z"},
           reparse_line("result=0 help=0 count=3/3/1 name=(null)/(null)/0 verbose=0/0 "
                        "quiet=0 inputs=3 x y -z"),
           "", 0},
          {"a second parse starts at its first argument",
           {"again", "-c", "1", "+", "-n", "b", "q"},
           "result=0 help=0 count=1/1/1 name=(null)/(null)/0 verbose=0/0 quiet=0 inputs=0\n"
           "result=0 help=0 count=1/1/1 name=b/b/1 verbose=0/0 quiet=0 inputs=1 q\n",
           "", 0},
      });
}

// The option --no-handle-help affects help alone: the parser records help=1 and returns 0 to the
// driver, which prints its line. Version still prints and ends the program, so no result line is
// expected there. In the first case x is no integer, so reading on past --help would give an error
// instead of result=0.
TEST(ParserTest, HelpOptionReturnsWhenNotHandled) {
  harness::check_program(
      "parser_no_handle_help", "fixtures/parser/reparse.loom", {"--no-handle-help"},
      "fixtures/parser/reparse.c",
      {
          // The parse stops at the help option: the count after it is not read.
          {"help returns at once", {"once", "--help", "-c", "x"},
           reparse_line("result=0 help=1 count=0/(null)/0 name=(null)/(null)/0 verbose=0/0 "
                        "quiet=0"),
           "", 0},
          {"options before help are stored", {"once", "-c", "2", "-h"},
           reparse_line("result=0 help=1 count=2/2/1 name=(null)/(null)/0 verbose=0/0 "
                        "quiet=0"),
           "", 0},
          {"version is still handled", {"once", "-V"}, "prog 1.0\n", "", 0},
      });
}

// When the automatic help and version options are left to the program while
// other options use h and V, help and version keep no short character, and
// returning at them drops the values collected for multiple options (under
// the sanitizers a leak of those lists fails the run).
TEST(ParserTest, UnhandledHelpAndVersionBesideOptionsUsingHAndV) {
  // The line of a successful parse without options, lacking the result field that the function
  // below puts in front. It is the starting text for the expected lines here.
  const std::string nothing = "help=0 version=0 height=0/0 verb=0 item=0";
  // Replaces the values of the named fields and leaves the others as they are, so height with 3/1
  // turns height=0/0 into height=3/1. Each field is looked up in the text as changed so far, so a
  // value longer than the old one does not upset later positions. A name that is not in the text
  // makes replace throw out_of_range.
  const auto line = [&](const std::map<std::string, std::string> &changed) {
    std::string text = nothing;
    for (const auto &[field, value] : changed) {
      const std::string::size_type start = text.find(field + "=");
      // The last field, item, has no blank after it. The search then yields npos, and the
      // replacement below runs to the end of the text.
      const std::string::size_type end = text.find(' ', start);
      text.replace(start, end == std::string::npos ? std::string::npos : end - start,
                   field + "=" + value);
    }
    return "result=0 " + text + "\n";
  };
  // A comma splits one argument into several values, so a,b and c make three items. These are
  // gathered during the parse and reach the struct when it ends normally; a return at help or
  // version leaves item=0. In the first case -h is followed by x, which is no valid height, so
  // result=0 shows that the parse stopped at --help.
  harness::check_program(
      "parser_unhandled", "fixtures/parser/unhandled.loom",
      {"--no-handle-help", "--no-handle-version"}, "fixtures/parser/unhandled.c",
      {
          {"help returns at once", {"--help", "-h", "x"}, line({{"help", "1"}}), "", 0},
          {"-h is the height", {"-h", "3"}, line({{"height", "3/1"}}), "", 0},
          {"version returns at once", {"--version", "--bogus"}, line({{"version", "1"}}), "",
           0},
          {"-V is the other option", {"-V"}, line({{"verb", "1"}}), "", 0},
          {"items collected before help are dropped",
           {"--item", "a,b", "--item=c", "--help"}, line({{"help", "1"}}), "", 0},
          {"many items collected before help are dropped",
           {"--item", "a,b,c,d,e", "--item=f", "--help"}, line({{"help", "1"}}), "", 0},
          {"items collected before version are dropped", {"--item=a", "--version"},
           line({{"version", "1"}}), "", 0},
          {"items are stored when the parse ends normally", {"--item", "a,b", "--item=c"},
           line({{"item", "3"}}), "", 0},
      });
}

// The same options with help and version handled: both are dispatched by
// the values their long names get.
TEST(ParserTest, HandledHelpAndVersionWithoutShortCharacters) {
  // Descriptions start at column 21: "      --item=STRING" is 19 characters.
  const std::string help =
      "prog 1.0\n"
      "\n"
      "Usage: prog [OPTIONS]...\n"
      "\n"
      "      --help" "         " "Print help and exit\n"
      "      --version" "      " "Print version and exit\n"
      "  -h, --height=INT" "   " "a height\n"
      "  -V, --verb" "         " "be verbose\n"
      "      --item=STRING" "  " "an item\n";
  // This is the same description and driver as in the test above, generated without the two
  // options that leave help and version to the program. Help and version now print and end the
  // program with status 0, so the driver's line appears just in the last case, where -h still
  // takes a height and -V still sets verb.
  harness::check_program(
      "parser_handled_long", "fixtures/parser/unhandled.loom", {},
      "fixtures/parser/unhandled.c",
      {
          {"help before an invalid option", {"--item=a", "--help", "-Z"}, help, "", 0},
          {"version", {"-h", "1", "--version"}, "prog 1.0\n", "", 0},
          {"-h and -V are the description's options", {"-h", "2", "-V"},
           "result=0 help=0 version=0 height=2/1 verb=1 item=0\n", "", 0},
      });
}

// With the automatic help and version options removed, no short characters are left, and the long
// name alone selects an option. The letter -a is therefore unknown even though --alpha begins with
// it. The lone --gamma case reaches the end of the chain without an earlier option having been
// handled first.
TEST(ParserTest, OptionsWithoutShortCharacters) {
  harness::check_program(
      "parser_no_short", "fixtures/parser/no_short.loom", {"--no-help", "--no-version"},
      "fixtures/parser/no_short.c",
      {
          {"every option of the long-name chain", {"--gamma=g", "--alpha", "3", "--beta"},
           "alpha=3/1 beta=1 gamma=g/1\n", "", 0},
          {"the last option of the chain alone", {"--gamma", "z"},
           "alpha=0/0 beta=0 gamma=z/1\n", "", 0},
          {"nothing given", {}, "alpha=0/0 beta=0 gamma=(null)/0\n", "", 0},
          failing("a short option is unknown", {"-a"}, "prog: invalid option -- 'a'\n"),
          failing("an unknown long option", {"--delta"},
                  "prog: unrecognized option '--delta'\n"),
      });
}

// If the parser took each question mark returned by getopt_long for the option, -Z and a bare -l
// would raise query and end with status 0. The two failing cases guard against that, and the long
// form checks that --query leads to the same storage as -?.
TEST(ParserTest, QuestionMarkAsShortOption) {
  harness::check_program(
      "parser_question", "fixtures/parser/question.loom", {}, "fixtures/parser/question.c",
      {
          {"the option itself", {"-?"}, "query=1 level=0/0\n", "", 0},
          {"its long form", {"--query", "-l", "4"}, "query=1 level=4/1\n", "", 0},
          failing("an unknown option still fails", {"-Z"}, "prog: invalid option -- 'Z'\n"),
          failing("a missing argument still fails", {"-l"},
                  "prog: option requires an argument -- 'l'\n"),
      });
}

// The library's getopt_long and the embedded one word their messages
// differently; everything else is the same for both.
struct getopt_messages {
  // Empty for the library's getopt_long, which needs no option. The same emptiness chooses the
  // trace text and the name of the run in the loop below.
  std::string tool_option;  // how argloom is asked for this getopt
  // The entries of getopts fill these by position, so the order here and there must change
  // together. Each text belongs to one fixed command line, such as --col=x or a bare -n, and
  // needs_q to the unknown letter in -?q.
  std::string unrecognized, ambiguous_col, ambiguous_by, no_argument, needs_name,
      invalid_z, needs_n, needs_q;
};

// Only -? selects the ? option: an unknown option, a missing argument and
// an ambiguous abbreviation make getopt_long return ? as well, and they must
// fail. Two long-only options that share a prefix are told apart like any
// others: an exact name or a unique prefix selects one, a shared prefix is
// ambiguous.
TEST(ParserTest, QuestionMarkAndSharedPrefixesWithBothGetopts) {
  // A minus stands for a string option that was not given.
  const std::string none =
      "debug=0/0 name=- color=- colour=- by-name=0 by-size=0 bytes=0 inputs=0\n";
  // Shared by -?, --debug and --deb, which have to give exactly the same result.
  const std::string debug =
      "debug=1/1 name=- color=- colour=- by-name=0 by-size=0 bytes=0 inputs=0\n";
  // The library texts are those of the GNU C library, which lists the possible names after an
  // ambiguous one; other C libraries may word them differently. The embedded scanner lists no
  // names, opens its quotes with a backquote and leaves single letters unquoted.
  const std::vector<getopt_messages> getopts = {
      {"",
       "prog: unrecognized option '--nosuch'\n",
       "prog: option '--col=x' is ambiguous; possibilities: '--color' '--colour'\n",
       "prog: option '--by' is ambiguous; possibilities: '--by-name' '--by-size' '--bytes'\n",
       "prog: option '--debug' doesn't allow an argument\n",
       "prog: option '--name' requires an argument\n",
       "prog: invalid option -- 'Z'\n",
       "prog: option requires an argument -- 'n'\n",
       "prog: invalid option -- 'q'\n"},
      {"--include-getopt",
       "prog: unrecognized option `--nosuch'\n",
       "prog: option `--col=x' is ambiguous\n",
       "prog: option `--by' is ambiguous\n",
       "prog: option `--debug' doesn't allow an argument\n",
       "prog: option `--name' requires an argument\n",
       "prog: invalid option -- Z\n",
       "prog: option requires an argument -- n\n",
       "prog: invalid option -- q\n"},
  };
  // Both scanners run the same cases. Just the texts of the failing cases come from m; the lines
  // for successful parses are fixed, so a difference in parsing between the two shows up as a
  // failure.
  for (const getopt_messages &m : getopts) {
    SCOPED_TRACE(m.tool_option.empty() ? "library getopt_long" : m.tool_option);
    std::vector<std::string> tool_args = {"--unamed-opts"};
    // An empty string would still be passed to the tool as an argument of its own, so it is added
    // just when there is something to ask for.
    if (!m.tool_option.empty()) tool_args.push_back(m.tool_option);
    // The question mark counts as the option by its place: in -?b and -b? it is a letter of a
    // cluster, in -n? it is the argument of -n, and after -- it is an input. An error after a
    // valid -? in the same word, as in -?q, must still fail. The prefix --by fits by-name, by-size
    // and bytes, while --by-s and --byt each leave one.
    harness::check_program(
        "parser_shared_prefix" + std::string(m.tool_option.empty() ? "" : "_embedded"),
        "fixtures/parser/shared_prefix.loom", tool_args, "fixtures/parser/shared_prefix.c",
        {
            {"-? alone", {"-?"}, debug, "", 0},
            {"--debug", {"--debug"}, debug, "", 0},
            {"an abbreviation of --debug", {"--deb"}, debug, "", 0},
            {"-? first in a cluster", {"-?b"},
             "debug=1/1 name=- color=- colour=- by-name=0 by-size=0 bytes=1 inputs=0\n", "", 0},
            {"-? last in a cluster", {"-b?"},
             "debug=1/1 name=- color=- colour=- by-name=0 by-size=0 bytes=1 inputs=0\n", "", 0},
            {"-? after a long option and its argument", {"--name", "x", "-?"},
             "debug=1/1 name=x color=- colour=- by-name=0 by-size=0 bytes=0 inputs=0\n", "", 0},
            {"-? after an argument that is no option", {"file", "-?"},
             "debug=1/1 name=- color=- colour=- by-name=0 by-size=0 bytes=0 inputs=1\n", "", 0},
            {"? as the argument of -n", {"-n?"},
             "debug=0/0 name=? color=- colour=- by-name=0 by-size=0 bytes=0 inputs=0\n", "", 0},
            {"-? after --", {"--", "-?"},
             "debug=0/0 name=- color=- colour=- by-name=0 by-size=0 bytes=0 inputs=1\n", "", 0},
            {"nothing given", {}, none, "", 0},
            failing("an unknown long option", {"--nosuch"}, m.unrecognized),
            failing("an unknown long option after -?", {"-?", "--nosuch"}, m.unrecognized),
            failing("an unknown short option", {"-Z"}, m.invalid_z),
            failing("an unknown letter after -?", {"-?q"}, m.needs_q),
            failing("a missing argument of a short option", {"-n"}, m.needs_n),
            failing("a missing argument of a long option", {"--name"}, m.needs_name),
            failing("an argument where none is allowed", {"--debug=3"}, m.no_argument),
            failing("a prefix of two long-only options", {"--col=x"}, m.ambiguous_col),
            failing("a prefix of three options", {"--by"}, m.ambiguous_by),
            {"an exact name that is a prefix of another", {"--color=z"},
             "debug=0/0 name=- color=z colour=- by-name=0 by-size=0 bytes=0 inputs=0\n", "", 0},
            {"the other name", {"--colour", "w"},
             "debug=0/0 name=- color=- colour=w by-name=0 by-size=0 bytes=0 inputs=0\n", "", 0},
            {"a unique prefix of a long-only option", {"--by-s"},
             "debug=0/0 name=- color=- colour=- by-name=0 by-size=1 bytes=0 inputs=0\n", "", 0},
            {"a unique prefix of an option with a short letter", {"--byt"},
             "debug=0/0 name=- color=- colour=- by-name=0 by-size=0 bytes=1 inputs=0\n", "", 0},
        });
  }
}

// Texts that the compiled programs cannot show: the parameter lines of
// update_arg and the form of the long-option table.
TEST(ParserTest, FixedTextsOfTheSource) {
  // This test generates the source and searches it as text, without compiling or running it.
  const std::string dir = harness::fresh_dir("parser_texts");
  harness::run_result generated =
      harness::generate(dir, "fixtures/parser/no_short.loom", {"--no-help", "--no-version"});
  // Stops the test if generation failed, since there would be no source worth searching, and shows
  // what the tool reported.
  ASSERT_EQ(0, generated.status) << generated.err;
  const std::string source = harness::read_file(dir + "/cmdline.c");
  // The long options get values from 256 upward, beyond the range of a character, so they cannot
  // be mistaken for a short option returned by getopt_long. The 1 in a table row means a required
  // argument and the 0 none, and the row of zeros ends the table. The option string is empty
  // because no option here has a short character. Tabs and alignment blanks are part of the
  // comparison.
  const char *const expected_fragments[] = {
      "static int\n"
      "update_arg (void *field, char **orig_field,\n"
      "            unsigned int *field_given, unsigned int *prev_given,\n"
      "            char *value, const char *possible_values[],\n"
      "            const char *default_value,\n"
      "            arg_kind arg_type,\n"
      "            int check_ambiguity, int override,\n"
      "            int no_free, int multiple_option,\n"
      "            const char *long_opt, char short_opt,\n"
      "            const char *additional_error)\n"
      "{\n",
      "      static struct option long_options[] = {\n"
      "        { \"alpha\",\t1, NULL, 256 },\n"
      "        { \"beta\",\t0, NULL, 257 },\n"
      "        { \"gamma\",\t1, NULL, 258 },\n"
      "        { 0,  0, 0, 0 }\n"
      "      };\n",
      "c = getopt_long (argc, argv, \"\", long_options, &option_index);\n",
      "typedef enum {ARG_NO\n"
      "  , ARG_STRING\n"
      "  , ARG_INT\n"
      "} arg_kind;\n",
      "static int\n"
      "cmdline_parser_internal (int argc, char **argv, struct argloom_args_info *args_info,\n"
      "                        struct cmdline_parser_params *params, const char "
      "*additional_error);\n",
  };
  // The fragments are searched for one by one, so their order in the source does not matter. A
  // missing one does not end the loop, so a single run reports them all.
  for (const char *fragment : expected_fragments)
    EXPECT_NE(std::string::npos, source.find(fragment)) << "missing:\n" << fragment;
}

// A colon after a letter tells getopt_long that the option takes an argument. Without it, the word
// after -t would be read as an unnamed argument and not as the text. Options without a short
// character, such as --color and --quiet, add nothing to the string.
TEST(ParserTest, ShortOptionStringMarksArguments) {
  const std::string dir = harness::fresh_dir("parser_optstring");
  harness::run_result generated = harness::generate(dir, "fixtures/parser/types.loom", {});
  ASSERT_EQ(0, generated.status) << generated.err;
  const std::string source = harness::read_file(dir + "/cmdline.c");
  // Automatic options first, then declaration order; flags take no colon.
  EXPECT_NE(std::string::npos,
            source.find("getopt_long (argc, argv, \"hVt:i:s:l:f:d:D:L:e:p:oO\","))
      << source;
}

// The source defines one array per option with accepted values, in option
// order, each value quoted as written and the list ended by a null entry.
TEST(ParserTest, AcceptedValueArraysOfTheSource) {
  const std::string dir = harness::fresh_dir("parser_value_arrays");
  harness::run_result generated = harness::generate(dir, "fixtures/parser/types.loom", {});
  ASSERT_EQ(0, generated.status) << generated.err;
  const std::string source = harness::read_file(dir + "/cmdline.c");
  // The five definitions are searched for as one piece, so nothing may stand between them and
  // their order is fixed. The order inside an array matters as well: the numbers 1 and 2 expected
  // for speed elsewhere in these tests are the positions of high and hi-fi in the first list,
  // counted from 0.
  EXPECT_NE(std::string::npos,
            source.find(
                "\nconst char *cmdline_parser_speed_values[] = {\"low\", \"high\", \"hi-fi\", 0}; "
                "/*< Possible values for speed. */\n"
                "const char *cmdline_parser_pick_values[] = {\"ab\", \"abc\", \"x\", 0}; "
                "/*< Possible values for pick. */\n"
                "const char *cmdline_parser_color_values[] = {\"red\", \"green\", 0}; "
                "/*< Possible values for color. */\n"
                "const char *cmdline_parser_level_values[] = {\"one\", \"two\", 0}; "
                "/*< Possible values for level. */\n"
                "const char *cmdline_parser_tone_values[] = {\"soft\", \"loud\", 0}; "
                "/*< Possible values for tone. */\n"
                "\n"))
      << source;
}

}  // namespace
