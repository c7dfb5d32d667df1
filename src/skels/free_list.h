// Template of the release of one multiple option's temporary value list on
// the failure path of the parse function.
#ifndef ARGLOOM_SKELS_FREE_LIST_H
#define ARGLOOM_SKELS_FREE_LIST_H

#include "gen_class.h"

class free_list_gen_class : public gen_class {
 public:
  std::string slot;          // the option's place among the temporary lists
  bool string_list = false;  // the nodes hold strings that must be freed too

  void generate_free_list(std::ostream &stream, unsigned int indent);
};

#endif
