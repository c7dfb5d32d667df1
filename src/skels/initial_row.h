// Template of one row in the initializer of the initial struct: an option's
// fields, each value after a comment naming its field, or the counters, in
// the order the header declares them.
#ifndef ARGLOOM_SKELS_INITIAL_ROW_H
#define ARGLOOM_SKELS_INITIAL_ROW_H

#include <string>
#include <vector>

#include "gen_class.h"

class initial_row_gen_class : public gen_class {
 public:
  struct field {
    std::string name;   // the struct member
    std::string value;  // a C expression
  };
  std::vector<field> fields;
  std::vector<std::string> values;  // the counters

  // Writes the row without a final line break.
  void generate_initial_row(std::ostream &stream, unsigned int indent);
  // Writes the counters' row, `values`, over as many lines as needed.
  void generate_counter_row(std::ostream &stream, unsigned int indent);
};

#endif
