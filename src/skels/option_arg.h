// Template of the value fields of one option in the args-info struct.
#ifndef ARGLOOM_SKELS_OPTION_ARG_H
#define ARGLOOM_SKELS_OPTION_ARG_H

#include "gen_class.h"

class option_arg_gen_class : public gen_class {
 public:
  std::string type;           // C type of the value, star included if multiple
  std::string origtype;       // "char *", or "char **" if multiple
  std::string longtype;       // stand-in for long long int without compiler support
  std::string name;           // the option's variable name
  std::string enum_name;      // the name of its enumeration type
  std::string desc;
  std::string default_value;  // for a flag: "on" or "off"
  bool flag_arg = false;
  bool has_arg = false;
  bool has_default = false;
  bool has_enum = false;
  bool long_long_arg = false;
  bool multiple = false;

  // Every line, the last one too, ends with a line break and `indent` blanks.
  void generate_option_arg(std::ostream &stream, unsigned int indent);

 private:
  void write_value_field(std::ostream &stream, const std::string &value_type,
                         unsigned int indent);
  void write_orig_field(std::ostream &stream, unsigned int indent);
  void write_flag_field(std::ostream &stream, unsigned int indent);
  void write_occurrence_fields(std::ostream &stream, unsigned int indent);
  void write_help_field(std::ostream &stream, unsigned int indent);
};

#endif
