/*
 * Turns names from the option description into C identifiers, answers yes-or-no questions about
 * the parsed model, and wraps help text into the inside of a C string literal. No function keeps
 * state between calls: the predicates, maps and counters read the global argloom_options,
 * argloom_groups and argloom_modes each time, so an answer holds only for the model as filled at
 * that moment. The wrapper walks its text by line breaks and words, measuring display columns
 * before it escapes.
 */
#include "generator/gm_utils.h"

#include "model/commands.h"

#include <algorithm>
#include <cctype>

#include "generator/c_text.h"
#include "generator/display_width.h"
#include "model/globals.h"

namespace {


// One character replaces one, so the length stays and different names can meet: with ".-/" both
// "a-b" and "a.b" give "a_b".
std::string replace_chars(const std::string &text, const std::string &chars) {
  std::string result = text;
  for (char &c : result)
    if (chars.find(c) != std::string::npos) c = '_';
  return result;
}

bool is_line_break(char c) { return c == '\n' || c == '\r'; }

template <typename Condition>
bool any_option(Condition condition) {
  return std::any_of(argloom_options.begin(), argloom_options.end(),
                     [&](const auto &option) { return condition(*option); });
}

// True for an empty list, so a caller that needs at least one match must ask for it separately, as
// has_multiple_options_all_string does.
template <typename Condition>
bool all_options(Condition condition) {
  return std::all_of(argloom_options.begin(), argloom_options.end(),
                     [&](const auto &option) { return condition(*option); });
}

// The number of line-break characters starting at `pos`.
std::size_t line_breaks_at(const std::string &text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && is_line_break(text[end])) ++end;
  return end - pos;
}

// The word starting at `pos`: its leading blanks, then everything up to the
// next blank, line break or the end of the text.
std::string word_at(const std::string &text, std::size_t pos) {
  // The blanks stay with the word they precede, so runs of spaces survive inside a line: from
  // position 1 of "a  b" the word is "  b". Blanks at the end of the text form a word of their
  // own.
  std::size_t end = pos;
  while (end < text.size() && text[end] == ' ') ++end;
  while (end < text.size() && text[end] != ' ' && !is_line_break(text[end]))
    ++end;
  return text.substr(pos, end - pos);
}

std::string without_leading_blanks(const std::string &word) {
  std::size_t first = word.find_first_not_of(' ');
  // A word of blanks only comes back unchanged.
  return first == std::string::npos ? word : word.substr(first);
}

}  // namespace

std::string canonize_names(const std::string &text) {
  return replace_chars(text, ".-/");
}

std::string canonize_name(const std::string &text) {
  return c_identifier(text);
}

// Follows the constant's prefix, so a leading digit needs no _.
std::string canonize_enum(const std::string &text) {
  // The signs get names so that "-1" and "+1" stay distinct, as MINUS_1 and PLUS_1. Everything
  // outside ASCII letters and digits turns into _ byte by byte, so a two-byte UTF-8 letter gives
  // two.
  std::string result;
  for (char c : text) {
    if (c == '-')
      result += "MINUS_";
    else if (c == '+')
      result += "PLUS_";
    else if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
      result += c;
    else
      result += '_';
  }
  return result;
}

std::string from_value_to_enum(const std::string &var,
                               const std::string &value) {
  // Variable "commit.level" with value "-1" gives commit_level_arg_MINUS_1.
  return identifier_text(var) + "_arg_" + canonize_enum(value);
}

std::string identifier_text(const std::string &var) {
  std::string identifier = var;
  for (char &c : identifier)
    if (c == '.') c = '_';
  return identifier;
}

std::string field_text(const std::string &var) {
  const std::string::size_type dot = var.rfind('.');
  return dot == std::string::npos ? var : var.substr(dot + 1);
}

std::string group_counter_field(const std::string &group) {
  // A lookup by find leaves the map as it is when the group is unknown; the name then gets the
  // prefix of command 0.
  auto found = argloom_groups.find(group);
  const int command = found == argloom_groups.end() ? 0 : found->second.command;
  return command_member_prefix(command) + canonize_name(group) + "_group_counter";
}

std::string mode_counter_field(const std::string &mode) {
  auto found = argloom_modes.find(mode);
  const int command = found == argloom_modes.end() ? 0 : found->second.command;
  return command_member_prefix(command) + canonize_name(mode) + "_mode_counter";
}

std::string strip_path(const std::string &text) {
  std::string::size_type separator = text.rfind('/');
  // A backslash counts only where the text holds no slash: "dir\f.c" gives "f.c", but "a/b\f.c"
  // gives "b\f.c".
  if (separator == std::string::npos) separator = text.rfind('\\');
  return separator == std::string::npos ? text : text.substr(separator + 1);
}

