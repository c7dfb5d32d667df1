// Generated parsers (with the C library's getopt_long and with the embedded
// one) parse the input as a command line: once through the plain entry, then
// through the _ext entry and again into the same struct, then saved and
// freed; the whole series twice, with the same results. What the plain parse
// saves reads back as a configuration file and saves the same again.
#include "harness.h"
#include "support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  fuzz_input input = split_input(data, size, 64);
  // A lone empty piece stands for no argument at all.
  if (input.pieces.size() == 1 && input.pieces[0].empty()) input.pieces.clear();
  std::vector<char *> argv = argument_vector(input.pieces);
  int argc = static_cast<int>(argv.size()) - 1;
  expect_repeatable([&] { return libc_parser_argv_parses(argc, argv.data(), input.choice); });
  expect_repeatable([&] { return own_parser_argv_parses(argc, argv.data(), input.choice); });
  return 0;
}
