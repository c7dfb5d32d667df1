// Template of the declaration of one multiple option's temporary value list
// in the parse function.
#ifndef ARGLOOM_SKELS_MULTIPLE_OPT_LIST_H
#define ARGLOOM_SKELS_MULTIPLE_OPT_LIST_H

#include "gen_class.h"

class multiple_opt_list_gen_class : public gen_class {
 public:
  std::string arg_name;  // {var}

  void generate_multiple_opt_list(std::ostream &stream, unsigned int indent);
};

#endif
