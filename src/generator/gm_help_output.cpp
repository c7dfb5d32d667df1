// Callbacks of the help arrays: the most complete array is written as a
// literal, the smaller ones are filled at run time with pointers into it
// from a table of indices.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "generator/c_text.h"
#include "generator/display_width.h"
#include "generator/gm.h"
#include "model/commands.h"
#include "model/globals.h"
#include "skels/c_table.h"
#include "skels/help_lines.h"
#include "skels/print_help_string.h"

namespace {

void write_literal_strings(const std::vector<std::string> &help_lines,
                           std::ostream &stream, unsigned int indent) {
  std::ostringstream lines;
  for (const std::string &line : help_lines) {
    print_help_string_gen_class element;
    element.helpstring = line;
    element.generate_print_help_string(lines, 0);
    lines << '\n';
  }
  gen_class::write_body_lines(lines.str(), stream, indent);
}

// The position of `text` in `source`: the first one from `from` on, else
// the first one before it; source.size() when there is none.
std::size_t find_source_line(const std::vector<std::string> &source,
                             std::size_t from, const std::string &text) {
  for (std::size_t j = from; j < source.size(); ++j)
    if (source[j] == text) return j;
  for (std::size_t j = 0; j < from && j < source.size(); ++j)
    if (source[j] == text) return j;
  return source.size();
}

// Writes the table of where each target string comes from (an equal source
// string, searched in order after the previous match), the function that
// fills the target array from it, and the array. A smaller list is not
// always in the same order: a section header whose first option the smaller
// help hides comes after that option's group header there, so a string is
// then taken from earlier in the source, and one the source lacks is
// pointed at directly.
void write_derived_strings(help_lines_gen_class &derived,
                           const std::vector<std::string> &target,
                           const std::vector<std::string> &labels,
                           const std::vector<std::string> &source,
                           std::ostream &stream, unsigned int indent) {
  c_table_gen_class &rows = derived.rows;
  std::size_t next = 0;
  for (std::size_t i = 0; i < target.size(); ++i) {
    rows.add_row(c_comment_text(labels[i]));
    const std::size_t j = find_source_line(source, next, target[i]);
    if (j < source.size()) {
      rows.set("source", std::to_string(j));
      next = j + 1;
    } else {
      rows.set("text", "\"" + target[i] + "\"");
    }
  }
  // The source's terminating null pointer.
  rows.add_row("end");
  rows.set("source", std::to_string(source.size()));
  derived.size = std::to_string(target.size() + 1);
  derived.generate_help_lines(stream, indent);
}

}  // namespace

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream,
                                                      unsigned int indent) {
  const bool details = source_template.help.has_details;
  const bool hidden = source_template.help.has_hidden;
  const std::string &base = source_template.names.args_info;
  if (!details && !hidden) {
    write_literal_strings(generate_help_option_list(false, false), stream,
                          indent);
    return;
  }
  help_lines_gen_class derived("help_lines");
  // With both, init_full_help_array comes first and defines the row.
  derived.define_row = !(details && hidden);
  derived.function = "init_help_array";
  derived.target_array = base + "_help";
  derived.source_array = base + (details ? "_detailed_help" : "_full_help");
  std::vector<std::string> labels;
  const std::vector<std::string> target = generate_help_option_list(false, false, &labels);
  write_derived_strings(derived, target, labels, generate_help_option_list(true, details),
                        stream, indent);
}

void CmdlineParserCreator::generate_full_help_option_print(std::ostream &stream,
                                                           unsigned int indent) {
  const std::string &base = source_template.names.args_info;
  if (!source_template.help.has_details) {
    write_literal_strings(generate_help_option_list(true, false), stream,
                          indent);
    return;
  }
  help_lines_gen_class derived("full_help_lines");
  derived.define_row = true;
  derived.function = "init_full_help_array";
  derived.target_array = base + "_full_help";
  derived.source_array = base + "_detailed_help";
  std::vector<std::string> labels;
  const std::vector<std::string> target = generate_help_option_list(true, false, &labels);
  write_derived_strings(derived, target, labels, generate_help_option_list(true, true),
                        stream, indent);
}

