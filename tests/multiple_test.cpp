// Multiple-occurrence options of generated parsers: comma-separated lists,
// defaults, counting, groups, appending parses, failures that leave the
// struct alone, occurrence bounds and the release of everything stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using harness::program_case;

// The order of the options in this description matters to StatementsOfTheParseFunction, which
// expects --str as row 0, --num as row 1 and so on up to --name as row 4. An option put in front
// of these shifts the rows.
const char *const lists_loom = "fixtures/multiple/lists.loom";
// The argument --next or --override-next in a case ends the arguments of the first parse; those
// after it go to a second parse into the same struct.
const char *const lists_driver = "fixtures/multiple/lists_driver.c";

// What the lists driver prints for each option; a test changes the lines of
// the options it gives.
struct lists_state {
  // No default is declared for --str, so the line for an option not given ends after the count.
  std::string str = "str given=0\n";
  // A pair in brackets is the stored value and, after the bar, its original text. A default was
  // never typed, so its text is (null), and the count stays 0 although an element is present.
  std::string num = "num given=0 default=[4|(null)]\n";
  std::string zero = "zero given=0 default=[0|(null)]\n";
  // Enumeration values print as numbers: red is 0, green 1 and blue 2, so the default green shows
  // as 1.
  std::string col = "col given=0 default=[1|(null)]\n";
  std::string name = "name given=0 default=[dflt|(null)]\n";
  // The option takes no argument, so a count is all there is to print, even when it was given.
  std::string verbose = "verbose given=0\n";
  std::string tag = "tag given=0\n";
  // This counts options of the group that were given, not their values: three values of --tag
  // still make it 1.
  std::string grp = "grp counter=0\n";

  // The result is compared as one text with the driver's output, so the fields must be joined in
  // the order the driver prints them. A new field also has to be added here, or its line is
  // missing from the expected text.
  std::string text() const {
    return str + num + zero + col + name + verbose + tag + grp;
  }
};

// For cases in which nothing but --str departs from the defaults. The line must bring its own
// newline, because text() adds none between the fields.
std::string with_str(const std::string &line) {
  lists_state state;
  state.str = line;
  return state.text();
}

// The defaults for err and status describe a quiet success. A failure of the first parse ends with
// status 1, while one of the second parse still ends with 0, because the driver then goes on to
// print the struct; such cases give err but leave status out.
program_case lists_case(const std::string &name,
                        const std::vector<std::string> &args,
                        const std::string &out, const std::string &err = "",
                        int status = 0) {
  return program_case{name, args, out, err, status};
}

// Here given counts values, not occurrences: "-s a,b -s c" is two occurrences and gives 3. The
// commas decide how many values there are: "a," is one, "a,,b" three with an empty one in the
// middle, and an empty argument is one empty value.
TEST(MultipleLists, ValuesOfAllOccurrencesAreStoredInOrder) {
  lists_state numbers;
  // The number is converted with its base prefix, 0x10 to 16, while the original text keeps the
  // spelling from the command line.
  numbers.num = "num given=2 [16|0x10] [7|7]\n";
  lists_state colours;
  // The abbreviation "gr" selects green, value 1, and the original text stays "gr" rather than the
  // full name.
  colours.col = "col given=2 [1|gr] [2|blue]\n";
  lists_state shorts;
  // The -3 after -z is taken as the argument of -z although it starts with a dash. It replaces the
  // default 0 instead of being added after it.
  shorts.zero = "zero given=1 [-3|-3]\n";
  harness::check_program(
      "multiple_lists_values", lists_loom, {"--no-handle-error"}, lists_driver,
      {
          lists_case("two occurrences, three values", {"-s", "a,b", "-s", "c"},
                     with_str("str given=3 [a|a] [b|b] [c|c]\n")),
          lists_case("escaped comma", {"--str=a\\,b,c"},
                     with_str("str given=2 [a,b|a,b] [c|c]\n")),
          lists_case("backslash not before a comma stays", {"-s", "a\\b"},
                     with_str("str given=1 [a\\b|a\\b]\n")),
          lists_case("trailing comma adds no value", {"-s", "a,"},
                     with_str("str given=1 [a|a]\n")),
          lists_case("two commas give an empty value", {"-s", "a,,b"},
                     with_str("str given=3 [a|a] [|] [b|b]\n")),
          lists_case("leading comma gives an empty first value", {"-s", ",b"},
                     with_str("str given=2 [|] [b|b]\n")),
          lists_case("empty argument is one empty value", {"--str="},
                     with_str("str given=1 [|]\n")),
          lists_case("numbers converted, texts kept", {"-n", "0x10,7"},
                     numbers.text()),
          lists_case("enumeration prefix selects the value", {"-c", "gr,blue"},
                     colours.text()),
          lists_case("given value replaces the default", {"-z", "-3"},
                     shorts.text()),
      });
}

