/*
 * Ranks candidate words by how few edits separate them from a given word. nearest_words splits
 * both sides into characters, asks distance about each candidate and keeps those tied for the
 * lowest value. distance puts the prefix rule and the length limits around edit_distance, which
 * does the counting. quoted_alternatives then joins the survivors for a message.
 */
#include "reader/nearest.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

constexpr std::size_t not_close = std::numeric_limits<std::size_t>::max();

// Distances count characters: a UTF-8 lead byte and the continuation bytes
// it announces make one unit; any other byte is a unit of its own.
std::vector<unsigned long> characters(const std::string &text) {
  std::vector<unsigned long> units;
  int pending = 0;  // continuation bytes the current unit may still take
  for (const char byte : text) {
    const unsigned long b = static_cast<unsigned char>(byte);
    if ((b & 0xC0) == 0x80 && pending > 0) {
      // Packs a character's bytes into one number, so 0xC3 0xA9 compares as 0xC3A9. Four bytes
      // fill 32 bits, which unsigned long always holds.
      units.back() = (units.back() << 8) | b;
      --pending;
    } else {
      units.push_back(b);
      pending = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    }
  }
  return units;
}

using units = std::vector<unsigned long>;

// Keeps three rows of the table: before and previous are the last two finished ones, current is
// being filled. The swaps rotate them, so the final row ends up in previous.
std::size_t edit_distance(const units &given, const units &name) {
  std::vector<std::size_t> before(name.size() + 1), previous(name.size() + 1),
      current(name.size() + 1);
  for (std::size_t j = 0; j <= name.size(); ++j) previous[j] = j;
  for (std::size_t i = 1; i <= given.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= name.size(); ++j) {
      std::size_t best = previous[j - 1] + (given[i - 1] != name[j - 1]);
      best = std::min({best, previous[j] + 1, current[j - 1] + 1});
      if (i > 1 && j > 1 && given[i - 1] == name[j - 2] && given[i - 2] == name[j - 1])
        best = std::min(best, before[j - 2] + 1);
      current[j] = best;
    }
    std::swap(before, previous);
    std::swap(previous, current);
  }
  return previous[name.size()];
}

// The prefix rule comes before the limit: "versionnumber" against "version" gives 1, though its 6
// edits would exceed the limit of 3. An empty word is close to nothing.
std::size_t distance(const units &given, const units &name) {
  if (name.size() >= 3 && name.size() < given.size() &&
      std::equal(name.begin(), name.end(), given.begin()))
    return 1;
  const std::size_t limit = given.size() <= 4 ? 1 : given.size() <= 8 ? 2 : 3;
  const std::size_t edits = edit_distance(given, name);
  return edits > limit || edits >= given.size() ? not_close : edits;
}

}  // namespace

std::vector<std::string> nearest_words(const std::string &word,
                                       const std::vector<std::string> &candidates) {
  std::size_t best = not_close;
  std::vector<std::string> nearest;
  const units given = characters(word);
  for (const std::string &candidate : candidates) {
    const std::size_t d = distance(given, characters(candidate));
    if (d == not_close || d > best) continue;
    if (d < best) nearest.clear();
    best = d;
    if (std::find(nearest.begin(), nearest.end(), candidate) == nearest.end())
      nearest.push_back(candidate);
  }
  return nearest;
}

std::string quoted_alternatives(const std::vector<std::string> &words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
    text += "'" + words[i] + "'";
  }
  return text;
}
