// How the targets read their bytes: the first two choose parameters, the
// rest is split at NUL bytes into pieces.
#ifndef FUZZ_INPUT_H
#define FUZZ_INPUT_H

#include <cstddef>
#include <cstdint>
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

#endif