TEST(MultipleLists, DefaultsOfOptionsNotGivenAreOneElementWithoutText) {
  // Strings, ints, shorts defaulting to 0 and enumerations alike: counter 0,
  // element 0 the default, its original text 0.
  harness::check_program("multiple_lists_defaults", lists_loom,
                         {"--no-handle-error"}, lists_driver,
                         {lists_case("nothing given", {}, lists_state().text())});
}

// The four are -v, --verbose and the two letters bundled in -vv.
TEST(MultipleLists, OptionsWithoutArgumentAreCounted) {
  lists_state counted;
  counted.verbose = "verbose given=4\n";
  harness::check_program(
      "multiple_lists_counted", lists_loom, {"--no-handle-error"}, lists_driver,
      {lists_case("separate and bundled", {"-v", "--verbose", "-vv"},
                  counted.text())});
}

// Each element type has its own size in the growing arrays; a wrong one
// scrambles the values after the first. An occurrence without its optional
// argument stores 0, also in a long double, which is wider than the pointer
// that a new list node starts with (the sanitizer and valgrind runs show
// the bytes that would otherwise stay unset).
const char *const numbers_loom = "fixtures/multiple/numbers.loom";
// Two tests run this driver: one compares its output, the other repeats the same cases under
// valgrind.
const char *const numbers_driver = "fixtures/multiple/numbers_driver.c";

// The vector is built on the first call and lives until the program ends, so the returned
// reference stays valid for both tests that loop over it. In the second case "-g1.5" has its
// argument attached, while the bare "-g" has none even though another word follows; that gives
// longdouble the pairs [1.5|1.5] and [0|(null)].
const std::vector<program_case> &numbers_cases() {
  static const std::vector<program_case> cases = {
      {"nothing given",
       {},
       "long given=0 [-2|(null)]\nfloat given=0\ndouble given=0 [1.5|(null)]\n"
       "longdouble given=0\nlonglong given=0 [9|(null)]\n",
       "", 0},
      {"every type, two occurrences each",
       {"-l", "3,-4", "-l", "7", "-f", "0.25", "--float=-8", "-d", "2,3e2", "-g1.5",
        "-g", "-L", "0x10", "-L", "-5,12"},
       "long given=3 [3|3] [-4|-4] [7|7]\nfloat given=2 [0.25|0.25] [-8|-8]\n"
       "double given=2 [2|2] [300|3e2]\nlongdouble given=2 [1.5|1.5] [0|(null)]\n"
       "longlong given=3 [16|0x10] [-5|-5] [12|12]\n",
       "", 0},
  };
  return cases;
}

TEST(MultipleLists, NumericTypesStoreTheirValuesAndDefaults) {
  harness::check_program("multiple_numbers", numbers_loom, {}, numbers_driver,
                         numbers_cases());
}

// Compilers that have long long get long long arrays, in a branch of their
// own: a second parse into the same struct must append to what the first
// stored, also values that need more than 32 bits.
TEST(MultipleLists, LongLongValuesOfTwoParsesAreKept) {
  // The macro has to be defined when the generated source is compiled, since it selects the branch
  // with long long arrays there; the options given to the generator stay empty.
  harness::program_setup long_long;
  long_long.compile_flags = {"-DHAVE_LONG_LONG"};
  // For this driver "--" divides the arguments of the two parses. In the first case one value is
  // followed by 2 + 1 more, which makes 4. The value 5000000000 exceeds 4294967295, the largest
  // that 32 bits hold, and -9000000000000000000 is close to the lower end of 64 bits, so a
  // narrower element anywhere on the way would change the printed number.
  harness::check_program(
      "multiple_longlong_twice", numbers_loom, {}, "fixtures/multiple/twice_driver.c",
      {
          {"values of both parses",
           {"-L", "5000000000", "--", "-L", "-7,0x10", "--longlong=-9000000000000000000"},
           "first given=1 [5000000000|5000000000]\n"
           "second given=4 [5000000000|5000000000] [-7|-7] [16|0x10]"
           " [-9000000000000000000|-9000000000000000000]\n",
           "", 0},
          {"the default of the first parse is replaced",
           {"--", "-L", "3"},
           "first given=0 [9|(null)]\nsecond given=1 [3|3]\n", "", 0},
          {"nothing in the second parse keeps the first values",
           {"-L", "1,2", "--"},
           "first given=2 [1|1] [2|2]\nsecond given=2 [1|1] [2|2]\n", "", 0},
      },
      long_long);
}

