// The generated string parser, compiled and run: how a string is split into
// words, with and without a program name in front.
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using harness::program_case;

TEST(StringParser, SplitsAtBlanksAndTabsOnly) {
  // The driver's first argument is the string, its second the program name.
  harness::check_program(
      "string_parser", "fixtures/config/strings.loom",
      {"--string-parser", "--unamed-opts"}, "fixtures/config/strings.c",
      {
          {"empty string", {"", "p"}, "result 0\n", "", 0},
          {"one word", {"a", "p"}, "result 0\ninput [a]\n", "", 0},
          {"runs of blanks and tabs", {"a  \t b\t\tc", "p"},
           "result 0\ninput [a]\ninput [b]\ninput [c]\n", "", 0},
          {"trailing blanks and tabs", {"a b \t ", "p"},
           "result 0\ninput [a]\ninput [b]\n", "", 0},
          // Blanks in front are split off like the blanks between words.
          {"leading blank splits like without it", {" a b", "p"},
           "result 0\ninput [a]\ninput [b]\n", "", 0},
          {"leading tab splits like without it", {"\t-v x", "p"},
           "result 0\nverbose 1\ninput [x]\n", "", 0},
          {"blanks only", {"  ", "p"}, "result 0\n", "", 0},
          {"leading blanks without program name", {"  first -v"},
           "result 0\nverbose 1\n", "", 0},
          {"quotes are ordinary characters", {"\"x y\" 'z w'", "p"},
           "result 0\ninput [\"x]\ninput [y\"]\ninput ['z]\ninput [w']\n", "", 0},
          {"options among the words", {"a -v --name=b=c d", "p"},
           "result 0\nverbose 1\nname [b=c]\ninput [a]\ninput [d]\n", "", 0},
          {"the program name comes from the caller", {"-n x -n y", "p"}, "",
           "p: `--name' (`-n') option given more than once\n", 1},
          {"without program name the first word is the program", {"first a -v"},
           "result 0\nverbose 1\ninput [a]\n", "", 0},
          {"first word names the program in messages", {"first -n x -n y"}, "",
           "first: `--name' (`-n') option given more than once\n", 1},
          {"empty string without program name", {""}, "result 0\n", "", 0},
      });
}

}  // namespace
