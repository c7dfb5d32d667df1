// Dump and file save of generated parsers: one line per recorded occurrence,
// in the syntax the configuration-file parser reads, and the two failures.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "harness.h"

namespace {

// Most tests here share this description. The driver takes the action as its first argument (dump,
// null, save=PATH or init=PATH) and the options to parse after it, and it prints the call's return
// value as the result= line.
const char *const save_loom = "fixtures/multiple/save.loom";
const char *const save_driver = "fixtures/multiple/save_driver.c";

// Each expected line holds the text as the user gave it, and the comment holds the accepted value
// it was matched to: --answer=ye gives answer="ye" # yes. An option whose argument is optional
// writes only its name when it came without one (-l gives level) and name="text" otherwise
// (--level=7). A list splits at unescaped commas, so --item=a,b and -i c give three lines. The
// last field of a case is the program's exit status, which stays 0 for the null stream because the
// driver reports that failure through result=1.
TEST(Dump, LineFormatOfEachOptionKind) {
  harness::check_program(
      "save_dump_formats", save_loom, {}, save_driver,
      {
          {"every kind given",
           {"dump", "--name=foo", "-c", "0x1F", "--answer=ye", "--colour=gr", "-f",
            "-q", "-l", "--item=a,b", "-i", "c", "-t", "-t", "--pick=al,beta"},
           "name=\"foo\"\n"
           "count=\"0x1F\"\n"
           "answer=\"ye\" # yes\n"
           "colour=\"gr\" # green\n"
           "flag\n"
           "quiet\n"
           "level\n"
           "item=\"a\"\n"
           "item=\"b\"\n"
           "item=\"c\"\n"
           "tick\n"
           "tick\n"
           "pick=\"al\" # alpha\n"
           "pick=\"beta\" # beta\n"
           "result=0\n",
           "", 0},
          {"exact accepted value, optional argument given",
           {"dump", "--answer=yes", "--level=7"},
           "answer=\"yes\" # yes\nlevel=\"7\"\nresult=0\n", "", 0},
          {"a value with double quotes goes between single quotes",
           {"dump", "--name=say \"hi\""}, "name='say \"hi\"'\nresult=0\n", "", 0},
          {"an escaped comma of a multiple option keeps its escape",
           {"dump", "--item=a\\,b"}, "item=\"a\\,b\"\nresult=0\n", "", 0},
          {"nothing given, a multiple default is not written", {"dump"},
           "result=0\n", "", 0},
          {"null stream", {"null", "-q"}, "result=1\n",
           "savepkg: cannot dump options to stream\n", 0},
      });
}

// Hidden options are written like the others, and every option in its place
// in the description, whatever the order it was given in.
TEST(Dump, DescriptionOrderWhateverTheCommandLineOrder) {
  // Sorting applies between options, not inside one: -m t,one followed by -m two keeps the order
  // t, one, two although all the multi lines move ahead of options given earlier. The value t is a
  // prefix of two, so its line keeps t as the text and names two in the comment. A repeated
  // --count gives one line per occurrence, and -n without its argument gives the bare name num.
  harness::check_program(
      "save_dump_order", "fixtures/save/mixed.loom", {}, save_driver,
      {{"given in reverse order",
        {"dump", "--last=2.5", "-n", "-c", "ri", "--count", "--count", "-b", "-o", "--on",
         "-m", "t,one", "-m", "two", "-z", "a b"},
        "zulu=\"a b\"\n"
        "multi=\"t\" # two\n"
        "multi=\"one\" # one\n"
        "multi=\"two\" # two\n"
        "on\n"
        "off\n"
        "bare\n"
        "choice=\"ri\" # right\n"
        "count\n"
        "count\n"
        "num\n"
        "last=\"2.5\"\n"
        "result=0\n",
        "", 0}});
}

// Uses a description other than the shared one. The list -e a,b still becomes one line per value,
// but no line ends in " # " and a value.
TEST(Dump, WithoutAcceptedValuesTheCommentIsNeverWritten) {
  harness::check_program("save_dump_no_values", "fixtures/multiple/bounds.loom",
                         {}, save_driver,
                         {{"multiple values and a counted option",
                           {"dump", "-e", "a,b", "-t", "--noshort=x"},
                           "exact=\"a\"\nexact=\"b\"\natmost\nnoshort=\"x\"\nresult=0\n",
                           "", 0}});
}

// The first two cases write to the same path and depend on their order. The first leaves three
// lines in the file, so the empty output of the second shows that saving a freshly initialised
// struct cut off the old content. Run alone, the second case would pass even if the file were not
// truncated.
TEST(FileSave, WritesTheDumpIntoTheFileAndTruncatesIt) {
  const std::string path = harness::fresh_dir("save_files") + "/saved.txt";
  // The missing parent directory makes the open fail whatever rights the test runs with, which a
  // read-only file would not do for root.
  const std::string missing = "/nonexistent-directory/saved.txt";
  harness::check_program(
      "save_file", save_loom, {}, save_driver,
      {
          {"saved lines", {"save=" + path, "-n", "x", "--pick=beta", "-f"},
           "name=\"x\"\nflag\npick=\"beta\" # beta\nresult=0\n", "", 0},
          {"a struct after init leaves an empty file", {"init=" + path},
           "result=0\n", "", 0},
          {"file that cannot be opened", {"save=" + missing, "-q"},
           "no file\nresult=1\n",
           "savepkg: cannot open file for writing: " + missing + "\n", 0},
      });
}

// Needs --conf-parser, which generates the reader of the saved file. The awkward lines are the
// ones with something to lose: the blank in "a b", the comment after the abbreviated answer n, the
// bare level whose optional argument was not given, and -tt, which has to come back as two
// occurrences.
TEST(FileSave, ConfigurationFileParserReadsTheSavedOptionsBack) {
  const std::string path = harness::fresh_dir("save_roundtrip_files") + "/saved.conf";
  harness::check_program(
      "save_roundtrip", save_loom, {"--conf-parser"},
      "fixtures/multiple/roundtrip_driver.c",
      {{"values, accepted-value comments, flags and lists",
        {path, "--name=a b", "--answer=n", "-f", "-l", "-i", "a,b", "-i", "c", "-tt",
         "--pick=al"},
        "name=\"a b\"\n"
        "answer=\"n\" # no\n"
        "flag\n"
        "level\n"
        "item=\"a\"\n"
        "item=\"b\"\n"
        "item=\"c\"\n"
        "tick\n"
        "tick\n"
        "pick=\"al\" # alpha\n",
        "", 0}});
}

// The dumps of nosave.loom and, when `path` is not empty, a save into it.
std::vector<harness::program_case> nosave_cases(const std::string &path) {
  std::vector<harness::program_case> some = {
      {"every option given, the unsaved ones left out",
       {"dump", "-o", "out.conf", "-n", "x", "-P", "secret", "--once", "-f", "-i", "a,b", "-t",
        "c,d"},
       "name=\"x\"\nitem=\"a\"\nitem=\"b\"\nresult=0\n", "", 0},
      {"only unsaved options given", {"dump", "--save-to=f", "--password=p", "-t", "c"},
       "result=0\n", "", 0},
  };
  if (!path.empty())
    some.push_back({"the file holds the saved options alone",
                    {"save=" + path, "--save-to", path, "-n", "y", "-f", "-t", "e", "-i", "g"},
                    "name=\"y\"\nitem=\"g\"\nresult=0\n", "", 0});
  return some;
}

// An option marked nosave is parsed as usual but never written: the dump and
// the file hold only the other options, in description order. The dumps are
// built with both getopts; the file is written by the system getopt's build
// only, as a save over an existing file fails where rename does not replace
// (mingw-w64, which builds the embedded getopt's parsers).
TEST(Dump, OptionsLeftOutOfSaves) {
  const std::string dir = harness::fresh_dir("save_nosave_files");
  harness::program_setup setup;
  setup.cplusplus = true;
  for (const char *getopt : {"", "--include-getopt"}) {
    const std::vector<std::string> args =
        *getopt ? std::vector<std::string>{getopt} : std::vector<std::string>{};
    const std::string path = dir + "/saved.conf";
    const std::vector<harness::program_case> some = nosave_cases(*getopt ? "" : path);
    std::vector<harness::program_case> none = {
        {"nothing to dump", {"dump", "-o", "x", "-l", "1,2"}, "result=0\n", "", 0},
    };
    if (!*getopt) {
      none.push_back(
          {"an empty file", {"save=" + path, "--only=y", "--list=3"}, "result=0\n", "", 0});
    }
    harness::check_program(std::string("save_nosave") + (*getopt ? "_getopt" : ""),
                           "fixtures/save/nosave.loom", args, save_driver, some, setup);
    std::vector<std::string> all = {"--no-help", "--no-version"};
    all.insert(all.end(), args.begin(), args.end());
    harness::check_program(std::string("save_nosave_all") + (*getopt ? "_getopt" : ""),
                           "fixtures/save/nosave_all.loom", all, save_driver, none, setup);
  }
}

// The same dumps and save without a leak or a bad access.
TEST(Dump, OptionsLeftOutOfSavesLeakNothingUnderValgrind) {
  const std::string dir = harness::fresh_dir("save_nosave_valgrind_files");
  harness::check_program_under_valgrind("save_nosave_valgrind", "fixtures/save/nosave.loom", {},
                                        save_driver, nosave_cases(dir + "/saved.conf"));
}

// A reader of the generated source finds each option's save on a row named
// after it, and the rows keep the description order that the save writes in;
// the rows are written by hand from the kinds of line.
TEST(Dump, OneRowPerOptionInDescriptionOrder) {
  std::string dir = harness::fresh_dir("save_text_rows");
  harness::run_result generated = harness::generate(dir, save_loom, {});
  ASSERT_EQ(0, generated.status) << generated.err;
  const std::string source = harness::read_file(dir + "/cmdline.c");
  const std::string of = "offsetof (struct argloom_args_info, ";
  const std::string expected[] = {
      "  /* --help */\n  { " + of + "help_given), 0, 0, \"help\", SAVE_NAME, 0 },\n",
      "  /* --version */\n  { " + of + "version_given), 0, 0, \"version\", SAVE_NAME, 0 },\n",
      "  /* --name */\n  { " + of + "name_given), " + of +
          "name_orig), 0, \"name\", SAVE_TEXT, 0 },\n",
      "  /* --count */\n  { " + of + "count_given), " + of +
          "count_orig), 0, \"count\", SAVE_TEXT, 0 },\n",
      "  /* --answer */\n  { " + of + "answer_given), " + of +
          "answer_orig), cmdline_parser_answer_values, \"answer\", SAVE_TEXT, 0 },\n",
      "  /* --colour */\n  { " + of + "colour_given), " + of +
          "colour_orig), cmdline_parser_colour_values, \"colour\", SAVE_TEXT, 0 },\n",
      "  /* --flag */\n  { " + of + "flag_given), 0, 0, \"flag\", SAVE_NAME, 0 },\n",
      "  /* --quiet */\n  { " + of + "quiet_given), 0, 0, \"quiet\", SAVE_NAME, 0 },\n",
      "  /* --level */\n  { " + of + "level_given), " + of +
          "level_orig), 0, \"level\", SAVE_TEXT, 0 },\n",
      "  /* --item */\n  { " + of + "item_given), " + of +
          "item_orig), 0, \"item\", SAVE_TEXTS, 0 },\n",
      "  /* --tick */\n  { " + of + "tick_given), 0, 0, \"tick\", SAVE_NAMES, 0 },\n",
      "  /* --pick */\n  { " + of + "pick_given), " + of +
          "pick_orig), cmdline_parser_pick_values, \"pick\", SAVE_TEXTS, 0 },\n",
      "  /* --size */\n  { " + of + "size_given), " + of +
          "size_orig), 0, \"size\", SAVE_TEXTS, 0 },\n",
  };
  std::size_t start = source.find("static const struct save_row save_rows[] = {\n");
  ASSERT_NE(std::string::npos, start) << source;
  // Each value follows its column's name and long rows wrap; the rows are
  // compared as values alone, one row per line.
  std::string rows = std::regex_replace(
      std::regex_replace(source.substr(start, source.find("};\n", start) - start),
                         std::regex("/\\* [a-z_]+ \\*/ "), ""),
      std::regex(",\n    "), ", ");
  std::string all = "static const struct save_row save_rows[] = {\n";
  for (const std::string &row : expected) all += row;
  EXPECT_EQ(all, rows);
}

}  // namespace
