// Template of the constant table with one row per multiple option, and of
// the functions that, after the option loop, move what the parse collected
// into the struct, or free it when the parse fails.
#ifndef ARGLOOM_SKELS_MULTIPLE_ROWS_H
#define ARGLOOM_SKELS_MULTIPLE_ROWS_H

#include "c_table.h"
#include "gen_class.h"

class multiple_rows_gen_class : public gen_class {
 public:
  multiple_rows_gen_class();

  std::string args_info;  // {struct}
  c_table_gen_class rows;  // one row per multiple option
  std::string default_rows;  // the rows with a default, separated by commas
  std::string defaults;      // the cases that store each default
  bool values = false;    // some multiple option collects values
  bool strings = false;   // some multiple option collects strings
  // some multiple option with a default takes its argument optionally and
  // has no accepted values to match the default for it
  bool optional_defaults = false;

  // The table, which the release function reads too.
  void generate_multiple_table(std::ostream &stream, unsigned int indent);
  // What the parse functions use after the option loop.
  void generate_multiple_rows(std::ostream &stream, unsigned int indent);

 private:
  void write_defaults(std::ostream &stream, unsigned int indent);
  void write_optional_default(std::ostream &stream, unsigned int indent);
  void write_update(std::ostream &stream, unsigned int indent);
  void write_free_slot(std::ostream &stream, unsigned int indent);
  void write_free(std::ostream &stream, unsigned int indent);
};

#endif