std::string to_upper(const std::string &text) {
  std::string result = text;
  // toupper is undefined for negative values other than EOF, hence the cast of a possibly signed
  // char.
  for (char &c : result)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

bool has_values() {
  return any_option([](const argloom_option &o) { return o.values != nullptr; });
}

bool has_required() {
  // A required group is enough, even if no option is required by itself.
  if (any_option([](const argloom_option &o) { return o.required != 0; }))
    return true;
  return std::any_of(argloom_groups.begin(), argloom_groups.end(),
                     [](const auto &group) { return group.second.required; });
}

bool has_dependencies() {
  return any_option(
      [](const argloom_option &o) { return o.dependon.has_value(); });
}

bool has_environment_options() {
  return any_option([](const argloom_option &o) { return o.env_variable.has_value(); });
}

bool has_environment_switches() {
  return any_option([](const argloom_option &o) {
    return o.env_variable && !arg_type_has_value(o.arg_type);
  });
}

std::string short_option_text(const argloom_option &option) {
  return std::string(1, option.short_name ? option.short_name : '-');
}

bool has_hidden_options() {
  return any_option([](const argloom_option &o) { return o.hidden; });
}

bool has_options_with_details(bool strict_hidden) {
  return any_option([strict_hidden](const argloom_option &o) {
    return o.details.has_value() && !(o.hidden && strict_hidden);
  });
}

bool has_options_with_type() {
  return any_option(
      [](const argloom_option &o) { return arg_type_has_value(o.arg_type); });
}

bool has_options_with_mode() {
  return any_option([](const argloom_option &o) { return o.mode.has_value(); });
}

std::string negation_value(const argloom_option &option) {
  // Entries are compared by address, so the option must be the element of argloom_options itself,
  // not a copy. With 10 options, the second negatable one gets 256 + 10 + 1 = 267.
  std::size_t negation = 0;
  for (const auto &entry : argloom_options) {
    if (entry.get() == &option) break;
    if (entry->negatable) ++negation;
  }
  return std::to_string(256 + argloom_options.size() + negation);
}

bool has_multiple_options() {
  return any_option([](const argloom_option &o) { return o.multiple; });
}

bool has_single_options_with_type() {
  return any_option([](const argloom_option &o) {
    return !o.multiple && arg_type_has_value(o.arg_type);
  });
}

bool has_multiple_options_with_type() {
  // Tests for ARG_NO rather than arg_type_has_value, the same rule generate_save_rows applies to
  // multiple options.
  return any_option([](const argloom_option &o) {
    return o.multiple && o.arg_type != ARG_NO;
  });
}

bool has_multiple_options_with_default() {
  return any_option([](const argloom_option &o) {
    return o.multiple && o.default_value.has_value();
  });
}

bool has_multiple_options_string() {
  return any_option([](const argloom_option &o) {
    return o.multiple && o.arg_type == ARG_STRING;
  });
}

bool has_multiple_options_all_string() {
  return has_multiple_options() && all_options([](const argloom_option &o) {
           return !o.multiple || o.arg_type == ARG_NO ||
                  o.arg_type == ARG_STRING;
         });
}

// Built afresh on each call: a process that reads several descriptions must
// not see the modes of an earlier one.
mode_option_map getModeOptMap() {
  // The pointers are borrowed from argloom_options, so the map must not outlive the options.
  mode_option_map map;
  for (const auto &option : argloom_options)
    if (option->mode) map[*option->mode].push_back(option.get());
  return map;
}

mode_given_map getModeOptionMap() {
  // Both halves of a pair are C source: the expression for the option's given field, and its
  // quoted "--name" literal.
  mode_given_map map;
  for (const auto &option : argloom_options)
    if (option->mode)
      map[*option->mode].emplace_back(
          "args_info->" + option->var_name.value_or("") + "_given",
          "\"--" + c_string_text(option->long_name.value_or("")) + "\"");
  return map;
}

unsigned int not_newlines(const std::string &text, unsigned int &count) {
  count = static_cast<unsigned int>(line_breaks_at(text, 0));
  return count;
}

// The second indent is relative: from column 10 with 2, later lines start at 12.
void wrap_cstr(std::string &result, unsigned int from_column,
               unsigned int second_indent, const std::string &text) {
  wrap_cstr_indented(result, from_column, from_column + second_indent, text);
}

void wrap_cstr_indented(std::string &result, unsigned int from_column,
                        unsigned int indent_width, const std::string &text) {
  const std::string indent(indent_width, ' ');
  // The first line gets no indent here, as the caller's output already stands at from_column.
  unsigned int column = from_column;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (std::size_t breaks = line_breaks_at(text, pos)) {
      // Each break character gives its own \n, so "\r\n" leaves an empty line.
      for (std::size_t i = 0; i < breaks; ++i) result += "\\n";
      pos += breaks;
      // Breaks that end the text are written without an indent, which would only leave trailing
      // blanks.
      if (pos == text.size()) break;
      result += indent;
      column = static_cast<unsigned int>(indent.size());
      continue;
    }
    std::string word = word_at(text, pos);
    pos += word.size();
    // The width includes the word's leading blanks. At column 70 a word of width 9 reaches 79 and
    // still fits; one of width 10 starts a new line.
    column += static_cast<unsigned int>(display_width(word));
    // A word that does not fit starts a new line even where the line holds
    // nothing yet; a word longer than any line is never split.
    if (column > line_length_limit) {
      // Dropping the blanks makes the new line start exactly at the indent.
      word = without_leading_blanks(word);
      result += "\\n" + indent;
      column = static_cast<unsigned int>(indent.size() + display_width(word));
    }
    // Words hold no blank inside and no line break, so written one by one
    // they escape as the whole text would.
    result += c_string_text(word);
  }
}

std::string group_number(const std::string &group) {
  // Counts in the map's iteration order, so adding a group can renumber others. An unknown name
  // gives the number of groups.
  unsigned int number = 0;
  for (const auto &entry : argloom_groups) {
    if (entry.first == group) break;
    ++number;
  }
  return std::to_string(number);
}
