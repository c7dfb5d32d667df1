/*
 * Builds the tree of commands one declaration at a time and answers questions about it. Nodes
 * refer to each other by their index in argloom_commands, where entry 0 is the program, so a
 * parent has to be declared before its children. argloom_add_command splits the path, finds the
 * parent and runs the checks on words, members and constants; the command is appended only when
 * all of them pass. The checks derive names with the same functions the generator's queries use,
 * so a clash is found on the name as it will be written.
 */
#include "model/commands.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>

#include "diagnostics/diagnostics.h"

namespace {

source_location location_of(const Command &command) {
  return {command.file_name, command.line_number};
}

// Bytes from 0x80 up are refused before isalnum counts, so the locale cannot let an accented
// letter in. A leading digit is allowed, since command_identifier puts a _ in front of it.
bool valid_word(const std::string &word) {
  if (word.empty() || word[0] == '-') return false;
  return std::all_of(word.begin(), word.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x80 && (std::isalnum(byte) || c == '-' || c == '_');
  });
}

// Blanks are not merged: "remote  add" with two blanks gives "remote", "" and "add", and the empty
// word is what check_words refuses. The result has at least one word, even for an empty path.
std::vector<std::string> words_of(const std::string &path) {
  std::vector<std::string> words;
  std::string::size_type start = 0;
  for (;;) {
    std::string::size_type blank = path.find(' ', start);
    words.push_back(path.substr(start, blank == std::string::npos ? blank : blank - start));
    if (blank == std::string::npos) return words;
    start = blank + 1;
  }
}

// The fields of the command's struct (the program's for 0) that a member
// named after a sub-command could meet: those of its options, whatever their
// kind, its counters, and the program's own fields.
std::set<std::string> field_names(int command) {
  static const char *const suffixes[] = {"_arg", "_orig", "_help", "_given", "_flag",
                                         "_min", "_max"};
  std::set<std::string> names;
  for (const auto &option : argloom_options) {
    if (option->command != command) continue;
    const std::string var = command_identifier(option->long_name.value_or(""));
    for (const char *suffix : suffixes) names.insert(var + suffix);
  }
  for (const auto &group : argloom_groups)
    if (group.second.command == command)
      names.insert(command_identifier(group.first) + "_group_counter");
  for (const auto &mode : argloom_modes)
    if (mode.second.command == command)
      names.insert(command_identifier(mode.first) + "_mode_counter");
  if (command == 0) {
    // The automatic options are added after the description is read.
    for (const char *var : {"help", "full_help", "detailed_help", "version"})
      for (const char *suffix : suffixes) names.insert(std::string(var) + suffix);
    // These are reserved for the program whether or not it takes inputs; a command reserves the
    // inputs fields only when it declares some.
    names.insert({"command", "command_word", "inputs", "inputs_num"});
  } else if (argloom_commands[command].inputs) {
    names.insert({"inputs", "inputs_num"});
  }
  return names;
}

// The command of that word (name or alias) among the children of `parent`,
// or -1.
int child_by_word(int parent, const std::string &word) {
  for (int child : argloom_commands[parent].children) {
    const Command &other = argloom_commands[child];
    if (other.name == word ||
        std::find(other.aliases.begin(), other.aliases.end(), word) != other.aliases.end())
      return child;
  }
  return -1;
}

void note_earlier(const Command &earlier) {
  report_note(location_of(earlier), "the earlier command '" + earlier.path + "' is declared here");
}

// The result is 1 so that a check can return it directly; find_parent ignores it and returns -1,
// because 0 is a valid parent there.
int refuse(const Command &command, const std::string &message, const std::string &note) {
  report_error(location_of(command), message);
  report_note(location_of(command), note);
  return 1;
}

int check_words(const Command &command, const std::vector<std::string> &words) {
  const std::string rule =
      "a command name is made of letters, digits, '-' and '_', and does not start with '-'";
  for (const std::string &word : words)
    if (!valid_word(word))
      return refuse(command, "invalid command name '" + command.path + "'",
                    word.empty() ? "the words of a command path are separated by single blanks"
                                 : rule + ": '" + word + "'");
  for (const std::string &alias : command.aliases)
    if (!valid_word(alias))
      return refuse(command, "invalid command alias '" + alias + "'", rule);
  return 0;
}

// The parent of a path, or -1 after the message.
int find_parent(const Command &command, const std::vector<std::string> &words) {
  // Walks down from the program through all words but the last: "remote add" looks up "remote" and
  // returns its index, and a single word returns 0. Only names are matched, so a path cannot go
  // through an alias. Entry 0 must exist already.
  int parent = 0;
  std::string path;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    path += (i ? " " : "") + words[i];
    int found = -1;
    for (int child : argloom_commands[parent].children)
      if (argloom_commands[child].name == words[i]) found = child;
    if (found < 0) {
      refuse(command, "command '" + command.path + "' declared before its parent",
             "no command statement before it declares the command '" + path + "'");
      return -1;
    }
    parent = found;
  }
  return parent;
}

