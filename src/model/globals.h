// The process-wide model of one description and the parsing context.
#ifndef ARGLOOM_GLOBALS_H
#define ARGLOOM_GLOBALS_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/argloom_option.h"

struct Group {
  std::string desc;
  bool required = false;
  int command = 0;  // the command it belongs to (0: the program)
};

struct Mode {
  std::string desc;
  int command = 0;
};

// A command of the program, a node of the tree whose root (entry 0, empty
// path) is the program itself; the root exists once a command is declared.
struct Command {
  std::string path;  // its words joined by single blanks: "remote add"
  std::string name;  // the last word
  std::string desc;
  std::vector<std::string> aliases;
  opt_string details;
  opt_string usage;
  opt_string inputs;  // the name of its unnamed arguments, when it takes some
  bool hidden = false;
  int parent = -1;
  std::vector<int> children;
  opt_string file_name;
  int line_number = 0;
};

using option_list = std::vector<std::unique_ptr<argloom_option>>;

extern option_list argloom_options;
extern std::map<std::string, Group> argloom_groups;
extern std::map<std::string, Mode> argloom_modes;
// Empty for a program without commands.
extern std::vector<Command> argloom_commands;
// The command that the statements being read belong to.
extern int current_command;

extern opt_string argloom_package;
extern opt_string argloom_version;
extern opt_string argloom_purpose;
extern opt_string argloom_description;
extern opt_string argloom_usage;
extern opt_string argloom_versiontext;
extern opt_string argloom_input_filename;

// The line of each statement that gives a text other than an option's, by
// its kind and name: "purpose", "description", "usage", "versiontext",
// "section NAME", "group NAME", "mode NAME", "text TEXT" (the first of two
// equal ones), for references to the text.
extern std::map<std::string, int> argloom_text_lines;

extern opt_string current_section;
extern opt_string current_section_desc;
extern opt_string current_text;
extern opt_string current_args;

#endif
