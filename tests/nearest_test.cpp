// The closeness rule behind the tool's keyword suggestions (the generated
// parsers carry the same rule in C, tested through their messages).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "closeness_cases.h"
#include "reader/nearest.h"

namespace {

// Runs nearest_words on tables of typed words and candidate lists and compares the whole returned
// vector, so the order of the names is checked as well as the choice. One table is local; the
// other brings its own candidate list. The last test checks how names are quoted and joined into a
// phrase.
TEST(Nearest, Cases) {
  struct nearest_case {
    const char *name;
    std::string word;
    std::vector<std::string> candidates;
    std::vector<std::string> nearest;
  };
  // Order matters here: "colur" is one edit from both "color" and "colour", and its row expects
  // them in this order. A name added here can also change rows that expect an empty result.
  const std::vector<std::string> options = {"color", "colour", "count", "output", "verbose",
                                            "ab", "include-getopt"};
  // "olour" is one edit from "colour" but two from "color", so only "colour" is expected.
  const std::vector<nearest_case> cases = {
      {"swapped neighbours", "outptu", options, {"output"}},
      {"a missing letter", "colr", options, {"color"}},
      {"an extra letter", "verbosse", options, {"verbose"}},
      {"a changed letter", "cound", options, {"count"}},
      {"two equally close, in their order", "colur", options, {"color", "colour"}},
      {"the closest wins over a farther one", "olour", options, {"colour"}},
      {"text added to a name", "output-file", options, {"output"}},
      {"text added to a name of two characters is not enough", "abcdef", options, {}},
      {"two edits are too many for four characters", "cxlx", options, {}},
      {"two edits are fine for eight", "inclde-getpt", options, {"include-getopt"}},
      {"never the whole word", "x", {"y"}, {}},
      {"nothing close", "zzzzzz", options, {}},
      {"no candidates", "color", {}, {}},
      // Characters, not bytes, are counted and compared.
      {"a changed accented letter", "\xc3\xa9t\xc3\xa9", {"\xc3\xa9t\xc3\xa0"},
       {"\xc3\xa9t\xc3\xa0"}},
      {"a short name of accented letters is never wholly replaced", "\xc3\xa9", {"\xc3\xa0"}, {}},
  };
  // A failed EXPECT_EQ does not end the loop, so the label tells which row failed.
  for (const nearest_case &c : cases)
    EXPECT_EQ(c.nearest, nearest_words(c.word, c.candidates)) << c.name;
}

// The table the generated parsers are run through too.
TEST(Nearest, SharedCases) {
  for (const closeness::closeness_case &c : closeness::cases())
    EXPECT_EQ(c.nearest, nearest_words(c.word, closeness::candidates())) << c.name;
}

// Only the last pair is joined by "or", with no comma before it.
TEST(Nearest, QuotedAlternatives) {
  EXPECT_EQ("", quoted_alternatives({}));
  EXPECT_EQ("'a'", quoted_alternatives({"a"}));
  EXPECT_EQ("'a' or 'b'", quoted_alternatives({"a", "b"}));
  EXPECT_EQ("'a', 'b' or 'c'", quoted_alternatives({"a", "b", "c"}));
}

}  // namespace