void CmdlineParserCreator::generate_detailed_help_option_print(
    std::ostream &stream, unsigned int indent) {
  write_literal_strings(generate_help_option_list(true, true), stream, indent);
}

namespace {

std::string marked(const std::string &text) {
  return text.empty() ? "\"\"" : "N_(" + translatable_literal(text) + ")";
}

std::string literal_or_none(const std::string &text) {
  return text.empty() ? "0" : c_string_literal(text);
}

std::string range_rows(code_ranges ranges) {
  std::ostringstream rows;
  for (std::size_t i = 0; i < ranges.count; ++i) {
    rows << "{0x" << std::hex << std::uppercase << static_cast<unsigned long>(ranges.ranges[i].first)
         << ", 0x" << static_cast<unsigned long>(ranges.ranges[i].last) << "},"
         << (i + 1 == ranges.count || i % 4 == 3 ? "\n" : " ");
  }
  return rows.str();
}

c_table_gen_class help_parts_table() {
  return c_table_gen_class(
      "help_parts", "help_parts_table",
      {{"lead", "const char *", "shown as it is first: the option's names, a line break, blanks"},
       {"type", "const char *", "an option's value name, translated, then lead_end and the"},
       {"lead_end", "const char *", "blanks up to column"},
       {"lead_width", "unsigned int", "the columns of lead and lead_end"},
       {"type_width", "unsigned int", "and of the value name untranslated"},
       {"heading", "const char *", "a group's or mode's heading, translated, its %s the name"},
       {"name", "const char *", "the group's or mode's name, translated"},
       {"text", "const char *", "translated, then wrapped: a text, a description"},
       {"suffix", "const char *", "shown after the text, wrapped with it"},
       {"column", "unsigned int", "the column the wrapped text starts at"},
       {"indent", "unsigned int", "the blanks its next lines start with"},
       {"values", "const char *", "an option's accepted values"},
       {"range", "const char *", "the range of its values"},
       {"default_value", "const char *", "its default"},
       {"flag_state", "const char *", "a flag's state, translated"},
       {"variable", "const char *", "its environment variable"},
       {"required", "const char *", "the mark of a required option, translated"}});
}

// A text holding a null character is printed only up to it: such a line is
// shown as it is, untranslated.
bool holds_null(const std::string &literal_text) {
  return c_string_value(literal_text).find('\0') != std::string::npos;
}

void set_row(c_table_gen_class &table, const help_line_parts &line) {
  table.add_row(c_comment_text(line.label));
  const std::string english = english_help_line(line);
  if (holds_null(english)) {
    table.set("lead", "\"" + english + "\"");
    table.set("text", "\"\"");
    return;
  }
  table.set("lead", "\"" + line.lead + "\"");
  if (!line.type.empty()) {
    // As the English line counts them, where a trigraph's ? counts two.
    const std::size_t lead_width = display_width(line.lead + line.lead_end);
    const std::size_t width = display_width(line.lead + c_string_text(line.type) + line.lead_end);
    table.set("type", marked(line.type));
    table.set("lead_end", "\"" + line.lead_end + "\"");
    table.set("lead_width", std::to_string(lead_width));
    table.set("type_width", std::to_string(width > lead_width ? width - lead_width : 0));
  }
  if (!line.heading.empty()) {
    table.set("heading", marked(line.heading));
    table.set("name", marked(line.name));
    if (!line.text.empty()) table.set("text", marked(line.text));
  } else {
    table.set("text", marked(line.text));
  }
  if (!line.suffix.empty()) table.set("suffix", c_string_literal(line.suffix));
  table.set("column", std::to_string(line.column));
  table.set("indent", std::to_string(line.indent));
  table.set("values", literal_or_none(line.values));
  table.set("range", literal_or_none(line.range));
  table.set("default_value", literal_or_none(line.default_value));
  if (!line.flag_state.empty()) table.set("flag_state", marked(line.flag_state));
  table.set("variable", literal_or_none(line.variable));
  if (!line.required.empty()) table.set("required", marked(line.required));
  if (!line.argument.empty()) table.set("argument", "\"" + line.argument + "\"");
}

// What tells two rows apart.
std::string row_key(const help_line_parts &line) {
  const std::string separator(1, '\0');
  std::string key;
  for (const std::string *part :
       {&line.label, &line.lead, &line.type, &line.lead_end, &line.heading, &line.name,
        &line.text, &line.suffix, &line.values, &line.range, &line.default_value,
        &line.flag_state, &line.variable, &line.required, &line.argument})
    key += *part + separator;
  return key + std::to_string(line.column) + separator + std::to_string(line.indent);
}

}  // namespace

