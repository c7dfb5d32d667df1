/*
 * Reads the token stream by recursive descent and turns each statement into calls on the registry
 * and the program's texts. yyparse resets the shared state and runs a statement_reader, whose
 * statement() picks a method by keyword; that method collects names and properties locally and
 * hands them over when the statement ends. current_option carries the last plain option from one
 * statement to the next, so that later texts can be attached to it. The first non-zero status ends
 * the whole run, and nothing registered before it is undone here.
 */
#include "reader/parser.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "diagnostics/diagnostics.h"
#include "model/commands.h"
#include "model/globals.h"
#include "model/registry.h"
#include "model/results.h"
#include "reader/nearest.h"
#include "reader/scanner.h"

// Each of these flags becomes 1 at the first statement of its kind and makes define_once() refuse
// a second one.
int argloom_package_given = 0;
int argloom_version_given = 0;
int argloom_purpose_given = 0;
int argloom_description_given = 0;
int argloom_usage_given = 0;
int argloom_versiontext_given = 0;
// Does not own the option. It is null at the start of a parse and again after a command.
argloom_option *current_option = nullptr;

namespace {

// PARSE_OK has to stay zero: failures travel up through "if (int status = ...) return status",
// which takes every other value for a failure. PARSE_EXHAUSTED comes only from push().
enum parse_status { PARSE_OK = 0, PARSE_ERROR = 1, PARSE_EXHAUSTED = 2 };

// Reads the scanner's globals at the moment of the call, so a message issued after a lookahead has
// been scanned carries the line reached by that lookahead.
source_location reading_location() { return {argloom_input_filename, argloom_count_line}; }

// An error at the token being read.
void error_at_token(const std::string &message) {
  report_error(reading_location(), message, token_context{yytext, linebuf, tokenpos});
}

void note_at_token(const std::string &text) { report_note(reading_location(), text); }

// After a syntax error: the nearest keywords to a misspelt one, otherwise
// what was expected (the first line shows only one character of a word, and
// nothing for a blank or the end of the input).
void note_syntax_error(const std::string &expected) {
  const std::string word = scanner_word_at_token();
  const std::vector<std::string> keywords = scanner_keywords();
  // A word that is itself a keyword is spelt correctly and merely misplaced, so it gets no
  // suggestion, only the list of what was expected.
  if (word.size() >= 2 && std::find(keywords.begin(), keywords.end(), word) == keywords.end()) {
    const std::vector<std::string> nearest = nearest_words(word, keywords);
    if (!nearest.empty()) {
      note_at_token("'" + word + "' is not a keyword; did you mean " +
                    quoted_alternatives(nearest) + "?");
      return;
    }
  }
  std::string found;
  if (yytext.empty())
    found = " before the end of the input";
  else if (yytext.find_first_not_of(" \t") == std::string::npos)
    found = ", not a blank";
  else if (word.size() >= 2)
    found = ", not '" + word + "'";
  note_at_token("expected " + expected + found);
}

// Fits only tokens whose code is the character itself, such as '='. Other tokens need a text of
// their own in the two-argument expect().
std::string token_text(int token) { return std::string("'") + static_cast<char>(token) + "'"; }

// Decides where an option's property list ends, so it has to agree with property(). A token listed
// here but not handled there would be read as "keyword = string" and stored in dependon; one
// missing here would end the list and be taken for the start of a statement.
bool is_property_start(int token) {
  switch (token) {
    case KW_REQUIRED: case KW_OPTIONAL: case ARG_TYPE: case KW_FLAG: case KW_ON:
    case KW_OFF: case KW_TYPESTR: case KW_DETAILS: case KW_VALUES: case KW_DEFAULT:
    case KW_GROUP: case KW_MODE: case KW_DEPENDON: case KW_ARGOPTIONAL:
    case KW_MULTIPLE: case KW_HIDDEN: case KW_ENV: case KW_NOSAVE:
    case KW_DECIMAL: case KW_RANGE: case KW_SEPARATOR: case KW_NEGATABLE:
      return true;
    default:
      return false;
  }
}

// Reads statements with one token of lookahead. Each statement's action runs
// at the moment a table-driven LR parser would reduce it: at once after its
// last token when nothing optional may follow, otherwise once the next token
// shows that the statement has ended. The depth counter mirrors the entries
// such a parser keeps on its stack (one per completed statement, since the
// statement list is right-recursive), so that deep inputs fail as it would.
class statement_reader {
 public:
  explicit statement_reader(const automatic_options &automatic) : automatic(automatic) {}
  int run();

