/*
 * Turns the text of a description into tokens. The whole input is held in memory, and the
 * condition on top of a stack decides which of three rule sets takes the next match: normal text,
 * a range in parentheses, or a quoted string. A rule that yields no token returns -1, and yylex
 * goes round again until one does or the input ends. Matches set yytext and move the read
 * position, while the line, the column and linebuf are kept alongside for the error display. The
 * state is global to the process, so a second input needs scanner_reset first.
 */
#include "reader/scanner.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "model/argsdef.h"

// A token sets just the member that belongs to its kind; the others still hold what earlier tokens
// left in them.
token_value yylval;
int yylloc_first_line = 0;
std::string yytext;

int argloom_count_line = 1;
int tokenpos = 0;
char linebuf[LINEBUF_SIZE];

namespace {

enum scan_condition { NORMAL, RANGE, STRING };

// scanner_reset replaces this object as a whole, so a member added here starts over from its
// initial value.
struct scanner_state {
  std::FILE *source = stdin;
  std::string input;
  // Set by load_input, or by scanner_reset when it is given a text, in which case source is not
  // read.
  bool loaded = false;
  std::size_t pos = 0;
  // The bottom entry stays in place (see pop_condition), so back() is valid at any time.
  std::vector<scan_condition> conditions{NORMAL};
  // The part of the current string literal read so far; it grows over many scan steps until the
  // closing quote.
  std::string buff;
};

scanner_state state;

const char *const no_text = nullptr;

[[noreturn]] void fatal(const char *message) {
  std::fprintf(stderr, "%s\n", message);
  std::exit(2);
}

// Reads the whole remaining input in blocks.
void load_input() {
  char block[8192];
  std::size_t count;
  try {
    while ((count = std::fread(block, 1, sizeof block, state.source)) > 0) {
      state.input.append(block, count);
    }
  } catch (const std::bad_alloc &) {
    fatal("out of memory while reading the input into its buffer");
  }
  // fread returns 0 both at the end of the input and on an error, so the two are told apart only
  // here.
  if (std::ferror(state.source)) fatal("input in flex scanner failed");
  state.loaded = true;
}

void push_condition(scan_condition condition) {
  // The stack grows by 25 entries whenever it is full.
  if (state.conditions.size() == state.conditions.capacity()) {
    // Growing here keeps the allocation inside the try block; the push_back that follows finds
    // room and does not allocate.
    try {
      state.conditions.reserve(state.conditions.capacity() + 25);
    } catch (const std::bad_alloc &) {
      fatal("out of memory expanding start-condition stack");
    }
  }
  state.conditions.push_back(condition);
}

void pop_condition() {
  if (state.conditions.size() > 1) state.conditions.pop_back();
}

// Copies at most 1023 characters of `text` (up to a NUL) into linebuf.
void copy_line(const char *text) {
  std::strncpy(linebuf, text, LINEBUF_SIZE - 1);
  // strncpy writes no terminator when the text has 1023 characters or more.
  linebuf[LINEBUF_SIZE - 1] = '\0';
}

// Past the end this gives NUL, the same as a NUL byte in the input; callers that must tell the two
// apart also ask available().
char at(std::size_t offset) {
  std::size_t index = state.pos + offset;
  return index < state.input.size() ? state.input[index] : '\0';
}

bool available(std::size_t offset) { return state.pos + offset < state.input.size(); }

// Makes the next `length` characters the current match.
void match(std::size_t length) {
  yytext.assign(state.input, state.pos, length);
  state.pos += length;
}

struct keyword {
  const char *text;
  int token;
  int type;  // argument type code for ARG_TYPE
};

// Several words can share a token: "yes" reads as required and "no" as optional.
const keyword keywords[] = {
    {"package", KW_PACKAGE, 0},         {"version", KW_VERSION, 0},
    {"groupoption", KW_GROUPOPTION, 0}, {"modeoption", KW_MODEOPTION, 0},
    {"required", KW_REQUIRED, 0},       {"yes", KW_REQUIRED, 0},
    {"no", KW_OPTIONAL, 0},             {"optional", KW_OPTIONAL, 0},
    {"option", KW_OPTION, 0},           {"flag", KW_FLAG, 0},
    {"on", KW_ON, 0},                   {"off", KW_OFF, 0},
    {"purpose", KW_PURPOSE, 0},         {"description", KW_DESCRIPTION, 0},
    {"usage", KW_USAGE, 0},             {"default", KW_DEFAULT, 0},
    {"typestr", KW_TYPESTR, 0},         {"group", KW_GROUP, 0},
    {"groupdesc", KW_GROUPDESC, 0},     {"defgroup", KW_DEFGROUP, 0},
    {"mode", KW_MODE, 0},               {"modedesc", KW_MODEDESC, 0},
    {"defmode", KW_DEFMODE, 0},         {"multiple", KW_MULTIPLE, 0},
    {"argoptional", KW_ARGOPTIONAL, 0}, {"sectiondesc", KW_SECTIONDESC, 0},
    {"section", KW_SECTION, 0},         {"values", KW_VALUES, 0},
    {"hidden", KW_HIDDEN, 0},           {"dependon", KW_DEPENDON, 0},
    {"details", KW_DETAILS, 0},         {"text", KW_TEXT, 0},
    {"versiontext", KW_VERSIONTEXT, 0}, {"args", KW_ARGS, 0},
    {"env", KW_ENV, 0},                 {"nosave", KW_NOSAVE, 0},
    {"decimal", KW_DECIMAL, 0},         {"range", KW_RANGE, 0},
    {"command", KW_COMMAND, 0},         {"aliases", KW_ALIASES, 0},
    {"inputs", KW_INPUTS, 0},           {"separator", KW_SEPARATOR, 0},
    {"negatable", KW_NEGATABLE, 0},
    {"string", ARG_TYPE, ARG_STRING},   {"int", ARG_TYPE, ARG_INT},
    {"short", ARG_TYPE, ARG_SHORT},     {"long", ARG_TYPE, ARG_LONG},
    {"float", ARG_TYPE, ARG_FLOAT},     {"double", ARG_TYPE, ARG_DOUBLE},
    {"longdouble", ARG_TYPE, ARG_LONGDOUBLE},
    {"longlong", ARG_TYPE, ARG_LONGLONG},
    {"enum", ARG_TYPE, ARG_ENUM},
};

// The longest keyword at the current position; the earlier one wins a tie.
const keyword *longest_keyword() {
  const keyword *best = nullptr;
  std::size_t best_length = 0;
  for (const keyword &candidate : keywords) {
    std::size_t length = std::strlen(candidate.text);
    // The longer word has to win: at "versiontext" both "version" (7) and "versiontext" (11) fit.
    // No word boundary is asked for, so "options" gives the option keyword and then the option
    // character s.
    if (length > best_length &&
        state.input.compare(state.pos, length, candidate.text) == 0) {
      best = &candidate;
      best_length = length;
    }
  }
  return best;
}

bool is_option_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '?' || c == '-';
}

