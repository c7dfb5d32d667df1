// The checks of generated parsers: groups, modes, required options and
// dependencies, run as compiled programs against tables of command lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using harness::program_case;

// Ends in a slash, so each test appends a bare file name to it.
const std::string fixtures = "fixtures/checks/";

// What the driver prints when the parse succeeds and no option was given: the given count and
// value of each option, with a null value shown as (null), then the two group counters. The first
// counter belongs to grp (alpha, beta, gamma), the second to my grp (north, south).
const std::string no_choice =
    "result 0\nalpha 0 (null)\nbeta 0 (null)\ngamma 0 north 0 south 0\n"
    "counters 0 0\n";

// Each case holds its name, the arguments, the expected standard output, the expected messages and
// the exit status. The first argument picks how the driver calls the parser. With loose, too many
// options of a group are still refused, but a missing required group passes; strict refuses that
// as well; override lets a later option replace an earlier one of its group.
TEST(Checks, Groups) {
  // A failed parse ends the program before the driver prints, so those cases expect empty output
  // and status 1. The number in a message is the group's counter: -a, --gamma and -b give 3. With
  // override, -a x -b y first counts alpha, then the reset clears alpha and the counter, and beta
  // brings the counter back to 1. A violation in one group does not stop the check of the next, so
  // strict with -a and -b reports both 2 of grp and 0 of my grp.
  harness::check_program(
      "checks_groups", fixtures + "groups.loom", {}, fixtures + "groups.c",
      {
          {"nothing given", {"loose"}, no_choice, "", 0},
          {"one option of a group", {"loose", "-b", "y"},
           "result 0\nalpha 0 (null)\nbeta 1 y\ngamma 0 north 0 south 0\n"
           "counters 1 0\n", "", 0},
          {"two options of a group", {"loose", "-a", "x", "-b", "y"}, "",
           "prog: 2 options of group grp were given. At most one is required.\n", 1},
          {"three options of a group", {"loose", "-a", "x", "--gamma", "-b", "y"}, "",
           "prog: 3 options of group grp were given. At most one is required.\n", 1},
          {"two options of a required group", {"loose", "--north", "--south"}, "",
           "prog: 2 options of group my grp were given. One is required.\n", 1},
          {"required group missing, not checked", {"loose", "-a", "x"},
           "result 0\nalpha 1 x\nbeta 0 (null)\ngamma 0 north 0 south 0\n"
           "counters 1 0\n", "", 0},
          {"required group missing, checked", {"strict", "-a", "x"}, "",
           "prog: 0 options of group my grp were given. One is required.\n", 1},
          {"required group given", {"strict", "--south"},
           "result 0\nalpha 0 (null)\nbeta 0 (null)\ngamma 0 north 0 south 1\n"
           "counters 0 1\n", "", 0},
          {"every violation reported", {"strict", "-a", "x", "-b", "y"}, "",
           "prog: 2 options of group grp were given. At most one is required.\n"
           "prog: 0 options of group my grp were given. One is required.\n", 1},
          {"override keeps the later option", {"override", "-a", "x", "-b", "y"},
           "result 0\nalpha 0 (null)\nbeta 1 y\ngamma 0 north 0 south 0\n"
           "counters 1 0\n", "", 0},
          {"override in a required group", {"override", "--north", "--south"},
           "result 0\nalpha 0 (null)\nbeta 0 (null)\ngamma 0 north 0 south 1\n"
           "counters 0 1\n", "", 0},
      });
}

