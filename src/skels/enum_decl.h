// Template of the enumeration type of one enumerated option.
#ifndef ARGLOOM_SKELS_ENUM_DECL_H
#define ARGLOOM_SKELS_ENUM_DECL_H

#include "gen_class.h"

class enum_decl_gen_class : public gen_class {
 public:
  std::string var_arg;      // the option's variable name
  std::string enum_values;  // ", <first> = 0, <second>, ..."

  void generate_enum_decl(std::ostream &stream, unsigned int indent);
};

#endif
