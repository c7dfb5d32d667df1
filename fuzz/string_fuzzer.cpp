// Generated parsers parse the input's pieces as command lines held in
// strings: the first through the plain and the _ext entries, the others
// again into the same struct; then saved and freed. The whole series runs
// twice, with the same results. A string read as a command line must give
// what its words give as an argument vector.
#include "harness.h"
#include "support.h"

namespace {

// The words of a command-line string: separated by runs of blanks and tabs,
// none empty. (A string that starts with a blank is left out.)
std::vector<std::string> words_of(const std::string &text) {
  std::vector<std::string> words;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of(" \t", pos);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(pos, end - pos));
    pos = text.find_first_not_of(" \t", end);
    if (pos == std::string::npos) break;
  }
  return words;
}

void expect_string_as_words(std::string text, unsigned choice) {
  text.resize(std::strlen(text.c_str()));  // the parser reads up to a NUL
  if (!text.empty() && (text[0] == ' ' || text[0] == '\t')) return;
  std::vector<std::string> words = words_of(text);
  std::vector<char *> argv = argument_vector(words);
  int argc = static_cast<int>(argv.size()) - 1;
  expect_same("a string gives other results than its words", "words",
              libc_parser_words_parses(argc, argv.data(), nullptr, choice), "string",
              libc_parser_words_parses(0, nullptr, text.c_str(), choice));
  expect_same("a string gives other results than its words", "words",
              own_parser_words_parses(argc, argv.data(), nullptr, choice), "string",
              own_parser_words_parses(0, nullptr, text.c_str(), choice));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  fuzz_input input = split_input(data, size, 8);
  std::vector<char *> strings;
  for (std::string &piece : input.pieces) strings.push_back(&piece[0]);
  int count = static_cast<int>(strings.size());
  expect_repeatable([&] { return libc_parser_string_parses(count, strings.data(), input.choice); });
  expect_repeatable([&] { return own_parser_string_parses(count, strings.data(), input.choice); });
  expect_string_as_words(input.pieces[0], input.choice);
  return 0;
}
