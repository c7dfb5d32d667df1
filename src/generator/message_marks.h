// The messages of a generated source, marked for translation: with
// --gettext the source is written as always and then every text of a message
// goes through _ (and a text chosen by a count through P_), so that no
// template has to know about translation and a message added later is
// marked too.
#ifndef ARGLOOM_MESSAGE_MARKS_H
#define ARGLOOM_MESSAGE_MARKS_H

#include <string>

// Marks the string literals (adjacent ones as one) that read as words (two
// letters in a row outside printf's directives) where the generated code
// writes messages: the arguments of fprintf to stderr, of fputs to stderr,
// of print_bad_value and the last one of store_option (the text after a
// value's message), the texts given to `problem` and `separator`, and the
// ADDITIONAL_ERROR macro. Within those arguments, `(n == 1 ? "a" : "b")`
// becomes P_ ("a", "b", n); texts marked already are left as they are. A
// message that a template builds from words a translator could not put in
// another order is first written as whole sentences.
std::string mark_messages(const std::string &source);

#endif
