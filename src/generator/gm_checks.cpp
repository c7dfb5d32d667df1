// Callbacks for the checks of the generated parser: groups, modes, required
// options, dependencies and the group reset functions.
#include <sstream>

#include "generator/c_text.h"
#include "model/commands.h"
#include "model/globals.h"
#include "model/registry.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "skels/check_rows.h"
#include "skels/group_rows.h"
#include "skels/mode_rows.h"
#include "skels/reset_group.h"

namespace {

// How messages name an option: '--{long}', then ('-{short}') when it has a
// short character.
std::string option_designation(const argloom_option &option) {
  std::string text = "'--" + option.long_name.value_or("") + "'";
  if (option.short_name) text += std::string(" ('-") + option.short_name + "')";
  return text;
}

// Only the case of a single option calls the reset of its group, so a group
// made of multiple options alone gets no reset function: it would be unused.
bool group_has_single_option(const std::string &group) {
  for (const auto &option : argloom_options)
    if (option->group == group && !option->multiple) return true;
  return false;
}

std::string without_final_line_breaks(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
    text.pop_back();
  return text;
}

// The options a message about a group offers: the visible ones, or all
// when every one is hidden.
std::string group_choices(const std::string &group) {
  std::string visible, all;
  for (const auto &option : argloom_options) {
    if (option->group != group) continue;
    const std::string name = option_designation(*option);
    all += (all.empty() ? "" : ", ") + name;
    if (!option->hidden) visible += (visible.empty() ? "" : ", ") + name;
  }
  return visible.empty() ? all : visible;
}

// The option of that name on the path of `command`, else the first one.
const argloom_option *option_named(const std::string &long_name, int command = 0) {
  for (const auto &option : argloom_options)
    if (option->long_name == long_name && option_visible_from(*option, command))
      return option.get();
  for (const auto &option : argloom_options)
    if (option->long_name == long_name) return option.get();
  return nullptr;
}

bool groups_have_members() {
  for (const auto &option : argloom_options)
    if (option->group) return true;
  return false;
}

}  // namespace

void CmdlineParserCreator::generate_handle_group(std::ostream &stream,
                                                 unsigned int indent) {
  if (argloom_groups.empty()) return;
  // With helpful errors a group's message offers its options and names
  // those given, which a table of the groups' options lists.
  const bool name_members = source_template.diagnostics.helpful_errors && groups_have_members();
  group_rows_gen_class table(name_members);
  table.args_info = args_info_name;
  const std::string offset = "offsetof (struct " + args_info_name + ", ";
  std::size_t members = 0;
  for (const auto &[name, group] : argloom_groups) {
    table.rows.add_row(c_comment_text("group " + name));
    table.rows.set("counter", offset + group_counter_field(name) + ")");
    table.rows.set("name", "\"" + c_string_text(name_members ? group_choices(name) : name) +
                               "\"");
    table.rows.set("required", group.required ? "1" : "0");
    if (!name_members) continue;
    table.rows.set("first_member", std::to_string(members));
    for (const auto &option : argloom_options) {
      if (option->group != name) continue;
      table.members.add_row(c_comment_text("--" + option->long_name.value_or("")));
      table.members.set("given", offset + option->var_name.value_or("") + "_given)");
      table.members.set("name", "\"" + c_string_text(option_designation(*option)) + "\"");
      ++members;
    }
    table.rows.set("end_member", std::to_string(members));
  }
  table.generate_group_rows(stream, indent);
}

// Only modes that have options have rows; the table is written whenever an
// option has a mode.
void CmdlineParserCreator::generate_check_modes(std::ostream &stream,
                                                unsigned int indent) {
  mode_rows_gen_class table;
  table.args_info = args_info_name;
  table.quoted = source_template.diagnostics.helpful_errors;
  const std::string offset = "offsetof (struct " + args_info_name + ", ";
  for (const auto &[mode, options] : getModeOptMap())
    for (const argloom_option *option : options) {
      const std::string long_name = option->long_name.value_or("");
      table.rows.add_row(c_comment_text("--" + long_name));
      table.rows.set("given", offset + option->var_name.value_or("") + "_given)");
      table.rows.set("mode_counter", offset + mode_counter_field(mode) + ")");
      table.rows.set("name", "\"--" + c_string_text(long_name) + "\"");
    }
  table.generate_mode_rows(stream, indent);
}

