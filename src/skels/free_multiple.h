// Template of the statements that free the arrays of one multiple option.
#ifndef ARGLOOM_SKELS_FREE_MULTIPLE_H
#define ARGLOOM_SKELS_FREE_MULTIPLE_H

#include "gen_class.h"

class free_multiple_gen_class : public gen_class {
 public:
  std::string option_var_name;  // {var}
  bool has_string_type = false;

  // Writes the statements without a final line break.
  void generate_free_multiple(std::ostream &stream, unsigned int indent);
};

#endif