// The cases are run directly here instead of through check_program, because each command line
// needs valgrind in front of the program.
TEST(MultipleLists, NumericTypesReadNoUnsetByteUnderValgrind) {
  // A failing "valgrind --version" means the tool cannot be run here, so the test is skipped
  // rather than failed.
  if (harness::run({"valgrind", "--version"}).status != 0)
    GTEST_SKIP() << "valgrind is not installed";
  std::string dir = harness::fresh_dir("multiple_numbers_valgrind");
  // The steps build on one another, so a failed generation or build ends the test instead of
  // causing a run of a program that does not exist.
  ASSERT_EQ(0, harness::generate(dir, numbers_loom, {}).status);
  harness::run_result built =
      harness::build_program(dir, numbers_driver, "prog", harness::build());
  ASSERT_EQ(0, built.status) << built.err;
  for (const program_case &c : numbers_cases()) {
    // With --error-exitcode=99 valgrind turns a reported error into exit status 99; otherwise it
    // passes on the status of the program. The full leak check makes definite leaks count as
    // errors too.
    std::vector<std::string> command{"valgrind", "-q", "--leak-check=full",
                                     "--error-exitcode=99", dir + "/prog"};
    command.insert(command.end(), c.args.begin(), c.args.end());
    harness::run_result r = harness::run(command);
    // One check covers both the program and valgrind: a failed parse and a memory error each give
    // a status other than 0. The message then carries valgrind's report from standard error.
    EXPECT_EQ(0, r.status) << c.name << "\n" << r.err;
    // Valgrind writes its reports to standard error, so standard output can be compared exactly as
    // in a plain run.
    EXPECT_EQ(c.out, r.out) << c.name;
  }
}

// An occurrence without its optional argument takes the default, as a single
// option keeps it; it has no original text, so a save writes the name alone,
// which reads back as the same occurrence. Without default it stays null.
TEST(MultipleLists, OccurrenceWithoutOptionalArgumentTakesTheDefault) {
  // The option one takes a single occurrence, so its default is visible even when it is not given;
  // the multiple options print just a zero count. The dump is empty because defaults are not
  // saved.
  const std::string none =
      "str given=0\nnum given=0\nreal given=0\npick given=0\nbare given=0\n"
      "one given=0 [dflt|(null)]\ndump:\n";
  // A missing argument and an empty one must stay apart: "--str" stores the default and is saved
  // as a bare str, while "--str=" stores an empty value and is saved as str="". An enumeration is
  // saved as typed with the full name in a comment, so "-pal" becomes pick="al" followed by #
  // alpha.
  harness::check_program(
      "multiple_optional_default", "fixtures/multiple/optional_default.loom", {},
      "fixtures/multiple/optional_default_driver.c",
      {
          {"nothing given", {}, none, "", 0},
          {"each without argument",
           {"-s", "-n", "-r", "-p", "-b", "-o"},
           "str given=1 [dflt|(null)]\nnum given=1 [4|(null)]\nreal given=1 [2.5|(null)]\n"
           "pick given=1 [beta|(null)]\nbare given=1 [(null)|(null)]\n"
           "one given=1 [dflt|(null)]\n"
           "dump:\nstr\nnum\nreal\npick\nbare\none\n",
           "", 0},
          {"with and without argument mixed",
           {"--str", "-sx", "--str=", "-n", "-n3", "--num", "-r0.5", "--real", "-pal", "-p"},
           "str given=3 [dflt|(null)] [x|x] [|]\nnum given=3 [4|(null)] [3|3] [4|(null)]\n"
           "real given=2 [0.5|0.5] [2.5|(null)]\npick given=2 [alpha|al] [beta|(null)]\n"
           "bare given=0\none given=0 [dflt|(null)]\n"
           "dump:\nstr\nstr=\"x\"\nstr=\"\"\nnum\nnum=\"3\"\nnum\nreal=\"0.5\"\nreal\n"
           "pick=\"al\" # alpha\npick\n",
           "", 0},
      });
}

