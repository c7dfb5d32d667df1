// What a description with commands adds to the generated source: the tree,
// the scanner's tables after each command word, and each command's help,
// which the show options print too.
#include <algorithm>
#include <sstream>

#include "generator/c_text.h"
#include "generator/display_width.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "generator/help_parts.h"
#include "model/commands.h"
#include "model/globals.h"
#include "model/registry.h"
#include "skels/c_table.h"

namespace {

std::string wrapped(const std::string &text, unsigned int from_column,
                    unsigned int second_indent = 0) {
  std::string result;
  wrap_cstr(result, from_column, second_indent, text);
  return result;
}

// The value the scanner returns for an option, as the program's table
// gives it.
std::string scanner_value(const argloom_option &option, std::size_t position) {
  if (option.short_name && option.short_name != '?')
    return std::string("'") + option.short_name + "'";
  return std::to_string(256 + position);
}

std::string c_quoted(const std::string &text) { return "\"" + c_string_text(text) + "\""; }

// The tree as the scanner walks it: each command's parent, its path as a
// save names it, and where the inputs of each command that takes them go.
void set_command_tree(command_scan_gen_class &scan, const std::string &offset) {
  std::string parents;
  for (const Command &node : argloom_commands)
    parents += (parents.empty() ? "" : ", ") + std::to_string(node.parent);
  scan.parents = parents;
  for (const Command &node : argloom_commands)
    scan.paths += "  " + c_quoted(node.path) + ",\n";
  for (std::size_t command = 1; command < argloom_commands.size(); ++command) {
    if (!argloom_commands[command].inputs) continue;
    const std::string member = command_member_prefix(static_cast<int>(command));
    scan.inputs_rows += "  /* " + c_comment_text(argloom_commands[command].path) + " */ { " +
                        offset + member + "inputs), " + offset + member + "inputs_num) },\n";
  }
}

// What the scanner takes after the words of a command: its options and
// those of the commands above it.
struct scanner_options {
  std::string long_options;  // the rows of its long-option table
  std::string short_options;
  std::string letter_cases;  // letters whose value is their row's
};

scanner_options command_scanner_options(int command) {
  scanner_options result;
  // A '+' stops the scan at the first word, which may be a command.
  if (!argloom_commands[command].children.empty()) result.short_options = "+";
  std::ostringstream table, cases;
  std::size_t position = 0;
  for (const auto &option : argloom_options) {
    const std::size_t row = position++;
    if (!option_visible_from(*option, command)) continue;
    std::string has_arg = "0";
    if (arg_type_has_value(option->arg_type)) has_arg = option->argoptional ? "2" : "1";
    table << "  { \"" << c_string_text(option->long_name.value_or("")) << "\",\t" << has_arg
          << ", NULL, " << scanner_value(*option, row) << " },\n";
    if (option->negatable)
      table << "  { \"no-" << c_string_text(option->long_name.value_or("")) << "\",\t0, NULL, "
            << negation_value(*option) << " },\n";
    if (!option->short_name) continue;
    result.short_options += option->short_name;
    if (arg_type_has_value(option->arg_type))
      result.short_options += option->argoptional ? "::" : ":";
    // The program's letters reach the dispatch as they are, except ?, which
    // would be taken for a refusal there.
    if (option->command != 0 || option->short_name == '?')
      cases << "    case '" << option->short_name << "':\n      return " << 256 + row << ";\n";
  }
  result.long_options = table.str();
  result.letter_cases = cases.str();
  return result;
}

// With helpful errors, the long options that messages may suggest after the
// words of each command.
std::string visible_option_tables() {
  std::ostringstream tables;
  tables << "\n/* The long options that messages may suggest after the words of each\n"
            "   command: those its scanner takes, hidden ones left out. */\n";
  for (std::size_t command = 0; command < argloom_commands.size(); ++command) {
    tables << "static const char *const command_visible_" << command << "[] = {\n";
    for (const auto &option : argloom_options)
      if (!option->hidden && option_visible_from(*option, static_cast<int>(command)))
        tables << "  " << c_quoted(option->long_name.value_or("")) << ",\n";
    tables << "  0\n};\n";
  }
  tables << "static const char *const *const command_visible_options[] = {\n";
  for (std::size_t command = 0; command < argloom_commands.size(); ++command)
    tables << "  command_visible_" << command << ",\n";
  tables << "};\n";
  return tables.str();
}

}  // namespace

bool CmdlineParserCreator::command_required() const { return !optional_command; }

