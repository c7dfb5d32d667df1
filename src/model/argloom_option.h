// The record of one option of a description.
#ifndef ARGLOOM_OPTION_H
#define ARGLOOM_OPTION_H

#include <memory>
#include <optional>
#include <string>

#include "diagnostics/diagnostics.h"
#include "model/acceptedvalues.h"
#include "model/argsdef.h"

// A model string: absent (std::nullopt) is distinct from empty.
using opt_string = std::optional<std::string>;

struct argloom_option {
  char short_name = 0;  // 0: no short option
  opt_string long_name;
  opt_string desc;
  int arg_type = ARG_NO;
  int flag_state = -1;  // -1: not a flag; 0 off; 1 on
  int required = 1;
  bool required_set = false;
  opt_string var_name;
  bool default_given = false;
  opt_string default_value;
  opt_string group;
  opt_string groupdesc;
  opt_string mode;
  opt_string modedesc;
  bool multiple = false;
  opt_string multiple_min;
  opt_string multiple_max;
  bool argoptional = false;
  bool hidden = false;
  bool nosave = false;  // left out of the dump and the file save
  bool decimal = false;  // an integer read in decimal only
  bool negatable = false;  // a flag that --no-NAME sets off
  // A refusal of its default, accepted values or range that --decimal-numbers
  // in a later args text would lift; reported when none does.
  int refused_unless_decimal = 0;
  // The values a number may take, as written (range="MIN..MAX"), and its
  // ends as the reader found them, each absent when open.
  opt_string range;
  opt_string range_min;
  opt_string range_max;
  // How one occurrence of a multiple option splits into values: as written
  // (separator="C"), and the character itself, 0 for none.
  opt_string separator;
  char list_separator = ',';
  opt_string typestr;
  std::unique_ptr<AcceptedValues> values;
  opt_string section;
  opt_string sectiondesc;
  opt_string dependon;
  opt_string text_before;
  opt_string text_after;
  opt_string details;
  // The environment variable the parser falls back to.
  opt_string env_variable;
  int command = 0;  // the command it belongs to (0: the program)
  opt_string file_name;  // the description file, for messages
  int line_number = 0;
};

// Where the option is declared, for messages about it.
inline source_location declaration_of(const argloom_option &option) {
  return {option.file_name, option.line_number};
}

#endif
