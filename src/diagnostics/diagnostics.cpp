/*
 * Writes each message to standard error with the input's name at the start of every line, and
 * flushes before returning, so the text is out even if the program stops right after.
 */
#include "diagnostics/diagnostics.h"

#include <cstdio>

namespace {

// The pointer belongs to the string in `file` and holds only while that string lives unchanged;
// the callers here are done with it before they return.
const char *input_name(const std::optional<std::string> &file) {
  return file ? file->c_str() : "argloom";
}

}  // namespace

void report_error(const source_location &where, const std::string &message) {
  std::fprintf(stderr, "%s:%d: %s\n", input_name(where.file), where.line, message.c_str());
  std::fflush(stderr);
}

void report_error(const source_location &where, const std::string &message,
                  const token_context &token) {
  const char *name = input_name(where.file);
  std::fprintf(stderr, "%s:%d: %s %s\n", name, where.line, message.c_str(),
               token.token.c_str());
  if (!token.line.empty()) {
    std::fprintf(stderr, "%s:%d: %s\n", name, where.line, token.line.c_str());
    // The width pads the caret from the left: column 4 gives width 5, so four spaces and then the
    // caret, under the same prefix as the line above.
    std::fprintf(stderr, "%s:%d: %*s\n", name, where.line, token.column + 1, "^");
  }
  std::fflush(stderr);
}

void report_note(const source_location &where, const std::string &text) {
  std::fprintf(stderr, "%s:%d: note: %s\n", input_name(where.file), where.line, text.c_str());
  std::fflush(stderr);
}

void report_warning(const source_location &where, const std::string &text) {
  std::fprintf(stderr, "%s:%d: warning: %s\n", input_name(where.file), where.line, text.c_str());
  std::fflush(stderr);
}

void report_input_error(const std::optional<std::string> &file, const std::string &message) {
  std::fprintf(stderr, "%s: %s\n", input_name(file), message.c_str());
  std::fflush(stderr);
}
