// Template of the fallback of one option to its environment variable: the
// variable is read when the command line did not give the option, and its
// value is stored as the option's argument would be.
#ifndef ARGLOOM_SKELS_ENVIRONMENT_OPTION_H
#define ARGLOOM_SKELS_ENVIRONMENT_OPTION_H

#include "gen_class.h"

class environment_option_gen_class : public gen_class {
 public:
  std::string error_text;  // the C literal appended to its messages
  // Further conditions (each " && !name") under which the variable is read.
  std::string exclusions;
  bool flag = false;            // a switch word sets {var}_flag
  std::string long_option;      // as in a C string literal
  bool no_argument = false;     // a switch word: on counts as given, off not
  std::string option_comment;   // the long name, for a comment
  std::string option_var_name;  // {var}
  std::string short_option;     // the character, or - when there is none
  // The statements that store the value, each line starting with two
  // blanks, without a final line break.
  std::string store;
  std::string variable;  // the variable's name

  // Ends with the closing brace, without a line break.
  void generate_environment_option(std::ostream &stream, unsigned int indent);

 private:
  void write_switch(std::ostream &stream, unsigned int indent);
};

#endif
