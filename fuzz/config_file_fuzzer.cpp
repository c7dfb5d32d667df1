// Generated parsers read the input as configuration files: the pieces are
// written to the files c0, c1, ... in a directory of the fuzzer's own, each
// file ending with an include line for the next one, and c0 is parsed (as a
// series of parses run twice, with the same results).
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "harness.h"
#include "support.h"

namespace {

const std::size_t max_files = 4;

std::string file_name(std::size_t index) { return "c" + std::to_string(index); }

// A file may include only files after it: an include cycle is read again and
// again, and any other path could name a device that never ends.
bool acceptable(const std::vector<std::string> &pieces) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].find('/') != std::string::npos) return false;
    for (std::size_t j = 0; j <= i; ++j)
      if (pieces[i].find(file_name(j)) != std::string::npos) return false;
  }
  return true;
}

void remove_files() {
  for (std::size_t i = 0; i < max_files; ++i) std::remove(file_name(i).c_str());
}

char directory[] = "/tmp/argloom-config-fuzz-XXXXXX";
char original_directory[PATH_MAX];

// Included files are found relative to the working directory, so the files
// are written and read in a directory of their own; libFuzzer's paths stay
// relative to the original one.
void enter(const char *path) {
  if (chdir(path) != 0) {
    std::perror(path);
    std::abort();
  }
}

void remove_directory() {
  enter(directory);
  remove_files();
  enter(original_directory);
  rmdir(directory);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  if (!mkdtemp(directory) || !getcwd(original_directory, sizeof original_directory)) {
    std::perror("config_file fuzzer: no working directory");
    std::abort();
  }
  std::atexit(remove_directory);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  fuzz_input input = split_input(data, size, max_files);
  if (!acceptable(input.pieces)) return -1;
  enter(directory);
  for (std::size_t i = 0; i < input.pieces.size(); ++i) {
    std::string text = input.pieces[i];
    if (i + 1 < input.pieces.size()) text += "\ninclude " + file_name(i + 1) + "\n";
    std::FILE *file = std::fopen(file_name(i).c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }
  expect_repeatable([&] { return libc_parser_config_parses("c0", input.choice); });
  expect_repeatable([&] { return own_parser_config_parses("c0", input.choice); });
  remove_files();
  enter(original_directory);
  return 0;
}
