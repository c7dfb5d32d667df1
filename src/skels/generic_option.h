// Template of the handling of one ordinary option inside the option loop:
// its case label (or its branch of the long-name chain), the mode and group
// bookkeeping, and the statement that stores the occurrence.
#ifndef ARGLOOM_SKELS_GENERIC_OPTION_H
#define ARGLOOM_SKELS_GENERIC_OPTION_H

#include "gen_class.h"

class generic_option_gen_class : public gen_class {
 public:
  std::string arg_type;            // ARG_STRING, ARG_INT, ...
  std::string default_value;       // the default in double quotes, or 0
  std::string final_instructions;  // statements after the store, may be empty
  bool flag = false;               // stores into {var}_flag
  bool gen_else = false;           // "else " before the long-name test
  bool group = false;
  std::string group_var_name;  // the group in identifier form
  bool has_arg = false;        // the option takes an argument value
  bool has_mode = false;
  bool has_short_option = false;
  std::string long_option;
  std::string mode_var_name;  // the mode in identifier form
  bool multiple = false;
  std::string option_comment;   // the description
  std::string option_var_name;  // {var}
  std::string possible_values;  // the accepted-values array, or 0
  std::string short_option;     // the character, or - when there is none
  bool short_option_question_mark = false;  // the short character is ?
  // The argument text and the text appended to messages; a value taken from
  // elsewhere than the command line names its own.
  std::string value_name = "optarg";
  std::string error_text = "additional_error";

  void generate_generic_option(std::ostream &stream, unsigned int indent);
  // The mode and group bookkeeping and the store alone, each line starting
  // with two blanks.
  void generate_store(std::ostream &stream, unsigned int indent);

 private:
  void write_head(std::ostream &stream, unsigned int indent);
  void write_multiple_store(std::ostream &stream, unsigned int indent);
  void write_group_count(std::ostream &stream, unsigned int indent);
  void write_update_arg(std::ostream &stream, unsigned int indent);
  void write_value_check_arguments(std::ostream &stream, unsigned int indent);
  void write_names_and_failure(std::ostream &stream, unsigned int indent);
};

#endif
