// What the targets share: how they read their bytes (the first two choose
// parameters, the rest is split at NUL bytes into pieces) and how they
// compare two results that must agree.
#ifndef FUZZ_SUPPORT_H
#define FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

struct fuzz_input {
  unsigned choice = 0;
  std::vector<std::string> pieces;
};

// At most `max_pieces` pieces; the last one keeps any further NUL bytes.
inline fuzz_input split_input(const uint8_t *data, std::size_t size,
                              std::size_t max_pieces) {
  fuzz_input input;
  std::size_t pos = 0;
  for (; pos < 2 && pos < size; ++pos) input.choice |= unsigned(data[pos]) << (8 * pos);
  const char *text = reinterpret_cast<const char *>(data);
  std::string piece;
  for (; pos < size; ++pos) {
    if (text[pos] == '\0' && input.pieces.size() + 1 < max_pieces) {
      input.pieces.push_back(piece);
      piece.clear();
    } else {
      piece += text[pos];
    }
  }
  input.pieces.push_back(piece);
  return input;
}

// An argument vector over the pieces, "prog" in front; the words stay owned
// by `pieces`.
inline std::vector<char *> argument_vector(std::vector<std::string> &pieces) {
  static char program[] = "prog";
  std::vector<char *> argv{program};
  for (std::string &piece : pieces) argv.push_back(&piece[0]);
  argv.push_back(nullptr);
  return argv;
}

// Stops with both texts when they differ; frees them otherwise.
inline void expect_same(const char *what, const char *first_name, char *first,
                        const char *second_name, char *second) {
  if (std::strcmp(first, second) != 0) {
    std::fprintf(stderr, "%s\n--- %s:\n%s--- %s:\n%s", what, first_name, first, second_name,
                 second);
    std::abort();
  }
  std::free(first);
  std::free(second);
}

// Runs a series of parses twice: nothing of the first may change the second.
template <typename Series>
void expect_repeatable(Series series) {
  char *first = series();
  char *second = series();
  expect_same("a second series of parses gives other results", "first", first, "second",
              second);
}

#endif