// The visible commands below `command` with their aliases, aligned as the
// options' help lines are.
std::vector<help_line_parts> CmdlineParserCreator::command_list(int command) {
  std::vector<std::pair<std::string, int>> entries;
  for (int child : argloom_commands[command].children) {
    const Command &node = argloom_commands[child];
    if (node.hidden) continue;
    std::string left = "  " + node.name;
    for (const std::string &alias : node.aliases) left += ", " + alias;
    entries.emplace_back(c_string_text(left), child);
  }
  unsigned int column = 0;
  for (const auto &entry : entries)
    column = std::max<unsigned int>(column, display_width(entry.first) + 2);
  column = std::min(column, description_column_cap);
  std::vector<help_line_parts> lines;
  for (const auto &[left, child] : entries) {
    help_line_parts line;
    line.label = "description of command '" + argloom_commands[child].path + "'";
    line.command = child;
    line.lead = left;
    const std::size_t width = display_width(line.lead);
    if (width < description_column_cap && width < column)
      line.lead.append(column - width, ' ');
    else
      line.lead += "\\n" + std::string(description_column_cap, ' ');
    line.text = argloom_commands[child].desc;
    line.column = column;
    line.indent = column + 2;
    lines.push_back(std::move(line));
  }
  return lines;
}

namespace {

// A line of the generator's own words after an empty line, `argument` in
// place of the text's %s.
help_line_parts own_words(std::string label, const std::string &text,
                          const std::string &argument = "") {
  help_line_parts line;
  line.label = std::move(label);
  line.generated = true;
  line.lead = "\\n";
  line.text = text;
  line.argument = argument;
  return line;
}

// A text of a command's statement on a line of its own after an empty line.
help_line_parts command_text(const std::string &label, int command, const std::string &text) {
  help_line_parts line;
  line.label = label + " of command '" + argloom_commands[command].path + "'";
  line.command = command;
  line.lead = "\\n";
  line.text = text;
  return line;
}

}  // namespace

// "Commands:", the list and where to find a command's help, after the help
// of `command`; nothing when no command below it is visible.
void CmdlineParserCreator::append_command_list(std::vector<help_line_parts> &lines, int command,
                                               const std::string &package_text) {
  const std::vector<help_line_parts> list = command_list(command);
  if (list.empty()) return;
  lines.push_back(own_words("the commands' heading", "Commands:"));
  lines.insert(lines.end(), list.begin(), list.end());
  const std::string path =
      command == 0 ? "" : " " + c_string_text(argloom_commands[command].path);
  lines.push_back(
      own_words("where a command's help is", "Run '%s COMMAND --help' for the help of a command.",
                package_text + path));
}

// The usage line of a command, after "Usage: ".
std::string CmdlineParserCreator::command_usage(int command, const std::string &package_text) {
  const Command &node = argloom_commands[command];
  if (node.usage) return wrapped(*node.usage, 7, 2);
  return package_text + command_usage_wrapped(command, command_usage_column() - 7);
}

// The text after a package of `package_width` columns, wrapped: its lines
// go on where the program's usage lines go on, whatever the package.
std::string CmdlineParserCreator::command_usage_wrapped(int command, std::size_t package_width) {
  std::string result;
  wrap_cstr_indented(result, 7 + static_cast<unsigned int>(package_width), 7 + 2,
                     command_usage_text(command));
  return result;
}

// The usage line of a command's help as an element of its array. A package
// that only the compiler knows gets, as the program's own usage line, one
// text for each length of the name that wraps it otherwise.
std::string CmdlineParserCreator::command_usage_element(int command,
                                                        const std::string &line) const {
  if (argloom_package || argloom_commands[command].usage) return "\"" + line + "\"";
  std::vector<std::pair<std::size_t, std::string>> variants;
  for (std::size_t length = 0; length <= line_length_limit - 7; ++length) {
    std::string text = command_usage_wrapped(command, length);
    if (!variants.empty() && variants.back().second == text)
      variants.back().first = length + 1;
    else
      variants.emplace_back(length + 1, std::move(text));
  }
  if (variants.size() == 1) return "\"" + line + "\"";
  const std::string &package = source_template.names.package_var_name;
  std::string element;
  for (const auto &variant : variants) {
    const bool last = &variant == &variants.back();
    if (!last) element += "(sizeof (" + package + ") <= " + std::to_string(variant.first) + ") ? ";
    element += "\"Usage: \" " + package + " \"" + variant.second + (last ? "\"" : "\" :\n  ");
  }
  return element;
}

// What the usage line shows after the package.
std::string CmdlineParserCreator::command_usage_text(int command) {
  const Command &node = argloom_commands[command];
  std::string text = " " + node.path + " [OPTIONS]...";
  if (node.inputs) text += " [" + *node.inputs + "]...";
  if (!node.children.empty()) text += " [COMMAND [ARGS]...]";
  return text;
}

// Where it starts, as the package is known here: a package that only the
// compiler knows counts for nothing.
unsigned int CmdlineParserCreator::command_usage_column() {
  return 7 + static_cast<unsigned int>(display_width(argloom_package.value_or("")));
}