// A multiple option counts once in its group; resetting the group frees all
// of its values (a leak fails the sanitized builds, which every build
// variant of the tests has).
TEST(Checks, GroupWithMultipleOption) {
  // Three -t leave tag given 3 times but the counter at 1, so adding -o makes the message say 2,
  // not 4. In the again case the arguments hold no -o: the driver itself parses a second time with
  // the value x, after the first call has left two tags. The reset must bring tag back to 0 and
  // (null), and the counter must end at 1, not 2.
  harness::check_program(
      "checks_group_multiple", fixtures + "group_multiple.loom", {},
      fixtures + "group_multiple.c",
      {
          {"multiple option counted once", {"plain", "-t", "a", "-t", "b", "-t", "c"},
           "result 0\ntag 3 a b c\none 0 (null)\ncounter 1\n", "", 0},
          {"multiple and single option", {"plain", "-t", "a", "-o", "x"}, "",
           "prog: 2 options of group grp were given. At most one is required.\n", 1},
          {"override in a later call resets the multiple option",
           {"again", "-t", "a", "-t", "b"},
           "result 0\ntag 2 a b\none 0 (null)\ncounter 1\n"
           "result 0\ntag 0 (null)\none 1 x\ncounter 1\n", "", 0},
      });
}

// No option of such a group ever resets it, so it gets no reset function,
// which would be unused and break a build that treats warnings as errors.
TEST(Checks, GroupOfMultipleOptionsOnly) {
  // The arguments here go straight to the parser, without a leading word for the driver. The comma
  // in b,c splits it into two values, so tag is given 3 times while the group counts 1. The group
  // is required, so a count of 2 and a count of 0 both fail.
  harness::check_program(
      "checks_multiple_group", fixtures + "multiple_group.loom", {},
      fixtures + "multiple_group.c",
      {
          {"one option repeated", {"-t", "a", "-t", "b,c"},
           "result 0 tag 3 level 0 counter 1\n", "", 0},
          {"both options", {"-t", "a", "-l", "2"}, "",
           "prog: 2 options of group many were given. One is required.\n", 1},
          {"none given", {}, "",
           "prog: 0 options of group many were given. One is required.\n", 1},
      });
}

// Groups of one option: a group of one never counts more than one option,
// and a required group of one is met by its option alone.
TEST(Checks, GroupsOfOneOption) {
  harness::check_program(
      "checks_groups_of_one", fixtures + "groups_of_one.loom", {}, fixtures + "groups_of_one.c",
      {
          {"nothing given", {"loose"}, "result 0 counters 0 0\n", "", 0},
          {"the option of each group", {"strict", "-s", "-n", "x"},
           "result 0 counters 1 1\n", "", 0},
          {"required group of one missing", {"strict", "-s"}, "",
           "prog: 0 options of group must were given. One is required.\n", 1},
          {"option of the required group alone", {"strict", "--needed=y"},
           "result 0 counters 0 1\n", "", 0},
      });
}

TEST(Checks, Modes) {
  harness::check_program(
      "checks_modes", fixtures + "modes.loom", {}, fixtures + "modes.c",
      {
          {"options of one mode", {"loose", "--add", "-l"},
           "result 0 counters 2 0 0\n", "", 0},
          {"two options of a, one of b", {"loose", "--add", "-l", "-B"}, "",
           "prog: option --add conflicts with option --build\n"
           "prog: option --all conflicts with option --build\n", 1},
          {"one option of each of three modes", {"loose", "--add", "-B", "-c"}, "",
           "prog: option --add conflicts with option --build\n"
           "prog: option --add conflicts with option --clean\n"
           "prog: option --build conflicts with option --clean\n", 1},
          {"two options of a, one of b, one of c-d, given last first",
           {"loose", "-c", "-B", "-l", "--add"}, "",
           "prog: option --add conflicts with option --build\n"
           "prog: option --all conflicts with option --build\n"
           "prog: option --add conflicts with option --clean\n"
           "prog: option --all conflicts with option --clean\n"
           "prog: option --build conflicts with option --clean\n", 1},
          {"modes b and c-d without a", {"loose", "-B", "-c"}, "",
           "prog: option --build conflicts with option --clean\n", 1},
          {"option outside the modes", {"strict", "-v", "-B"},
           "result 0 counters 0 1 0\n", "", 0},
          {"required option of an unused mode", {"strict", "-c"},
           "result 0 counters 0 0 1\n", "", 0},
          {"required option of a used mode missing", {"strict", "--add"}, "",
           "prog: '--amount' ('-m') option required\n", 1},
          {"required option of a used mode given", {"strict", "--add", "-m", "3"},
           "result 0 counters 2 0 0\n", "", 0},
          {"required option of a used mode, not checked", {"loose", "-l"},
           "result 0 counters 1 0 0\n", "", 0},
          {"conflict reported before the missing option", {"strict", "-l", "-B"}, "",
           "prog: option --all conflicts with option --build\n"
           "prog: '--amount' ('-m') option required\n", 1},
      });
}