TEST(MultipleLists, GroupCountsAMultipleOptionOnce) {
  // Three values come from two occurrences, yet the group counter must end at 1; counting either
  // values or occurrences would wrongly break the limit of one option in the group.
  lists_state tags;
  tags.tag = "tag given=3 [a|a] [b|b] [c|c]\n";
  tags.grp = "grp counter=1\n";
  // The second parse finds --tag already given in the struct. It appends the value, so given
  // becomes 2, but must not count the option in the group again.
  lists_state across_calls;
  across_calls.tag = "tag given=2 [a|a] [b|b]\n";
  across_calls.grp = "grp counter=1\n";
  // The last case shows that the limit still works: --tag and -g are two different options of the
  // group, so the parse fails with status 1.
  harness::check_program(
      "multiple_lists_group", lists_loom, {"--no-handle-error"}, lists_driver,
      {
          lists_case("three values in two occurrences", {"-t", "a", "-t", "b,c"},
                     tags.text()),
          lists_case("second call into the same struct", {"-t", "a", "--next", "-t", "b"},
                     across_calls.text()),
          lists_case("another option of the group", {"-t", "a", "-g"},
                     "first parse failed\n",
                     "prog: 2 options of group grp were given. At most one is required.\n",
                     1),
      });
}

TEST(MultipleLists, LaterParsesAppendAndFailedParsesLeaveTheStruct) {
  // In "red,purple,green" the value red is valid and is read before purple is rejected. It must
  // not reach the struct, which keeps the blue (2) of the first parse.
  lists_state colour_kept;
  colour_kept.col = "col given=1 [2|blue]\n";
  // The same rule for a conversion error: of "2,x,3" the 2 is converted before x fails, and the
  // struct still holds just the 1 from the first parse.
  lists_state number_kept;
  number_kept.num = "num given=1 [1|1]\n";
  // The first parse gets no arguments and stores the default dflt with a count of 0. The x of the
  // second parse takes its place, so given is 1 and not 2.
  lists_state name_replaced;
  name_replaced.name = "name given=1 [x|x]\n";
  // With --no-handle-error a failed parse returns to the driver, which can then print its own line
  // and the struct. That makes it possible to see that the old values are still there.
  harness::check_program(
      "multiple_lists_calls", lists_loom, {"--no-handle-error"}, lists_driver,
      {
          lists_case("second call appends", {"-s", "a", "--next", "-s", "b,c"},
                     with_str("str given=3 [a|a] [b|b] [c|c]\n")),
          lists_case("values after a stored default", {"--next", "-m", "x"},
                     name_replaced.text()),
          lists_case("rejected value in the middle of a list",
                     {"-c", "blue", "--next", "-c", "red,purple,green"},
                     "second parse failed\n" + colour_kept.text(),
                     "prog: invalid argument, \"purple\", for option `--col' (`-c')\n"),
          lists_case("bad number in the middle of a list",
                     {"-n", "1", "--next", "-n", "2,x,3"},
                     "second parse failed\n" + number_kept.text(),
                     "prog: invalid numeric value: x\n"),
          lists_case("bad number in the first call", {"-n", "5,y"},
                     "first parse failed\n", "prog: invalid numeric value: y\n", 1),
      });
}