// The help of a command after its usage line: variant 1 shows hidden
// options, 2 details too.
std::vector<help_line_parts> CmdlineParserCreator::command_help_parts(
    int command, int variant, const std::string &package_text) {
  const Command &node = argloom_commands[command];
  std::vector<help_line_parts> lines;
  lines.push_back(command_text("description", command, node.desc));
  if (node.details) lines.push_back(command_text("details", command, *node.details));
  const int outer = scope_command;
  const bool outer_list = with_command_list;
  with_command_list = false;
  scope_command = command;
  std::vector<help_line_parts> own = help_parts_list(variant >= 1, variant == 2);
  if (!own.empty()) {
    lines.emplace_back();
    lines.back().label = "empty line";
    lines.back().generated = true;
    lines.insert(lines.end(), own.begin(), own.end());
  }
  append_command_list(lines, command, package_text);
  // The options of the commands above are accepted after its word too: the
  // nearest command's last, then the program's.
  std::vector<int> above_path = command_path(command);
  above_path.pop_back();
  std::rotate(above_path.begin(), above_path.begin() + 1, above_path.end());
  for (int above : above_path) {
    scope_command = above;
    std::vector<help_line_parts> theirs = help_parts_list(variant >= 1, variant == 2);
    if (theirs.empty()) continue;
    lines.push_back(above == 0 ? own_words("the global options' heading", "Global options:")
                               : own_words("the heading of the options of a command",
                                           "Options of '%s':",
                                           c_string_text(argloom_commands[above].path)));
    lines.insert(lines.end(), theirs.begin(), theirs.end());
  }
  scope_command = outer;
  with_command_list = outer_list;
  return lines;
}

// The same as the lines its print function writes.
std::vector<std::string> CmdlineParserCreator::command_help_lines(
    int command, int variant, const std::string &package_text) {
  std::vector<std::string> lines{"Usage: " + command_usage(command, package_text)};
  for (const help_line_parts &line : command_help_parts(command, variant, package_text))
    lines.push_back(english_help_line(line));
  return lines;
}

std::string CmdlineParserCreator::command_package_text() const {
  return argloom_package ? c_string_text(*argloom_package)
                         : "\" " + source_template.names.package_var_name + " \"";
}

int CmdlineParserCreator::find_command_path(const std::string &path) const {
  for (std::size_t command = 1; command < argloom_commands.size(); ++command)
    if (argloom_commands[command].path == path) return static_cast<int>(command);
  return -1;
}

// What the command scanner knows of the program: its names, whether a
// command is required, which messages and helps it prints.
void CmdlineParserCreator::set_command_switches(command_scan_gen_class &scan) {
  scan.parser_name = parser_function_name;
  scan.args_info = args_info_name;
  scan.enum_name = "enum " + parser_function_name + "_command";
  scan.required = command_required();
  scan.helpful_errors = source_template.diagnostics.helpful_errors;
  scan.has_hidden = source_template.help.has_hidden;
  scan.has_details = source_template.help.has_details;
  scan.root_inputs = unamed_options.has_value();
  bool help_handled = false;
  for (const auto &option : argloom_options)
    if (special_kind(*option) == special_option::help) {
      scan.try_line = true;
      help_handled = handled_by_parser(*option);
    }
  scan.help_word = help_handled && find_command_path("help") < 0;
  scan.in_path_used = source_template.check_required_options;
  for (const auto &option : argloom_options)
    if (option->env_variable && option->command != 0) scan.in_path_used = true;
}

