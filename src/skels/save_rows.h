// Template of the save's constant table, one row per option in description
// order, and of the function that writes (or only checks) every given option
// as its row says.
#ifndef ARGLOOM_SKELS_SAVE_ROWS_H
#define ARGLOOM_SKELS_SAVE_ROWS_H

#include "c_table.h"
#include "gen_class.h"

class save_rows_gen_class : public gen_class {
 public:
  save_rows_gen_class();

  std::string args_info;  // {struct}
  c_table_gen_class rows;  // one row per option
  bool single = false;    // some option is not multiple
  bool multiple = false;  // some option is multiple
  bool changed_flags = false;  // some flag is written only out of its initial state
  // With commands each row has its command, whose options follow a line
  // naming it.
  bool commands = false;
  void add_command_column() { rows.add_column({"command", "int", "the command it belongs to"}); }
  // Some flag is written as its state, by one of its forms; each row then
  // has the name of the --no- form.
  bool negatable = false;
  void add_negation_column() {
    negatable = true;
    rows.add_column({"no_name", "const char *", "the --no- form of a negatable flag"});
  }

  // Some multiple option splits its values other than at commas; each row
  // then has the character that a save escapes in its values.
  bool separators = false;
  void add_separator_column() {
    separators = true;
    rows.add_column({"separator", "char", "between the values of a multiple option, or 0"});
  }

  void generate_save_rows(std::ostream &stream, unsigned int indent);
};

#endif
