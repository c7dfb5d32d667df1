// Template of a statement that gives a fresh struct an initial value that
// no constant can hold: its own copy of a string default, or an infinity
// or NaN.
#ifndef ARGLOOM_SKELS_RUNTIME_DEFAULT_H
#define ARGLOOM_SKELS_RUNTIME_DEFAULT_H

#include "gen_class.h"

class runtime_default_gen_class : public gen_class {
 public:
  std::string name;   // {var}
  std::string value;  // the C expression

  // Writes the statement without a final line break.
  void generate_runtime_default(std::ostream &stream, unsigned int indent);
};

#endif