// Values past the first few of a parse, later parses with and without
// override, options first given out of their declared order, and a value
// rejected once many were collected. Expected lines written by hand from the
// rules: values in the order given, appended by later parses, a default
// replaced by the first values, a failed parse leaving the struct as it was.
TEST(MultipleLists, ManyValuesAcrossParsesKeepTheirOrder) {
  // Five values arrive in one occurrence and the sixth in another, so the order has to hold both
  // within a list and across occurrences.
  lists_state six_numbers;
  six_numbers.num = "num given=6 [1|1] [2|2] [3|3] [4|4] [5|5] [6|6]\n";
  // Both options hold a stored default after the empty first parse. Two new values each give a
  // count of 2 with no trace of the old element.
  lists_state defaults_replaced;
  defaults_replaced.num = "num given=2 [5|5] [6|6]\n";
  defaults_replaced.name = "name given=2 [x|x] [y|y]\n";
  // The arguments come as tag, col, str, col. The two values of --col are separated by another
  // option and must still end up next to each other, as red (0) and then blue (2).
  lists_state out_of_order;
  out_of_order.str = "str given=1 [a|a]\n";
  out_of_order.col = "col given=2 [0|red] [2|blue]\n";
  out_of_order.tag = "tag given=1 [x|x]\n";
  out_of_order.grp = "grp counter=1\n";
  // Override does not drop values that were really given: "a,b" followed by c under
  // --override-next gives 3. In the last case five strings and five numbers are collected before x
  // fails, and none of them may appear: str keeps its a and num its default.
  harness::check_program(
      "multiple_lists_many", lists_loom, {"--no-handle-error"}, lists_driver,
      {
          lists_case("nine values in five occurrences",
                     {"-s", "a", "-s", "b", "-s", "c", "-s", "d", "-s", "e,f,g,h,i"},
                     with_str("str given=9 [a|a] [b|b] [c|c] [d|d] [e|e] [f|f] [g|g] [h|h] "
                              "[i|i]\n")),
          lists_case("six numbers", {"-n", "1,2,3,4,5", "-n", "6"}, six_numbers.text()),
          lists_case("second call appends to many values",
                     {"-s", "a,b,c,d,e", "--next", "-s", "f,g,h,i,j"},
                     with_str("str given=10 [a|a] [b|b] [c|c] [d|d] [e|e] [f|f] [g|g] [h|h] "
                              "[i|i] [j|j]\n")),
          lists_case("second call with override appends too",
                     {"-s", "a,b", "--override-next", "-s", "c"},
                     with_str("str given=3 [a|a] [b|b] [c|c]\n")),
          lists_case("second call with override replaces stored defaults",
                     {"--override-next", "-n", "5,6", "-m", "x,y"}, defaults_replaced.text()),
          lists_case("options first given out of their declared order",
                     {"-t", "x", "-c", "red", "-s", "a", "-c", "blue"}, out_of_order.text()),
          lists_case("a value rejected after many leaves the struct as it was",
                     {"-s", "a", "--next", "-s", "b,c,d,e,f", "-n", "1,2,3,4,5,x"},
                     "second parse failed\n" + with_str("str given=1 [a|a]\n"),
                     "prog: invalid numeric value: x\n"),
      });
}

// The driver takes the path of the configuration file as its first argument and the command line
// for the parser after it, so both files must be written before the cases run.
TEST(MultipleLists, ConfigurationFileValuesFollowTheCommandLineValues) {
  const std::string files = harness::fresh_dir("multiple_config_files");
  const std::string lists_conf = files + "/lists.conf";
  // The list in quotes is split at its comma as on the command line. With -i a and --item=b before
  // it, item gets 2 + 2 = 4 values; size gets 2 + 1 = 3. The bare tick adds one to the -t of the
  // command line, so the save has two tick lines.
  harness::write_file(lists_conf, "item=\"c,d\"\nsize=3\ntick\n");
  const std::string size_conf = files + "/size.conf";
  // No size is given on the command line in this case, so what the file's 8 meets is the default.
  // The result is a count of 1, not the default with 8 after it.
  harness::write_file(size_conf, "size=8\n");
  harness::check_program(
      "multiple_config_append", "fixtures/multiple/save.loom", {"--conf-parser"},
      "fixtures/multiple/config_append_driver.c",
      {
          {"appended after the command line",
           {lists_conf, "-i", "a", "--item=b", "-s", "1,2", "-t"},
           "item=\"a\"\nitem=\"b\"\nitem=\"c\"\nitem=\"d\"\ntick\ntick\n"
           "size=\"1\"\nsize=\"2\"\nsize=\"3\"\nitem given=4 size given=3\n",
           "", 0},
          {"the file's value takes the place of the default", {size_conf},
           "size=\"8\"\nitem given=0 size given=1\n", "", 0},
      });
}

