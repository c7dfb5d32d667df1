// The zsh script: one _arguments entry per option name. An option
// that may occur once excludes its own names once given; an option of a mode
// excludes the options of the other modes, and an option of a group the
// group's other options.
#include "doc/completion.h"

namespace {

std::string quoted(const std::string &text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

// Text inside the brackets or the message of an entry.
std::string entry_text(const std::string &text, const std::string &special) {
  std::string result;
  for (char c : text) {
    // A backslash is escaped whatever the caller lists in special, since it is the escape
    // character itself. With ":" as special, a:b becomes a\:b.
    if (c == '\\' || special.find(c) != std::string::npos) result += '\\';
    result += c;
  }
  return result;
}

std::vector<std::string> names_of(const completion_option &option) {
  std::vector<std::string> names;
  if (option.short_name) names.push_back(std::string("-") + option.short_name);
  names.push_back("--" + option.long_name);
  return names;
}

std::string exclusions(const completion_table &table, const completion_option &option) {
  std::vector<std::string> excluded;
  if (option.max_count == 1) excluded = names_of(option);
  for (const completion_option &other : table.options) {
    if (other.command != option.command) continue;
    const bool other_mode = !option.mode.empty() && !other.mode.empty() && other.mode != option.mode;
    const bool same_group = !option.group.empty() && other.group == option.group && &other != &option;
    if (other_mode || same_group)
      for (const std::string &name : names_of(other)) excluded.push_back(name);
  }
  std::string list;
  for (const std::string &name : excluded) list += (list.empty() ? "" : " ") + name;
  return excluded.empty() ? "" : "(" + list + ")";
}

std::string action(const completion_option &option) {
  switch (option.argument) {
    case argument_kind::values: {
      std::string values;
      for (const std::string &value : option.values)
        values += (values.empty() ? "" : " ") + entry_text(value, " ()[]:'\"$`{}|&;<>*?~#!");
      return "(" + values + ")";
    }
    case argument_kind::file: return "_files";
    case argument_kind::directory: return "_files -/";
    // A single space makes _arguments expect an argument but offer no matches. The caller asks for
    // no action when the kind is none.
    default: return " ";
  }
}

std::string argument_entry(const completion_table &table, const completion_option &option,
                          const std::string &name, const std::string &argument_name) {
  const bool is_long = name.compare(0, 2, "--") == 0;
  // The star lets an option occur again. It is written for each maximum other than 1, so 0 and 3
  // give the same entry.
  std::string text = exclusions(table, option) + (option.max_count == 1 ? "" : "*") + name;
  // The suffix says where the argument may stand: "=-" only after an equals sign, "-" only in the
  // same word, "=" after an equals sign or in the next word, "+" in the same word or the next.
  if (option.argument != argument_kind::none)
    text += option.optional_argument ? (is_long ? "=-" : "-") : (is_long ? "=" : "+");
  text += "[" + entry_text(option.description, "[]") + "]";
  if (option.argument != argument_kind::none)
    text += std::string(option.optional_argument ? "::" : ":") +
            entry_text(argument_name, ":") + ":" + action(option);
  // Shell quoting comes last, around text already escaped for _arguments. A color option with the
  // values red and blue can give '(-c --color)--color=[Set it]:WHEN:(red blue)'.
  return quoted(text);
}

// The function of a command (0: the program, the script's own function).
std::string function_of(const completion_table &table, int command) {
  const std::string function = "_argloom_complete_" + shell_identifier(table.command);
  return command == 0 ? function : function + "__" + shell_identifier(table.commands[command].path);
}

bool on_path(const completion_table &table, int above, int command) {
  for (; command >= 0; command = table.commands[command].parent)
    if (command == above) return true;
  return false;
}

// The words of the commands below `node`, each with its description, for
// _describe.
std::string described_commands(const completion_table &table, const completion_command &node) {
  std::string list;
  for (int child : node.children)
    for (const std::string &word : table.commands[child].words)
      list += (list.empty() ? "" : " ") +
              quoted(entry_text(word, ":") + ":" + table.commands[child].description);
  return list;
}

// The _arguments entries of the options on the path of `command`, one per
// line after a continuation, indented by `indent` blanks.
std::string path_entries(const completion_table &table, int command, std::size_t indent) {
  std::string entries;
  for (const completion_option &option : table.options)
    if (on_path(table, option.command, command))
      for (const std::string &name : names_of(option))
        entries += " \\\n" + std::string(indent, ' ') +
                   argument_entry(table, option, name, option.argument_name);
  return entries;
}

// A command's function: the options of its path, then its inputs or, when
// it has commands, the command word and what follows it, completed by that
// command's function.
void write_command_function(const completion_table &table, int command, std::ostream &out) {
  const completion_command &node = table.commands[command];
  const bool branches = !node.children.empty();
  out << function_of(table, command) << "() {\n";
  if (branches) out << "  local curcontext=$curcontext state state_descr line\n  local -A opt_args\n";
  // Options after the command word are the command's function's to complete.
  out << "  _arguments -s -S" << (branches ? " -C -A '-*'" : "") << path_entries(table, command, 4);
  if (branches) {
    out << " \\\n    ': :->command' \\\n    '*:: :->arguments'\n"
        << "  case $state in\n"
        << "    (command)\n"
        << "      local -a commands=(" << described_commands(table, node);
    if (command == 0 && table.help_word)
      out << " " << quoted(std::string("help:") + help_word_description);
    out << ")\n"
        << "      _describe -t commands command commands\n";
    if (!node.inputs.empty()) out << "      _files\n";
    out << "      ;;\n"
        << "    (arguments)\n"
        << "      case $words[1] in\n";
    if (command == 0 && table.help_word)
      out << "        (help) " << function_of(table, 0) << "__help ;;\n";
    for (int child : node.children) {
      std::string words;
      for (const std::string &word : table.commands[child].words)
        words += (words.empty() ? "" : "|") + word;
      out << "        (" << words << ") " << function_of(table, child) << " ;;\n";
    }
    // A word that names no command here (a hidden one, an input) leaves the
    // options of this path and the inputs, as the other shells offer them.
    out << "        (*) _arguments -s -S" << path_entries(table, command, 12);
    if (!node.inputs.empty())
      out << " \\\n            " << quoted("*:" + entry_text(node.inputs, ":") + ":_files");
    out << " ;;\n";
    out << "      esac\n"
        << "      ;;\n"
        << "  esac\n";
  } else {
    if (!node.inputs.empty())
      out << " \\\n    " << quoted("*:" + entry_text(node.inputs, ":") + ":_files");
    out << "\n";
  }
  out << "}\n";
  for (int child : node.children) write_command_function(table, child, out);
}

// After the help word: the words of the commands below those already typed.
// (A command named help has no function of that name: it takes the word.)
void write_help_function(const completion_table &table, std::ostream &out) {
  out << function_of(table, 0) << "__help() {\n"
      << "  local at= word\n"
      << "  local -a commands\n"
      << "  for word in ${words[2,CURRENT-1]}; do\n"
      << "    case $at:$word in\n";
  for (std::size_t k = 1; k < table.commands.size(); ++k) {
    const completion_command &command = table.commands[k];
    std::string patterns;
    for (const std::string &word : command.words)
      patterns += (patterns.empty() ? "" : "|") +
                  quoted(table.commands[command.parent].path + ":" + word);
    out << "      (" << patterns << ") at=" << quoted(command.path) << " ;;\n";
  }
  out << "      (*) return 1 ;;\n"
      << "    esac\n"
      << "  done\n"
      << "  case $at in\n";
  for (const completion_command &node : table.commands) {
    if (node.children.empty()) continue;
    out << "    (" << quoted(node.path) << ") commands=(" << described_commands(table, node)
        << ") ;;\n";
  }
  out << "  esac\n"
      << "  (( $#commands )) && _describe -t commands command commands\n"
      << "}\n";
}

}  // namespace

void write_zsh_completion(const completion_table &table, std::ostream &out) {
  const std::string function = "_argloom_complete_" + shell_identifier(table.command);
  out << "#compdef " << table.command << "\n"
      << "# zsh completion for " << table.command << ", written by argloom-doc.\n";
  if (!table.commands.empty()) {
    write_command_function(table, 0, out);
    if (table.help_word) write_help_function(table, out);
  } else {
    out << function << "() {\n"
        << "  _arguments -s -S";
    for (const completion_option &option : table.options)
      for (const std::string &name : names_of(option))
        out << " \\\n    " << argument_entry(table, option, name, option.argument_name);
    if (!table.unnamed.empty())
      out << " \\\n    " << quoted("*:" + entry_text(table.unnamed, ":") + ":_files");
    out << "\n}\n";
  }
  out
      // Loaded from fpath it completes at once; sourced, it registers itself.
      << "if [[ ${zsh_eval_context[-1]} == loadautofunc ]]; then\n"
      << "  " << function << " \"$@\"\n"
      << "else\n"
      << "  compdef " << function << " " << quoted(table.command) << "\n"
      << "fi\n";
}
