// The operations that fill and validate the global model. Operations that can
// fail return a result code, 0 for success.
#ifndef ARGLOOM_REGISTRY_H
#define ARGLOOM_REGISTRY_H

#include <memory>
#include <string>

#include "model/acceptedvalues.h"
#include "model/argloom_option.h"

enum registry_result {
  RESULT_OK = 0,
  RESULT_NO_MEMORY = 1,
  RESULT_LONG_TAKEN = 2,
  RESULT_SHORT_TAKEN = 3,
  RESULT_BAD_NAMES = 4,
  RESULT_GROUP_UNDEFINED = 5,
  RESULT_BAD_DEFAULT = 6,
  RESULT_TYPE_NOT_REQUESTED = 7,  // has a message, but nothing returns it
  RESULT_WRONG_SPECIFICATION = 8,
  RESULT_FLAG_STATE_MISSING = 9,
  RESULT_GROUP_NOT_GROUP_OPTION = 10,
  RESULT_GROUP_MISSING = 11,
  RESULT_BAD_NUMERIC_VALUE = 12,
  RESULT_ENUM_WITHOUT_VALUES = 13,
  RESULT_MODE_UNDEFINED = 14,
  RESULT_MODE_NOT_MODE_OPTION = 15,
  RESULT_MODE_MISSING = 16,
  RESULT_HELP_REDEFINED = 17,
  RESULT_VERSION_REDEFINED = 18,
  RESULT_BOUND_TOO_LARGE = 19,
  RESULT_BOUNDS_REVERSED = 20,
  RESULT_BAD_ENV_NAME = 21,
  RESULT_ENV_TAKEN = 22,
  RESULT_DECIMAL_NOT_INTEGER = 23,
  RESULT_RANGE_NOT_NUMBER = 24,
  RESULT_BAD_RANGE = 25,
  RESULT_EMPTY_RANGE = 26,
  RESULT_VALUE_OUT_OF_RANGE = 27,
  RESULT_SEPARATOR_NOT_MULTIPLE = 28,
  RESULT_BAD_SEPARATOR = 29,
  RESULT_NEGATABLE_NOT_FLAG = 30,
  RESULT_NEGATION_TAKEN = 31
};

// The automatic options the tool adds: a description may not take their
// names unless they are disabled (also by the args statement read so far).
struct automatic_options {
  bool help = true;  // --help, --full-help and --detailed-help
  bool version = true;
  // Not an automatic option, but read as they are: every integer option
  // reads decimal only (--decimal-numbers).
  bool decimal_numbers = false;
};

// Package-level strings.
[[nodiscard]] int argloom_define_package(const std::string &text);
[[nodiscard]] int argloom_define_version(const std::string &text);
[[nodiscard]] int argloom_define_purpose(const std::string &text);
[[nodiscard]] int argloom_define_description(const std::string &text);
[[nodiscard]] int argloom_define_usage(const std::string &text);
[[nodiscard]] int argloom_define_versiontext(const std::string &text);

// Groups and modes: 1 when the name exists already (the old entry stays).
[[nodiscard]] int argloom_add_group(const std::string &name, const opt_string &desc,
                                    bool required);
[[nodiscard]] int argloom_add_mode(const std::string &name, const opt_string &desc);

// Parsing context.
void argloom_set_section(const std::string &name, const opt_string &desc);
// Options declared afterwards belong to no section.
void argloom_set_section_none();
// Appends to the pending text; none forgets it.
void argloom_set_text(const opt_string &text);
// Appends in place, so that many texts cost time linear in their total size.
void argloom_append_text(opt_string &target, const std::string &text);
void argloom_set_args(const opt_string &text);

// 2 when an option has the long name, 3 when one has the (non-zero) short
// letter, whichever comes first in list order; else 0.
[[nodiscard]] int argloom_has_option(const std::string &name, char short_name);
// An option of a command is compared with those of its command path only.
[[nodiscard]] int argloom_has_option(const argloom_option &option);
// Whether the option is accepted after the words of `command`: it belongs to
// the command or to one above it.
[[nodiscard]] bool option_visible_from(const argloom_option &option, int command);

// The parts an option is built from outside a description.
struct option_parts {
  opt_string long_name;
  char short_name = '-';  // '-' for none
  opt_string desc;
  int arg_type = ARG_NO;
  int flag_state = -1;
  int required = 0;
  opt_string default_value;
  opt_string group;
  opt_string mode;
  opt_string typestr;
  std::unique_ptr<AcceptedValues> values;
  bool multiple = false;
  bool argoptional = false;
};

// Builds a record from its parts; on success `out` holds it.
[[nodiscard]] int argloom_create_option(std::unique_ptr<argloom_option> &out,
                                        option_parts parts);

// Completes and validates a record filled from an option statement.
[[nodiscard]] int argloom_check_option(argloom_option &option, bool group_option,
                                       bool mode_option, const automatic_options &automatic);

// Appends the record unless its names are taken (2, 3); on success the list
// owns it and `option` is empty.
[[nodiscard]] int argloom_add_option(std::unique_ptr<argloom_option> &option);
[[nodiscard]] int argloom_add_option(option_parts parts);

// Helpers.
// A decimal integer has no hexadecimal or octal notation.
[[nodiscard]] bool check_numeric_validity(const std::string &text, int arg_type,
                                          bool decimal = false);
[[nodiscard]] bool check_values(const AcceptedValues &values, int arg_type,
                                bool decimal = false);
// Whether a number that check_numeric_validity accepts lies outside the
// option's range, compared as the generated parser stores it.
[[nodiscard]] bool outside_range(const argloom_option &option, const std::string &text);
[[nodiscard]] bool string_contains(const opt_string &text, const std::string &part);
// A letter or _, then letters, digits and _, all ASCII: a C identifier, and
// a name the shell can export.
[[nodiscard]] bool is_identifier(const std::string &name);

// Passes after parsing.
// Options that say neither required nor optional become required, or
// optional when `optional_by_default`.
void set_default_required_properties(bool optional_by_default);
// Makes an integer option read decimal only, as --decimal-numbers asks;
// the result code when its default, an accepted value or its range is then
// no number.
[[nodiscard]] int make_decimal(argloom_option &option);
// Reports each option whose dependency is itself or undefined; false if any.
[[nodiscard]] bool check_dependencies();
// 1 after reporting that memory ran out.
[[nodiscard]] int canonize_vars();
void argloom_free();

#endif
