// Template of the declaration of the temporary value lists of the multiple
// options in the parse function, one slot per option.
#ifndef ARGLOOM_SKELS_MULTIPLE_OPT_LIST_H
#define ARGLOOM_SKELS_MULTIPLE_OPT_LIST_H

#include "gen_class.h"

class multiple_opt_list_gen_class : public gen_class {
 public:
  std::string count;  // the number of lists

  void generate_multiple_opt_list(std::ostream &stream, unsigned int indent);
};

#endif