TEST(Checks, SingleModeNeverConflicts) {
  // Both options raise the same counter to 2, and with no second mode there is nothing for them to
  // conflict with.
  harness::check_program("checks_one_mode", fixtures + "one_mode.loom", {},
                         fixtures + "one_mode.c",
                         {
                             {"both options of the mode", {"-f", "-s"},
                              "result 0 counter 2\n", "", 0},
                             {"nothing given", {}, "result 0 counter 0\n", "", 0},
                         });
}

// A message gives the short form in parentheses only if the option has one, so the text for
// --count below lacks that part.
const std::string name_missing = "prog: '--name' ('-n') option required\n";
const std::string count_missing = "prog: '--count' option required\n";

// Under strict the parse itself checks required options and dependencies; under loose neither is
// checked. Under later the parse succeeds without these checks, and the driver then calls the
// separate required function and prints its result.
TEST(Checks, RequiredOptionsAndDependencies) {
  // When the required function fails, the program ends inside it, so the output stops after
  // "result 0" and no "required" line follows. A missing option can cause two messages: with -q
  // and no --name, first the one for the required option, then the one for the dependency on it.
  harness::check_program(
      "checks_required", fixtures + "required.loom", {}, fixtures + "required.c",
      {
          {"all required given", {"strict", "-n", "x", "--count", "2"}, "result 0\n", "", 0},
          {"all required missing", {"strict"}, "", name_missing + count_missing, 1},
          {"one required missing", {"strict", "--count", "2"}, "", name_missing, 1},
          {"required not checked", {"loose"}, "result 0\n", "", 0},
          {"dependency target given",
           {"strict", "-n", "x", "--count", "1", "--dry-run", "-f", "out"}, "result 0\n", "", 0},
          {"dependency target missing", {"strict", "-n", "x", "--count", "1", "--dry-run"}, "",
           "prog: '--dry-run' option depends on option 'out-file'\n", 1},
          {"required reported before dependencies", {"strict", "--count", "1", "-q"}, "",
           name_missing + "prog: '--quiet' ('-q') option depends on option 'name'\n", 1},
          {"dependency not checked", {"loose", "--dry-run"}, "result 0\n", "", 0},
          {"required function passes", {"later", "-n", "x", "--count", "2"},
           "result 0\nrequired 0\n", "", 0},
          {"required function ends the program", {"later", "--count", "2"}, "result 0\n",
           name_missing, 1},
      });
}

// With --no-handle-error a failure comes back to the caller instead of ending the program. The
// messages stay the same, but the driver goes on to print the 1 it received and exits with status
// 0.
TEST(Checks, RequiredWithoutErrorHandlingReturns) {
  harness::check_program(
      "checks_required_no_handle_error", fixtures + "required.loom",
      {"--no-handle-error"}, fixtures + "required.c",
      {
          {"parse fails", {"strict", "--dry-run"}, "result 1\n",
           name_missing + count_missing +
               "prog: '--dry-run' option depends on option 'out-file'\n", 0},
          {"required function fails", {"later", "--count", "2"}, "result 0\nrequired 1\n",
           name_missing, 0},
          {"required function passes", {"later", "-n", "x", "--count", "2"},
           "result 0\nrequired 0\n", "", 0},
      });
}