TEST(MultipleBounds, EachFormReportsItsMessageAndPassesItsCounts) {
  // The bounds apply to options that were given. Without arguments --exact has a count of 0, not
  // the 2 it demands, and the parse still succeeds.
  const std::string none = "ok exact=0 between=0 atleast=0 atmost=0\n";
  // Values are what is counted: "-e a,b" is one occurrence but satisfies a bound of 2, and "-b 1,2
  // -b 3,4" makes 4, above the limit of 3. For --atmost, which takes no argument, the occurrences
  // themselves count. The bound 3000000000 is larger than the largest 32-bit int, 2147483647, and
  // must appear in the message unchanged. Two violated bounds give two messages, so the check may
  // not stop at the first.
  harness::check_program(
      "multiple_bounds", "fixtures/multiple/bounds.loom", {},
      "fixtures/multiple/bounds_driver.c",
      {
          {"nothing given is never checked", {}, none, "", 0},
          {"exact: one value", {"-e", "a"}, "",
           "prog: '--exact' ('-e') option occurrences must be 2\n", 1},
          {"exact: two values in one occurrence", {"-e", "a,b"},
           "ok exact=2 between=0 atleast=0 atmost=0\n", "", 0},
          {"exact: three", {"-e", "a", "-e", "b", "-e", "c"}, "",
           "prog: '--exact' ('-e') option occurrences must be 2\n", 1},
          {"between: below", {"-b", "1"}, "",
           "prog: '--between' ('-b') option occurrences must be between 2 and 3\n", 1},
          {"between: lower bound", {"-b", "1", "-b", "2"},
           "ok exact=0 between=2 atleast=0 atmost=0\n", "", 0},
          {"between: upper bound", {"-b", "1,2", "-b", "3"},
           "ok exact=0 between=3 atleast=0 atmost=0\n", "", 0},
          {"between: above", {"-b", "1,2", "-b", "3,4"}, "",
           "prog: '--between' ('-b') option occurrences must be between 2 and 3\n", 1},
          {"at least: below", {"-l", "a"}, "",
           "prog: '--atleast' ('-l') option occurrences must be at least 2\n", 1},
          {"at least: exactly two", {"-l", "a", "-l", "b"},
           "ok exact=0 between=0 atleast=2 atmost=0\n", "", 0},
          {"at least: three", {"-l", "a", "-l", "b", "-l", "c"},
           "ok exact=0 between=0 atleast=3 atmost=0\n", "", 0},
          {"at most: counted option above", {"-t", "-t", "-t"}, "",
           "prog: '--atmost' ('-t') option occurrences must be at most 2\n", 1},
          {"at most: two", {"-tt"}, "ok exact=0 between=0 atleast=0 atmost=2\n", "", 0},
          {"option without short character", {"--noshort=a,b"}, "",
           "prog: '--noshort' option occurrences must be 1\n", 1},
          {"a bound past the largest int", {"--huge=a"}, "",
           "prog: '--huge' option occurrences must be at least 3000000000\n", 1},
          {"every violated bound is reported", {"-e", "a", "-l", "a"}, "",
           "prog: '--exact' ('-e') option occurrences must be 2\n"
           "prog: '--atleast' ('-l') option occurrences must be at least 2\n",
           1},
      });
}

// Spacing inside these statements is fixed text that running the parser
// cannot show.
TEST(MultipleText, StatementsOfTheParseFunction) {
  std::string dir = harness::fresh_dir("multiple_text_statements");
  harness::run_result generated = harness::generate(dir, lists_loom, {});
  ASSERT_EQ(0, generated.status) << generated.err;
  const std::string source = harness::read_file(dir + "/cmdline.c");
  // Rows are numbered from 0 in the order of the description. The options with a default are rows
  // 1 to 4, and --str at row 0 has none, which is why the list of default rows starts at 1 and the
  // switch has no case 0. Several fragments span lines to fix which statements or table entries
  // follow each other directly.
  const char *const expected[] = {
      "  struct multiple_collection collected;\n",
      "  clear_given (&local_args_info);\n  collected.used = 0;\n",
      "  /* --str */\n"
      "  { /* arg */ offsetof (struct argloom_args_info, str_arg),\n"
      "    /* orig */ offsetof (struct argloom_args_info, str_orig),\n"
      "    /* given */ offsetof (struct argloom_args_info, str_given),\n"
      "    /* size */ sizeof (char *), /* type */ ARG_STRING },\n"
      "  /* --num */\n",
      "offsetof (struct argloom_args_info, zero_given),\n"
      "    /* size */ sizeof (short), /* type */ ARG_SHORT },\n",
      "offsetof (struct argloom_args_info, col_given),\n"
      "    /* size */ sizeof (int), /* type */ ARG_ENUM },\n",
      "  /* --verbose */\n"
      "  { /* arg */ 0, /* orig */ 0,\n"
      "    /* given */ offsetof (struct argloom_args_info, verbose_given),\n"
      "    /* size */ 0, /* type */ ARG_NO },\n",
      "static const unsigned int multiple_default_rows[] = { 1, 2, 3, 4 };\n",
      "    case 1:\t/* --num */\n"
      "      value->int_arg = 4;\n"
      "      break;\n"
      "    case 2:\t/* --zero */\n"
      "      value->short_arg = 0;\n"
      "      break;\n"
      "    case 3:\t/* --col */\n"
      "      value->int_arg = col_arg_green;\n"
      "      break;\n"
      "    case 4:\t/* --name */\n"
      "      value->default_string_arg = \"dflt\";\n"
      "      break;\n"
      "    }\n",
      "  error_occurred += update_multiple_options (args_info, &local_args_info, &collected,\n"
      "                                             additional_error);\n",
      "failure:\n"
      "  free_multiple_slots (&collected);\n",
      "union generic_value {\n"
      "  int int_arg;\n"
      "  short short_arg;\n"
      "  char *string_arg;\n"
      "  const char *default_string_arg;\n"
      "};\n",
  };
  // The search is for the exact bytes, tabs and line breaks included, but each fragment is looked
  // up from the start of the source, so their order in this array means nothing.
  for (const char *text : expected)
    EXPECT_NE(std::string::npos, source.find(text)) << "missing:\n" << text;
}

