// Template of a help array filled at run time from the array written out:
// the constant table of where each of its lines comes from, the function
// that fills it in one loop, and the array.
#ifndef ARGLOOM_SKELS_HELP_LINES_H
#define ARGLOOM_SKELS_HELP_LINES_H

#include "c_table.h"
#include "gen_class.h"

class help_lines_gen_class : public gen_class {
 public:
  explicit help_lines_gen_class(std::string table);

  bool define_row = false;   // the first such table of the file defines its row
  std::string table;         // the table's name
  std::string function;      // init_help_array or init_full_help_array
  std::string target_array;  // the array filled
  std::string source_array;  // the array written out
  c_table_gen_class rows;    // one row per element, the last one for the end
  std::string size;          // the number of rows and elements

  void generate_help_lines(std::ostream &stream, unsigned int indent);
};

#endif
