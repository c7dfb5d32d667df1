// The settings of a run taken from the tool's command line and then from the
// description's args statement: the later one overrides where it gives an
// option, as the tool's parser does when it reads both into one struct.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cmdline.h"
#include "settings.h"

namespace {

// The settings after each command line in turn; false when one is refused.
bool take_all(const std::vector<std::vector<std::string>> &command_lines,
              tool_settings &settings) {
  // The copy is intended: the program name is inserted into it, and the parser gets pointers to
  // its writable characters.
  for (std::vector<std::string> words : command_lines) {
    words.insert(words.begin(), "argloom");
    std::vector<char *> argv;
    // The pointers lead into the strings of words, so words must not grow or change from here
    // until the parser is done; that is why the program name goes in first.
    for (std::string &word : words) argv.push_back(&word[0]);
    // Ends the array as C expects of argv. It is not part of the count passed below, which comes
    // from words.
    argv.push_back(nullptr);
    argloom_args_info options;
    const int result = cmdline_parser(static_cast<int>(words.size()), argv.data(), &options);
    // Has to come before the free, which releases what the parser stored in options. A refused
    // command line is not taken, so settings keeps what the earlier ones gave, while options is
    // freed either way.
    if (result == 0) take_tool_options(options, settings);
    cmdline_parser_free(&options);
    if (result != 0) return false;
  }
  return true;
}

// The record starts as the tool's parser starts: with its defaults.
TEST(Settings, DefaultsAreTheToolsDefaults) {
  // Compares two separately kept sets of defaults, the generated parser's and the settings
  // record's. Changing a default in one place without the other fails here.
  argloom_args_info options;
  cmdline_parser_init(&options);
  const generator_settings defaults;
  EXPECT_EQ(options.func_name_arg, defaults.function_name);
  EXPECT_EQ(options.arg_struct_name_arg, defaults.struct_name);
  EXPECT_EQ(options.file_name_arg, defaults.file_name);
  EXPECT_EQ(options.header_extension_arg, defaults.header_extension);
  EXPECT_EQ(options.c_extension_arg, defaults.source_extension);
  EXPECT_EQ(options.gen_version_flag != 0, defaults.gen_version);
  cmdline_parser_free(&options);
}

// Each command line is parsed into a fresh struct, so whatever carries over lives in settings.
// With {"-g"} and then {"--gen-version"} the flag starts true, turns false and ends true again.
TEST(Settings, LaterCommandLineOverridesWhereItGivesAnOption) {
  struct override_case {
    const char *name;
    std::vector<std::vector<std::string>> command_lines;
    std::string function_name;
    // An empty optional means the option was never given. Given without an argument it becomes its
    // default, "FILES" here, unless an earlier command line set one: IN followed by a bare -u
    // stays IN.
    opt_string unnamed;
    opt_string show_required;
    bool gen_version;
    bool helpful_errors;
    // A status of 0 also results when none is given; the text then stays empty, which tells that
    // apart from a written status.
    int status;
    opt_string status_text;
  };
  const override_case cases[] = {
      {"nothing given", {{}}, "cmdline_parser", std::nullopt, std::nullopt, true, false, 0,
       std::nullopt},
      {"a value replaces the earlier", {{"-f", "one"}, {"--func-name=two"}}, "two",
       std::nullopt, std::nullopt, true, false, 0, std::nullopt},
      {"an option left out keeps the earlier", {{"-f", "one"}, {"-u"}}, "one",
       std::string("FILES"), std::nullopt, true, false, 0, std::nullopt},
      {"an argument left out gives the default", {{}, {"-u", "--show-required"}},
       "cmdline_parser", std::string("FILES"), std::string("(mandatory)"), true, false, 0,
       std::nullopt},
      {"an argument left out keeps the earlier argument",
       {{"--unamed-opts=IN", "--show-required=(req)"}, {"-u", "--show-required"}},
       "cmdline_parser", std::string("IN"), std::string("(req)"), true, false, 0,
       std::nullopt},
      {"a later argument replaces the earlier",
       {{"--unamed-opts=IN"}, {"--unamed-opts=OUT"}}, "cmdline_parser", std::string("OUT"),
       std::nullopt, true, false, 0, std::nullopt},
      {"a flag switches its state each time", {{"-g"}, {"--gen-version"}}, "cmdline_parser",
       std::nullopt, std::nullopt, true, false, 0, std::nullopt},
      {"a status left out keeps the earlier status",
       {{"--helpful-errors=2"}, {"--helpful-errors"}}, "cmdline_parser", std::nullopt,
       std::nullopt, true, true, 2, std::string("2")},
      {"a later status replaces the earlier", {{"--helpful-errors=0"}, {"--helpful-errors=3"}},
       "cmdline_parser", std::nullopt, std::nullopt, true, true, 3, std::string("3")},
      {"helpful errors without a status", {{}, {"--helpful-errors"}}, "cmdline_parser",
       std::nullopt, std::nullopt, true, true, 0, std::nullopt},
  };
  for (const override_case &c : cases) {
    // A new record for each row, so no row inherits options from the one before.
    tool_settings settings;
    // A refused command line ends the whole test, as the comparisons below would mean nothing;
    // those merely record a failure and go on to the next row.
    ASSERT_TRUE(take_all(c.command_lines, settings)) << c.name;
    EXPECT_EQ(c.function_name, settings.generation.function_name) << c.name;
    EXPECT_EQ(c.unnamed, settings.generation.unnamed_options) << c.name;
    EXPECT_EQ(c.show_required, settings.generation.show_required) << c.name;
    EXPECT_EQ(c.gen_version, settings.generation.gen_version) << c.name;
    EXPECT_EQ(c.helpful_errors, settings.generation.helpful_errors) << c.name;
    EXPECT_EQ(c.status, settings.generation.usage_error_status) << c.name;
    EXPECT_EQ(c.status_text, settings.usage_error_status_text) << c.name;
  }
}

}  // namespace