int check_level(const Command &command, int parent) {
  std::vector<std::string> words = {command.name};
  words.insert(words.end(), command.aliases.begin(), command.aliases.end());
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string &word = words[i];
    // Only the words before this one are searched, so a word does not match itself.
    if (std::find(words.begin(), words.begin() + static_cast<long>(i), word) !=
        words.begin() + static_cast<long>(i))
      return refuse(command, "command word repeated '" + word + "'",
                    "'" + word + "' is given twice as a name or alias of '" + command.path + "'");
    // Words need to be unique among siblings only: "remote add" and "local add" can stand
    // together.
    int earlier = child_by_word(parent, word);
    if (earlier < 0) continue;
    report_error(location_of(command), "command redefined '" + word + "'");
    report_note(location_of(command), "'" + word + "' already selects the command '" +
                                          argloom_commands[earlier].path + "'");
    note_earlier(argloom_commands[earlier]);
    return 1;
  }
  return 0;
}

int check_identifiers(const Command &command, int parent) {
  // Different words can give one member: "dry-run" and "dry_run" both become dry_run, which
  // check_level lets pass. Aliases are not compared, as the member comes from the name alone.
  const std::string member = command_identifier(command.name);
  if (field_names(parent).count(member) != 0)
    return refuse(command,
                  "command name '" + command.name + "' meets the field " + member +
                      (parent == 0 ? " of the program"
                                   : " of the command '" + argloom_commands[parent].path + "'"),
                  "a command's fields are held in a struct member named after it");
  for (int sibling : argloom_commands[parent].children)
    if (command_identifier(argloom_commands[sibling].name) == member) {
      report_error(location_of(command), "commands '" + argloom_commands[sibling].path +
                                             "' and '" + command.path +
                                             "' give the same member " + member);
      note_earlier(argloom_commands[sibling]);
      return 1;
    }
  return 0;
}

std::string constant_of(const std::string &path) {
  std::string constant;
  for (const std::string &word : words_of(path)) {
    if (!constant.empty()) constant += '_';
    constant += command_identifier(word);
  }
  for (char &c : constant) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return constant;
}

int check_constant(const Command &command) {
  // Constants share one namespace across the tree, so the whole list is compared, not just the
  // siblings: "remote add" and "remote-add" both give REMOTE_ADD. Upper case also makes "Add" meet
  // "add".
  const std::string constant = constant_of(command.path);
  if (constant == "NONE")
    return refuse(command, "command '" + command.path + "' gives the constant of no command",
                  "the constant ending in _COMMAND_NONE says that no command was given");
  // Starts after the program, whose path is empty and whose constant, NONE, is tested above.
  for (std::size_t other = 1; other < argloom_commands.size(); ++other)
    if (constant_of(argloom_commands[other].path) == constant) {
      report_error(location_of(command), "commands '" + argloom_commands[other].path +
                                             "' and '" + command.path +
                                             "' give the same constant ending in " + constant);
      note_earlier(argloom_commands[other]);
      return 1;
    }
  return 0;
}

}  // namespace

int argloom_add_command(Command command) {
  const std::vector<std::string> words = words_of(command.path);
  if (check_words(command, words) != 0) return 1;
  // The root is needed before find_parent indexes the list. It stays when the command is then
  // refused, which is why has_commands asks for more than one entry.
  if (argloom_commands.empty()) {
    Command program;
    argloom_commands.push_back(program);
  }
  const int parent = find_parent(command, words);
  if (parent < 0) return 1;
  // The checks below read the name, so it is set before them.
  command.name = words.back();
  command.parent = parent;
  if (check_level(command, parent) != 0 || check_identifiers(command, parent) != 0 ||
      check_constant(command) != 0)
    return 1;
  argloom_commands.push_back(std::move(command));
  const int added = static_cast<int>(argloom_commands.size()) - 1;
  // The parent is reached by index after the push, since growing the vector may move its elements
  // and would leave an earlier reference dangling.
  argloom_commands[parent].children.push_back(added);
  current_command = added;
  return 0;
}

bool has_commands() { return argloom_commands.size() > 1; }

bool command_on_path(int ancestor, int command) {
  // The walk ends at the root, whose parent is -1. Without commands the list is empty, so it stops
  // after comparing the starting number, and 0 is still on its own path.
  for (int at = command; at >= 0; at = argloom_commands.empty() ? -1 : argloom_commands[at].parent)
    if (at == ancestor) return true;
  return false;
}

std::vector<int> command_path(int command) {
  std::vector<int> path;
  // Inserting at the front turns the upward walk into program-first order.
  for (int at = command; at >= 0; at = argloom_commands.empty() ? -1 : argloom_commands[at].parent)
    path.insert(path.begin(), at);
  return path;
}

std::string command_identifier(const std::string &word) {
  std::string name = word;
  for (char &c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || !std::isalnum(byte)) c = '_';
  }
  // So "3d-view" becomes _3d_view; an empty word stays empty.
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) name.insert(0, "_");
  return name;
}

std::string command_member_prefix(int command) {
  std::string prefix;
  for (int at : command_path(command))
    if (at != 0) prefix += command_identifier(argloom_commands[at].name) + ".";
  return prefix;
}

std::string command_identifier_prefix(int command) {
  std::string prefix = command_member_prefix(command);
  // Identifiers hold no dots, so only the separators change.
  std::replace(prefix.begin(), prefix.end(), '.', '_');
  return prefix;
}

std::string command_constant(int command) {
  // The program is answered without indexing, as the list may be empty.
  return command == 0 ? "NONE" : constant_of(argloom_commands[command].path);
}
