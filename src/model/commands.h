// The commands of a program: declaring them, the checks on their names, and
// the questions the generator asks about the tree they form.
#ifndef ARGLOOM_COMMANDS_H
#define ARGLOOM_COMMANDS_H

#include <string>
#include <vector>

#include "model/globals.h"

// Adds a command read from a command statement (path, description and
// properties filled) and makes it the current one. On a refusal the message
// and its notes have been written at `where`, and the result is 1.
[[nodiscard]] int argloom_add_command(Command command);

// Whether the description declares commands.
bool has_commands();
// Whether `ancestor` is `command` or one of the commands above it.
bool command_on_path(int ancestor, int command);
// The commands from the program down to `command`, the program first.
std::vector<int> command_path(int command);
// The identifier of a command word: as an option's long name gives its
// variable name.
std::string command_identifier(const std::string &word);
// The member of the struct that holds the command's fields, with a dot
// after each word ("remote.add."), empty for the program.
std::string command_member_prefix(int command);
// The same joined by underscores ("remote_add_"), for file-level names.
std::string command_identifier_prefix(int command);
// The suffix of the command's enumeration constant ("REMOTE_ADD").
std::string command_constant(int command);

#endif
