// Template of the check of one pair of modes after the option loop: options
// of both modes given together are reported by check_modes.
#ifndef ARGLOOM_SKELS_CHECK_MODES_H
#define ARGLOOM_SKELS_CHECK_MODES_H

#include "gen_class.h"

class check_modes_gen_class : public gen_class {
 public:
  std::string mode1_given_fields;  // "args_info->{var}_given, " per option
  std::string mode1_name;          // identifier form
  std::string mode1_options;       // "\"--{long}\", " per option
  std::string mode2_given_fields;
  std::string mode2_name;
  std::string mode2_options;

  void generate_check_modes(std::ostream &stream, unsigned int indent);

 private:
  // The two arrays of one mode: its options' occurrence counts and names.
  static void write_mode_arrays(const std::string &mode_name,
                                const std::string &given_fields,
                                const std::string &options,
                                std::ostream &stream, unsigned int indent);
};

#endif
