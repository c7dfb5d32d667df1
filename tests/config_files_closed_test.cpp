// Every configuration file the reader opens is closed again, on every path:
// the driver reads good files, nested includes and one file for each way
// reading can fail two hundred times each under an open-file limit of 64, so
// a descriptor left open by any path exhausts the limit and changes the
// results. The first round's results and messages are written by hand from
// the reader's rules and message table.
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"

namespace {

const char *const first_round =
    "good.conf: 0\n"
    "malformed.conf: 1\n"
    "unterminated.conf: 1\n"
    "missing_include.conf: 1\n"
    "empty_include.conf: 0\n"
    "cycle.conf: 1\n"
    "bad_value.conf: 1\n"
    "nested_bad.conf: 1\n"
    "long.conf: 1\n"
    "folder_include.conf: 1\n"
    ".: 1\n"
    "nowhere.conf: 1\n"
    "200 rounds: same results; a file opens after them: yes\n";

const char *const first_round_messages =
    "closer:malformed.conf:1: malformed string in configuration file: 'b' after the value of "
    "'name'\n"
    "closer:unterminated.conf:1: unterminated string in configuration file\n"
    "closer:missing_include.conf:1: Error opening configuration file 'nowhere.conf': No such "
    "file or directory\n"
    "closer:empty_include.conf:1: include requires a filename argument.\n"
    "closer:cycle.conf:1: include nested too deeply in configuration file\n"
    "closer:bad_value.conf:1: invalid numeric value: x in configuration file bad_value.conf\n"
    "closer:malformed.conf:1: malformed string in configuration file: 'b' after the value of "
    "'name'\n"
    "closer:long.conf:1: malformed string in configuration file: 'y' after the value of "
    "'name'\n"
    "closer:folder_include.conf:1: Error reading configuration file '.': Is a directory\n"
    "closer: Error reading configuration file '.': Is a directory\n"
    "closer: Error opening configuration file 'nowhere.conf': No such file or directory\n";

const std::vector<harness::program_case> cases = {
    {"every path, two hundred times", {}, first_round, first_round_messages, 0}};

harness::program_setup in_output_dir() {
  harness::program_setup setup;
  setup.run_in_output_dir = true;
  return setup;
}

TEST(ConfigFilesClosed, ReadManyTimesUnderALowOpenFileLimit) {
  harness::check_program("closing", "fixtures/closing/opts.loom",
                         {"--conf-parser", "--no-handle-error"}, "fixtures/closing/reread.c",
                         cases, in_output_dir());
}

// The same reads free every word and list on every path.
TEST(ConfigFilesClosed, ReadManyTimesUnderValgrind) {
  harness::check_program_under_valgrind("closing_valgrind", "fixtures/closing/opts.loom",
                                        {"--conf-parser", "--no-handle-error"},
                                        "fixtures/closing/reread.c", cases, in_output_dir());
}

}  // namespace
