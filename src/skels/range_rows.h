// Template of the constant table with one row per option whose values must
// lie in a range, in description order, and of the functions that compare a
// stored number with its ends and write the range as messages give it.
#ifndef ARGLOOM_SKELS_RANGE_ROWS_H
#define ARGLOOM_SKELS_RANGE_ROWS_H

#include "c_table.h"
#include "gen_class.h"

class range_rows_gen_class : public gen_class {
 public:
  range_rows_gen_class();

  c_table_gen_class rows;  // one row per option with a range
  // The description has integer (floating) options, whose conversions
  // compare through outside_integer (outside_number).
  bool integers = false;
  bool numbers = false;

  void generate_range_rows(std::ostream &stream, unsigned int indent);
};

#endif
