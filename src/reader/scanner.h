// The scanner of the description language: keywords, strings, option
// characters and range numbers, with the line and column tracking that the
// error display uses.
#ifndef ARGLOOM_SCANNER_H
#define ARGLOOM_SCANNER_H

#include <cstdio>
#include <string>
#include <vector>

// Token kinds; single-character tokens use their own character code.
enum token_kind {
  TOKEN_END = 0,
  KW_PACKAGE = 258,
  KW_VERSION,
  KW_GROUPOPTION,
  KW_MODEOPTION,
  KW_REQUIRED,
  KW_OPTIONAL,
  KW_OPTION,
  KW_FLAG,
  KW_ON,
  KW_OFF,
  KW_PURPOSE,
  KW_DESCRIPTION,
  KW_USAGE,
  KW_DEFAULT,
  KW_TYPESTR,
  KW_GROUP,
  KW_GROUPDESC,
  KW_DEFGROUP,
  KW_MODE,
  KW_MODEDESC,
  KW_DEFMODE,
  KW_MULTIPLE,
  KW_ARGOPTIONAL,
  KW_SECTIONDESC,
  KW_SECTION,
  KW_VALUES,
  KW_HIDDEN,
  KW_DEPENDON,
  KW_DETAILS,
  KW_TEXT,
  KW_VERSIONTEXT,
  KW_ARGS,
  KW_ENV,
  KW_NOSAVE,
  KW_DECIMAL,
  KW_RANGE,
  KW_COMMAND,
  KW_ALIASES,
  KW_INPUTS,
  KW_SEPARATOR,
  KW_NEGATABLE,
  ARG_TYPE,
  STRING_LITERAL,
  OPTION_CHAR,
  NUMBER,
  BAD_CHAR
};

// The value of the most recent token.
struct token_value {
  std::string text;  // STRING_LITERAL, NUMBER
  char character = 0;  // OPTION_CHAR
  int number = 0;      // ARG_TYPE: the argument type code
};

extern token_value yylval;
// Line of the most recent option keyword (option, groupoption, modeoption).
extern int yylloc_first_line;
// Text of the most recent match; empty at end of input.
extern std::string yytext;

// Position state shared with the error display.
constexpr int LINEBUF_SIZE = 1024;
extern int argloom_count_line;
extern int tokenpos;
extern char linebuf[LINEBUF_SIZE];

// Returns the next token kind (TOKEN_END at end of input).
int yylex();

// Every word the scanner takes as a keyword, argument types included, in the
// order of its table; the editor support files are checked against it.
std::vector<std::string> scanner_keywords();

// The run of letters, digits and underscores that holds the first character
// of the last token, or "" when that character is none of them.
std::string scanner_word_at_token();

// Restarts scanning from the beginning of `input` (standard input by default)
// with the position state at its start values.
void scanner_reset(std::FILE *input = stdin);
// Restarts scanning over a given text.
void scanner_reset(const std::string &text);

// Counts the line breaks of `text`, or, when it is null, the one that starts
// the current match (whose remainder is the following line).
void update_count_line(const char *text);
// Advances the column by `pos`, or by the length of the current match when
// `pos` is negative.
void updateTokenInfo(int pos);
void buffer(const std::string &text);
[[nodiscard]] std::string flush_buffer();

#endif
