// Several descriptions read and generated in one process, as the fuzz
// targets do: argloom_reset() between them must leave nothing behind, and
// no failure on the way may end the process.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "argloom.h"
#include "cmdline.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "harness.h"
#include "model/globals.h"
#include "reader/parser.h"
#include "reader/scanner.h"
#include "reset.h"

namespace {

// The settings of the last model read.
tool_settings read_settings;

// Parses the tool options `args`, reads `text` and completes the model;
// the first non-zero result, or 0.
int read_model(const std::string &text, std::vector<std::string> args = {}) {
  // Clears what an earlier call left in the reader's globals, so a test can call read_model
  // several times without a reset of its own.
  argloom_reset();
  args.insert(args.begin(), "argloom");
  std::vector<char *> argv;
  // The pointers are taken only after the insert above, which may move the strings. The closing
  // null is not counted: two options give args.size() 3 and four argv entries.
  for (std::string &word : args) argv.push_back(&word[0]);
  argv.push_back(nullptr);
  argloom_args_info options;
  if (cmdline_parser(static_cast<int>(args.size()), argv.data(), &options) != 0) return -1;
  // read_settings outlives the call, so it starts again from defaults; otherwise options of the
  // previous model would carry over.
  read_settings = tool_settings();
  take_tool_options(options, read_settings);
  cmdline_parser_free(&options);
  scanner_reset(text);
  // The automatic options come from read_settings, so the tool options have to be taken before
  // parsing. A non-zero parse result returns at once and complete_model is not run.
  if (int result = yyparse(automatic_options_of(read_settings))) return result;
  // This value stays local: tests hand make_generator their own declares_options.
  bool declares_options = false;
  return complete_model(read_settings, declares_options);
}

// The generator of the last model read, as the driver makes it.
std::unique_ptr<CmdlineParserCreator> make_generator(bool declares_options,
                                                     const std::string &command_line) {
  // Works on a copy, so the command line set here does not end up in read_settings.
  generator_settings settings = read_settings.generation;
  settings.command_line = command_line;
  return std::make_unique<CmdlineParserCreator>(settings, declares_options);
}

struct generated {
  std::string header, source;
};

// Needs a model read by read_model first. EXPECT is used because ASSERT cannot return from a
// function with a result; after a failure the texts written so far are still returned.
generated generate_in_memory() {
  std::unique_ptr<CmdlineParserCreator> generator = make_generator(true, "argloom ");
  std::ostringstream header, source;
  EXPECT_EQ(0, generator->generate(header, source));
  return {header.str(), source.str()};
}

// The first line where two texts differ, for a short failure message.
std::string first_difference(const std::string &a, const std::string &b) {
  std::istringstream first(a), second(b);
  std::string line_a, line_b;
  for (int line = 1;; ++line) {
    bool more_a = static_cast<bool>(std::getline(first, line_a));
    bool more_b = static_cast<bool>(std::getline(second, line_b));
    if (!more_a && !more_b) return "";
    if (line_a != line_b || more_a != more_b)
      return "line " + std::to_string(line) + ": '" + line_a + "' / '" + line_b + "'";
  }
}

std::vector<std::string> mode_names() {
  std::vector<std::string> names;
  // Names come in the map's own order, which the expected vectors in the tests have to follow.
  for (const auto &mode : getModeOptMap()) names.push_back(mode.first);
  return names;
}

class InProcess : public testing::Test {
 protected:
  // Runs even when an ASSERT leaves the test early, so the next test does not inherit a half-read
  // model.
  void TearDown() override { argloom_reset(); }
};

const char *const two_modes =
    "defmode \"read\"\ndefmode \"write\"\n"
    "modeoption \"in\" i \"input\" mode=\"read\"\n"
    "modeoption \"out\" o \"output\" mode=\"write\"\n";

TEST_F(InProcess, ModesOfAnEarlierDescriptionAreForgotten) {
  ASSERT_EQ(0, read_model(two_modes));
  EXPECT_EQ((std::vector<std::string>{"read", "write"}), mode_names());
  ASSERT_EQ(0, read_model("defmode \"list\"\nmodeoption \"all\" a \"all\" mode=\"list\"\n"));
  // Modes left from the first read would show up here as extra names beside "list", and their
  // options would raise the count below from 1 to 3.
  EXPECT_EQ((std::vector<std::string>{"list"}), mode_names());
  EXPECT_EQ(1u, getModeOptionMap().size());
}

TEST_F(InProcess, ResetLeavesTheStartState) {
  // The description sets each of the globals checked below, so an empty value after the reset is
  // not just one that was never filled.
  ASSERT_EQ(0, read_model("package \"p\"\nversion \"1\"\nsection \"s\"\ntext \"t\"\n"
                          "args \"--conf-parser\"\noption \"a\" a \"x\" string optional\n",
                          {"--func-name=f"}));
  argloom_reset();
  EXPECT_TRUE(argloom_options.empty());
  EXPECT_FALSE(argloom_package || argloom_version || current_section || current_text ||
               current_args);
  EXPECT_EQ(1, argloom_count_line);
  EXPECT_EQ(0, tokenpos);
  EXPECT_EQ('\0', linebuf[0]);
}

// The same description read twice gives the same files: nothing of the
// first run changes the second.
TEST_F(InProcess, SecondRunGeneratesTheSameFiles) {
  const std::string description = std::string(two_modes) +
                                  "option \"n\" n \"num\" int multiple(1-3) optional\n"
                                  "args \"--long-help --string-parser\"\n";
  ASSERT_EQ(0, read_model(description));
  generated first = generate_in_memory();
  // A run with another mode and no args statement comes between the two equal ones, so state
  // leaking from either run could show as a difference.
  ASSERT_EQ(0, read_model("defmode \"other\"\nmodeoption \"z\" z \"z\" mode=\"other\"\n"));
  generate_in_memory();
  ASSERT_EQ(0, read_model(description));
  generated second = generate_in_memory();
  EXPECT_EQ("", first_difference(first.header, second.header));
  EXPECT_EQ("", first_difference(first.source, second.source));
  // Two equal outputs could both lack the mode usages; this makes sure the compared text contains
  // them.
  EXPECT_NE(std::string::npos, first.source.find("or : ")) << "the long usage lists each mode";
}

// Written into streams, the files hold what the tool writes to disk.
TEST_F(InProcess, FilesInMemoryMatchTheFilesOnDisk) {
  const std::string description = "package \"p\"\noption \"a\" a \"x\" string optional\n";
  std::string dir = harness::fresh_dir("in_process_files");
  harness::write_file(dir + "/in.loom", description);
  harness::run_result run = harness::argloom({"-i", dir + "/in.loom", "--output-dir", dir});
  ASSERT_EQ(0, run.status) << run.err;
  ASSERT_EQ(0, read_model(description, {"-i", dir + "/in.loom", "--output-dir", dir}));
  // Rebuilds the command line of the run above, with a space after each word including the last,
  // so that the generated comments can match.
  std::string comment = "argloom -i " + dir + "/in.loom --output-dir " + dir + " ";
  std::unique_ptr<CmdlineParserCreator> generator = make_generator(true, comment);
  std::ostringstream header, source;
  ASSERT_EQ(0, generator->generate(header, source));
  EXPECT_EQ("", first_difference(harness::read_file(dir + "/cmdline.h"), header.str()));
  // The command-line comment names the tool as it was started.
  std::string on_disk = harness::read_file(dir + "/cmdline.c");
  std::string in_memory = source.str();
  std::size_t disk_start = on_disk.find(" -i ");
  std::size_t memory_start = in_memory.find(" -i ");
  // substr throws when given npos, so a missing " -i " has to end the test here. Source text
  // before that point, which holds the tool's name, is not compared.
  ASSERT_NE(std::string::npos, disk_start);
  ASSERT_NE(std::string::npos, memory_start);
  EXPECT_EQ("", first_difference(on_disk.substr(disk_start), in_memory.substr(memory_start)));
}

TEST_F(InProcess, BadArgsStatementFailsWithoutEndingTheProcess) {
  testing::internal::CaptureStderr();
  // Getting past this call is part of the check: a bad args statement has to come back as a
  // result, with its message on the captured stderr.
  int result = read_model("args \"--no-such-option\"\noption \"a\" a \"x\"\n");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(1, result);
  EXPECT_NE(std::string::npos, err.find("Error in the args specification of the input_file.\n"))
      << err;
}

TEST_F(InProcess, ModelWithoutOptionsIsReportedInMemoryToo) {
  // Both automatic options are switched off and the text declares none, so reading succeeds and
  // the error comes only from generate.
  ASSERT_EQ(0, read_model("package \"p\"\n", {"--no-help", "--no-version"}));
  testing::internal::CaptureStderr();
  std::unique_ptr<CmdlineParserCreator> generator = make_generator(false, "argloom ");
  std::ostringstream header, source;
  EXPECT_EQ(1, generator->generate(header, source));
  EXPECT_EQ("argloom: none option given\n", testing::internal::GetCapturedStderr());
  // The failure has to be noticed before anything is written to the header stream.
  EXPECT_TRUE(header.str().empty());
}

}  // namespace
