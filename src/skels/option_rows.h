// Template of the constant table with one row per option and the one
// function that stores an occurrence as its row says: the option loop only
// finds the row.
#ifndef ARGLOOM_SKELS_OPTION_ROWS_H
#define ARGLOOM_SKELS_OPTION_ROWS_H

#include "c_table.h"
#include "gen_class.h"

class option_rows_gen_class : public gen_class {
 public:
  // The value rules that some option has, each a column of every row: the
  // option reads integers in base 10 only, its range, the separator of its
  // values.
  struct value_rules {
    bool decimal = false;
    bool ranges = false;
    bool separators = false;
  };
  option_rows_gen_class(const std::string &args_info, value_rules rules);

  std::string args_info;  // {struct}
  value_rules rules;
  c_table_gen_class rows;  // one row per option
  bool single = false;            // some option stores through update_arg
  bool flags = false;             // some option is a flag
  bool multiple_values = false;   // some multiple option collects values
  bool multiple_counted = false;  // some multiple option only counts
  bool multiple_optional_defaults = false;  // one stores its default without argument
  bool modes = false;             // some option counts for a mode
  bool group_single = false;      // some single option belongs to a group
  bool group_multiple = false;    // some multiple option belongs to a group
  bool negatable = false;         // some flag has a --no- form

  void generate_option_rows(std::ostream &stream, unsigned int indent);

 private:
  // store_option: its head, then what a multiple and a single option do.
  void write_store_function(std::ostream &stream, unsigned int indent);
  void write_store_head(std::ostream &stream, unsigned int indent);
  void write_store_multiple(std::ostream &stream, unsigned int indent);
  void write_store_single(std::ostream &stream, unsigned int indent);
  void write_store_flag_state(std::ostream &stream, unsigned int indent);
  void write_value_rule_arguments(std::ostream &stream, unsigned int indent, unsigned int column,
                                  bool multiple);
};

// Template of the statement that stores one occurrence through its row and
// leaves the parse on failure; the option loop and the environment fallback
// both store through it.
class store_call_gen_class : public gen_class {
 public:
  std::string row;          // the row's index, or the variable that holds it
  std::string value;        // the argument text
  std::string error_text;   // the text appended to messages
  bool multiple = false;    // the parse function collects multiple options

  // Ends right after the last statement, without a line break.
  void generate_store_call(std::ostream &stream, unsigned int indent);
};

#endif
