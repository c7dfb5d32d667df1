// The words closest to a misspelt one, by the rule the generated parsers use
// for long options: a swap of two neighbours is one edit, a word that merely
// adds text to a candidate of three or more characters is one edit away, and
// a candidate is close within one edit for words up to 4 characters, two up
// to 8 and three beyond, never as far as the whole word.
#ifndef ARGLOOM_NEAREST_H
#define ARGLOOM_NEAREST_H

#include <string>
#include <vector>

// The closest candidates, all those equally close, in their order; none when
// no candidate is close.
std::vector<std::string> nearest_words(const std::string &word,
                                       const std::vector<std::string> &candidates);

// "'a'", "'a' or 'b'", "'a', 'b' or 'c'".
std::string quoted_alternatives(const std::vector<std::string> &words);

#endif
