// The whole tool in process: the first two bytes choose tool options, the
// rest is a description that is read, validated and completed; then the
// help texts and both generated files are produced in memory. Every input
// runs twice, with a reset between: the second run must give the same.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "argloom.h"
#include "cmdline.h"
#include "generator/gm.h"
#include "model/globals.h"
#include "reader/parser.h"
#include "reader/scanner.h"
#include "reset.h"

namespace {

// One tool option per bit of the two choice bytes.
const char *const tool_options[16] = {
    "--long-help",      "--no-handle-help", "--no-help",       "--no-handle-version",
    "--no-version",     "--no-handle-error", "--strict-hidden", "--conf-parser",
    "--string-parser",  "--include-getopt", "--gen-version",   "--default-optional",
    "-u",               "--show-required",  "--show-full-help", "--show-detailed-help"};

// What the run produced, or where it stopped.
std::string run(unsigned choice, const std::string &description) {
  std::vector<std::string> words{"argloom"};
  for (int bit = 0; bit < 16; ++bit)
    if (choice >> bit & 1) words.push_back(tool_options[bit]);
  std::string comment;
  std::vector<char *> argv;
  for (std::string &word : words) {
    argv.push_back(&word[0]);
    comment += word + ' ';
  }
  argv.push_back(nullptr);
  argloom_args_info options;
  if (cmdline_parser(static_cast<int>(words.size()), argv.data(), &options) != 0) {
    cmdline_parser_free(&options);
    return "tool options refused";
  }
  tool_settings settings;
  take_tool_options(options, settings);
  cmdline_parser_free(&options);

  scanner_reset(description);
  if (int result = yyparse(automatic_options_of(settings))) return "read: " + std::to_string(result);
  bool declares_options = false;
  if (complete_model(settings, declares_options) != 0) return "completion failed";
  if (current_args) comment += *current_args;
  settings.generation.command_line = comment;
  auto generator = std::make_unique<CmdlineParserCreator>(settings.generation, declares_options);
  std::string texts = generator->generate_purpose() + '\n' + generator->generate_usage_string() +
                      '\n' + generator->generate_description() + '\n';
  for (const std::string &line : generator->generate_help_option_list(
           settings.show_full_help, settings.show_detailed_help))
    texts += line + '\n';
  std::ostringstream header, source;
  int result = generator->generate(header, source);
  return texts + std::to_string(result) + '\n' + header.str() + source.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  if (size < 2) return 0;
  unsigned choice = data[0] | unsigned(data[1]) << 8;
  std::string description(reinterpret_cast<const char *>(data) + 2, size - 2);
  std::string first = run(choice, description);
  argloom_reset();
  std::string second = run(choice, description);
  argloom_reset();
  if (first != second) {
    std::fprintf(stderr, "a second run gives other output\n--- first:\n%s\n--- second:\n%s\n",
                 first.c_str(), second.c_str());
    std::abort();
  }
  return 0;
}
