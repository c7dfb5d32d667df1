// Callbacks of the functions that initialise and release an args-info
// struct: clear_given, the initial struct, the init and release functions.
#include <sstream>
#include <string>
#include <vector>

#include "model/commands.h"
#include "model/globals.h"
#include "generator/c_text.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "skels/runtime_default.h"
#include "skels/clear_given.h"
#include "skels/free_multiple.h"
#include "skels/free_string.h"
#include "skels/initial_row.h"
#include "skels/owned_fields.h"

namespace {

const std::string &var_of(const argloom_option &option) {
  return *option.var_name;
}

// Which options show a line in one help array, and whether their details
// are there too: the same switches the help list is built with.
struct help_array_contents {
  bool full = false;
  bool detailed = false;
  bool shows(const argloom_option &option) const {
    return !option.hidden || full;
  }
};

// Finds the positions of the options' own lines in a help array by walking
// the options the way the help list is built: section header (and its
// description), group header, mode header, text before, option line,
// details, text after. Options the array shows no line for get none.
class help_line_counter {
 public:
  explicit help_line_counter(help_array_contents contents)
      : contents(contents) {}

  // Returns false when the array holds no line for the option.
  bool next(const argloom_option &option, unsigned int &index) {
    const bool shown = contents.shows(option);
    count_headers(option, shown);
    if (option.text_before) ++counter;
    index = counter;
    if (shown) ++counter;
    if (shown && contents.detailed && option.details) ++counter;
    if (option.text_after) ++counter;
    return shown;
  }

 private:
  void count_headers(const argloom_option &option, bool shown) {
    const bool has_text = option.text_before || option.text_after;
    if (option.section && option.section != last_section &&
        (shown || has_text)) {
      counter += option.sectiondesc ? 2 : 1;
      last_section = option.section;
    }
    if (option.group && option.group != last_group) {
      ++counter;
      last_group = option.group;
    }
    if (option.mode && option.mode != last_mode) {
      ++counter;
      last_mode = option.mode;
    }
  }

  help_array_contents contents;
  unsigned int counter = 0;
  opt_string last_section;
  opt_string last_group;
  opt_string last_mode;
};

// The names of a run of consecutive counter fields: each group's or mode's
// counter, in name order; `kind` is the counter's infix, _group or _mode.
template <typename NamedMap>
void add_counters(const NamedMap &counters, const char *kind,
                  std::vector<std::string> &fields) {
  for (const auto &entry : counters)
    if (entry.second.command == 0)
      fields.push_back(canonize_name(entry.first) + kind + "_counter");
}

template <typename NamedMap>
std::size_t count_in(const NamedMap &entries, int command) {
  std::size_t count = 0;
  for (const auto &entry : entries)
    if (entry.second.command == command) ++count;
  return count;
}

void write_zeroing(const std::vector<std::string> &fields,
                   const std::string &args_info, std::ostream &lines) {
  if (fields.empty()) return;
  clear_given_gen_class run;
  run.args_info = args_info;
  run.first = fields.front();
  run.last = fields.back();
  run.generate_clear_given(lines, 0);
  lines << '\n';
}

}  // namespace

// The counters are consecutive fields of the struct, so one memset clears
// them, where a statement per field made a function the compilers take long
// over; the unnamed options' fields split them in two runs.
void CmdlineParserCreator::generate_given_init(std::ostream &stream,
                                               unsigned int indent) {
  std::vector<std::string> given, counters;
  for (const auto &option : argloom_options) {
    if (option->command != 0) continue;
    given.push_back(var_of(*option) + "_given");
    if (option->multiple && option->group) given.push_back(var_of(*option) + "_group");
  }
  add_counters(argloom_groups, "_group", counters);
  add_counters(argloom_modes, "_mode", counters);
  if (!unamed_options) {
    given.insert(given.end(), counters.begin(), counters.end());
    counters.clear();
  }
  std::ostringstream lines;
  write_zeroing(given, source_template.names.args_info, lines);
  write_zeroing(counters, source_template.names.args_info, lines);
  // A command's member is cleared whole: its counts, and the values, which
  // are released first.
  if (has_commands()) {
    lines << "args_info->command = " << to_upper(parser_function_name)
          << "_COMMAND_NONE;\nargs_info->command_word = 0;\n";
    for (int child : argloom_commands[0].children) {
      const std::string member = "args_info->" + command_identifier(argloom_commands[child].name);
      lines << "memset (&" << member << ", 0, sizeof " << member << ");\n";
    }
  }
  gen_class::write_body_lines(lines.str(), stream, indent);
}

namespace {

// The default of a single option that the init function sets after the
// copy: each struct owns its strings, and an infinity or NaN has no
// constant. Empty when the initial struct holds the initial value.
std::string runtime_default(const argloom_option &option) {
  if (option.multiple || !option.default_value) return "";
  if (option.arg_type == ARG_STRING)
    return "argloom_strdup (\"" + c_string_text(*option.default_value) + "\")";
  if (arg_type_has_value(option.arg_type) && option.arg_type != ARG_ENUM &&
      !c_number_is_constant(*option.default_value))
    return c_number_text(*option.default_value, option.arg_type, option.decimal);
  return "";
}

// The initial value of an option's value or flag field; 0 for a number
// without default, and for one set at run time.
std::string initial_value(const argloom_option &option) {
  if (option.multiple || option.arg_type == ARG_STRING) return "NULL";
  if (option.arg_type == ARG_FLAG) return option.flag_state == 1 ? "1" : "0";
  if (option.arg_type == ARG_ENUM)
    return option.default_value
               ? from_value_to_enum(var_of(option), *option.default_value)
               : identifier_text(var_of(option)) + "__NULL";
  if (!option.default_value || !runtime_default(option).empty()) return "0";
  return c_number_text(*option.default_value, option.arg_type, option.decimal);
}

}  // namespace

