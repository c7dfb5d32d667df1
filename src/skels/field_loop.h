// Template of a constant table of struct fields and the loop that treats
// each field alike: one loop in place of a statement per option keeps the
// function small for the compiler whatever the number of options.
#ifndef ARGLOOM_SKELS_FIELD_LOOP_H
#define ARGLOOM_SKELS_FIELD_LOOP_H

#include "gen_class.h"

class field_loop_gen_class : public gen_class {
 public:
  std::string element;    // the type of an entry
  std::string table;      // the table's name
  std::string entries;    // the initialisers, one line each
  std::string statement;  // what the loop does with table[i]

  // Writes a block, so that it may follow other statements.
  void generate_field_loop(std::ostream &stream, unsigned int indent);
};

#endif