std::size_t run_of(char c) {
  std::size_t length = 0;
  while (available(length) && at(length) == c) ++length;
  return length;
}

std::size_t up_to_line_break() {
  std::size_t length = 0;
  while (available(length) && at(length) != '\n') ++length;
  return length;
}

int single(int token) {
  match(1);
  updateTokenInfo(1);
  return token;
}

// Each scan_* step consumes one match; it returns a token kind, or -1 when
// the match yields no token.
int scan_keyword(const keyword &word) {
  match(std::strlen(word.text));
  updateTokenInfo(-1);
  if (word.token == ARG_TYPE) yylval.number = word.type;
  if (word.token == KW_OPTION || word.token == KW_GROUPOPTION ||
      word.token == KW_MODEOPTION || word.token == KW_COMMAND) {
    // A statement can run over several lines, and argloom_count_line moves on with them; this
    // keeps the line where it began.
    yylloc_first_line = argloom_count_line;
  }
  return word.token;
}

// The match takes the following line too, so that linebuf gets it; only the
// line break itself is consumed.
int scan_line_break() {
  // For a line break followed by "flag on", the match is 8 characters long and linebuf receives
  // "flag on", but the position advances by 1.
  std::size_t start = state.pos;
  state.pos += 1;
  std::size_t rest = up_to_line_break();
  state.pos = start;
  match(1 + rest);
  update_count_line(no_text);
  state.pos = start + 1;
  // With yytext cut to the line break, the position minus its length is again the start of the
  // match, which scanner_word_at_token relies on.
  yytext.resize(1);
  return -1;
}

// A negative `columns` counts the length of the match, and 0 leaves the column where it is.
int skip(std::size_t length, int columns) {
  match(length);
  updateTokenInfo(columns);
  return -1;
}

int scan_normal() {
  // Keywords are tried first, so a letter becomes an option character only where no keyword
  // begins.
  if (const keyword *word = longest_keyword()) return scan_keyword(*word);
  char c = at(0);
  switch (c) {
    case '=':
    case ',':
      return single(c);
    case '(':
      push_condition(RANGE);
      return single(c);
    case '"':
      push_condition(STRING);
      // The opening quote yields no token; scan_string returns the literal at the closing one.
      return skip(1, 1);
    case ' ':
      return skip(run_of(' '), -1);
    case '\t': {
      std::size_t tabs = run_of('\t');
      // A tab counts as eight columns wherever it stands, so two tabs add 16.
      return skip(tabs, static_cast<int>(8 * tabs));
    }
    case '#':
      return skip(up_to_line_break(), 0);
    case '\n':
      return scan_line_break();
    case '\r':
      return skip(1, 0);
    default:
      break;
  }
  if (is_option_char(c)) {
    yylval.character = c;
    return single(OPTION_CHAR);
  }
  match(1);
  return BAD_CHAR;
}