void CmdlineParserCreator::set_translation_fields() {
  c_source_gen_class::translation_fields &fields = source_template.translation;
  fields.wide_ranges = range_rows(wide_ranges());
  fields.combining_ranges = range_rows(combining_ranges());
  // As the English text is printed: nothing when it is empty up to a null
  // character, and one that holds such a character untranslated.
  auto text = [](const opt_string &value, const std::string &english) {
    if (!value || c_string_printed(english).empty()) return std::string();
    return holds_null(english) ? "\"" + english + "\"" : translatable_literal(*value);
  };
  fields.purpose = text(argloom_purpose, generate_purpose());
  fields.description = text(argloom_description, generate_description());
  fields.versiontext = text(argloom_versiontext, generate_versiontext());
  fields.usage_text = argloom_usage ? translatable_literal(*argloom_usage) : "";
  fields.usage_lines.clear();
  for (const usage_pieces &pieces : usage_item_pieces()) {
    std::string parts;
    for (const auto &[text, translated] : pieces)
      parts += (parts.empty() ? "" : ", ") +
               (translated ? "_(" + c_string_literal(text) + ")" : c_string_literal(text));
    fields.usage_lines.push_back(parts.empty() ? "\"\"" : parts);
  }
  fields.arguments = has_commands();
}

// One row for every line that some help shows, and each help as the list of
// its rows.
void CmdlineParserCreator::generate_help_parts(std::ostream &stream, unsigned int indent) {
  struct help_variant {
    const char *suffix;
    bool full, detailed, present;
  };
  const help_variant variants[] = {
      {"_help", false, false, true},
      {"_full_help", true, false, source_template.help.has_hidden},
      {"_detailed_help", true, true, source_template.help.has_details}};
  c_table_gen_class table = help_parts_table();
  // Lines of the commands' help show a text with the value of its %s.
  if (has_commands())
    table.add_column({"argument", "const char *", "what the text's %s stands for"});
  std::map<std::string, std::size_t> row_of;
  std::ostringstream lists;
  auto write_list = [&](const std::string &name, const std::vector<help_line_parts> &lines) {
    lists << "static const int " << name << "[] = {\n ";
    std::size_t written = 0;
    for (const help_line_parts &line : lines) {
      auto [found, added] = row_of.emplace(row_key(line), row_of.size());
      if (added) set_row(table, line);
      lists << ' ' << found->second << ',' << (++written % 16 == 0 ? "\n " : "");
    }
    lists << " -1\n};\n";
  };
  for (const help_variant &variant : variants) {
    if (!variant.present) continue;
    write_list(std::string("help_lines_of") + variant.suffix,
               help_parts_list(variant.full, variant.detailed));
    lists << "\n";
  }
  // Each command's help in each variant, after its usage line.
  const std::string package = command_package_text();
  for (std::size_t v = 0; v < 3 && has_commands(); ++v) {
    if (!variants[v].present) continue;
    const std::string name = std::string("command") + variants[v].suffix;
    for (std::size_t command = 1; command < argloom_commands.size(); ++command)
      write_list(name + "_" + std::to_string(command),
                 command_help_parts(static_cast<int>(command), static_cast<int>(v), package));
    lists << "static const int *const " << name << "[] = {\n  0,\n";
    for (std::size_t command = 1; command < argloom_commands.size(); ++command)
      lists << "  " << name << "_" << command << ",\n";
    lists << "};\n\n";
  }
  gen_class::write_fixed(stream, R"(/* The parts of every help line: each is translated when the line is printed
   and wrapped after, but what is shown as it is. */
)", indent);
  table.generate_struct(stream, indent);
  gen_class::write_fixed(stream, "\n", indent);
  table.generate_rows(stream, indent);
  gen_class::write_fixed(stream, "\n", indent);
  gen_class::generate_string(lists.str(), stream, indent);
}
