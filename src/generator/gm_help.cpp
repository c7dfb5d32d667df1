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
#include "generator/help_parts.h"

namespace {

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

// A text shown as it is after `lead`, wrapped from the column the lead ends
// at, its next lines indented by `indent` blanks.
help_line_parts text_line(std::string label, std::string lead, const std::string &text,
                          unsigned int indent) {
  help_line_parts line;
  line.label = std::move(label);
  line.column = static_cast<unsigned int>(display_width(lead));
  line.lead = std::move(lead);
  line.indent = indent;
  line.text = text;
  return line;
}

// Two blanks, then the text wrapped below them at column 2.
help_line_parts indented_block(std::string label, const std::string &text) {
  return text_line(std::move(label), "  ", text, 2);
}

// A group or mode header, with its description on the next line.
help_line_parts category_header(const char *kind, const char *heading, const std::string &name,
                                const opt_string &description) {
  help_line_parts line;
  line.label = kind + (" " + name);
  line.lead = "\\n ";
  line.heading = heading + std::string(": %s");
  line.name = name;
  if (description) line.text = *description;
  line.column = line.indent = 2;
  line.statement = line.label;
  return line;
}

// The section's name line, set off by an empty line unless no option line
// came before, and the section's description.
void append_section_header(std::vector<help_line_parts> &lines, const argloom_option &option,
                           bool before_first_option_line) {
  help_line_parts header = text_line("section " + *option.section,
                                     before_first_option_line ? "" : "\\n", *option.section, 0);
  header.suffix = ":";
  header.statement = "section " + *option.section;
  lines.push_back(std::move(header));
  if (option.sectiondesc) {
    lines.push_back(
        indented_block("description of section " + *option.section, *option.sectiondesc));
    lines.back().statement = "section " + *option.section;
  }
}

// The note shown as default=...: the quoted default value; a flag's state
// is a note of its own.
std::string default_note(const argloom_option &option) {
  if (option.arg_type != ARG_FLAG && option.default_value)
    return "`" + *option.default_value + "'";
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

std::string CmdlineParserCreator::option_left_part(const argloom_option &option,
                                                   bool with_value_name) {
  std::string left = option.short_name
                         ? std::string("  -") + option.short_name + ", "
                         : std::string("      ");
  left += (option.negatable ? "--[no-]" : "--") + option.long_name.value_or("");
  if (arg_type_has_value(option.arg_type)) {
    left += option.argoptional ? "[=" : "=";
    if (!with_value_name) return c_string_text(left);
    left += argument_name(option);
    if (option.argoptional) left += "]";
  }
  return c_string_text(left);
}

void CmdlineParserCreator::append_option_usage(const argloom_option &option,
                                               usage_pieces &line) {
  const bool optional = !option.required;
  std::string text = optional ? " [" : " ";
  const std::string long_name = option.long_name.value_or("");
  if (arg_type_has_value(option.arg_type)) {
    const std::string name = argument_name(option);
    if (option.short_name) {
      line.emplace_back(text + '-' + option.short_name, false);
      line.emplace_back(name, true);
      text = "|";
    }
    line.emplace_back(text + "--" + long_name + '=', false);
    line.emplace_back(name, true);
    text.clear();
  } else {
    if (option.short_name) text += std::string("-") + option.short_name + '|';
    text += (option.negatable ? "--[no-]" : "--") + long_name;
  }
  if (optional) text += ']';
  if (!text.empty()) line.emplace_back(text, false);
}

// The options of the usage line, then of each mode's line, unwrapped: each
// item starts with a blank; the package goes in front of every line.
std::vector<CmdlineParserCreator::usage_pieces> CmdlineParserCreator::usage_item_pieces() {
  auto usage_of = [this](const std::vector<const argloom_option *> &options) {
    usage_pieces line;
    for (bool required_pass : {true, false})
      for (const argloom_option *option : options)
        if (is_visible(*option) && (option->required != 0) == required_pass)
          append_option_usage(*option, line);
    return line;
  };

  std::vector<usage_pieces> lines;
  if (long_help) {
    std::vector<const argloom_option *> without_mode;
    for (const auto &option : argloom_options)
      if (!option->mode && in_scope(*option)) without_mode.push_back(option.get());
    lines.push_back(usage_of(without_mode));
  } else {
    lines.push_back({{" ", false}, {"[OPTIONS]...", true}});
  }
  if (unamed_options) lines[0].emplace_back(" [" + *unamed_options + "]...", false);
  if (has_commands()) {
    lines[0].emplace_back(" ", false);
    lines[0].emplace_back(command_required() ? "COMMAND [ARGS]..." : "[COMMAND [ARGS]...]", true);
  }
  if (long_help)
    for (const auto &mode : getModeOptMap()) lines.push_back(usage_of(mode.second));
  return lines;
}

std::vector<std::string> CmdlineParserCreator::usage_items() {
  std::vector<std::string> lines;
  for (const usage_pieces &pieces : usage_item_pieces()) {
    lines.emplace_back();
    for (const auto &piece : pieces) lines.back() += piece.first;
  }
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

help_line_parts CmdlineParserCreator::help_option_line(
    const argloom_option &option, unsigned int description_column) {
  help_line_parts line;
  line.label = "--" + option.long_name.value_or("");
  line.column = description_column;
  if (arg_type_has_value(option.arg_type)) {
    // the padding follows the value name, which a translation replaces
    line.lead = option_left_part(option, false);
    line.type = argument_name(option);
    line.lead_end = option.argoptional ? "]" : "";
  } else {
    line.lead = option_left_part(option);
    const std::size_t width = display_width(line.lead);
    if (width < description_column_cap && width < description_column)
      line.lead.append(description_column - width, ' ');
    else
      line.lead += "\\n" + std::string(description_column_cap, ' ');
  }
  line.indent = description_column + description_continuation_indent;
  line.text = option.desc.value_or("");
  if (option.values) line.values = option.values->toString(true);
  line.range = option.range.value_or("");
  line.default_value = default_note(option);
  if (option.arg_type == ARG_FLAG) line.flag_state = option.flag_state ? "on" : "off";
  line.variable = option.env_variable.value_or("");
  if (option.required) line.required = show_required_string;
  return line;
}

std::vector<help_line_parts> CmdlineParserCreator::help_parts_list(bool full, bool detailed) {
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

  std::vector<help_line_parts> lines;
  auto from_statement = [&lines](const std::string &text) {
    lines.back().statement = "text " + text;
  };
  opt_string last_section, last_group, last_mode;
  bool before_first_option_line = true;
  for (const auto &entry : argloom_options) {
    const argloom_option &option = *entry;
    if (!in_scope(option)) continue;
    const std::size_t first_line = lines.size();
    const std::string name = "--" + option.long_name.value_or("");
    const bool shown = is_visible(option) || full;
    const bool has_text = option.text_before || option.text_after;
    if (option.section && option.section != last_section &&
        (shown || has_text)) {
      append_section_header(lines, option, before_first_option_line);
      last_section = option.section;
    }
    if (option.group && option.group != last_group) {
      lines.push_back(category_header("group", "Group", *option.group, option.groupdesc));
      last_group = option.group;
    }
    if (option.mode && option.mode != last_mode) {
      lines.push_back(category_header("mode", "Mode", *option.mode, option.modedesc));
      last_mode = option.mode;
    }
    if (option.text_before) {
      lines.push_back(text_line("text before " + name, "", *option.text_before, 0));
      from_statement(*option.text_before);
    }
    if (shown) {
      lines.push_back(help_option_line(option, description_column));
      before_first_option_line = false;
    }
    if (detailed && shown && option.details)
      lines.push_back(indented_block("details of " + name, *option.details));
    if (option.text_after) {
      lines.push_back(text_line("text after " + name, "", *option.text_after, 0));
      from_statement(*option.text_after);
    }
    for (std::size_t i = first_line; i < lines.size(); ++i) lines[i].option = &option;
  }
  if (has_commands() && scope_command == 0 && with_command_list)
    append_command_list(lines, 0, command_package_text());
  return lines;
}

std::vector<std::string> CmdlineParserCreator::generate_help_option_list(
    bool full, bool detailed, std::vector<std::string> *labels) {
  std::vector<std::string> result;
  for (const help_line_parts &line : help_parts_list(full, detailed)) {
    result.push_back(english_help_line(line));
    if (labels) labels->push_back(line.label);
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
