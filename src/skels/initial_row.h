// Template of one row in the initializer of the initial struct: an option's
// fields, or the counters, in the order the header declares them.
#ifndef ARGLOOM_SKELS_INITIAL_ROW_H
#define ARGLOOM_SKELS_INITIAL_ROW_H

#include <string>
#include <vector>

#include "gen_class.h"

class initial_row_gen_class : public gen_class {
 public:
  std::string name;                 // the option's long name, for the comment
  std::vector<std::string> values;  // one C expression per field

  // Writes the row without a final line break.
  void generate_initial_row(std::ostream &stream, unsigned int indent);
  // Writes the counters' row, `values` only, over as many lines as needed.
  void generate_counter_row(std::ostream &stream, unsigned int indent);
};

#endif
