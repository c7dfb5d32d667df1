// Every help text of a generated parser, built in the escaped form it has
// inside a C string literal (line breaks are backslash and n).
#include <algorithm>
#include <sstream>

#include "generator/c_text.h"
#include "generator/display_width.h"
#include "model/commands.h"
#include "model/globals.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"

namespace {

const unsigned int description_column_cap = 32;
// Room between an option's left part and its description.
const unsigned int description_gap = 2;
const unsigned int description_continuation_indent = 2;
// The length of "Usage: " and of "  or : ", where usage text starts.
const unsigned int usage_column = 7;
const unsigned int usage_continuation_indent = 2;

std::string wrapped(const std::string &text, unsigned int from_column,
                    unsigned int second_indent = 0) {
  std::string result;
  wrap_cstr(result, from_column, second_indent, text);
  return result;
}

// Two blanks, then the text wrapped below them at column 2.
std::string indented_block(const std::string &text) {
  return "  " + wrapped(text, 2);
}

// A group or mode header, with its description on the next line.
std::string category_header(const char *kind, const std::string &name,
                            const opt_string &description) {
  std::string header = "\\n" + std::string(kind) + c_string_text(name);
  if (description && !description->empty())
    header += "\\n" + indented_block(*description);
  return header;
}

// The help lines and, when asked for, what each one is.
class help_list {
 public:
  help_list(std::vector<std::string> &lines, std::vector<std::string> *labels)
      : lines(lines), labels(labels) {}
  void add(std::string line, const std::string &label) {
    lines.push_back(std::move(line));
    if (labels) labels->push_back(label);
  }

 private:
  std::vector<std::string> &lines;
  std::vector<std::string> *labels;
};

// The section's name line, set off by an empty line unless no option line
// came before, and the section's description.
void append_section_header(help_list &lines, const argloom_option &option,
                           bool before_first_option_line) {
  const std::string lead = before_first_option_line ? "" : "\\n";
  lines.add(wrapped(lead + *option.section + ":", 0), "section " + *option.section);
  if (option.sectiondesc)
    lines.add(indented_block(*option.sectiondesc), "description of section " + *option.section);
}

// The note shown as default=...: a flag's state or the quoted default value.
std::string default_note(const argloom_option &option) {
  if (option.arg_type == ARG_FLAG) return option.flag_state ? "on" : "off";
  if (option.default_value) return "`" + *option.default_value + "'";
  return "";
}

bool is_visible(const argloom_option &option) { return !option.hidden; }

}  // namespace

std::string CmdlineParserCreator::argument_name(const argloom_option &option) {
  if (option.arg_type < 0 || option.arg_type >= ARG_TYPE_COUNT ||
      !arg_names[option.arg_type])
    internal_error(__FILE__, __LINE__);
  return option.typestr ? *option.typestr : arg_names[option.arg_type];
}

std::string CmdlineParserCreator::option_left_part(
    const argloom_option &option) {
  std::string left = option.short_name
                         ? std::string("  -") + option.short_name + ", "
                         : std::string("      ");
  left += "--" + option.long_name.value_or("");
  if (arg_type_has_value(option.arg_type)) {
    left += option.argoptional ? "[=" : "=";
    left += argument_name(option);
    if (option.argoptional) left += "]";
  }
  return c_string_text(left);
}

void CmdlineParserCreator::generate_option_usage_string(
    const argloom_option &option, std::ostream &stream) {
  const bool optional = !option.required;
  stream << (optional ? " [" : " ");
  const std::string long_name = option.long_name.value_or("");
  if (arg_type_has_value(option.arg_type)) {
    const std::string name = argument_name(option);
    if (option.short_name) stream << '-' << option.short_name << name << '|';
    stream << "--" << long_name << '=' << name;
  } else {
    if (option.short_name) stream << '-' << option.short_name << '|';
    stream << "--" << long_name;
  }
  if (optional) stream << ']';
}

// The options of the usage line, then of each mode's line, unwrapped: each
// item starts with a blank; the package goes in front of every line.
std::vector<std::string> CmdlineParserCreator::usage_items() {
  auto usage_of = [this](const std::vector<const argloom_option *> &options) {
    std::ostringstream line;
    for (bool required_pass : {true, false})
      for (const argloom_option *option : options)
        if (is_visible(*option) && (option->required != 0) == required_pass)
          generate_option_usage_string(*option, line);
    return line.str();
  };

  std::vector<std::string> lines;
  if (long_help) {
    std::vector<const argloom_option *> without_mode;
    for (const auto &option : argloom_options)
      if (!option->mode && in_scope(*option)) without_mode.push_back(option.get());
    lines.push_back(usage_of(without_mode));
  } else {
    lines.emplace_back(" [OPTIONS]...");
  }
  if (unamed_options) lines[0] += " [" + *unamed_options + "]...";
  if (has_commands())
    lines[0] += command_required() ? " COMMAND [ARGS]..." : " [COMMAND [ARGS]...]";
  if (long_help)
    for (const auto &mode : getModeOptMap()) lines.push_back(usage_of(mode.second));
  return lines;
}

std::string CmdlineParserCreator::generate_usage_string() {
  // The text follows "Usage: " on its first line.
  if (argloom_usage) {
    std::string usage;
    wrap_cstr_indented(usage, usage_column, 0, *argloom_usage);
    return usage;
  }
  const std::string package = argloom_package.value_or("");
  return usage_after_package(display_width(package), c_string_text(package));
}

