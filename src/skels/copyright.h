// Template of the lines of the source's opening comment that put the fixed
// text of every generated file in the public domain.
#ifndef ARGLOOM_SKELS_COPYRIGHT_H
#define ARGLOOM_SKELS_COPYRIGHT_H

#include "gen_class.h"

class copyright_gen_class : public gen_class {
 public:
  // Three lines, each ending with a line break.
  void generate_copyright(std::ostream &stream, unsigned int indent);
};

#endif
