// Shell completion scripts: what each visible option completes, and one
// writer per shell.
#ifndef ARGLOOM_DOC_COMPLETION_H
#define ARGLOOM_DOC_COMPLETION_H

#include <ostream>
#include <string>
#include <vector>

enum class argument_kind {
  none,       // no argument (also flags and counted options)
  values,     // one of the accepted values
  file,       // a file name
  directory,  // a directory name
  other       // anything: nothing to offer
};

struct completion_option {
  char short_name = 0;
  std::string long_name;
  std::string description;
  argument_kind argument = argument_kind::none;
  std::string argument_name;  // type string or type placeholder
  bool optional_argument = false;
  std::vector<std::string> values;
  unsigned int max_count = 1;  // 0: no bound
  std::string mode;            // empty: in no mode
  std::string group;           // empty: in no group, whose options exclude each other
  int command = 0;             // the command it belongs to: its index in `commands`
};

// A visible command; entry 0 is the program itself.
struct completion_command {
  std::string path;                // empty for the program
  std::vector<std::string> words;  // its name, then its aliases
  std::string description;
  int parent = -1;
  std::string inputs;  // what its unnamed arguments are; empty: none
  std::vector<int> children;
};

struct completion_table {
  std::string command;
  std::vector<completion_option> options;  // hidden options left out
  std::string unnamed;                     // what unnamed arguments are; empty: none
  // The program and its visible commands, each after its parent; empty for
  // a program without commands.
  std::vector<completion_command> commands;
  // Whether `prog help COMMAND...` prints a command's help.
  bool help_word = false;
};

// The description the scripts give the help word.
extern const char *const help_word_description;

// From the completed model; `unnamed` is the unnamed-options description,
// `prints_help` whether the generated parser prints the help itself.
completion_table completion_from_model(const std::string &command, const std::string &unnamed,
                                       bool prints_help);

// What an argument named `name` (type string or type placeholder) holds.
argument_kind argument_kind_of_name(const std::string &name);

// A name usable in a shell function name: letters, digits and underscores.
std::string shell_identifier(const std::string &text);

void write_bash_completion(const completion_table &table, std::ostream &out);
void write_zsh_completion(const completion_table &table, std::ostream &out);
void write_fish_completion(const completion_table &table, std::ostream &out);

#endif
