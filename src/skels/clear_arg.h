// Template of the statements of clear_args for one option: its initial value
// and its original-text pointer.
#ifndef ARGLOOM_SKELS_CLEAR_ARG_H
#define ARGLOOM_SKELS_CLEAR_ARG_H

#include "gen_class.h"

class clear_arg_gen_class : public gen_class {
 public:
  std::string name;    // {var}
  std::string suffix;  // arg or flag
  std::string value;   // the initial value, or the default string
  bool has_value = false;     // write the value line
  bool strdup_value = false;  // the value is a string literal to copy
  bool has_orig = false;      // write the _orig line

  // Writes the statements without a final line break.
  void generate_clear_arg(std::ostream &stream, unsigned int indent);

 private:
  void write_value_line(std::ostream &stream, unsigned int indent);
};

#endif