// The messages of several failed checks come in one fixed order, each
// check of a mode's option only once its mode was given; the expected
// messages are written by hand from the check rules.
TEST(Checks, EveryRequiredCheckInItsOrder) {
  // Messages that more than one case expects; the occurrence messages stand in the only case that
  // needs them.
  const std::string first = "prog: '--first' ('-f') option required\n";
  const std::string both = "prog: '--both' ('-b') option required\n";
  const std::string alpha = "prog: 0 options of group alpha were given. One is required.\n";
  const std::string zeta = "prog: 0 options of group zeta were given. One is required.\n";
  const std::string needs = "prog: '--needs' option depends on option 'first'\n";
  const std::string after = "prog: '--after' option depends on option 'list'\n";
  // In the case where every kind fails, --list has one value of at least 2 and --both one of
  // exactly 2. Giving --mode-list twice puts its mode in use, so --in-mode becomes required, and
  // also exceeds the limit of 1. --a1 satisfies group alpha, leaving only zeta; --needs lacks
  // --first, while --after is content because --list was given. An absent --list is no error, as
  // its range applies only once it is used.
  harness::check_program(
      "checks_every_check", fixtures + "every_check.loom", {}, fixtures + "required.c",
      {
          {"nothing given", {"strict"}, "", first + both + alpha + zeta, 1},
          {"every kind fails",
           {"strict", "--after", "--mode-list", "--needs", "--mode-list", "-b", "1", "--a1",
            "-l", "a"},
           "",
           first +
               "prog: '--list' ('-l') option occurrences must be between 2 and 3\n"
               "prog: '--both' ('-b') option occurrences must be 2\n"
               "prog: '--in-mode' option required\n"
               "prog: '--mode-list' option occurrences must be at most 1\n" +
               zeta + needs,
           1},
          {"all satisfied, the mode not given",
           {"strict", "-f", "x", "-l", "a", "-l", "b", "-b", "1", "-b", "2", "--z1", "--a1",
            "--needs", "--after"},
           "result 0\n", "", 0},
          {"all satisfied in the mode",
           {"strict", "-f", "x", "-b", "1", "-b", "2", "--z1", "--a1", "--mode-list",
            "--in-mode=v"},
           "result 0\n", "", 0},
          {"the required function, dependences last", {"later", "-b", "1", "-b", "2", "--z1",
            "--needs", "--after"},
           "result 0\n", first + alpha + needs + after, 1},
      });
}

// A configuration file read after the command line: its messages name the
// file, and the group counter sees the options of both sources.
TEST(Checks, ConfigurationFileMessagesNameTheFile) {
  // The file alone adds one option to grp and passes; -a x on the command line raises the count to
  // 2. In the group message the file name goes before the final period, while the message for a
  // required option has no period.
  harness::check_program(
      "checks_config", fixtures + "config.loom", {"--conf-parser"}, fixtures + "config.c",
      {
          {"everything given once", {"beta.conf", "-n", "me"}, "result 0 0\n", "", 0},
          {"group over both sources", {"beta.conf", "-a", "x", "-n", "me"}, "",
           "prog: 2 options of group grp were given. At most one is required"
           " in configuration file beta.conf.\n", 1},
          {"required option missing", {"beta.conf"}, "",
           "prog: '--name' ('-n') option required in configuration file beta.conf\n", 1},
      });
}

// The required function can still be called when no option needs it, and returns 0 whatever was
// given.
TEST(Checks, NothingRequired) {
  harness::check_program("checks_nothing_required", fixtures + "nothing_required.loom",
                         {}, fixtures + "nothing_required.c",
                         {
                             {"nothing given", {}, "result 0\nrequired 0\n", "", 0},
                             {"options given", {"-n", "x", "-v"}, "result 0\nrequired 0\n", "", 0},
                         });
}

