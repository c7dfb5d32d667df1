/*
 * Measures UTF-8 text in terminal columns, using two tables of code point ranges. display_width
 * walks the text, asks decode for the character at each position and looks its code up with a
 * linear scan, first among the marks that take no column and then among the wide characters. The
 * same tables are handed out through combining_ranges and wide_ranges, so an edit to a table
 * changes both the measuring here and what callers of those two functions receive.
 */
#include "generator/display_width.h"

namespace {

// Combining marks: they sit on the character before them.
constexpr code_range combining[] = {
    {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E},
    {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x20D0, 0x20FF},
    {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F},
};

// East Asian Wide and Fullwidth characters.
constexpr code_range wide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},
    {0x23F0, 0x23F0},   {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},
    {0x2648, 0x2653},   {0x267F, 0x267F},   {0x2693, 0x2693},   {0x26A1, 0x26A1},
    {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},   {0x26CE, 0x26CE},
    {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},
    {0x2728, 0x2728},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2795, 0x2797},   {0x27B0, 0x27B0},   {0x27BF, 0x27BF},
    {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},   {0x2E80, 0x303E},
    {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},
    {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4},
    {0x17000, 0x18CFF}, {0x1B000, 0x1B2FF}, {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251}, {0x1F300, 0x1F64F},
    {0x1F680, 0x1F6FF}, {0x1F900, 0x1F9FF}, {0x1FA70, 0x1FAFF}, {0x20000, 0x2FFFD},
    {0x30000, 0x3FFFD},
};

template <std::size_t N>
bool in(const code_range (&ranges)[N], char32_t code) {
  for (const code_range &range : ranges)
    if (code >= range.first && code <= range.last) return true;
  return false;
}

// The well-formed UTF-8 character at `pos`: its code and length in bytes,
// or length 0 when the bytes there form none.
std::size_t decode(const std::string &text, std::size_t pos, char32_t &code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  // ASCII leads fall through to 0 as well; display_width then counts them as single bytes, which
  // gives the right width without decoding.
  std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                                                      : 0;
  // The length is compared with the text's end before a continuation byte is read, so a character
  // cut off at the end is refused.
  if (length == 0 || pos + length > text.size()) return 0;
  // The mask keeps the payload bits of the lead byte. For E4 BD A0 it leaves 4, and the loop makes
  // 0x13D and then 0x4F60, a wide character.
  code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(pos + i) & 0x3F);
  }
  // Overlong forms, surrogates and codes past the last one are no characters.
  static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
    return 0;
  return length;
}

}  // namespace

std::size_t display_width(const std::string &text) {
  std::size_t width = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t code = 0;
    const std::size_t length = decode(text, pos, code);
    // Only one byte is skipped, so decoding resumes at the next one: a lone E4 BD counts as two
    // columns.
    if (length == 0) {
      ++width;
      ++pos;
      continue;
    }
    pos += length;
    if (in(combining, code)) continue;
    width += in(wide, code) ? 2 : 1;
  }
  return width;
}

code_ranges combining_ranges() { return {combining, sizeof combining / sizeof combining[0]}; }

code_ranges wide_ranges() { return {wide, sizeof wide / sizeof wide[0]}; }