// Which helpers a source holds depends on the kinds of multiple options; each
// variant must still compile without warnings (an unused static function is
// one).
TEST(MultipleText, HelpersPresentAsTheOptionKindsRequire) {
  // The name becomes part of a folder name and of the failure trace, so it has to be unique and
  // free of characters such as slashes. The options text is placed after the package and version
  // lines that the loop writes.
  struct variant {
    std::string name;
    std::string options;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // An entry ending in " (" stands for one helper, while a bare prefix covers a family:
  // "free_multiple" among the absent texts excludes both free functions for fields and the one for
  // slots. The variant without multiple options has nothing in present, so just its absent texts
  // and the compilation are checked.
  const std::vector<variant> variants = {
      {"strings_only", "option \"s\" s \"strings\" string multiple optional\n",
       {"union generic_value", "free_multiple_string_field (", "get_multiple_token (",
        "update_multiple_temp (", "check_multiple_option_occurrences (",
        "write_multiple_into_file (", "free_multiple_slots ("},
       {"free_multiple_field (", "multiple_default"}},
      {"numbers_only", "option \"n\" n \"numbers\" double multiple optional\n",
       {"  double double_arg;\n", "free_multiple_field (", "update_multiple_options ("},
       {"free_multiple_string_field (", "  int int_arg;\n", "ARG_STRING"}},
      {"default_only", "option \"n\" n \"numbers\" long default=\"-2\" multiple optional\n",
       {"multiple_default_rows[] = { 0 };", "      value->long_arg = -2;\n"},
       {"ARG_STRING"}},
      {"counted_only",
       "option \"v\" v \"counted\" multiple(2) optional\n"
       "option \"q\" q \"single\" optional\n",
       {"check_multiple_option_occurrences (", "write_multiple_into_file (",
        "update_multiple_options (", "  struct multiple_collection collected;\n"},
       {"union generic_value", "get_multiple_token", "update_multiple_temp",
        "free_multiple", "multiple_slot", "multiple_default"}},
      {"no_multiple", "option \"n\" n \"a number\" int optional\n",
       {},
       {"generic_value", "get_multiple_token", "update_multiple",
        "check_multiple_option_occurrences", "write_multiple_into_file", "multiple_rows",
        "collected"}},
  };
  for (const variant &v : variants) {
    // The checks below print just the text that was missing or unexpected; the trace adds which
    // variant it belongs to.
    SCOPED_TRACE(v.name);
    std::string dir = harness::fresh_dir("multiple_helpers_" + v.name);
    harness::write_file(dir + "/in.loom",
                        "package \"prog\"\nversion \"1\"\n" + v.options);
    harness::run_result generated = harness::generate(dir, dir + "/in.loom", {});
    // A failure here ends the whole test, so the variants after this one are not tried.
    ASSERT_EQ(0, generated.status) << generated.err;
    const std::string source = harness::read_file(dir + "/cmdline.c");
    for (const std::string &text : v.present)
      EXPECT_NE(std::string::npos, source.find(text)) << "missing: " << text;
    for (const std::string &text : v.absent)
      EXPECT_EQ(std::string::npos, source.find(text)) << "unexpected: " << text;
    // The two compilers do not warn about quite the same things, so the source has to pass both.
    for (const char *compiler : {"gcc", "clang"}) {
      harness::build how;
      how.compiler = compiler;
      // The generated source has no main function of its own, so compilation stops at the object
      // file and nothing is linked.
      how.extra_flags = {"-c"};
      harness::run_result built =
          harness::compile(dir, {dir + "/cmdline.c"}, "cmdline.o", how);
      EXPECT_EQ(0, built.status) << compiler << ":\n" << built.err;
    }
  }
}

// The release frees every array, string and default copy, also after failed
// and appending calls: checked with the address sanitizer's leak check and
// with valgrind.
class MultipleRelease : public ::testing::Test {
 protected:
  // The vectors mix parses that succeed with ones that fail after some values were collected, such
  // as "red,purple" and "5,y", in the first or in the second parse. Lists of five and more values
  // exercise storage that has to grow, and the ones starting with --next release a stored default
  // that is replaced.
  const std::vector<std::vector<std::string>> argument_vectors = {
      {},
      {"-s", "a,b", "-s", "c", "-n", "1,2", "-z", "3", "-c", "red", "-m", "x",
       "-v", "-t", "a,b"},
      {"-s", "a", "--next", "-s", "b,c", "-n", "4"},
      {"--next", "-m", "x", "-s", "y"},
      {"-c", "blue", "-s", "q", "--next", "-s", "p", "-c", "red,purple"},
      {"-n", "1", "--next", "-n", "2,x,3"},
      {"-s", "a,b", "-n", "5,y"},
      {"-s", "a,b,c,d,e", "-s", "f", "-n", "1,2,3,4,5", "-n", "6,x"},
      {"-s", "a,b,c,d,e", "--next", "-s", "f,g,h,i,j", "-c", "red,blue,red,blue,purple"},
      {"--next", "-m", "a,b,c,d,e,f,g,h,i"},
      {"-m", "x", "--override-next", "-m", "a,b,c,d,e", "-t", "p,q,r,s,t"},
  };
};

TEST_F(MultipleRelease, SanitizerFindsNoLeakOrInvalidAccess) {
  std::string dir = harness::fresh_dir("multiple_release_asan");
  harness::run_result generated =
      harness::generate(dir, lists_loom, {"--no-handle-error"});
  ASSERT_EQ(0, generated.status) << generated.err;
  harness::build how;
  // The sanitizer has to be compiled into the program, so this test builds its own copy in a
  // folder apart from the valgrind one.
  how.sanitize = true;
  harness::run_result built = harness::build_program(dir, lists_driver, "prog", how);
  ASSERT_EQ(0, built.status) << built.err;
  for (const auto &args : argument_vectors) {
    harness::run_result r = harness::run_program(dir + "/prog", "prog", args);
    // Both results are expected: 0 when the driver gets through, 1 when the first parse fails.
    // Another status points to a crash or an abort.
    EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status << "\n" << r.err;
    // The status alone is not enough, because the address sanitizer by default also exits with 1,
    // like a failed parse. Its reports and those of the leak check contain this word in their
    // headings.
    EXPECT_EQ(std::string::npos, r.err.find("Sanitizer")) << r.err;
  }
}

TEST_F(MultipleRelease, ValgrindFindsNoLeak) {
  if (harness::run({"valgrind", "--version"}).status != 0)
    GTEST_SKIP() << "valgrind is not installed";
  std::string dir = harness::fresh_dir("multiple_release_valgrind");
  harness::run_result generated =
      harness::generate(dir, lists_loom, {"--no-handle-error"});
  ASSERT_EQ(0, generated.status) << generated.err;
  harness::run_result built =
      harness::build_program(dir, lists_driver, "prog", harness::build());
  ASSERT_EQ(0, built.status) << built.err;
  for (const auto &args : argument_vectors) {
    // The status 99 lies outside the 0 and 1 that the driver itself returns, so a finding by
    // valgrind cannot be mistaken for a failed parse.
    std::vector<std::string> command{"valgrind", "-q", "--leak-check=full",
                                     "--error-exitcode=99", dir + "/prog"};
    command.insert(command.end(), args.begin(), args.end());
    harness::run_result r = harness::run(command);
    // The output is not compared, since other tests check the values; what counts here is that the
    // status is not valgrind's 99.
    EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status << "\n" << r.err;
  }
}

}  // namespace
