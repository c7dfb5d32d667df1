#include "generator/c_text.h"

#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "model/argsdef.h"

namespace {

bool is_octal(char c) { return c >= '0' && c <= '7'; }
bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

unsigned int hex_value(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned int>(c - '0');
  return static_cast<unsigned int>(std::tolower(static_cast<unsigned char>(c)) - 'a' + 10);
}

// The value of the escape that a single character after a backslash makes,
// or -1. \e is the escape character, which gcc and clang accept.
int simple_escape_value(char c) {
  switch (c) {
    case '\'': case '"': case '?': case '\\': return c;
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case 'e': case 'E': return 27;
    default: return -1;
  }
}

// A universal character name the C compiler takes inside a string literal.
bool is_valid_code_point(std::uint32_t code) {
  if (code < 0xA0) return code == 0x24 || code == 0x40 || code == 0x60;
  return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

void append_utf8(std::string &out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// One escape sequence at text[pos] (a backslash): its length and the
// characters it stands for; length 0 when the compiler would refuse it or
// warn about it.
struct escape {
  std::size_t length = 0;
  std::string value;
};

escape escape_at(const std::string &text, std::size_t pos) {
  escape found;
  if (pos + 1 >= text.size()) return found;
  const char c = text[pos + 1];
  if (int value = simple_escape_value(c); value >= 0) {
    found.length = 2;
    found.value = std::string(1, static_cast<char>(value));
  } else if (is_octal(c)) {
    std::size_t end = pos + 1;
    unsigned int value = 0;
    while (end < text.size() && end < pos + 4 && is_octal(text[end]))
      value = value * 8 + static_cast<unsigned int>(text[end++] - '0');
    if (value <= 0xFF) {
      found.length = end - pos;
      found.value = std::string(1, static_cast<char>(value));
    }
  } else if (c == 'x') {
    // The compiler takes every hex digit that follows.
    std::size_t end = pos + 2;
    unsigned int value = 0;
    bool in_range = true;
    while (end < text.size() && is_hex(text[end])) {
      value = value * 16 + hex_value(text[end++]);
      if (value > 0xFF) in_range = false;
    }
    if (end > pos + 2 && in_range) {
      found.length = end - pos;
      found.value = std::string(1, static_cast<char>(value));
    }
  } else if (c == 'u' || c == 'U') {
    const std::size_t digits = c == 'u' ? 4 : 8;
    if (pos + 2 + digits > text.size()) return found;
    std::uint32_t code = 0;
    for (std::size_t i = pos + 2; i < pos + 2 + digits; ++i) {
      if (!is_hex(text[i])) return found;
      if (code > 0x10FFFF) return found;
      code = code * 16 + hex_value(text[i]);
    }
    if (!is_valid_code_point(code)) return found;
    found.length = 2 + digits;
    append_utf8(found.value, code);
  }
  return found;
}

// The length of the well-formed UTF-8 sequence at text[pos], or 0.
std::size_t utf8_length(const std::string &text, std::size_t pos) {
  const auto byte = [&](std::size_t i) {
    return static_cast<unsigned char>(text[i]);
  };
  const unsigned char first = byte(pos);
  std::size_t length = 0;
  std::uint32_t code = 0;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07;
  } else {
    return 0;
  }
  if (pos + length > text.size()) return 0;
  for (std::size_t i = pos + 1; i < pos + length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10FFFF ||
      (code >= 0xD800 && code <= 0xDFFF))
    return 0;
  return length;
}

// Three octal digits, so that a digit that follows cannot join the escape.
std::string octal_escape(unsigned char byte) {
  std::string text = "\\";
  text += static_cast<char>('0' + (byte >> 6));
  text += static_cast<char>('0' + ((byte >> 3) & 7));
  text += static_cast<char>('0' + (byte & 7));
  return text;
}

bool is_control(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

}  // namespace

std::string c_string_text(const std::string &text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      const escape found = escape_at(text, pos);
      if (found.length) {
        out += text.substr(pos, found.length);
        pos += found.length;
      } else {
        out += "\\\\";
        ++pos;
      }
      continue;
    }
    if (byte >= 0x80) {
      if (std::size_t length = utf8_length(text, pos)) {
        out += text.substr(pos, length);
        pos += length;
      } else {
        out += octal_escape(byte);
        ++pos;
      }
      continue;
    }
    if (c == '"')
      out += "\\\"";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (is_control(byte))
      out += octal_escape(byte);
    else if (c == '?' && !out.empty() && out.back() == '?')
      out += "\\?";
    else
      out += c;
    ++pos;
  }
  return out;
}

std::string c_string_literal(const std::string &text) {
  return "\"" + c_string_text(text) + "\"";
}

std::string c_comment_text(const std::string &text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const char c = text[pos];
    const char next = pos + 1 < text.size() ? text[pos + 1] : '\0';
    if (c == '?' && !out.empty() && out.back() == '?') {
      out += "\\?";
    } else if (c != '\t' && c != '\n' && is_control(static_cast<unsigned char>(c))) {
      out += ' ';
    } else {
      out += c;
      // A backslash between the two characters breaks */ and /*.
      if ((c == '*' && next == '/') || (c == '/' && next == '*')) out += '\\';
    }
  }
  return out;
}

