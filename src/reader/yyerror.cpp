/*
 * Formats diagnostics on stderr as "name:line: text", taking the place either from the reader's
 * global position or from an option's own declaration. The functions only print and return, so
 * stopping after an error is left to the caller.
 */
#include "reader/yyerror.h"

#include <cstdio>

#include "model/globals.h"
#include "reader/scanner.h"

namespace {

// Descriptions read from standard input are reported under the tool's name.
const char *input_name(const opt_string &file_name) {
  return file_name ? file_name->c_str() : "argloom";
}

}  // namespace

void yyerror(const std::string &message) {
  const char *name = input_name(argloom_input_filename);
  std::fprintf(stderr, "%s:%d: %s %s\n", name, argloom_count_line, message.c_str(),
               yytext.c_str());
  if (linebuf[0] != '\0') {
    std::fprintf(stderr, "%s:%d: %s\n", name, argloom_count_line, linebuf);
    // The caret is right-aligned in a field of tokenpos + 1 characters: with tokenpos 4 it follows
    // four spaces, under the fifth character of linebuf.
    std::fprintf(stderr, "%s:%d: %*s\n", name, argloom_count_line, tokenpos + 1, "^");
  }
}

void yyerror(const argloom_option &option, const std::string &message) {
  std::fprintf(stderr, "%s:%d: %s\n", input_name(option.file_name), option.line_number,
               message.c_str());
  std::fflush(stderr);
}

void yynote(const std::string &text) {
  std::fprintf(stderr, "%s:%d: note: %s\n", input_name(argloom_input_filename),
               argloom_count_line, text.c_str());
}

void yynote(const argloom_option &option, const std::string &text) {
  std::fprintf(stderr, "%s:%d: note: %s\n", input_name(option.file_name), option.line_number,
               text.c_str());
  std::fflush(stderr);
}
