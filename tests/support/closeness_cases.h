// The closeness rule's cases, shared by the tool's suggestions (nearest_test)
// and the generated parsers' did-you-mean line (helpful_errors_test), so that
// both apply one rule. Expected names written by hand from the rule: a name
// that only adds text to a candidate of three or more characters is one edit
// away; otherwise a word is close within one edit up to 4 characters, two up
// to 8 and three beyond, never as far as its whole length; the closest win,
// in candidate order.
#ifndef ARGLOOM_TESTS_CLOSENESS_CASES_H
#define ARGLOOM_TESTS_CLOSENESS_CASES_H

#include <string>
#include <vector>

namespace closeness {

// The visible long names of fixtures/helpful/closeness.loom, in the order of
// the generated parser: the automatic options first.
inline const std::vector<std::string> &candidates() {
  static const std::vector<std::string> names = {
      "help", "version", "conf", "x", "size", "password", "recursive", "tab", "tag", "tar",
      "timeout", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"};
  return names;
}

struct closeness_case {
  std::string name;
  std::string word;  // never a prefix of a candidate, which getopt_long would take
  std::vector<std::string> nearest;
};

inline const std::vector<closeness_case> &cases() {
  static const std::vector<closeness_case> table = {
      {"two edits at five letters", "sizxx", {"size"}},
      {"two edits at eight letters", "paswordd", {"password"}},
      {"three edits at eight letters are too many", "pxssxoxd", {}},
      {"three edits at nine letters are not", "rxcuxsixe", {"recursive"}},
      {"a swap in four letters is one edit", "szie", {"size"}},
      {"two edits in four letters are too many", "sxxe", {}},
      {"a one-letter word is close to nothing", "y", {}},
      {"a one-letter name is one edit from two letters", "xz", {"x"}},
      {"three names equally close, in their order", "taz", {"tab", "tag", "tar"}},
      {"text added to a name", "timeout-ms", {"timeout"}},
      // Characters, not bytes, are counted and compared: three characters of
      // three bytes each.
      {"a swap of two characters of three bytes", "\xe6\x9c\xac\xe6\x97\xa5\xe8\xaa\x9e",
       {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"}},
      {"one changed character of three bytes", "\xe6\x97\xa5x\xe8\xaa\x9e",
       {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"}},
  };
  return table;
}

}  // namespace closeness

#endif
