// Options saved with the file save read back with the configuration-file
// parser as the same options: the driver compares the reloaded struct with
// the original field by field (given counters, values, original texts, every
// element of the lists) and a second save with the first.
//
// The saved lines are written by hand from the line format: long name, "=",
// the text as given between the quote it does not contain (commas of a
// multiple option's value escaped), " # " and the selected accepted value.
#include <gtest/gtest.h>

#include <string>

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

// A value with both kinds of quotes, or a line break, cannot be written so
// that it reads back: it is left out with a message, the other options are
// written and the save fails.
TEST(SaveReload, ValuesThatCannotReadBackFailTheSave) {
  const std::string dir = harness::fresh_dir("save_refused_files");
  harness::check_program(
      "save_refused", loom, {"--conf-parser"}, driver,
      {
          {"both kinds of quotes", {dir, "-c", "5", "--name=it's \"x\"", "-i", "ok"},
           "save result=1\ncount=\"5\"\nitems=\"ok\"\n",
           "saver: cannot save the value of `--name': it contains both kinds of quotes\n", 0},
          {"both kinds of quotes in a list value", {dir, "-i", "a,'\"',b"},
           "save result=1\nitems=\"a\"\nitems=\"b\"\n",
           "saver: cannot save the value of `--items': it contains both kinds of quotes\n", 0},
          {"a line break", {dir, "--x=two\nlines"}, "save result=1\n",
           "saver: cannot save the value of `--x': it contains a line break\n", 0},
      });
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
          {"a refused value", {dir, "-i", "'\""}, "save result=1\n",
           "saver: cannot save the value of `--items': it contains both kinds of quotes\n", 0},
      });
}

}  // namespace
