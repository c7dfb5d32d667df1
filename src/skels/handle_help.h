// Template of the handler of a help option inside the option loop: it prints
// the help and ends the program at once, failing when the help could not be
// written.
#ifndef ARGLOOM_SKELS_HANDLE_HELP_H
#define ARGLOOM_SKELS_HANDLE_HELP_H

#include "gen_class.h"

class handle_help_gen_class : public gen_class {
 public:
  std::string parser_name;     // {func}
  bool detailed_help = false;  // the "detailed-help" option
  bool full_help = false;      // the "full-help" option
  std::string case_label;  // the value getopt_long returns for the option
  bool commands = false;   // the help of the command read is printed

  // Ends right after the last statement, without a line break.
  void generate_handle_help(std::ostream &stream, unsigned int indent);
};

#endif
