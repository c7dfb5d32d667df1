// Options saved with the file save read back with the configuration-file
// parser as the same options: the driver compares the reloaded struct with
// the original field by field (given counters, values, original texts, every
// element of the lists) and a second save with the first.
//
// The saved lines are written by hand from the line format: long name, "=",
// the text as given between the quote it does not contain (commas of a
// multiple option's value escaped), " # " and the selected accepted value.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using harness::program_case;

const char *const loom = "fixtures/save/everything.loom";
const char *const driver = "fixtures/save/roundtrip.c";

TEST(SaveReload, EveryKindOfValueReadsBackTheSame) {
  const std::string dir = harness::fresh_dir("save_reload_files");
  harness::check_program(
      "save_reload", loom, {"--conf-parser"}, driver,
      {
          {"every type and the values that need care",
           {dir, "--x=  two blanks  ", "-x", "C:\\dir\\", "--y", "-y", "-n",
            "say \"hi\" # not a comment", "-c", "0x1F", "-s", "-32768", "-l", "077", "-L",
            "9223372036854775807", "-f", "1.5e3", "-d", "2.5e-1", "-D", "3.25",
            "--colour=gr", "-a", "y", "-F", "--level", "-i", "a\\,b", "-i", "it's, fine",
            "-i", "", "-i", "back\\slash\\", "-m", "1,2", "-m", "-3", "--picks=al,a\\,b",
            "-t", "-t"},
           "save result=0\n"
           "x=\"  two blanks  \"\n"
           "extra=\"C:\\dir\\\"\n"
           "y\n"
           "yes\n"
           "name='say \"hi\" # not a comment'\n"
           "count=\"0x1F\"\n"
           "small=\"-32768\"\n"
           "big=\"077\"\n"
           "huge=\"9223372036854775807\"\n"
           "ratio=\"1.5e3\"\n"
           "precise=\"2.5e-1\"\n"
           "wide=\"3.25\"\n"
           "colour=\"gr\" # green\n"
           "answer=\"y\" # yes\n"
           "flag\n"
           "level\n"
           "items=\"a\\,b\"\n"
           "items=\"it's\"\n"
           "items=\" fine\"\n"
           "items=\"\"\n"
           "items=\"back\\slash\\\"\n"
           "nums=\"1\"\n"
           "nums=\"2\"\n"
           "nums=\"-3\"\n"
           "picks=\"al\" # alpha\n"
           "picks=\"a\\,b\" # a,b\n"
           "ticks\n"
           "ticks\n"
           "reloaded: same\n"
           "second save: same\n",
           "", 0},
          {"a one-character long name alone",
           {dir, "--x=hello"},
           "save result=0\nx=\"hello\"\nreloaded: same\nsecond save: same\n", "", 0},
          {"the short letter of the same character alone",
           {dir, "-x", "hello"},
           "save result=0\nextra=\"hello\"\nreloaded: same\nsecond save: same\n", "", 0},
          {"a value made of a comma and a backslash before a comma",
           {dir, "-i", "\\,", "-i", "a\\\\,b"},
           "save result=0\nitems=\"\\,\"\nitems=\"a\\\\,b\"\nreloaded: same\n"
           "second save: same\n",
           "", 0},
          {"nothing given", {dir}, "save result=0\nreloaded: same\nsecond save: same\n", "",
           0},
      });
}

