// Template of what a program with commands adds to the source: the tree of
// its commands, the scanner's tables after each command word, the step that
// reads a command word, the messages about words, and the commands' help.
#ifndef ARGLOOM_SKELS_COMMAND_SCAN_H
#define ARGLOOM_SKELS_COMMAND_SCAN_H

#include "gen_class.h"

class command_scan_gen_class : public gen_class {
 public:
  std::string parser_name;  // {func}
  std::string args_info;    // {struct}
  std::string enum_name;    // enum {func}_command
  std::string parents;      // the elements of command_parents[]
  std::string paths;        // the elements of command_paths[]
  std::string inputs_rows;  // the rows of command_inputs[], when some command takes inputs
  std::string tables;       // the long-option tables and command_rows[]
  std::string letter_cases; // the cases of command_option_value
  std::string help_arrays;  // the help arrays of the commands and their tables
  // A translatable program's commands' help is built when printed: the
  // usage lines from command_usages (help_arrays then holds that table),
  // the rest from the help lines' parts. The package goes in front of the
  // usage line, whose text starts at its column as the English one does.
  bool translated = false;
  std::string usage_package;  // a C expression
  std::string usage_package_width;  // its width in columns, a C expression too
  bool in_path_used = false;  // command_in_path is called
  bool required = true;       // a command must be given
  bool help_word = false;     // the word help prints help
  bool helpful_errors = false;
  bool try_line = false;      // the program has --help: messages end with the Try line
  bool has_hidden = false;    // full help arrays exist
  bool has_details = false;   // detailed help arrays exist
  bool root_inputs = false;   // the program itself takes unnamed arguments

  // Before the release: the tree and the commands' inputs.
  void generate_tree(std::ostream &stream, unsigned int indent);
  // After the program's print functions: the commands' help.
  void generate_help(std::ostream &stream, unsigned int indent);
  // Before the parse function: the tables and the step.
  void generate_scan(std::ostream &stream, unsigned int indent);

 private:
  void write_messages(std::ostream &stream, unsigned int indent);
  void write_step(std::ostream &stream, unsigned int indent);
  void write_translated_usage(std::ostream &stream, unsigned int indent);
};

#endif
