// Callback for the fallback of options to their environment variables.
#include <map>
#include <sstream>
#include <vector>

#include "generator/c_text.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "model/globals.h"
#include "skels/environment_option.h"
#include "skels/option_rows.h"

namespace {

using member_list = std::vector<const argloom_option *>;

// The name of the local that says whether the command line gave an option
// of a group or mode.
std::string chosen_name(const std::string &name, const char *kind) {
  return canonize_name(name) + "_" + kind + "_chosen";
}

// The command line chooses for a whole group or mode: a variable is not read
// when the command line gave another option of its group or an option of
// another mode, which would reset or contradict that choice. The flags are
// locals set before any variable is read, declared in name order.
struct exclusions {
  std::map<std::string, std::string> flags;  // local name -> its initialiser
  std::map<const argloom_option *, std::string> conditions;
};

std::string any_given(const member_list &members) {
  std::string expression;
  for (const argloom_option *member : members) {
    expression += expression.empty() ? "" : "\n  || ";
    expression += "local_args_info." + member->var_name.value_or("") + "_given";
  }
  return expression;
}

exclusions find_exclusions() {
  std::map<std::string, member_list> groups;
  for (const auto &option : argloom_options)
    if (option->group) groups[*option->group].push_back(option.get());
  const mode_option_map modes = getModeOptMap();

  exclusions result;
  for (const auto &option : argloom_options) {
    if (!option->env_variable) continue;
    std::string &condition = result.conditions[option.get()];
    if (option->group) {
      const std::string flag = chosen_name(*option->group, "group");
      result.flags[flag] = any_given(groups[*option->group]);
      condition += " && !" + flag;
    }
    if (!option->mode) continue;
    for (const auto &[mode, members] : modes) {
      if (mode == *option->mode) continue;
      const std::string flag = chosen_name(mode, "mode");
      result.flags[flag] = any_given(members);
      condition += " && !" + flag;
    }
  }
  return result;
}

}  // namespace

void CmdlineParserCreator::generate_environment_options(std::ostream &stream, unsigned int indent) {
  const exclusions excluded = find_exclusions();
  for (const auto &[flag, initialiser] : excluded.flags) {
    const std::string line = "int " + flag + " = " + initialiser + ";\n";
    gen_class::write_fixed(stream, line.c_str(), indent);
  }
  if (!excluded.flags.empty()) gen_class::write_fixed(stream, "\n", indent);

  bool first = true;
  for (const auto &option : argloom_options) {
    if (!option->env_variable) continue;
    const std::string &variable = *option->env_variable;
    const std::string error_text = c_string_literal(" from the environment variable " + variable);

    store_call_gen_class store;
    store.row = std::to_string(option_row(*option));
    store.value = "value";
    store.error_text = error_text;
    store.multiple = source_template.multiple.multiple_options;
    std::ostringstream store_text;
    store_text << "  ";
    store.generate_store_call(store_text, 2);
    const std::string statements = store_text.str();

    environment_option_gen_class fallback;
    fallback.error_text = error_text;
    fallback.exclusions = excluded.conditions.at(option.get());
    // A command's variable is read only when the command is given.
    if (option->command != 0)
      fallback.exclusions += "\n    && command_in_path ((int) args_info->command, " +
                             std::to_string(option->command) + ")";
    fallback.flag = option->arg_type == ARG_FLAG;
    fallback.long_option = c_string_text(option->long_name.value_or(""));
    fallback.no_argument = option->arg_type == ARG_NO;
    fallback.option_comment = c_comment_text(option->long_name.value_or(""));
    fallback.option_var_name = option->var_name.value_or("");
    fallback.short_option = short_option_text(*option);
    fallback.store = statements;
    fallback.variable = variable;
    if (!first) gen_class::write_fixed(stream, "\n\n", indent);
    fallback.generate_environment_option(stream, indent);
    first = false;
  }
}
