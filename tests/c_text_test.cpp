// The writers that put outside text into generated C, and the reader that
// gives back what the C compiler makes of a literal. Expected texts written
// by hand from the C rules for string literals, comments and identifiers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "generator/c_text.h"
#include "model/argsdef.h"

namespace {

// One row checks three relations: text written gives literal, literal written again gives itself,
// and literal read back gives value.
struct literal_case {
  const char *name;
  std::string text;     // as it comes from a description or the command line
  std::string literal;  // the inside of the string literal written for it
  // Equals text unless text holds an escape that is kept: the characters \101\x42\7 become the
  // three bytes A, B and bell.
  std::string value;    // what the compiler stores for that literal
};

// An escape that C accepts passes through, while any other backslash is doubled and so read as
// text: \q becomes \\q. Raw control bytes without a kept short form use three octal digits, so
// that a digit after them is not absorbed: byte 1 followed by the digit 1 gives \0011. In this
// source, literals are split, as in "a\x01" "1", because a hex escape would swallow the next
// digit, and \? keeps the compiler from seeing a trigraph.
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
    {"bell_backspace_form_feed_vertical_tab_escapes_kept", "\\a\\b\\f\\v",
     "\\a\\b\\f\\v", "\a\b\f\v"},
    {"raw_bell_backspace_form_feed_vertical_tab_in_octal", "\a\b\f\v",
     "\\007\\010\\014\\013", "\a\b\f\v"},
    {"hex_escape_of_the_largest_byte_kept", "\\xff", "\\xff", "\xff"},
    {"hex_escape_then_a_letter_that_is_no_digit", "\\xffg", "\\xffg", "\xffg"},
    {"universal_names_of_c1_controls_are_text", "\\u0080\\u0085\\u009F",
     "\\\\u0080\\\\u0085\\\\u009F", "\\u0080\\u0085\\u009F"},
    {"universal_name_just_past_the_c1_controls_kept", "\\u00a0", "\\u00a0", "\xc2\xa0"},
    {"universal_name_of_a_surrogate_is_text", "\\ud800", "\\\\ud800", "\\ud800"},
    {"long_universal_name_kept", "\\U00010000", "\\U00010000", "\xf0\x90\x80\x80"},
    {"utf8_of_a_c1_control_kept", "\xc2\x85", "\xc2\x85", "\xc2\x85"},
    {"utf8_encoded_surrogate_in_octal", "\xed\xa0\x80", "\\355\\240\\200",
     "\xed\xa0\x80"},
    {"raw_byte_ff_in_octal", "\xff", "\\377", "\xff"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// literal_case. Failures then show the case's name instead of a dump of its bytes.
void PrintTo(const literal_case &c, std::ostream *os) { *os << c.name; }

// The fixture holds no state, so the cases do not depend on each other or on their order.
class Literal : public testing::TestWithParam<literal_case> {};

TEST_P(Literal, WritesAndReadsBack) {
  const literal_case &c = GetParam();
  EXPECT_EQ(c.literal, c_string_text(c.text));
  // Guards against escaping twice: a lone backslash becomes two, and those two already form a
  // valid escape that must not grow to four.
  EXPECT_EQ(c.literal, c_string_text(c.literal)) << "writing twice changes nothing";
  // Reads the literal from the table, not the writer's result, so an error in the writer cannot
  // hide one in the reader.
  EXPECT_EQ(c.value, c_string_value(c.literal));
}

// The names become part of the test names, so they must be unique within the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Literal, testing::ValuesIn(literal_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// The null may be spelled in octal or in hex. In \x00here the escape ends before the h, which is
// no hex digit, so the null is a single byte and "here" is cut off. A null at the start leaves an
// empty text.
TEST(CText, PrintedValueStopsAtTheNullCharacter) {
  EXPECT_EQ("cut", c_string_printed("cut\\0here"));
  EXPECT_EQ("cut", c_string_printed("cut\\x00here"));
  EXPECT_EQ("", c_string_printed("\\000"));
}

struct plain_case {
  const char *name;
  // A pointer to the function under test lets one table cover several writers. They must take one
  // string and return one, which c_number_text does not.
  std::string (*writer)(const std::string &);
  // A std::string built with a length can hold a null: the control character case passes 9
  // characters with a null at index 3, which a plain C string would cut to 3.
  std::string text;
  std::string expected;
};

// These two fix the option type, so that c_number_text fits the writer pointer.
std::string int_number(const std::string &text) { return c_number_text(text, ARG_INT); }
std::string double_number(const std::string &text) { return c_number_text(text, ARG_DOUBLE); }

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
    {"number_empty_is_zero", int_number, "", "0"},
    {"number_kept", int_number, "-0x10", "-0x10"},
    {"number_infinity_read_at_run_time", double_number, "-inf", "strtod (\"-inf\", 0)"},
    {"number_nan_read_at_run_time", double_number, "NaN", "strtod (\"NaN\", 0)"},
};

void PrintTo(const plain_case &c, std::ostream *os) { *os << c.name; }

class Plain : public testing::TestWithParam<plain_case> {};

TEST_P(Plain, Writes) {
  const plain_case &c = GetParam();
  EXPECT_EQ(c.expected, c.writer(c.text));
}

INSTANTIATE_TEST_SUITE_P(Cases, Plain, testing::ValuesIn(plain_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// Numeric defaults as initialisers, the value the reader took kept: the
// expected texts follow from how C types its constants (a hexadecimal
// constant past INT_MAX is unsigned; a decimal one past LLONG_MAX has no
// type; 010 is octal while strtod reads 10) and from 17 and 21 significant
// digits reading back a double and an x86 long double exactly.
struct number_case {
  const char *name;
  // Holds one of the ARG_ constants. The type decides the spelling: 12 stays as it is for a
  // double, while 5 for a long double becomes 5.0L.
  int arg_type;
  std::string text;
  std::string expected;
};

// Some values worked out: 0xFFFFFFFF is 4294967295, so the cast brings it back into an int.
// Negating that constant in C wraps to 1, as it is unsigned, so the negative case is written in
// decimal. The most negative long is built as -9223372036854775807 - 1, because
// 9223372036854775808 alone does not fit. 0x1p-3 is 1/8, or 0.125, and 0x1.8p1 is 1.5 times 2, or
// 3.0.
const number_case number_cases[] = {
    {"int_decimal_kept", ARG_INT, "-2147483648", "-2147483648"},
    {"int_hex_within_the_signed_range_kept", ARG_INT, "0x7FFFFFFF", "0x7FFFFFFF"},
    {"int_hex_keeps_its_bits", ARG_INT, "0xFFFFFFFF", "(int) 0xFFFFFFFF"},
    {"short_octal_keeps_its_bits", ARG_SHORT, "0177777", "(short) 0177777"},
    {"long_hex_keeps_its_bits", ARG_LONG, "0x8000000000000000", "(long) 0x8000000000000000"},
    {"long_long_hex_keeps_its_bits", ARG_LONGLONG, "0xFFFFFFFFFFFFFFFF",
     "(long long int) 0xFFFFFFFFFFFFFFFF"},
    {"long_most_negative", ARG_LONG, "-9223372036854775808", "(-9223372036854775807 - 1)"},
    {"long_long_most_negative_in_hex", ARG_LONGLONG, "-0x8000000000000000",
     "(-9223372036854775807 - 1)"},
    {"negative_hex_read_unsigned_by_c_in_decimal", ARG_LONG, "-0xFFFFFFFF", "-4294967295"},
    {"int_most_negative_in_hex", ARG_INT, "-0x80000000", "-2147483648"},
    {"small_negative_hex_kept", ARG_LONG, "-0x7FFFFFFF", "-0x7FFFFFFF"},
    {"double_decimal_kept", ARG_DOUBLE, "1.5e3", "1.5e3"},
    {"double_integer_kept", ARG_DOUBLE, "12", "12"},
    {"double_hex_float_in_decimal", ARG_DOUBLE, "0x1p-3", "0.125"},
    {"double_hex_float_needing_every_digit", ARG_DOUBLE, "0x1.0000000000001p0",
     "1.0000000000000002"},
    {"double_hex_integer_gets_a_fraction", ARG_DOUBLE, "-0x10", "-16.0"},
    {"float_hex_float_read_as_a_double", ARG_FLOAT, "0x1.8p1", "3.0"},
    {"double_leading_zero_is_not_octal", ARG_DOUBLE, "010", "010.0"},
    {"double_integer_too_large_for_an_integer_constant", ARG_DOUBLE,
     "1234567890123456789012", "1234567890123456789012.0"},
    {"long_double_suffix", ARG_LONGDOUBLE, "1e400", "1e400L"},
    {"long_double_integer", ARG_LONGDOUBLE, "5", "5.0L"},
    {"long_double_hex_float", ARG_LONGDOUBLE, "0x1.8p1", "3.0L"},
    {"long_double_infinity_read_at_run_time", ARG_LONGDOUBLE, "inf", "strtod (\"inf\", 0)"},
};

void PrintTo(const number_case &c, std::ostream *os) { *os << c.name; }

class Number : public testing::TestWithParam<number_case> {};

// Compares the spelling, not the number: 3.00 would fail where 3.0 is expected, although both are
// the same value.
TEST_P(Number, WritesTheValueRead) {
  const number_case &c = GetParam();
  EXPECT_EQ(c.expected, c_number_text(c.text, c.arg_type));
}

// A single case can be run by its full name, for example with the filter
// Cases/Number.WritesTheValueRead/long_most_negative.
INSTANTIATE_TEST_SUITE_P(Cases, Number, testing::ValuesIn(number_cases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
