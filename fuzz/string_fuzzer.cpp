// Generated parsers parse the input's pieces as command lines held in
// strings: the first through the plain and the _ext entries, the others
// again into the same struct; then saved and freed. The whole series runs
// twice, with the same results.
#include "harness.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  fuzz_input input = split_input(data, size, 8);
  std::vector<char *> strings;
  for (std::string &piece : input.pieces) strings.push_back(&piece[0]);
  int count = static_cast<int>(strings.size());
  expect_repeatable([&] { return libc_parser_string_parses(count, strings.data(), input.choice); });
  expect_repeatable([&] { return own_parser_string_parses(count, strings.data(), input.choice); });
  return 0;
}
