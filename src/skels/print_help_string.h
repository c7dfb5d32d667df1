// Template of one element of a help array written out: a help string.
#ifndef ARGLOOM_SKELS_PRINT_HELP_STRING_H
#define ARGLOOM_SKELS_PRINT_HELP_STRING_H

#include "gen_class.h"

class print_help_string_gen_class : public gen_class {
 public:
  std::string helpstring;  // already in C-literal form

  // Writes the element without a final line break.
  void generate_print_help_string(std::ostream &stream, unsigned int indent);
};

#endif
