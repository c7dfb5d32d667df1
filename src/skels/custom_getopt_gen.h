// Template of the file-local getopt_long written into a generated source
// when the parser must not depend on the C library's scanner.
#ifndef ARGLOOM_SKELS_CUSTOM_GETOPT_GEN_H
#define ARGLOOM_SKELS_CUSTOM_GETOPT_GEN_H

#include "gen_class.h"

class custom_getopt_gen_gen_class : public gen_class {
 public:
  // With commands: a leading '+' in the short options stops the scan at the
  // first non-option.
  bool require_order = false;
  // Writes the whole block, ending with an empty line.
  void generate_custom_getopt_gen(std::ostream &stream, unsigned int indent);
};

#endif
