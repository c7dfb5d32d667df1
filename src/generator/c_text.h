// Text from a description or from the tool's command line, written so that
// it stays what it is in generated C, and read back the way the C compiler
// reads it. Every text that enters generated C goes through one of the
// writers; the show output and the generated program's help therefore agree.
#ifndef ARGLOOM_C_TEXT_H
#define ARGLOOM_C_TEXT_H

#include <string>

// The inside of a string literal that holds `text`: escapes already valid
// in C keep their meaning, a backslash that starts none is a backslash,
// quotes, control characters and bytes that are not UTF-8 are escaped, and
// no two question marks follow each other (no trigraph can form). Text that
// is valid already is returned unchanged, so the writer may be applied twice.
std::string c_string_text(const std::string &text);

// The whole literal: c_string_text between double quotes.
std::string c_string_literal(const std::string &text);

// Text for the inside of a /* */ comment: it can neither end the comment
// nor open a nested one, and forms no trigraph.
std::string c_comment_text(const std::string &text);

// A numeric default of the argument type as an initialiser holding the value
// that the reader accepted: the empty text stands for 0, infinities and NaNs
// are read at run time, and every other text becomes a constant that gcc and
// clang read as C99, C11 and C++11 without a warning.
std::string c_number_text(const std::string &text, int arg_type, bool decimal = false);
// A C character constant: '\0' for 0, escaped where C needs it.
std::string c_char_literal(char c);
// The end of a range as a constant of the value the option's type stores,
// for a column of a wider type: a float keeps the value strtof reads.
std::string c_range_end_text(const std::string &text, int arg_type, bool decimal);
// Whether c_number_text writes the number as a constant expression (an
// infinity or NaN is a call).
bool c_number_is_constant(const std::string &text);

// An identifier: every character that is not a letter, a digit or _
// becomes _, and a leading digit gets a _ in front.
std::string c_identifier(const std::string &text);

// The characters the C compiler stores for the inside of a string literal
// written by c_string_text (null characters included).
std::string c_string_value(const std::string &literal_text);

// What printf's %s writes for that literal: its value up to the first null
// character.
std::string c_string_printed(const std::string &literal_text);

#endif
