// Template of the handler of the version option inside the option loop: it
// prints the version and ends the program at once.
#ifndef ARGLOOM_SKELS_HANDLE_VERSION_H
#define ARGLOOM_SKELS_HANDLE_VERSION_H

#include "gen_class.h"

class handle_version_gen_class : public gen_class {
 public:
  std::string parser_name;  // {func}
  std::string case_label;  // the value getopt_long returns for the option

  // Ends right after the last statement, without a line break.
  void generate_handle_version(std::ostream &stream, unsigned int indent);
};

#endif