namespace {

// Past the largest signed value: kept as bits of the type, which a cast says
// without a warning. A negative number whose magnitude C would read as
// unsigned, or which no signed type holds, is written in decimal, the most
// negative value as an expression.
std::string c_integer_text(const std::string &text, int arg_type) {
  if (in_unsigned_notation(text.c_str())) {
    const unsigned long long bits = std::strtoull(text.c_str(), nullptr, 0);
    const unsigned long long largest = arg_type == ARG_INT     ? INT_MAX
                                       : arg_type == ARG_SHORT ? SHRT_MAX
                                       : arg_type == ARG_LONG  ? LONG_MAX
                                                               : LLONG_MAX;
    if (bits <= largest) return text;
    return std::string("(") + arg_types[arg_type] + ") " + text;
  }
  const std::size_t sign = text.find_first_not_of(" \t\n\v\f\r");
  if (sign == std::string::npos || text[sign] != '-') return text;
  const long long value = std::strtoll(text.c_str(), nullptr, 0);
  const bool unsigned_magnitude =
      in_unsigned_notation(text.c_str() + sign + 1) && value < -static_cast<long long>(INT_MAX);
  if (value == LLONG_MIN) return "(" + std::to_string(value + 1) + " - 1)";
  return unsigned_magnitude ? std::to_string(value) : text;
}

// The digits that read back as the same value of the type.
template <typename Number>
std::string exact_decimal(Number value, const char *length_modifier) {
  char buffer[64];
  const std::string format = std::string("%.") +
                             std::to_string(std::numeric_limits<Number>::max_digits10) +
                             length_modifier + "g";
  std::snprintf(buffer, sizeof buffer, format.c_str(), value);
  std::string digits = buffer;
  if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
  return digits;
}

// A floating constant of the type, read as the reader read it. Hexadecimal
// floating constants are written in decimal, which C++ before C++17 reads
// too; an integer has a fraction added where C would read it otherwise (as
// octal, or too large); a long double keeps its precision with its suffix.
std::string c_floating_text(const std::string &text, int arg_type) {
  const bool long_double = arg_type == ARG_LONGDOUBLE;
  const std::size_t start = text.find_first_not_of(" \t\n\v\f\r+-");
  const std::string digits = start == std::string::npos ? "" : text.substr(start);
  if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    // The initialiser of a float is a double constant.
    return long_double ? exact_decimal(std::strtold(text.c_str(), nullptr), "L") + "L"
                       : exact_decimal(std::strtod(text.c_str(), nullptr), "");
  }
  std::string written = text;
  const bool integer = digits.find_first_of(".eE") == std::string::npos;
  if (integer && (long_double || (digits.size() > 1 && digits[0] == '0') || digits.size() > 18))
    written += ".0";
  return long_double ? written + "L" : written;
}

}  // namespace

// Infinities and NaNs, which strtod reads, have no C constant.
bool c_number_is_constant(const std::string &text) {
  return text.find_first_of("iInN") == std::string::npos;
}

std::string c_number_text(const std::string &text, int arg_type, bool decimal) {
  if (text.empty()) return "0";
  // Written in decimal, as C would read a leading zero as octal.
  if (decimal && arg_type_is_integral(arg_type)) {
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value == LLONG_MIN) return "(" + std::to_string(value + 1) + " - 1)";
    return std::to_string(value);
  }
  if (!c_number_is_constant(text))
    return "strtod (" + c_string_literal(text) + ", 0)";
  return arg_type_is_integral(arg_type) ? c_integer_text(text, arg_type)
                                        : c_floating_text(text, arg_type);
}

std::string c_char_literal(char c) {
  switch (c) {
    case '\0': return "'\\0'";
    case '\'': return "'\\''";
    case '\\': return "'\\\\'";
    case '\n': return "'\\n'";
    case '\t': return "'\\t'";
    default: break;
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20 || byte >= 0x7f) {
    char octal[8];
    std::snprintf(octal, sizeof octal, "'\\%03o'", byte);
    return octal;
  }
  return std::string("'") + c + "'";
}

std::string c_range_end_text(const std::string &text, int arg_type, bool decimal) {
  // A double constant of the float's own value, which the wider column
  // holds exactly; a float constant would be rounded twice.
  if (arg_type == ARG_FLOAT) return exact_decimal<double>(std::strtof(text.c_str(), nullptr), "");
  return c_number_text(text, arg_type, decimal);
}

std::string c_identifier(const std::string &text) {
  std::string out = text;
  for (char &c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || !std::isalnum(byte)) c = '_';
  }
  if (!out.empty() && std::isdigit(static_cast<unsigned char>(out[0]))) out.insert(0, "_");
  return out;
}

std::string c_string_value(const std::string &literal_text) {
  std::string out;
  for (std::size_t pos = 0; pos < literal_text.size();) {
    if (literal_text[pos] == '\\') {
      const escape found = escape_at(literal_text, pos);
      if (found.length) {
        out += found.value;
        pos += found.length;
        continue;
      }
    }
    out += literal_text[pos++];
  }
  return out;
}

std::string c_string_printed(const std::string &literal_text) {
  std::string value = c_string_value(literal_text);
  return value.substr(0, value.find('\0'));
}
