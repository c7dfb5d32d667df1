/*
 * Turns the global option and command model into one table that no longer depends on it, with C
 * text decoded and descriptions cut to one line. The program's own options go in first, then the
 * program as command 0, then the visible commands depth first, each followed by its own options.
 * Options and commands refer to each other by index into the table's `commands`, which differs
 * from the model's index once a hidden command is skipped.
 */
#include "doc/completion.h"

#include <cstdlib>

#include "doc/reference.h"
#include "generator/gm_utils.h"
#include "model/globals.h"

namespace {

bool contains(const std::string &text, const char *part) {
  return text.find(part) != std::string::npos;
}

completion_option completion_of(const argloom_option &option) {
  completion_option result;
  result.short_name = option.short_name;
  result.long_name = option.long_name.value_or("");
  // Every shell shows a description on one line.
  result.description = one_line(decode_c_text(option.desc.value_or("")));
  // An option without a value keeps the defaults, kind `none` and an empty name. A list of
  // accepted values wins over a guess from the argument's name.
  if (arg_type_has_value(option.arg_type)) {
    result.optional_argument = option.argoptional;
    result.argument_name = argument_name(option);
    if (option.values) {
      result.argument = argument_kind::values;
      for (const std::string &value : *option.values)
        result.values.push_back(decode_c_text(value));
    } else {
      result.argument = argument_kind_of_name(result.argument_name);
    }
  }
  // A repeatable option without an upper limit reads as "0", which means no bound; one that is not
  // repeatable keeps the default of 1.
  if (option.multiple) result.max_count = std::strtoul(option.multiple_max.value_or("0").c_str(),
                                                       nullptr, 10);
  result.mode = option.mode ? decode_c_text(*option.mode) : "";
  result.group = option.group ? decode_c_text(*option.group) : "";
  return result;
}

}  // namespace

argument_kind argument_kind_of_name(const std::string &name) {
  const std::string word = to_upper(name);
  // Directories are tested first, so a name that holds both words, such as "file_dir", completes
  // directories and not files.
  if (contains(word, "DIR") || contains(word, "FOLDER")) return argument_kind::directory;
  if (contains(word, "FILE") || contains(word, "PATH")) return argument_kind::file;
  return argument_kind::other;
}

std::string shell_identifier(const std::string &text) {
  std::string name;
  // Works byte by byte, so "my-tool" becomes "my_tool" and a character of several bytes becomes
  // several underscores. Different names can give the same result.
  for (char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == '_';
    name += plain ? c : '_';
  }
  return name;
}

namespace {

// A negatable flag is offered as both of its forms, either of which may
// follow the other, as the last one wins.
void add_option(completion_table &table, const argloom_option &option, int command) {
  table.options.push_back(completion_of(option));
  table.options.back().command = command;
  if (!option.negatable) return;
  completion_option &positive = table.options.back();
  positive.max_count = 0;
  // The copy is taken before the push below, which may move the vector's storage and leave
  // `positive` dangling. It keeps the description, mode, group and command of the first form.
  completion_option negated = positive;
  negated.short_name = 0;
  negated.long_name = "no-" + positive.long_name;
  table.options.push_back(negated);
}

// The visible commands below the model's command `command`, which is the
// table's `index`, with their options; hidden commands and all below them
// are left out, as hidden options are.
void add_commands(completion_table &table, int command, int index) {
  for (int child : argloom_commands[command].children) {
    const Command &node = argloom_commands[child];
    if (node.hidden) continue;
    completion_command entry;
    entry.path = node.path;
    entry.words.push_back(node.name);
    entry.words.insert(entry.words.end(), node.aliases.begin(), node.aliases.end());
    entry.description = one_line(decode_c_text(node.desc));
    entry.parent = index;
    entry.inputs = node.inputs ? decode_c_text(*node.inputs) : "";
    // The index the entry gets from the push two lines down. If the model's command 1 is hidden,
    // its command 2 can become entry 1 here. Indexes stay valid while the recursion grows the
    // vector; references would not.
    const int own = static_cast<int>(table.commands.size());
    table.commands[index].children.push_back(own);
    table.commands.push_back(entry);
    for (const auto &option : argloom_options)
      if (option->command == child && !option->hidden) add_option(table, *option, own);
    add_commands(table, child, own);
  }
}

}  // namespace

const char *const help_word_description = "Print the help of a command";

completion_table completion_from_model(const std::string &command, const std::string &unnamed,
                                       bool prints_help) {
  completion_table table;
  table.command = command;
  table.unnamed = unnamed;
  for (const auto &option : argloom_options)
    if (!option->hidden && option->command == 0) add_option(table, *option, 0);
  // An empty `commands` is how a writer knows that the program has no commands, so the program's
  // own entry is added only after this test.
  if (argloom_commands.empty()) return table;
  completion_command program;
  program.inputs = unnamed;
  // Must be in place before the walk, which records the top-level commands as children of entry 0.
  table.commands.push_back(program);
  add_commands(table, 0, 0);
  // As the parser decides: a --help option it handles, and no top-level
  // command word of that name (hidden ones too), which would win.
  bool help_option = false;
  // Hidden options count too, and an option with no long name compares unequal.
  for (const auto &option : argloom_options)
    if (option->command == 0 && option->long_name == std::string("help")) help_option = true;
  table.help_word = prints_help && help_option;
  for (int child : argloom_commands[0].children) {
    const Command &node = argloom_commands[child];
    if (node.name == "help") table.help_word = false;
    for (const std::string &alias : node.aliases)
      if (alias == "help") table.help_word = false;
  }
  return table;
}
