// The messages about a description, on standard error: an error or a note
// at a line of it, an error at the token being read with that line and a
// caret under the token, and an error about the description as a whole. A
// description read from standard input is named after the tool.
#ifndef ARGLOOM_DIAGNOSTICS_H
#define ARGLOOM_DIAGNOSTICS_H

#include <optional>
#include <string>

// A line of a description; no file for standard input.
struct source_location {
  std::optional<std::string> file;
  int line = 0;
};

// The token being read when an error is found, and the line that holds it.
struct token_context {
  std::string token;
  std::string line;  // empty when not known
  int column = 0;    // where the token starts in the line, from 0
};

// "file:line: message".
void report_error(const source_location &where, const std::string &message);
// "file:line: message token", then, when the line is known, the line and a
// caret under the token, each after "file:line: ".
void report_error(const source_location &where, const std::string &message,
                  const token_context &token);
// "file:line: note: text", a line that follows an error to point at the
// mistake.
void report_note(const source_location &where, const std::string &text);
// "file:line: warning: text", about something accepted that does not do
// what it seems to.
void report_warning(const source_location &where, const std::string &text);
// "file: message".
void report_input_error(const std::optional<std::string> &file, const std::string &message);

#endif