// The tables the scanner reads after each command word: its long options,
// aliases and row, and the command's cases of command_option_value.
void CmdlineParserCreator::set_command_tables(command_scan_gen_class &scan) {
  const std::string offset = "offsetof (struct " + args_info_name + ", ";
  std::ostringstream tables, letters;
  c_table_gen_class rows("command_row", "command_rows",
                         {{"name", "const char *", "the word that selects it"},
                          {"aliases", "const char *const *", "other words that do"},
                          {"short_options", "const char *", ""},
                          {"long_options", "const struct option *", ""},
                          {"commands", "char", "it has commands of its own"},
                          {"hidden", "char", "left out of the help"},
                          {"inputs", "size_t", "its unnamed arguments, when it takes some"},
                          {"inputs_num", "size_t", ""}});
  for (std::size_t command = 0; command < argloom_commands.size(); ++command) {
    const Command &node = argloom_commands[command];
    const int id = static_cast<int>(command);
    const std::string number = std::to_string(command);
    const scanner_options options = command_scanner_options(id);
    tables << "static const struct option command_options_" << number << "[] = {\n"
           << options.long_options << "  { 0,  0, 0, 0 }\n};\n";
    tables << "static const char *const command_aliases_" << number << "[] = { ";
    for (const std::string &alias : node.aliases) tables << c_quoted(alias) << ", ";
    tables << "0 };\n";
    if (!options.letter_cases.empty())
      letters << "case " << number << ": /* "
              << (command == 0 ? "the program" : c_comment_text(node.path)) << " */\n"
              << "  switch (c)\n    {\n"
              << options.letter_cases << "    default:\n      break;\n    }\n  break;\n";
    rows.add_row(command == 0 ? "the program" : c_comment_text(node.path));
    rows.set("name", c_quoted(node.name));
    rows.set("aliases", "command_aliases_" + number);
    rows.set("short_options", c_quoted(options.short_options));
    rows.set("long_options", "command_options_" + number);
    rows.set("commands", node.children.empty() ? "0" : "1");
    rows.set("hidden", node.hidden ? "1" : "0");
    const std::string member = command_member_prefix(id);
    if (command == 0 ? unamed_options.has_value() : node.inputs.has_value()) {
      rows.set("inputs", offset + member + "inputs)");
      rows.set("inputs_num", offset + member + "inputs_num)");
    }
  }
  if (scan.helpful_errors) tables << visible_option_tables();
  tables << "\n";
  rows.generate_struct(tables, 0);
  tables << "\n";
  rows.generate_rows(tables, 0);
  scan.tables = tables.str();
  scan.letter_cases = letters.str();
}

// The help of each command, in each variant the program prints; a
// translatable program builds it from its parts when it prints it.
void CmdlineParserCreator::set_command_help(command_scan_gen_class &scan) {
  if (source_template.translation.gettext) {
    scan.translated = true;
    scan.usage_package = argloom_package ? c_string_literal(*argloom_package)
                                         : source_template.names.package_var_name;
    // A package that only the compiler knows is measured when printed.
    const std::string &name = source_template.names.package_var_name;
    scan.usage_package_width =
        argloom_package ? std::to_string(command_usage_column() - 7)
                        : "help_width (" + name + ", strlen (" + name + "))";
    scan.help_arrays = command_usage_table();
    return;
  }
  const std::string package = command_package_text();
  std::ostringstream arrays;
  struct variant_names {
    int variant;
    bool exists;
    const char *name;
  };
  const variant_names variants[] = {{0, true, "command_help"},
                                    {1, scan.has_hidden, "command_full_help"},
                                    {2, scan.has_details, "command_detailed_help"}};
  for (const variant_names &variant : variants) {
    if (!variant.exists) continue;
    for (std::size_t command = 1; command < argloom_commands.size(); ++command) {
      arrays << "static const char *" << variant.name << "_" << command << "[] = {\n";
      const std::vector<std::string> lines =
          command_help_lines(static_cast<int>(command), variant.variant, package);
      arrays << "  " << command_usage_element(static_cast<int>(command), lines.front()) << ",\n";
      for (auto line = lines.begin() + 1; line != lines.end(); ++line)
        arrays << "  \"" << *line << "\",\n";
      arrays << "  0\n};\n";
    }
    arrays << "static const char **const " << variant.name << "[] = {\n  0,\n";
    for (std::size_t command = 1; command < argloom_commands.size(); ++command)
      arrays << "  " << variant.name << "_" << command << ",\n";
    arrays << "};\n\n";
  }
  scan.help_arrays = arrays.str();
}

void CmdlineParserCreator::set_command_fields() {
  command_scan_gen_class &scan = source_template.commands;
  set_command_switches(scan);
  set_command_tree(scan, "offsetof (struct " + args_info_name + ", ");
  set_command_tables(scan);
  set_command_help(scan);
}

// The parts of each command's usage line, for a program that builds the
// line when it prints it.
std::string CmdlineParserCreator::command_usage_table() const {
  c_table_gen_class rows("command_usage", "command_usages",
                         {{"own", "const char *", "its own usage line, translated"},
                          {"path", "const char *", "after the package: its path"},
                          {"inputs", "const char *", "its unnamed arguments, when it takes some"},
                          {"commands", "char", "it has commands of its own"}});
  rows.add_row("the program");
  for (std::size_t command = 1; command < argloom_commands.size(); ++command) {
    const Command &node = argloom_commands[command];
    rows.add_row(c_comment_text(node.path));
    if (node.usage) {
      rows.set("own", "N_(" + translatable_literal(*node.usage) + ")");
      continue;
    }
    rows.set("path", c_quoted(" " + node.path));
    if (node.inputs) rows.set("inputs", c_quoted(" [" + *node.inputs + "]..."));
    rows.set("commands", node.children.empty() ? "0" : "1");
  }
  std::ostringstream table;
  rows.generate_struct(table, 0);
  table << "\n";
  rows.generate_rows(table, 0);
  table << "\n";
  return table.str();
}