// Values of every length around the reader's first line buffer (2,048
// bytes) and far past it, every byte but the null byte, the line break and
// the double quote in one value (and that quote alone), '#', '=' and blanks.
// The saved lines are written here from the line format.
TEST(SaveReload, ValuesOfEveryLengthAndByteReadBack) {
  const std::string dir = harness::fresh_dir("save_long_files");
  const std::string tail = "reloaded: same\nsecond save: same\n";
  std::vector<program_case> cases;
  for (std::size_t length : {1u, 2047u, 2048u, 5000u, 70000u}) {
    const std::string x(length, 'x'), n(length, 'n'), i(length, 'i'), j(length, 'j');
    // Numbers of that length: leading zeros make them octal.
    const std::string seven = std::string(length - 1, '0') + "7";
    const std::string one = std::string(length - 1, '0') + "1";
    cases.push_back({"values of " + std::to_string(length) + " characters",
                     {dir, "--x=" + x, "--y", "-n", n, "-c", seven, "--colour=gr", "-F",
                      "--level=" + one, "-i", i, "-i", j, "-t"},
                     "save result=0\nx=\"" + x + "\"\ny\nname=\"" + n + "\"\ncount=\"" + seven +
                         "\"\ncolour=\"gr\" # green\nflag\nlevel=\"" + one + "\"\nitems=\"" + i +
                         "\"\nitems=\"" + j + "\"\nticks\n" + tail,
                     "", 0});
  }
  // Bytes 1 to 255 but the line break and the double quote; the list value
  // splits at its one comma.
  std::string bytes, before_comma, after_comma;
  for (int c = 1; c < 256; ++c)
    if (c != '\n' && c != '"') bytes += static_cast<char>(c);
  before_comma = bytes.substr(0, bytes.find(','));
  after_comma = bytes.substr(bytes.find(',') + 1);
  cases.push_back({"every byte",
                   {dir, "--x=\"", "-x", "'", "-n", bytes, "-i", bytes},
                   "save result=0\nx='\"'\nextra=\"'\"\nname=\"" + bytes + "\"\nitems=\"" +
                       before_comma + "\"\nitems=\"" + after_comma + "\"\n" + tail,
                   "", 0});
  cases.push_back({"hash, equals and blanks",
                   {dir, "--x=#", "-x", "=", "-n", "  a # b = c  ", "-i", "#,=", "-i", " lead",
                    "-i", "trail ", "--picks=a\\,b"},
                   "save result=0\nx=\"#\"\nextra=\"=\"\nname=\"  a # b = c  \"\nitems=\"#\"\n"
                   "items=\"=\"\nitems=\" lead\"\nitems=\"trail \"\npicks=\"a\\,b\" # a,b\n" +
                       tail,
                   "", 0});
  harness::check_program("save_long", loom, {"--conf-parser"}, driver, cases);
}

// A value with both kinds of quotes, or a line break, cannot be written so
// that it reads back: the save fails with a message and writes no file.
TEST(SaveReload, ValuesThatCannotReadBackFailTheSave) {
  const std::string dir = harness::fresh_dir("save_refused_files");
  harness::check_program(
      "save_refused", loom, {"--conf-parser"}, driver,
      {
          {"both kinds of quotes", {dir, "-c", "5", "--name=it's \"x\"", "-i", "ok"},
           "save result=1\n(no file)\n",
           "saver: cannot save the value of `--name': it contains both kinds of quotes\n", 0},
          {"both kinds of quotes in a list value", {dir, "-i", "a,'\"',b"},
           "save result=1\n(no file)\n",
           "saver: cannot save the value of `--items': it contains both kinds of quotes\n", 0},
          {"a line break", {dir, "--x=two\nlines"}, "save result=1\n(no file)\n",
           "saver: cannot save the value of `--x': it contains a line break\n", 0},
      });
}

// A value that a parse refuses (generated with --no-handle-error, so that the
// program goes on) leaves its option as it was before: not counted, its field
// and original text unchanged; so a save after the failed parse writes only
// what the parse stored, as lines that read back, and never a name without
// its value. The driver saves into its folder and prints the file.
TEST(SaveReload, AFailedParseLeavesNoHalfOptionToSave) {
  const std::string nothing =
      "name given=0 [(null)|(null)]\nnum given=0 [5|(null)]\nreal given=0 [0|(null)]\n"
      "opt given=0 [2|(null)]\nlist given=0\nsave=0\n";
  harness::program_setup in_folder;
  in_folder.run_in_output_dir = true;
  harness::check_program(
      "save_after_failure", "fixtures/save/refused.loom", {"--no-handle-error"},
      "fixtures/save/refused.c",
      {
          {"an int refused", {"--num=12x"}, "parse=1\n" + nothing,
           "prog: invalid numeric value: 12x\n", 0},
          {"an int out of its range after a string", {"--name=x", "--num=99999999999"},
           "parse=1\nname given=1 [x|x]\nnum given=0 [5|(null)]\nreal given=0 [0|(null)]\n"
           "opt given=0 [2|(null)]\nlist given=0\nsave=0\nname=\"x\"\n",
           "prog: invalid numeric value: 99999999999\n", 0},
          {"a double refused", {"-r", "1.5e"}, "parse=1\n" + nothing,
           "prog: invalid numeric value: 1.5e\n", 0},
          {"an optional argument refused", {"--opt=7x"}, "parse=1\n" + nothing,
           "prog: invalid numeric value: 7x\n", 0},
          {"a list value refused", {"-l", "1,2x"}, "parse=1\n" + nothing,
           "prog: invalid numeric value: 2x\n", 0},
          {"a second parse refuses a replacement", {"--num=3", "--again", "--num=4x"},
           "parse=0\nagain=1\nname given=0 [(null)|(null)]\nnum given=1 [3|3]\n"
           "real given=0 [0|(null)]\nopt given=0 [2|(null)]\nlist given=0\nsave=0\n"
           "num=\"3\"\n",
           "prog: invalid numeric value: 4x\n", 0},
      },
      in_folder);
}