// Blanks have no rule here, so a blank between the parentheses is a BAD_CHAR.
int scan_range() {
  char c = at(0);
  if (c == '-') return single('-');
  if (c >= '0' && c <= '9') {
    std::size_t length = 0;
    while (available(length) && at(length) >= '0' && at(length) <= '9') ++length;
    match(length);
    updateTokenInfo(-1);
    // The digits are passed on as text, so a number of any length gets through here without
    // overflow.
    yylval.text = yytext;
    return NUMBER;
  }
  if (c == ')') {
    pop_condition();
    return single(')');
  }
  if (c == '#') {
    match(up_to_line_break());
    return -1;
  }
  if (c == '\r') {
    match(1);
    return -1;
  }
  if (c == '\n') {
    // A line break inside a range is echoed and not counted.
    match(1);
    std::fputc('\n', stdout);
    return -1;
  }
  match(1);
  return BAD_CHAR;
}

// Length of a backslash, blanks and a line break (LF or CRLF) at the current
// position, or 0.
std::size_t continuation_length() {
  if (at(0) != '\\') return 0;
  std::size_t length = 1;
  while (available(length) && at(length) == ' ') ++length;
  if (available(length) && at(length) == '\r') ++length;
  return available(length) && at(length) == '\n' ? length + 1 : 0;
}

int scan_string() {
  char c = at(0);
  // Two backslashes and an n stay as written. Without this rule the first backslash would be taken
  // alone, and the second would form a line break with the n.
  if (c == '\\' && at(1) == '\\' && at(2) == 'n' && available(2)) {
    match(3);
    buffer(yytext);
    updateTokenInfo(2);
    return -1;
  }
  if (c == '\\' && at(1) == 'n' && available(1)) {
    match(2);
    buffer("\n");
    updateTokenInfo(1);
    return -1;
  }
  // Nothing is buffered for a continuation, so the text before and after it joins up, but its line
  // break still counts.
  if (std::size_t length = continuation_length()) {
    match(length);
    update_count_line(yytext.c_str());
    return -1;
  }
  // The backslash stays in the literal, and the quote does not end it.
  if (c == '\\' && at(1) == '"' && available(1)) {
    match(2);
    buffer(yytext);
    updateTokenInfo(2);
    return -1;
  }
  if (c == '\n') {
    match(run_of('\n'));
    buffer(yytext);
    update_count_line(yytext.c_str());
    return -1;
  }
  if (c == '"') {
    match(1);
    updateTokenInfo(1);
    pop_condition();
    yylval.text = flush_buffer();
    return STRING_LITERAL;
  }
  match(1);
  buffer(yytext);
  updateTokenInfo(1);
  return -1;
}

}  // namespace

int yylex() {
  if (!state.loaded) load_input();
  for (;;) {
    // This holds under any condition: an input that ends inside a string gives TOKEN_END and no
    // literal.
    if (state.pos >= state.input.size()) {
      yytext.clear();
      return TOKEN_END;
    }
    int token;
    switch (state.conditions.back()) {
      case RANGE:
        token = scan_range();
        break;
      case STRING:
        token = scan_string();
        break;
      default:
        token = scan_normal();
        break;
    }
    if (token >= 0) return token;
  }
}

std::vector<std::string> scanner_keywords() {
  std::vector<std::string> words;
  for (const keyword &word : keywords) words.emplace_back(word.text);
  return words;
}

// A token may cover just the start of a misspelt word, so the run is widened both ways: at
// "optoin" the token is the character o and the result is "optoin".
std::string scanner_word_at_token() {
  auto is_word = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
  };
  if (yytext.empty() || state.pos < yytext.size()) return "";
  std::size_t start = state.pos - yytext.size();
  if (!is_word(state.input[start])) return "";
  std::size_t end = start;
  while (start > 0 && is_word(state.input[start - 1])) --start;
  while (end < state.input.size() && is_word(state.input[end])) ++end;
  return state.input.substr(start, end - start);
}

void scanner_reset(std::FILE *input) {
  state = scanner_state();
  state.source = input;
  yylval = token_value();
  yylloc_first_line = 0;
  yytext.clear();
  argloom_count_line = 1;
  tokenpos = 0;
  linebuf[0] = '\0';
}

void scanner_reset(const std::string &text) {
  scanner_reset(stdin);
  state.input = text;
  state.loaded = true;
}

void update_count_line(const char *text) {
  if (!text) {
    ++argloom_count_line;
    tokenpos = 0;
    // yytext starts with the line break itself, which is left out of the line shown.
    copy_line(yytext.c_str() + (yytext.empty() ? 0 : 1));
    return;
  }
  for (const char *p = text; *p; ++p) {
    if (*p != '\n') continue;
    ++argloom_count_line;
    tokenpos = 0;
    copy_line(p + 1);
  }
}

void updateTokenInfo(int pos) {
  tokenpos += pos >= 0 ? pos : static_cast<int>(yytext.size());
}

void buffer(const std::string &text) { state.buff += text; }

std::string flush_buffer() {
  std::string text = std::move(state.buff);
  // A string that was moved from holds an unspecified value, so it is cleared for the next
  // literal.
  state.buff.clear();
  return text;
}
