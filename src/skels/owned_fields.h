// Template of one option's row in the table of the strings a struct owns:
// the offsets of a single option's string value and original text.
#ifndef ARGLOOM_SKELS_OWNED_FIELDS_H
#define ARGLOOM_SKELS_OWNED_FIELDS_H

#include "gen_class.h"

class owned_fields_gen_class : public gen_class {
 public:
  std::string args_info;      // the struct's name
  std::string long_name;      // for the comment
  std::string var;            // {var}
  bool string_value = false;  // the value itself is a string

  // Writes the row without a final line break.
  void generate_texts_row(std::ostream &stream, unsigned int indent);

 private:
  void write_offset(std::ostream &stream, const char *suffix, unsigned int indent);
};

#endif