// The rows come in the order of the messages: each option's presence and
// then its occurrence bounds, in description order; the required groups in
// the order of their names; then the dependences.
void CmdlineParserCreator::generate_required_checks(std::ostream &stream,
                                                    unsigned int indent) {
  check_rows_gen_class table;
  table.parser_name = parser_function_name;
  table.args_info = args_info_name;
  table.helpful = source_template.diagnostics.helpful_errors;
  const std::string offset = "offsetof (struct " + args_info_name + ", ";
  c_table_gen_class &rows = table.rows;
  table.commands = has_commands();
  if (table.commands) rows.add_column({"command", "int", "checked when this command is given"});
  // The option's counter, the counter of its mode and its name.
  const auto add_option_row = [&](const argloom_option &option, const char *kind) {
    rows.add_row(c_comment_text("--" + option.long_name.value_or("")));
    rows.set("kind", kind);
    rows.set("given", offset + option.var_name.value_or("") + "_given)");
    if (option.mode) {
      rows.set("in_mode", "1");
      rows.set("mode_counter", offset + mode_counter_field(*option.mode) + ")");
    }
    rows.set("name", "\"" + c_string_text(option_designation(option)) + "\"");
    if (table.commands) rows.set("command", std::to_string(option.command));
  };
  for (const auto &option : argloom_options) {
    if (!option->required && !option->multiple) continue;
    const std::string var = option->var_name.value_or("");
    if (option->mode) table.modes = true;
    if (option->required) {
      table.required = true;
      add_option_row(*option, "CHECK_REQUIRED");
    }
    if (option->multiple) {
      table.occurrences = true;
      add_option_row(*option, "CHECK_OCCURRENCES");
      rows.set("min", offset + var + "_min)");
      rows.set("max", offset + var + "_max)");
    }
  }
  for (const auto &[name, group] : argloom_groups) {
    if (!group.required) continue;
    table.groups = true;
    rows.add_row(c_comment_text("group " + name));
    rows.set("kind", "CHECK_GROUP");
    if (table.commands) rows.set("command", std::to_string(group.command));
    rows.set("given", offset + group_counter_field(name) + ")");
    // With helpful errors the message offers the group's options.
    const bool offer = source_template.diagnostics.helpful_errors;
    rows.set("name", "\"" + c_string_text(offer ? group_choices(name) : name) + "\"");
  }
  for (const auto &option : argloom_options) {
    if (!option->dependon) continue;
    table.dependencies = true;
    rows.add_row(c_comment_text("--" + option->long_name.value_or("")));
    rows.set("kind", "CHECK_DEPENDENCY");
    if (table.commands) rows.set("command", std::to_string(option->command));
    rows.set("given", offset + option->var_name.value_or("") + "_given)");
    // With helpful errors the option depended on is written as every other.
    const argloom_option *target = option_named(*option->dependon, option->command);
    rows.set("other_given", offset +
                                (table.commands && target ? *target->var_name
                                                          : canonize_name(*option->dependon)) +
                                "_given)");
    rows.set("name", "\"" + c_string_text(option_designation(*option)) + "\"");
    const bool designate = source_template.diagnostics.helpful_errors && target;
    rows.set("other_name",
             "\"" + c_string_text(designate ? option_designation(*target) : *option->dependon) +
                 "\"");
  }
  table.generate_check_rows(stream, indent);
}

void CmdlineParserCreator::generate_reset_groups(std::ostream &stream,
                                                 unsigned int indent) {
  for (const auto &[name, group] : argloom_groups) {
    if (!group_has_single_option(name)) continue;
    reset_group_gen_class reset;
    reset.args_info = args_info_name;
    reset.body = reset_group_statements(name);
    reset.name = command_member_prefix(group.command) + canonize_name(name);
    reset.number = group_number(name);
    reset.generate_reset_group(stream, indent);
    gen_class::write_fixed(stream, "\n", indent);
  }
}

std::string CmdlineParserCreator::reset_group_statements(
    const std::string &group) {
  std::ostringstream body;
  for (const auto &option : argloom_options) {
    if (option->group != group) continue;
    const std::string field = "args_info->" + option->var_name.value_or("");
    if (option->multiple) {
      // The release statements of a multiple option free as many values as
      // its given counter says, so the counter is cleared only afterwards.
      free_option_fields(*option, body, 0);
      body << field << "_given = 0;\n" << field << "_group = 0;\n";
    } else {
      body << field << "_given = 0;\n";
      free_option_fields(*option, body, 0);
    }
  }
  return without_final_line_breaks(body.str());
}