 private:
  const automatic_options automatic;
  int lookahead = -1;  // -1: not scanned yet
  // shift() and push() add one entry, and reduce(n) leaves one in place of n. A statement such as
  // text "x" takes the depth from 1 to 3 and back to 2, so each finished statement leaves one
  // entry behind.
  int depth = 0;

  // Scans only when no token is held. yylval and yytext describe the token scanned last, so a
  // token's value has to be taken before the peek() that follows its shift().
  int peek() {
    if (lookahead < 0) lookahead = yylex();
    return lookahead;
  }
  // Counts one entry, be it a token or an optional part that is absent. The test comes before the
  // increment, so a refused entry leaves depth unchanged.
  int push() {
    if (depth + 1 >= PARSE_STACK_LIMIT) {
      error_at_token("memory exhausted");
      return PARSE_EXHAUSTED;
    }
    ++depth;
    return PARSE_OK;
  }
  // Consumes the held token without scanning the next one. Until the next peek() the scanner's
  // globals still describe the consumed token, which lets an action report its error at the last
  // token of the statement.
  int shift() {
    lookahead = -1;
    return push();
  }
  // Replaces the entries of `count` symbols (at least one) by their result.
  void reduce(int count) { depth -= count - 1; }
  // `expected` says what would have fitted, for the note.
  int syntax_error(const std::string &expected) {
    error_at_token("syntax error");
    note_syntax_error(expected);
    return PARSE_ERROR;
  }
  // On a mismatch the token stays unconsumed, so both the error and its note point at it.
  int expect(int token, const std::string &expected) {
    return peek() == token ? shift() : syntax_error(expected);
  }
  int expect(int token) { return expect(token, token_text(token)); }
  int expect_string(std::string &text) {
    if (peek() != STRING_LITERAL) return syntax_error("a text in double quotes");
    text = std::move(yylval.text);
    return shift();
  }
  // Expects the keyword to be the held token. The keyword, '=' and the text shrink to one entry,
  // so callers count the whole construct as a single symbol.
  int expect_assigned_string(std::string &text) {
    if (int status = shift()) return status;
    if (int status = expect('=')) return status;
    if (int status = expect_string(text)) return status;
    reduce(3);
    return PARSE_OK;
  }