// Texts that no run can show: where the reset functions stand, and which
// functions exist at all.
std::string generated_source(const std::string &name, const std::string &loom) {
  // Only generates the parser, without compiling or running it. Each caller passes a directory
  // name of its own.
  std::string dir = harness::fresh_dir(name);
  harness::run_result generated = harness::generate(dir, fixtures + loom, {});
  // An ASSERT macro cannot be used here, since it returns without a value and this function
  // returns a string. After a failure the code therefore goes on to read the file.
  EXPECT_EQ(0, generated.status) << generated.err;
  return harness::read_file(dir + "/cmdline.c");
}

TEST(ChecksText, GroupResetsStandRightBeforeTheParser) {
  const std::string expected =
      "/* group grp */\n"
      "static void\n"
      "reset_group_0 (struct argloom_args_info *args_info)\n"
      "{\n"
      "  if (! args_info->grp_group_counter)\n"
      "    return;\n"
      "\n"
      "  args_info->alpha_given = 0;\n"
      "  free_string_field (&(args_info->alpha_arg));\n"
      "  free_string_field (&(args_info->alpha_orig));\n"
      "  args_info->beta_given = 0;\n"
      "  free_string_field (&(args_info->beta_arg));\n"
      "  free_string_field (&(args_info->beta_orig));\n"
      "  args_info->gamma_given = 0;\n"
      "  args_info->grp_group_counter = 0;\n"
      "}\n"
      "\n"
      "/* group my_grp */\n"
      "static void\n"
      "reset_group_1 (struct argloom_args_info *args_info)\n"
      "{\n"
      "  if (! args_info->my_grp_group_counter)\n"
      "    return;\n"
      "\n"
      "  args_info->north_given = 0;\n"
      "  args_info->south_given = 0;\n"
      "  args_info->my_grp_group_counter = 0;\n"
      "}\n"
      "\n"
      "int\n"
      "cmdline_parser (int argc, char **argv, struct argloom_args_info *args_info)\n";
  std::string source = generated_source("checks_text_groups", "groups.loom");
  EXPECT_NE(std::string::npos, source.find(expected)) << source;
}

// Pairs with the NothingRequired test above, which runs the same option file; here the shape of
// the code is checked.
TEST(ChecksText, NoRequiredWorkerWhenNothingNeedsIt) {
  std::string source = generated_source("checks_text_nothing", "nothing_required.loom");
  // The search covers the whole source, so neither a definition nor a call of the worker may be
  // left.
  EXPECT_EQ(std::string::npos, source.find("_required2")) << source;
  // The public function stays, so callers still link. Its parameters appear only in FIX_UNUSED,
  // and it returns success at once.
  EXPECT_NE(std::string::npos,
            source.find("int\n"
                        "cmdline_parser_required (struct argloom_args_info *args_info, "
                        "const char *prog_name)\n"
                        "{\n"
                        "  FIX_UNUSED (args_info);\n"
                        "  FIX_UNUSED (prog_name);\n"
                        "  return EXIT_SUCCESS;\n"
                        "}\n"))
      << source;
}

// The table of a single mode has no second mode to pair it with, so the
// check finds no conflict; it is called all the same, so that no unused
// static function is left.
TEST(ChecksText, SingleModeHasOneModeInItsTable) {
  std::string source = generated_source("checks_text_one_mode", "one_mode.loom");
  EXPECT_NE(std::string::npos,
            source.find("static const struct mode_row mode_rows[] = {\n"
                        "  /* --first */\n"
                        "  { /* given */ offsetof (struct argloom_args_info, first_given),\n"
                        "    /* mode_counter */ offsetof (struct argloom_args_info, "
                        "only_mode_counter),\n"
                        "    /* name */ \"--first\" },\n"
                        "  /* --second */\n"
                        "  { /* given */ offsetof (struct argloom_args_info, second_given),\n"
                        "    /* mode_counter */ offsetof (struct argloom_args_info, "
                        "only_mode_counter),\n"
                        "    /* name */ \"--second\" },\n"
                        "};\n"))
      << source;
  EXPECT_NE(std::string::npos,
            source.find("  error_occurred += check_modes (args_info, additional_error);\n"))
      << source;
}

}  // namespace
