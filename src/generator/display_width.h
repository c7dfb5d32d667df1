// How many columns a text takes on a terminal: help lines are aligned and
// wrapped by what the reader sees, not by bytes.
#ifndef ARGLOOM_DISPLAY_WIDTH_H
#define ARGLOOM_DISPLAY_WIDTH_H

#include <cstddef>
#include <string>

// The columns of a UTF-8 text: East Asian wide and fullwidth characters
// take two, combining marks none, every other character one. A byte that
// does not start a well-formed character counts as one column, as it did
// when columns were bytes, so ASCII and stray bytes keep their width.
std::size_t display_width(const std::string &text);

// The code points of the two kinds of characters that do not take one
// column, for generated code that counts columns the same way.
struct code_range {
  char32_t first, last;
};
struct code_ranges {
  const code_range *ranges;
  std::size_t count;
};
code_ranges combining_ranges();
code_ranges wide_ranges();

#endif