// Long names that a line cannot carry fail the save with a message and leave
// no file; names close to them save and read back; an accepted value's line
// break is written into its comment as the two characters \n, so that the
// comment stays one line. The expected files are written by hand from the
// line format; "(no file)" is what the driver prints when there is none.
TEST(SaveReload, NamesAndCommentsALineCannotCarry) {
  const std::string root = harness::fresh_dir("save_names_files");
  const std::string refused = "a configuration file cannot hold its name\n";
  struct row {
    std::string name;
    std::vector<std::string> args;
    std::string out;
    std::string err;
  };
  const row rows[] = {
      {"names a line can carry",
       {"--mid#hash=x", "--it's=y", "---dash=d", "--includes=i", "-l", "a,b"},
       "save 0\nmid#hash=\"x\"\nit's=\"y\"\n-dash=\"d\"\nincludes=\"i\"\nlist=\"a\"\nlist=\"b\"\n"
       "read 0\nmid#hash=\"x\"\nit's=\"y\"\n-dash=\"d\"\nincludes=\"i\"\nlist=\"a\"\nlist=\"b\"\n",
       ""},
      {"a name starting with #", {"--#hash=1", "-f"}, "save 1\n(no file)\n",
       "names: cannot save `--#hash': " + refused},
      {"the name include", {"--include=other.conf"}, "save 1\n(no file)\n",
       "names: cannot save `--include': " + refused},
      {"a name with a blank", {"--a b=1"}, "save 1\n(no file)\n",
       "names: cannot save `--a b': " + refused},
      {"a name with an equals sign", {"--c"}, "save 1\n(no file)\n",
       "names: cannot save `--c=d': " + refused},
      {"every refusal is reported", {"--#hash=1", "--a b=2", "--pick=z"},
       "save 1\n(no file)\n",
       "names: cannot save `--#hash': " + refused + "names: cannot save `--a b': " + refused},
      {"such options not given", {"-f"}, "save 0\nflg\nread 0\nflg\n", ""},
      {"a line break in an accepted value's comment", {"--pick=a"},
       "save 0\npick=\"a\" # a\\nflg\nread 0\npick=\"a\" # a\\nflg\n", ""},
      {"a carriage return in an accepted value's comment", {"-p", "b"},
       "save 0\npick=\"b\" # b\\rc\nread 0\npick=\"b\" # b\\rc\n", ""},
  };
  std::vector<program_case> cases;
  for (const row &r : rows) {
    // Each row saves into a folder of its own.
    const std::string dir = root + "/" + std::to_string(cases.size());
    std::filesystem::create_directories(dir);
    std::vector<std::string> args = {dir};
    args.insert(args.end(), r.args.begin(), r.args.end());
    cases.push_back({r.name, args, r.out, r.err, 0});
  }
  harness::check_program("save_names", "fixtures/save/names.loom", {"--conf-parser"},
                         "fixtures/save/names.c", cases);
}

TEST(SaveReload, LeaksNothingUnderValgrind) {
  const std::string dir = harness::fresh_dir("save_valgrind_files");
  harness::check_program_under_valgrind(
      "save_valgrind", loom, {"--conf-parser"}, driver,
      {
          {"lists, accepted values and quotes",
           {dir, "--x=a", "-y", "-n", "say \"hi\"", "-i", "a\\,b,c", "-m", "1,2",
            "--picks=al", "-t", "--colour=b"},
           "save result=0\nx=\"a\"\nyes\nname='say \"hi\"'\ncolour=\"b\" # blue\n"
           "items=\"a\\,b\"\nitems=\"c\"\nnums=\"1\"\nnums=\"2\"\npicks=\"al\" # alpha\nticks\n"
           "reloaded: same\nsecond save: same\n",
           "", 0},
          // The first case's file stays as it was.
          {"a refused value", {dir, "-i", "'\""},
           "save result=1\nx=\"a\"\nyes\nname='say \"hi\"'\ncolour=\"b\" # blue\n"
           "items=\"a\\,b\"\nitems=\"c\"\nnums=\"1\"\nnums=\"2\"\npicks=\"al\" # alpha\nticks\n",
           "saver: cannot save the value of `--items': it contains both kinds of quotes\n", 0},
      });
}

}  // namespace
