// The whole tool in process: the first two bytes choose tool options, the
// rest is a description that is read, validated and completed; then the
// help texts and both generated files are produced in memory.
#include <cstdint>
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

void run(unsigned choice, const std::string &description) {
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
  if (cmdline_parser(static_cast<int>(words.size()), argv.data(), &args_info) != 0) return;

  scanner_reset(description);
  if (yyparse() != 0) return;
  bool no_options = false;
  if (complete_model(no_options) != 0) return;
  if (current_args) comment += *current_args;
  std::unique_ptr<CmdlineParserCreator> generator = make_generator(no_options, comment);
  generator->generate_purpose();
  generator->generate_usage_string();
  generator->generate_description();
  generator->generate_help_option_list(args_info.show_full_help_given,
                                       args_info.show_detailed_help_given);
  std::ostringstream header, source;
  (void)generator->generate(header, source);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  if (size < 2) return 0;
  run(data[0] | unsigned(data[1]) << 8,
      std::string(reinterpret_cast<const char *>(data) + 2, size - 2));
  argloom_reset();
  return 0;
}
