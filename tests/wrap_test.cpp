// The help-text wrapper: lines of at most 79 characters, line breaks written
// as backslash and n, words never split.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "generator/gm_utils.h"

namespace {

std::string blanks(std::size_t count) { return std::string(count, ' '); }

// 47 characters: starting at column 32 it ends exactly at column 79.
const std::string desc47 = "name of the file that receives the whole output";

// Rows pass no column through the result string: it starts empty, so expected holds no padding for
// the first line even when from_column is 32.
struct wrap_case {
  // Becomes part of the gtest test name, so it must be unique in the table and use only letters,
  // digits and underscores.
  const char *name;
  unsigned int from_column;
  // Added to from_column for a line started by wrapping: 32 and 2 give the 34 blanks seen in the
  // expected texts.
  unsigned int second_indent;
  std::string text;
  std::string expected;
};

// The rows sit close to the 79-column limit. From column 32, the cmdline note ends at 32 + 43 = 75
// and stays, while the cmdline_parser one would end at 86 and moves. In the escaped-quote row, 74
// + 6 = 80 forces a break; counting each quote as one column would give 78 and none. The desc47
// constant must stay above this array, because both are initialised at run time in order of
// definition.
const wrap_case wrap_cases[] = {
    {"fills_line_to_79_exactly", 32, 2, desc47, desc47},
    {"one_more_word_moves_to_column_34", 32, 2, desc47 + " now",
     desc47 + "\\n" + blanks(34) + "now"},
    {"default_note_stays_when_it_fits", 32, 2,
     "name of generated file  (default=`cmdline')",
     "name of generated file  (default=`cmdline')"},
    {"default_note_moves_as_one_word_without_its_blanks", 32, 2,
     "name of generated function  (default=`cmdline_parser')",
     "name of generated function\\n" + blanks(34) +
         "(default=`cmdline_parser')"},
    {"several_words_move_line_after_line", 0, 0,
     std::string(70, 'a') + " bbbbbbbbbb " + std::string(75, 'c') + " d",
     std::string(70, 'a') + "\\nbbbbbbbbbb\\n" + std::string(75, 'c') + " d"},
    {"continuation_indent_adds_to_the_start_column", 7, 2,
     std::string(70, 'u') + " next",
     std::string(70, 'u') + "\\n" + blanks(9) + "next"},
    {"line_break_is_escaped_and_followed_by_the_indent", 2, 0,
     "first\nsecond", "first\\n  second"},
    {"consecutive_line_breaks_give_an_empty_line", 2, 0, "first\n\nsecond",
     "first\\n\\n  second"},
    {"carriage_return_counts_as_a_line_break", 0, 0, "a\r\nb", "a\\n\\nb"},
    {"no_indent_after_a_final_line_break", 2, 0, "last\n", "last\\n"},
    {"leading_line_break", 0, 0, "\nTitle:", "\\nTitle:"},
    {"column_restarts_after_a_line_break", 0, 0,
     std::string(60, 'a') + "\n" + std::string(70, 'b') + " c",
     std::string(60, 'a') + "\\n" + std::string(70, 'b') + " c"},
    {"leading_blanks_of_a_moved_word_are_dropped", 0, 0,
     std::string(77, 'a') + "    word", std::string(77, 'a') + "\\nword"},
    {"blanks_only_word_is_moved_as_it_is", 0, 0,
     std::string(78, 'a') + "   ", std::string(78, 'a') + "\\n   "},
    {"word_longer_than_a_line_is_not_split", 0, 0,
     "short " + std::string(85, 'x'), "short\\n" + std::string(85, 'x')},
    // A word that does not fit moves to a new line even from an empty one.
    {"overlong_first_word_starts_a_new_line", 0, 0,
     std::string(85, 'x') + " y", "\\n" + std::string(85, 'x') + "\\ny"},
    {"overlong_word_after_a_line_break_starts_a_new_line", 2, 0,
     "a\n" + std::string(85, 'x'), "a\\n  \\n  " + std::string(85, 'x')},
    {"overlong_first_word_at_the_description_column", 32, 2,
     std::string(50, 'x'), "\\n" + blanks(34) + std::string(50, 'x')},
    {"escaped_quote_counts_as_two_columns", 0, 0,
     std::string(74, 'a') + " \\\"x\\\"",
     std::string(74, 'a') + "\\n\\\"x\\\""},
    {"inner_blanks_are_kept", 0, 0, "a  b   c", "a  b   c"},
};

// ctest lists the row by its name instead of its bytes.
void PrintTo(const wrap_case &c, std::ostream *os) { *os << c.name; }

// Carries no state of its own; it only binds the row type, so each row runs as a separate test.
class WrapTable : public testing::TestWithParam<wrap_case> {};

TEST_P(WrapTable, Wraps) {
  const wrap_case &c = GetParam();
  std::string result;
  wrap_cstr(result, c.from_column, c.second_indent, c.text);
  EXPECT_EQ(c.expected, result) << "text: " << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapTable, testing::ValuesIn(wrap_cases),
                         [](const auto &info) { return info.param.name; });

// The existing text is 17 characters long and the caller passes that width as the start column.
// The second call shows that empty text appends nothing, not even an indent.
TEST(Wrap, AppendsToWhatTheResultHolds) {
  std::string result = "  -h, --help     ";
  wrap_cstr(result, 17, 2, "Print help and exit");
  EXPECT_EQ("  -h, --help     Print help and exit", result);
  wrap_cstr(result, 0, 0, "");
  EXPECT_EQ("  -h, --help     Print help and exit", result);
}

// Counting stops at the first other character, so "ab\n" gives 0, and "\r\n" gives 2 because each
// of its characters counts.
TEST(NotNewlines, CountsLeadingLineBreaks) {
  struct {
    const char *text;
    unsigned int expected;
  } cases[] = {{"\n\nab", 2}, {"ab\n", 0}, {"\r\n", 2}, {"", 0}, {"\r\nx", 2}};
  for (const auto &c : cases) {
    // Starts at a value no row expects, so a count left unwritten would fail even where 0 is
    // expected.
    unsigned int count = 99;
    EXPECT_EQ(c.expected, not_newlines(c.text, count)) << c.text;
    EXPECT_EQ(c.expected, count) << c.text;
  }
}

}  // namespace