void CmdlineParserCreator::generate_runtime_defaults(std::ostream &stream,
                                                    unsigned int indent) {
  std::ostringstream lines;
  for (const auto &option : argloom_options) {
    runtime_default_gen_class statement;
    statement.name = var_of(*option);
    statement.value = runtime_default(*option);
    if (statement.value.empty()) continue;
    statement.generate_runtime_default(lines, 0);
    lines << '\n';
  }
  gen_class::write_body_lines(lines.str(), stream, indent);
}

// One row per option with its fields in the header's order, then the
// counters. The help pointers go into the most complete help array, as
// the same literal text. Under strict hiding that array may lack hidden
// options' lines; those options get a null pointer.
void CmdlineParserCreator::generate_initial_values(std::ostream &stream,
                                                   unsigned int indent) {
  std::ostringstream lines;
  write_initial_values(lines);
  gen_class::write_body_lines(lines.str(), stream, indent);
}

// The initial values of the fields of the command in scope, then those of
// its commands' members between braces.
void CmdlineParserCreator::write_initial_values(std::ostream &lines) {
  help_array_contents contents;
  if (source_template.help.has_details)
    contents = {!strict_hidden, true};
  else if (source_template.help.has_hidden)
    contents = {true, false};
  const std::vector<std::string> help_lines =
      generate_help_option_list(contents.full, contents.detailed);
  help_line_counter counter(contents);
  unsigned int counters = 0;
  for (const auto &option : argloom_options) {
    if (!in_scope(*option)) continue;
    initial_row_gen_class row;
    const std::string &var = var_of(*option);
    const bool has_value = arg_type_has_value(option->arg_type);
    if (has_value) row.fields.push_back({var + "_arg", initial_value(*option)});
    if (option->arg_type == ARG_FLAG) row.fields.push_back({var + "_flag", initial_value(*option)});
    if (has_value) row.fields.push_back({var + "_orig", "NULL"});
    if (option->multiple) {
      row.fields.push_back({var + "_min", option->multiple_min.value_or("0")});
      row.fields.push_back({var + "_max", option->multiple_max.value_or("0")});
    }
    unsigned int index = 0;
    const bool shown = counter.next(*option, index);
    row.fields.push_back({var + "_help", shown && index < help_lines.size()
                                             ? '"' + help_lines[index] + '"'
                                             : std::string("0")});
    row.generate_initial_row(lines, 0);
    lines << '\n';
    counters += option->multiple && option->group ? 2 : 1;
  }
  std::vector<std::string> zeros(counters, "0");
  const bool inputs = scope_command == 0 ? unamed_options.has_value()
                                         : argloom_commands[scope_command].inputs.has_value();
  if (inputs) zeros.insert(zeros.end(), {"NULL", "0"});
  zeros.insert(zeros.end(), count_in(argloom_groups, scope_command) + count_in(argloom_modes, scope_command), "0");
  if (has_commands() && scope_command == 0)
    zeros.insert(zeros.end(), {to_upper(parser_function_name) + "_COMMAND_NONE", "NULL"});
  if (zeros.empty() && (!has_commands() || argloom_commands[scope_command].children.empty())) {
    lines << "/* no_options */ 0,\n";
    return;
  }
  initial_row_gen_class counter_row;
  counter_row.values = zeros;
  if (!zeros.empty()) {
    counter_row.generate_counter_row(lines, 0);
    lines << '\n';
  }
  if (!has_commands()) return;
  const int outer = scope_command;
  for (int child : argloom_commands[outer].children) {
    lines << "{ /* " << c_comment_text(argloom_commands[child].path) << " */\n";
    scope_command = child;
    std::ostringstream member;
    write_initial_values(member);
    scope_command = outer;
    std::istringstream member_lines(member.str());
    for (std::string line; std::getline(member_lines, line);) lines << "  " << line << "\n";
    lines << "},\n";
  }
}

// The single options' string values and original texts; options that store
// no strings have no row.
void CmdlineParserCreator::generate_free(std::ostream &stream,
                                         unsigned int indent) {
  std::ostringstream lines;
  for (const auto &option : argloom_options) {
    if (!arg_type_has_value(option->arg_type) || option->multiple) continue;
    owned_fields_gen_class row;
    row.args_info = source_template.names.args_info;
    row.long_name = c_comment_text(option->long_name.value_or(""));
    row.var = var_of(*option);
    row.string_value = option->arg_type == ARG_STRING;
    row.generate_texts_row(lines, 0);
    lines << '\n';
  }
  gen_class::write_body_lines(lines.str(), stream, indent);
}

// Writes complete lines: each starts at column `indent` and ends with a line
// break; nothing for options that store no strings.
void CmdlineParserCreator::free_option_fields(const argloom_option &option,
                                              std::ostream &stream,
                                              unsigned int indent) {
  if (!arg_type_has_value(option.arg_type)) return;
  std::ostringstream lines;
  if (option.multiple) {
    free_multiple_gen_class free_multiple;
    free_multiple.option_var_name = var_of(option);
    free_multiple.has_string_type = option.arg_type == ARG_STRING;
    free_multiple.generate_free_multiple(lines, 0);
  } else {
    free_string_gen_class free_string;
    free_string.opt_var = var_of(option);
    free_string.has_string_type = option.arg_type == ARG_STRING;
    free_string.generate_free_string(lines, 0);
  }
  lines << '\n';
  gen_class::write_body_lines(lines.str(), stream, indent);
}
