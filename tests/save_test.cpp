// Dump and file save of generated parsers: one line per recorded occurrence,
// in the syntax the configuration-file parser reads, and the two failures.
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace {

const char *const save_loom = "fixtures/multiple/save.loom";
const char *const save_driver = "fixtures/multiple/save_driver.c";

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

TEST(Dump, WithoutAcceptedValuesTheCommentIsNeverWritten) {
  harness::check_program("save_dump_no_values", "fixtures/multiple/bounds.loom",
                         {}, save_driver,
                         {{"multiple values and a counted option",
                           {"dump", "-e", "a,b", "-t", "--noshort=x"},
                           "exact=\"a\"\nexact=\"b\"\natmost\nnoshort=\"x\"\nresult=0\n",
                           "", 0}});
}

TEST(FileSave, WritesTheDumpIntoTheFileAndTruncatesIt) {
  const std::string path = harness::fresh_dir("save_files") + "/saved.txt";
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

// The blank before the closing parenthesis of options without argument and
// the per-kind arguments are fixed text that running the dump cannot show.
TEST(Dump, StatementsOfTheDumpFunction) {
  std::string dir = harness::fresh_dir("save_text_statements");
  harness::run_result generated = harness::generate(dir, save_loom, {});
  ASSERT_EQ(0, generated.status) << generated.err;
  const std::string source = harness::read_file(dir + "/cmdline.c");
  const char *const expected[] = {
      "  if (args_info->name_given)\n"
      "    i += write_into_file(outfile, \"name\", args_info->name_orig, 0);\n",
      "  if (args_info->answer_given)\n"
      "    i += write_into_file(outfile, \"answer\", args_info->answer_orig, "
      "cmdline_parser_answer_values);\n",
      "  if (args_info->flag_given)\n"
      "    i += write_into_file(outfile, \"flag\", 0, 0 );\n",
      "  if (args_info->quiet_given)\n"
      "    i += write_into_file(outfile, \"quiet\", 0, 0 );\n",
      "  i += write_multiple_into_file(outfile, args_info->item_given, \"item\", "
      "args_info->item_orig, 0);\n",
      "  i += write_multiple_into_file(outfile, args_info->tick_given, \"tick\", 0, 0);\n",
      "  i += write_multiple_into_file(outfile, args_info->pick_given, \"pick\", "
      "args_info->pick_orig, cmdline_parser_pick_values);\n",
  };
  for (const char *text : expected)
    EXPECT_NE(std::string::npos, source.find(text)) << "missing:\n" << text;
}

}  // namespace
