// The same command line through the parser built on the C library's
// getopt_long and the one with the embedded getopt_long: results, saved
// options and unnamed inputs must agree.
#include "harness.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  fuzz_input input = split_input(data, size, 64);
  if (input.pieces.size() == 1 && input.pieces[0].empty()) input.pieces.clear();
  std::vector<char *> argv = argument_vector(input.pieces);
  int argc = static_cast<int>(argv.size()) - 1;
  expect_same("the two getopt_long disagree", "C library",
              libc_parser_argv_parses(argc, argv.data(), input.choice), "embedded",
              own_parser_argv_parses(argc, argv.data(), input.choice));
  return 0;
}
