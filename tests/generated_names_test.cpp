// Descriptions whose option, group and value names spell the identifiers the
// generated code uses for itself (its helpers, its temporary lists, its type
// enumeration): every promised build compiles them, and the programs work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"
#include "show_batch.h"

namespace {

// Joined in front of each inline description below, so package and version are in the description
// and no -DPACKAGE or -DVERSION has to come from the build. The std::string(head) around it is
// needed: two plain character pointers cannot be added with +.
const char *const head = "package \"prog\"\nversion \"1.0\"\n";

// All rows go to the harness in one call, with every build that promised_builds() returns. A new
// clash is therefore covered by adding a row, with the switches that bring the clashing code into
// the source, rather than by another test.
TEST(GeneratedNames, NamesOfTheGeneratedCodeCompile) {
  // Each row holds a label, the description and the tool's switches. Append new rows at the end:
  // rows count from 0, so the second is p1x, and a row put before it would make it p2x. Its option
  // p1x would then no longer meet the parser's name, and nothing here would report that.
  const std::vector<harness::described_parser> parsers = {
      {"multiple options named like locals and helpers",
       std::string(head) +
           "option \"free\" f \"x\" string multiple optional\n"
           "option \"list\" l \"x\" int multiple optional\n"
           "option \"temp\" - \"x\" string multiple optional\n"
           "option \"token\" - \"x\" double multiple optional\n"
           "option \"tmp\" - \"x\" int multiple optional\n"
           "option \"generic\" - \"x\" string multiple optional\n"
           "option \"given\" - \"x\" multiple optional\n"
           "option \"NULL\" - \"x\" string multiple optional\n"
           "option \"values\" - \"x\" string values=\"a\",\"b\" multiple optional\n",
       {"--conf-parser", "--string-parser"}},
      {"values that complete the names of helpers",
       std::string(head) +
           "option \"update-multiple\" - \"x\" enum values=\"temp\",\"arg\" optional\n"
           "option \"get-multiple\" - \"x\" enum values=\"token\",\"token-next\" optional\n"
           "option \"p1x\" - \"the parser's own name\" enum values=\"type\",\"kind\" optional\n"
           "option \"possible\" - \"x\" string values=\"x\" multiple optional\n"
           "option \"Arg2\" - \"x\" enum values=\"Type\",\"NULL\",\"list\" optional\n"
           "option \"type\" - \"x\" enum values=\"arg\",\"values\",\"NULL\" optional\n",
       {"--include-getopt", "--conf-parser"}},
      {"multiple options named like the collecting code and its locals",
       std::string(head) +
           "option \"collected\" - \"x\" string default=\"a\" multiple optional\n"
           "option \"slot\" - \"x\" int default=\"1\" multiple optional\n"
           "option \"row\" - \"x\" enum values=\"value\",\"used\" default=\"used\" multiple optional\n"
           "option \"multiple\" - \"x\" enum values=\"rows\",\"default\",\"slot\" optional\n"
           "option \"used\" - \"x\" multiple optional\n"
           "option \"base\" - \"x\" double multiple optional\n",
       {"--conf-parser", "--include-getopt"}},
      {"groups whose reset would meet a constant or a list",
       std::string(head) +
           "defgroup \"x_arg_y\"\n"
           "groupoption \"ga\" - \"x\" group=\"x_arg_y\"\n"
           "defgroup \"g_list\"\n"
           "groupoption \"gb\" - \"x\" string group=\"g_list\"\n"
           "option \"reset-group-x\" - \"x\" enum values=\"y\" optional\n"
           "option \"reset-group-g\" - \"x\" string multiple optional\n"
           "option \"scan-start\" ? \"x\" int optional\n"
           "option \"c\" - \"x\" int optional\n"
           "option \"found\" - \"x\" int optional\n",
       {"--string-parser"}},
  };
  // The batch names the parser of row i p<i>x: the second row's option p1x
  // with the value "type" spells the parser's name and the word of a type.
  harness::check_programs_print_show_output(harness::fresh_dir("generated_names"), parsers,
                                            harness::promised_builds());
}

// Goes beyond compiling: the parsed results must be right too. Short and long spellings feed one
// list in command-line order, so -f a --free=b prints a;b;. With nothing given, update and reset
// print -1; -u arg turns the first into 1 and -r y the second into 0/1. After --tmp 3 the line
// shows tmp=1, not the value 3.
TEST(GeneratedNames, OptionsNamedLikeTheLocalsParse) {
  harness::check_program(
      "generated_names_free", "fixtures/names/free.loom", {}, "fixtures/names/free.c",
      {
          {"nothing given", {}, "free= list= tmp=0 update=-1 reset=-1/0\n", "", 0},
          {"every option", {"-f", "a", "--free=b", "-l", "1", "--list", "2", "--tmp", "3",
                            "-u", "arg", "-r", "y"},
           "free=a;b; list=1;2; tmp=1 update=1 reset=0/1\n", "", 0},
      });
}

}  // namespace