// Each line starts with the package, which never moves to a line of its own,
// so that a name known only to the compiler (package_text then closes the
// literal around its macro) gives the same lines as a name written in.
std::string CmdlineParserCreator::usage_after_package(std::size_t package_length,
                                                      const std::string &package_text) {
  const auto first_column = static_cast<unsigned int>(usage_column + package_length);
  const unsigned int indent_width = usage_column + usage_continuation_indent;
  std::string usage;
  const std::vector<std::string> lines = usage_items();
  for (const std::string &line : lines) {
    if (&line != &lines.front()) usage += "\\n  or : ";
    usage += package_text;
    wrap_cstr_indented(usage, first_column, indent_width, line);
  }
  return usage;
}

std::vector<std::pair<std::size_t, std::string>>
CmdlineParserCreator::usage_by_package_length() {
  // From this length on, no option fits on the first line.
  const std::size_t longest = line_length_limit - usage_column;
  // The template writes the first macro.
  const std::string package_text = "\" " + source_template.names.package_var_name + " \"";
  std::vector<std::pair<std::size_t, std::string>> variants;
  for (std::size_t length = 0; length <= longest; ++length) {
    std::string text = usage_after_package(length, package_text).substr(package_text.size());
    if (!variants.empty() && variants.back().second == text)
      variants.back().first = length + 1;
    else
      variants.emplace_back(length + 1, std::move(text));
  }
  return variants;
}

void CmdlineParserCreator::generate_help_desc_print(
    std::ostream &stream, unsigned int desc_column,
    const std::string &description, const std::string &default_text,
    const std::string &values_text, const std::string &required_text,
    const std::string &variable, const std::string &range_text) {
  std::string notes;
  if (!values_text.empty()) notes += "possible values=" + values_text;
  if (!range_text.empty()) notes += (notes.empty() ? "" : " ") + ("range=" + range_text);
  if (!default_text.empty()) notes += (notes.empty() ? "" : " ") + ("default=" + default_text);
  if (!variable.empty()) notes += (notes.empty() ? "" : " ") + ("env: " + variable);
  std::string text = description;
  if (!notes.empty()) text += "  (" + notes + ")";
  if (!required_text.empty()) text += " " + required_text;
  stream << wrapped(text, desc_column, description_continuation_indent);
}

std::string CmdlineParserCreator::help_option_line(
    const argloom_option &option, unsigned int description_column) {
  std::string line = option_left_part(option);
  const std::size_t width = display_width(line);
  if (width < description_column_cap && width < description_column)
    line.append(description_column - width, ' ');
  else
    line += "\\n" + std::string(description_column_cap, ' ');

  std::ostringstream description;
  const bool mark_required = option.required && !show_required_string.empty();
  generate_help_desc_print(description, description_column,
                           option.desc.value_or(""), default_note(option),
                           option.values ? option.values->toString(true) : "",
                           mark_required ? show_required_string : "",
                           option.env_variable.value_or(""),
                           option.range.value_or(""));
  return line + description.str();
}

std::vector<std::string> CmdlineParserCreator::generate_help_option_list(
    bool full, bool detailed, std::vector<std::string> *labels) {
  if (strict_hidden)
    full = false;
  else if (detailed)
    full = true;

  // Hidden options count too, so the column is the same in every variant.
  unsigned int description_column = 0;
  for (const auto &option : argloom_options)
    if (in_scope(*option))
      description_column = std::max<unsigned int>(
        description_column, display_width(option_left_part(*option)) + description_gap);
  description_column = std::min(description_column, description_column_cap);

  std::vector<std::string> result;
  help_list lines(result, labels);
  opt_string last_section, last_group, last_mode;
  bool before_first_option_line = true;
  for (const auto &entry : argloom_options) {
    const argloom_option &option = *entry;
    if (!in_scope(option)) continue;
    const std::string name = "--" + option.long_name.value_or("");
    const bool shown = is_visible(option) || full;
    const bool has_text = option.text_before || option.text_after;
    if (option.section && option.section != last_section &&
        (shown || has_text)) {
      append_section_header(lines, option, before_first_option_line);
      last_section = option.section;
    }
    if (option.group && option.group != last_group) {
      lines.add(category_header(" Group: ", *option.group, option.groupdesc),
                "group " + *option.group);
      last_group = option.group;
    }
    if (option.mode && option.mode != last_mode) {
      lines.add(category_header(" Mode: ", *option.mode, option.modedesc), "mode " + *option.mode);
      last_mode = option.mode;
    }
    if (option.text_before) lines.add(wrapped(*option.text_before, 0), "text before " + name);
    if (shown) {
      lines.add(help_option_line(option, description_column), name);
      before_first_option_line = false;
    }
    if (detailed && shown && option.details)
      lines.add(indented_block(*option.details), "details of " + name);
    if (option.text_after) lines.add(wrapped(*option.text_after, 0), "text after " + name);
  }
  if (has_commands() && scope_command == 0 && with_command_list) {
    std::vector<std::string> list;
    append_command_list(list, 0, command_package_text());
    for (std::string &line : list) lines.add(std::move(line), "commands");
  }
  return result;
}

std::string CmdlineParserCreator::generate_purpose() {
  return argloom_purpose ? wrapped(*argloom_purpose, 0) : "";
}

std::string CmdlineParserCreator::generate_versiontext() {
  return argloom_versiontext ? wrapped(*argloom_versiontext, 0) : "";
}

std::string CmdlineParserCreator::generate_description() {
  return argloom_description ? wrapped(*argloom_description, 0) : "";
}
