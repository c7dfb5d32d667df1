// Template of the constant table with one row per multiple option that
// splits an occurrence into values other than at commas, and of the function
// that finds an option's separator.
#ifndef ARGLOOM_SKELS_SEPARATOR_ROWS_H
#define ARGLOOM_SKELS_SEPARATOR_ROWS_H

#include "c_table.h"
#include "gen_class.h"

class separator_rows_gen_class : public gen_class {
 public:
  separator_rows_gen_class();

  c_table_gen_class rows;  // one row per such option

  void generate_separator_rows(std::ostream &stream, unsigned int indent);
};

#endif
