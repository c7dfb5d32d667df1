// Template of one dependency check: an option given without the option it
// depends on.
#ifndef ARGLOOM_SKELS_DEPENDANT_OPTION_H
#define ARGLOOM_SKELS_DEPENDANT_OPTION_H

#include "gen_class.h"

class dependant_option_gen_class : public gen_class {
 public:
  std::string dep_option;       // long name of the option depended on
  std::string dep_var_name;     // its variable name
  std::string option_descr;     // '--{long}' ('-{short}')
  std::string option_var_name;

  void generate_dependant_option(std::ostream &stream, unsigned int indent);
};

#endif