  int statement();
  int simple_statement(int keyword);
  int section_statement();
  int defgroup_statement();
  int defmode_statement();
  int option_statement(int keyword);
  int command_statement();
  int command_property(Command &command);
  int string_list(std::vector<std::string> &list);
  int property(argloom_option &option);
  int values_property(argloom_option &option);
  int multiple_property(argloom_option &option);
  int range(std::string &min, std::string &max);
  int expect_range_end(const std::string &expected, int count);
  int optional_description(int keyword, opt_string &desc);
  int named_statement_head(int desc_keyword, std::string &name, opt_string &desc);
};

// The first entry is the bottom of the stack. At the end of the input one more push stands for the
// empty rest of the statement list, so even a well-formed input can still end in PARSE_EXHAUSTED
// here.
int statement_reader::run() {
  depth = 1;
  for (;;) {
    int token = peek();
    if (token == TOKEN_END) return push();
    int status = statement();
    if (status != PARSE_OK) return status;
  }
}

// Only peeks at the keyword. The chosen method shifts it, after noting the line it stands on.
int statement_reader::statement() {
  switch (int token = peek()) {
    case KW_PACKAGE: case KW_VERSION: case KW_PURPOSE: case KW_DESCRIPTION:
    case KW_USAGE: case KW_VERSIONTEXT: case KW_ARGS: case KW_TEXT:
      return simple_statement(token);
    case KW_SECTION:
      return section_statement();
    case KW_DEFGROUP:
      return defgroup_statement();
    case KW_DEFMODE:
      return defmode_statement();
    case KW_OPTION: case KW_GROUPOPTION: case KW_MODEOPTION:
      return option_statement(token);
    case KW_COMMAND:
      return command_statement();
    default:
      // The empty rest of the statement list is taken before the token is
      // found not to fit.
      if (int status = push()) return status;
      return syntax_error("a statement such as 'option', 'package' or 'section'");
  }
}

// Runs `define` for a statement allowed once per parse. A repeat fails even when its text is the
// same, and `define` is then not called. A non-zero result from `define` is reported as a lack of
// memory.
int define_once(int &given, const char *redefined, int (*define)(const std::string &),
                const std::string &text) {
  if (given) {
    error_at_token(redefined);
    return PARSE_ERROR;
  }
  given = 1;
  if (define(text) != 0) {
    error_at_token("not enough memory");
    return PARSE_ERROR;
  }
  return PARSE_OK;
}

// Before the first plain option, and after a command until its first plain option, a text belongs
// to no option and goes to argloom_set_text().
void add_text(const std::string &text) {
  if (current_option) {
    argloom_append_text(current_option->text_after, text);
  } else {
    argloom_set_text(text);
  }
}

// The default serves KW_TEXT: statement() sends eight keywords here and the other seven have a
// case. args has no flag, so repeating it is not an error.
int simple_action(int keyword, const std::string &text) {
  switch (keyword) {
    case KW_PACKAGE:
      return define_once(argloom_package_given, "package redefined", argloom_define_package, text);
    case KW_VERSION:
      return define_once(argloom_version_given, "version redefined", argloom_define_version, text);
    case KW_PURPOSE:
      return define_once(argloom_purpose_given, "purpose redefined", argloom_define_purpose, text);
    case KW_DESCRIPTION:
      return define_once(argloom_description_given, "description redefined",
                         argloom_define_description, text);
    case KW_USAGE:
      return define_once(argloom_usage_given, "usage redefined", argloom_define_usage, text);
    case KW_VERSIONTEXT:
      return define_once(argloom_versiontext_given, "versiontext redefined",
                         argloom_define_versiontext, text);
    case KW_ARGS:
      argloom_set_args(text);
      return PARSE_OK;
    default:
      add_text(text);
      return PARSE_OK;
  }
}

// Where a text that is not an option's was written, for references to it.
void note_text_line(const std::string &key, int line) { argloom_text_lines.emplace(key, line); }

// Null for package, version and args, whose lines are not recorded.
const char *text_kind(int keyword) {
  switch (keyword) {
    case KW_PURPOSE: return "purpose";
    case KW_DESCRIPTION: return "description";
    case KW_USAGE: return "usage";
    case KW_VERSIONTEXT: return "versiontext";
    case KW_TEXT: return "text";
    default: return nullptr;
  }
}

// Acts as soon as the string is shifted, without another peek(), since nothing optional can
// follow. An error such as "package redefined" therefore stands at the string and not at the next
// statement.
int statement_reader::simple_statement(int keyword) {
  // The keyword has been read, and nothing after it.
  const int line = argloom_count_line;
  std::string text;
  if (int status = shift()) return status;
  if (int status = expect_string(text)) return status;
  reduce(2);
  // A text is keyed by its content, as in "text hello", because there may be many of them; the
  // other kinds are keyed by their name alone.
  if (const char *kind = text_kind(keyword))
    note_text_line(keyword == KW_TEXT ? "text " + text : kind, line);
  return simple_action(keyword, text);
}

// The optional "<keyword> = string" part of section, defgroup and defmode.
int statement_reader::optional_description(int keyword, opt_string &desc) {
  // An absent description costs one entry, just as a present one does, so callers can reduce by a
  // fixed count. In that case desc is left untouched.
  if (peek() != keyword) return push();
  std::string text;
  if (int status = expect_assigned_string(text)) return status;
  desc = std::move(text);
  return PARSE_OK;
}

// The keyword, the name and the optional description that section, defgroup
// and defmode statements begin with.
int statement_reader::named_statement_head(int desc_keyword, std::string &name,
                                           opt_string &desc) {
  if (int status = shift()) return status;
  if (int status = expect_string(name)) return status;
  return optional_description(desc_keyword, desc);
}

// The line is taken before the first shift because looking for the optional description may scan
// on into the next statement. The keyword, the name and the description part are the three entries
// reduced at the end.
int statement_reader::section_statement() {
  // The keyword has been read, and nothing after it.
  const int line = argloom_count_line;
  std::string name;
  opt_string desc;
  if (int status = named_statement_head(KW_SECTIONDESC, name, desc)) return status;
  reduce(3);
  note_text_line("section " + name, line);
  argloom_set_section(name, desc);
  return PARSE_OK;
}

// A group with neither `required` nor `optional` is not required. The absent word is still pushed,
// so four entries are reduced either way. "group redefined" stands at that word when it is
// written, otherwise at the token after it, which had to be scanned to see that the word is
// missing.
int statement_reader::defgroup_statement() {
  // The keyword has been read, and nothing after it.
  const int line = argloom_count_line;
  std::string name;
  opt_string desc;
  if (int status = named_statement_head(KW_GROUPDESC, name, desc)) return status;
  note_text_line("group " + name, line);
  bool required = false;
  int token = peek();
  if (token == KW_REQUIRED || token == KW_OPTIONAL) {
    required = token == KW_REQUIRED;
    if (int status = shift()) return status;
  } else if (int status = push()) {
    return status;
  }
  reduce(4);
  if (argloom_add_group(name, desc, required) != 0) {
    error_at_token("group redefined");
    return PARSE_ERROR;
  }
  return PARSE_OK;
}

// With a description, "mode redefined" is reported at its string; without one, at the token
// following the name, which has already been scanned.
int statement_reader::defmode_statement() {
  // The keyword has been read, and nothing after it.
  const int line = argloom_count_line;
  std::string name;
  opt_string desc;
  if (int status = named_statement_head(KW_MODEDESC, name, desc)) return status;
  note_text_line("mode " + name, line);
  reduce(3);
  if (argloom_add_mode(name, desc) != 0) {
    error_at_token("mode redefined");
    return PARSE_ERROR;
  }
  return PARSE_OK;
}

// Takes over a finished option, checks it and then offers it to the registry; either failure is
// reported at the option's declaration and ends the parse. The command is filled in first so that
// the check can see it.
int register_option(std::unique_ptr<argloom_option> option, int keyword,
                    const automatic_options &automatic) {
  option->command = current_command;
  if (report_result(argloom_check_option(*option, keyword == KW_GROUPOPTION,
                                        keyword == KW_MODEOPTION, automatic),
                   *option) != 0)
    return PARSE_ERROR;
  // The plain pointer is taken beforehand because argloom_add_option() receives the unique_ptr
  // itself and may empty it, while the report and current_option still need the option.
  argloom_option *added = option.get();
  if (report_result(argloom_add_option(option), *added) != 0) return PARSE_ERROR;
  // Group and mode options leave current_option alone, so a text after one of them still goes to
  // the last plain option, if there is one.
  if (keyword == KW_OPTION) current_option = added;
  return PARSE_OK;
}

// Shifts the heading in fixed order, then takes properties until is_property_start() refuses a
// token, and only then registers the option. Four heading tokens and the property list make five
// entries. Each property adds one that reduce(2) folds into the list, so twenty properties need no
// more depth than one of the same form.
int statement_reader::option_statement(int keyword) {
  int line = yylloc_first_line;
  std::string long_name, desc;
  if (int status = shift()) return status;
  if (int status = expect_string(long_name)) return status;
  if (peek() != OPTION_CHAR) return syntax_error("a short option character, or '-' for none");
  char short_char = yylval.character;
  if (int status = shift()) return status;
  if (int status = expect_string(desc)) return status;
  // The record exists from the start of the (possibly empty) property list.
  if (int status = push()) return status;
  auto option = std::make_unique<argloom_option>();
  while (is_property_start(peek())) {
    if (int status = property(*option)) return status;
    reduce(2);
  }
  reduce(5);
  option->file_name = argloom_input_filename;
  option->line_number = line;
  option->long_name = long_name;
  // A '-' leaves short_name at its initial value.
  if (short_char != '-') option->short_name = short_char;
  option->desc = desc;
  return register_option(std::move(option), keyword, automatic);
}

// command "PATH" "DESCRIPTION" properties: the statements after it, up to
// the next command, belong to the command.
int statement_reader::command_statement() {
  int line = yylloc_first_line;
  Command command;
  command.file_name = argloom_input_filename;
  command.line_number = line;
  if (int status = shift()) return status;
  if (int status = expect_string(command.path)) return status;
  // Tested here instead of through expect_string(), so that the error names the command and stands
  // at its first line, not at whatever token came next.
  if (peek() != STRING_LITERAL) {
    const source_location where{argloom_input_filename, line};
    report_error(where, "command '" + command.path + "' without description");
    report_note(where, "a description in double quotes follows the name: command \"" +
                           command.path + "\" \"what it does\"");
    return PARSE_ERROR;
  }
  command.desc = std::move(yylval.text);
  if (int status = shift()) return status;
  if (int status = push()) return status;
  // These keywords have to match those command_property() handles. A `usage` in this position is
  // taken as the command's property and must be followed by '=', unlike the program's own usage
  // statement.
  for (;;) {
    int token = peek();
    if (token != KW_ALIASES && token != KW_DETAILS && token != KW_USAGE &&
        token != KW_HIDDEN && token != KW_INPUTS)
      break;
    if (int status = command_property(command)) return status;
    reduce(2);
  }
  // The entries are the keyword, the path, the description and the property list.
  reduce(4);
  // Texts and sections of the program do not run on into the command.
  if (argloom_add_command(std::move(command)) != 0) return PARSE_ERROR;
  current_option = nullptr;
  argloom_set_section_none();
  return PARSE_OK;
}

// A repeated details, usage or inputs replaces the earlier text, whereas a repeated aliases adds
// to the list. The final else is inputs, the one keyword left over from the loop in
// command_statement().
int statement_reader::command_property(Command &command) {
  int token = peek();
  if (token == KW_HIDDEN) {
    command.hidden = true;
    return shift();
  }
  if (token == KW_ALIASES) {
    if (int status = shift()) return status;
    if (int status = expect('=')) return status;
    return string_list(command.aliases);
  }
  std::string text;
  if (int status = expect_assigned_string(text)) return status;
  if (token == KW_DETAILS) command.details = text;
  else if (token == KW_USAGE) command.usage = text;
  else command.inputs = text;
  return PARSE_OK;
}

// "a", "b", ...: one text or more separated by commas.
int statement_reader::string_list(std::vector<std::string> &list) {
  // The caller has already shifted the keyword and '='; the last reduce(3) folds those two and the
  // list into one entry. Within the loop the list, the comma and the new text become one again, so
  // the depth does not grow with the number of texts. A comma must be followed by another text.
  std::string value;
  if (int status = expect_string(value)) return status;
  list.push_back(value);
  while (peek() == ',') {
    if (int status = shift()) return status;
    if (int status = expect_string(value)) return status;
    list.push_back(value);
    reduce(3);
  }
  reduce(3);
  return PARSE_OK;
}

// Sets the field for one property. A later property overwrites an earlier one, so `required`
// followed by `optional` leaves the option not required. Keywords that stand alone return from the
// first switch, values and multiple read their own forms, and the rest share "= string".
int statement_reader::property(argloom_option &option) {
  int token = peek();
  switch (token) {
    case KW_REQUIRED:
    case KW_OPTIONAL:
      option.required = token == KW_REQUIRED;
      // Keeps an explicit choice apart from a value of `required` that nobody wrote.
      option.required_set = true;
      return shift();
    case ARG_TYPE:
      option.arg_type = yylval.number;
      return shift();
    case KW_FLAG:
      option.arg_type = ARG_FLAG;
      return shift();
    case KW_ON:
    case KW_OFF:
      option.flag_state = token == KW_ON;
      return shift();
    case KW_ARGOPTIONAL:
      option.argoptional = true;
      return shift();
    case KW_HIDDEN:
      option.hidden = true;
      return shift();
    case KW_NOSAVE:
      option.nosave = true;
      return shift();
    case KW_DECIMAL:
      option.decimal = true;
      return shift();
    case KW_NEGATABLE:
      option.negatable = true;
      return shift();
    case KW_VALUES:
      return values_property(option);
    case KW_MULTIPLE:
      return multiple_property(option);
    default:
      break;
  }
  std::string text;
  if (int status = expect_assigned_string(text)) return status;
  // The field is chosen by the saved keyword, as the held token has changed since. Of the tokens
  // is_property_start() admits, only dependon reaches the default.
  switch (token) {
    case KW_TYPESTR: option.typestr = text; break;
    case KW_DETAILS: option.details = text; break;
    case KW_DEFAULT: option.default_value = text; break;
    case KW_GROUP: option.group = text; break;
    case KW_MODE: option.mode = text; break;
    case KW_ENV: option.env_variable = text; break;
    case KW_RANGE: option.range = text; break;
    case KW_SEPARATOR: option.separator = text; break;
    default: option.dependon = text; break;
  }
  return PARSE_OK;
}

int statement_reader::values_property(argloom_option &option) {
  auto values = std::make_unique<AcceptedValues>();
  std::string value;
  if (int status = shift()) return status;
  if (int status = expect('=')) return status;
  if (int status = expect_string(value)) return status;
  values->insert(value);
  while (peek() == ',') {
    if (int status = shift()) return status;
    if (int status = expect_string(value)) return status;
    values->insert(value);
    reduce(3);
  }
  reduce(3);
  option.values = std::move(values);
  return PARSE_OK;
}

int statement_reader::multiple_property(argloom_option &option) {
  // A bare `multiple` keeps both bounds at "0" and pushes an entry for the absent range, so two
  // entries are reduced in either case. The option changes only once the range has been read
  // completely.
  std::string min = "0", max = "0";
  if (int status = shift()) return status;
  if (peek() == '(') {
    if (int status = range(min, max)) return status;
  } else if (int status = push()) {
    return status;
  }
  reduce(2);
  option.multiple = true;
  option.multiple_min = min;
  option.multiple_max = max;
  return PARSE_OK;
}

// "(N)", "(N-)", "(-N)" or "(N-M)"; an absent bound stays "0".
int statement_reader::range(std::string &min, std::string &max) {
  // Counts the tokens shifted so far, for expect_range_end() to fold. In "(2-5)" it reaches 4, and
  // the closing parenthesis makes five entries to replace by one.
  int count = 1;
  if (int status = shift()) return status;
  if (peek() == '-') {
    if (int status = shift()) return status;
    ++count;
    if (peek() != NUMBER) return syntax_error("a number");
    max = yylval.text;
    if (int status = shift()) return status;
    ++count;
  } else {
    if (peek() != NUMBER) return syntax_error("a number or '-'");
    min = yylval.text;
    if (int status = shift()) return status;
    ++count;
    if (peek() == ')') {
      // "(3)" sets both bounds to "3", whereas "(3-)" leaves max at "0".
      max = min;
    } else {
      if (int status = expect('-', "'-' or ')'")) return status;
      ++count;
      if (peek() == NUMBER) {
        max = yylval.text;
        if (int status = shift()) return status;
        ++count;
      } else {
        // After "(3-" either a number or the end would fit, so the note has to offer both.
        return expect_range_end("a number or ')'", count);
      }
    }
  }
  return expect_range_end("')'", count);
}

// The extra one in the reduction is the ')' shifted just before.
int statement_reader::expect_range_end(const std::string &expected, int count) {
  if (int status = expect(')', expected)) return status;
  reduce(count + 1);
  return PARSE_OK;
}

}  // namespace

// Clears only the flags and current_option. What earlier parses put into the registry stays there.
void parser_reset() {
  argloom_package_given = argloom_version_given = argloom_purpose_given = 0;
  argloom_description_given = argloom_usage_given = argloom_versiontext_given = 0;
  current_option = nullptr;
}

// Returns a parse_status value. The reset lets a later parse in the same process define its
// package again, and keeps its first texts from being attached to an option of the previous input.
int yyparse(const automatic_options &automatic) {
  parser_reset();
  statement_reader reader(automatic);
  return reader.run();
}
