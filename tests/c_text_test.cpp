// The writers that put outside text into generated C, and the reader that
// gives back what the C compiler makes of a literal. Expected texts written
// by hand from the C rules for string literals, comments and identifiers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "generator/c_text.h"

namespace {

struct literal_case {
  const char *name;
  std::string text;     // as it comes from a description or the command line
  std::string literal;  // the inside of the string literal written for it
  std::string value;    // what the compiler stores for that literal
};

const literal_case literal_cases[] = {
    {"plain_text_unchanged", "Print help and exit", "Print help and exit",
     "Print help and exit"},
    {"valid_escapes_kept", "a\\\"b\\\\c\\td\\n\\'\\?", "a\\\"b\\\\c\\td\\n\\'\\?",
     "a\"b\\c\td\n'?"},
    {"octal_and_hex_kept", "\\101\\x42\\7", "\\101\\x42\\7", "AB\a"},
    {"gnu_escape_character_kept", "\\e[0m", "\\e[0m", "\x1b[0m"},
    {"universal_character_name_kept", "caf\\u00e9", "caf\\u00e9", "caf\xc3\xa9"},
    {"quote_escaped", "a\"b", "a\\\"b", "a\"b"},
    {"line_break_and_carriage_return", "a\nb\rc", "a\\nb\\rc", "a\nb\rc"},
    {"tab_escaped", "a\tb", "a\\tb", "a\tb"},
    {"other_control_characters_in_octal", std::string("a\x01" "1\x7f", 4), "a\\0011\\177",
     std::string("a\x01" "1\x7f", 4)},
    {"lone_backslash_at_the_end", "a\\", "a\\\\", "a\\"},
    {"backslash_before_a_blank", "a\\ b", "a\\\\ b", "a\\ b"},
    {"unknown_escape", "\\q", "\\\\q", "\\q"},
    {"hex_escape_out_of_range", "\\x4142", "\\\\x4142", "\\x4142"},
    {"hex_escape_without_digits", "\\xg", "\\\\xg", "\\xg"},
    {"octal_escape_out_of_range", "\\777", "\\\\777", "\\777"},
    {"universal_name_of_a_basic_character", "\\u0041", "\\\\u0041", "\\u0041"},
    {"question_marks_never_adjacent", "what?\?/ ?\?\?", "what?\\?/ ?\\?\\?",
     "what?\?/ ?\?\?"},
    {"escaped_question_mark_then_raw", "\\?\?=", "\\?\\?=", "?\?="},
    {"utf8_kept", "Gr\xc3\xb6\xc3\x9f" "e \xe6\x97\xa5", "Gr\xc3\xb6\xc3\x9f" "e \xe6\x97\xa5",
     "Gr\xc3\xb6\xc3\x9f" "e \xe6\x97\xa5"},
    {"bytes_that_are_not_utf8_in_octal", "a\xff\xc3(", "a\\377\\303(", "a\xff\xc3("},
    {"overlong_utf8_in_octal", "\xc0\xaf", "\\300\\257", "\xc0\xaf"},
    {"comment_markers_untouched", "*/ /*", "*/ /*", "*/ /*"},
};

void PrintTo(const literal_case &c, std::ostream *os) { *os << c.name; }

class Literal : public testing::TestWithParam<literal_case> {};

TEST_P(Literal, WritesAndReadsBack) {
  const literal_case &c = GetParam();
  EXPECT_EQ(c.literal, c_string_text(c.text));
  EXPECT_EQ(c.literal, c_string_text(c.literal)) << "writing twice changes nothing";
  EXPECT_EQ(c.value, c_string_value(c.literal));
}

INSTANTIATE_TEST_SUITE_P(Cases, Literal, testing::ValuesIn(literal_cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CText, PrintedValueStopsAtTheNullCharacter) {
  EXPECT_EQ("cut", c_string_printed("cut\\0here"));
  EXPECT_EQ("cut", c_string_printed("cut\\x00here"));
  EXPECT_EQ("", c_string_printed("\\000"));
}

TEST(CText, FormatDoublesPercent) {
  EXPECT_EQ("'--a%%d' \\\"q\\\"", c_format_text("'--a%d' \"q\""));
}

struct plain_case {
  const char *name;
  std::string (*writer)(const std::string &);
  std::string text;
  std::string expected;
};

const plain_case plain_cases[] = {
    {"comment_plain", c_comment_text, "a plain description", "a plain description"},
    {"comment_cannot_close", c_comment_text, "*/ int x; /*", "*\\/ int x; /\\*"},
    {"comment_slash_star_slash", c_comment_text, "/*/", "/\\*\\/"},
    {"comment_double_star", c_comment_text, "**/", "**\\/"},
    {"comment_no_trigraph", c_comment_text, "?\?/", "?\\?/"},
    {"comment_control_characters_blank", c_comment_text, std::string("a\rb\0c\td\ne", 9),
     "a b c\td\ne"},
    {"comment_keeps_utf8", c_comment_text, "\xc3\xa9", "\xc3\xa9"},
    {"identifier_valid_unchanged", c_identifier, "long_name2", "long_name2"},
    {"identifier_replaces", c_identifier, "a-b.c d/e+f\xc3\xa9", "a_b_c_d_e_f__"},
    {"identifier_leading_digit", c_identifier, "2nd", "_2nd"},
    {"number_empty_is_zero", c_number_text, "", "0"},
    {"number_kept", c_number_text, "-0x10", "-0x10"},
    {"number_infinity_read_at_run_time", c_number_text, "-inf", "strtod (\"-inf\", 0)"},
    {"number_nan_read_at_run_time", c_number_text, "NaN", "strtod (\"NaN\", 0)"},
};

void PrintTo(const plain_case &c, std::ostream *os) { *os << c.name; }

class Plain : public testing::TestWithParam<plain_case> {};

TEST_P(Plain, Writes) {
  const plain_case &c = GetParam();
  EXPECT_EQ(c.expected, c.writer(c.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, Plain, testing::ValuesIn(plain_cases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
