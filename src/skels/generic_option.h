// Template of the case of one ordinary option with a short letter inside the
// option loop: it finds the option's row, through which the loop then stores
// the occurrence.
#ifndef ARGLOOM_SKELS_GENERIC_OPTION_H
#define ARGLOOM_SKELS_GENERIC_OPTION_H

#include "gen_class.h"

class generic_option_gen_class : public gen_class {
 public:
  std::string case_label;      // the value getopt_long returns for the option
  std::string option_comment;  // the description
  std::string row;             // the option's row in the table
  bool short_option_question_mark = false;  // the short character is ?
  bool takes_argument = false;              // ... and the option an argument
  // With helpful errors, the short-option string handed to getopt_long, so
  // that the ? case reports the scanner's refusals; else empty.
  std::string refusal_short_options;
  // For a form of a negatable flag, the state it sets ("1", "0"): the case
  // stores it at once; else empty.
  std::string flag_state;

  void generate_generic_option(std::ostream &stream, unsigned int indent);

 private:
  void write_refusal_test(std::ostream &stream, unsigned int indent);
};

#endif
