#include "model/registry.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <unordered_map>
#include <utility>

#include "diagnostics/diagnostics.h"
#include "model/commands.h"
#include "model/globals.h"

namespace {

// A number of the type as the generated parser stores it: a hexadecimal or
// octal integer without a sign keeps its bits, a floating one is rounded to
// its type.
long long stored_integer(const std::string &text, int arg_type, bool decimal) {
  if (!decimal && in_unsigned_notation(text.c_str())) {
    const unsigned long long bits = std::strtoull(text.c_str(), nullptr, 0);
    if (arg_type == ARG_INT) return static_cast<int>(static_cast<unsigned int>(bits));
    if (arg_type == ARG_SHORT) return static_cast<short>(static_cast<unsigned short>(bits));
    if (arg_type == ARG_LONG) return static_cast<long>(static_cast<unsigned long>(bits));
    return static_cast<long long>(bits);
  }
  return std::strtoll(text.c_str(), nullptr, decimal ? 10 : 0);
}

long double stored_floating(const std::string &text, int arg_type) {
  if (arg_type == ARG_FLOAT) return std::strtof(text.c_str(), nullptr);
  if (arg_type == ARG_DOUBLE) return std::strtod(text.c_str(), nullptr);
  return std::strtold(text.c_str(), nullptr);
}

int define_string(opt_string &target, const std::string &text) {
  try {
    target = text;
  } catch (const std::bad_alloc &) {
    return RESULT_NO_MEMORY;
  }
  return RESULT_OK;
}

// The automatic option of that name is added: not disabled on the command
// line nor by the args text read so far.
bool automatic_added(bool added, const char *switch_text) {
  return added && !string_contains(current_args, switch_text);
}

// Code 6 when the default does not fit the type, the range or the accepted
// values.
int check_default(const argloom_option &option) {
  if (!option.default_given) return RESULT_OK;
  if (!check_numeric_validity(*option.default_value, option.arg_type, option.decimal))
    return RESULT_BAD_DEFAULT;
  if (outside_range(option, *option.default_value)) return RESULT_BAD_DEFAULT;
  if (option.values && !option.values->contains(*option.default_value))
    return RESULT_BAD_DEFAULT;
  return RESULT_OK;
}

// An end of a range: a number of the type that is finite, as the generated
// table holds it as a constant.
bool valid_range_end(const std::string &text, const argloom_option &option) {
  if (!check_numeric_validity(text, option.arg_type, option.decimal)) return false;
  return arg_type_is_integral(option.arg_type) ||
         std::isfinite(stored_floating(text, option.arg_type));
}

// "MIN..MAX", "MIN.." or "..MAX" in the option's type, holding some value.
int check_range(argloom_option &option) {
  option.range_min.reset();
  option.range_max.reset();
  if (!option.range) return RESULT_OK;
  if (!arg_type_is_integral(option.arg_type) && !arg_type_is_floating(option.arg_type))
    return RESULT_RANGE_NOT_NUMBER;
  const std::string &text = *option.range;
  const std::size_t dots = text.find("..");
  if (dots == std::string::npos) return RESULT_BAD_RANGE;
  const std::string min = text.substr(0, dots), max = text.substr(dots + 2);
  if (min.empty() && max.empty()) return RESULT_BAD_RANGE;
  if (!min.empty() && !valid_range_end(min, option)) return RESULT_BAD_RANGE;
  if (!max.empty() && !valid_range_end(max, option)) return RESULT_BAD_RANGE;
  if (!min.empty()) option.range_min = min;
  if (!max.empty()) option.range_max = max;
  if (!min.empty() && !max.empty() && outside_range(option, min)) return RESULT_EMPTY_RANGE;
  return RESULT_OK;
}

// Copies the description of the named group or mode; false when the name is
// not defined.
// A group or mode of another command is not defined for the option.
template <typename Entries>
bool copy_description(const Entries &entries, const std::string &name, opt_string &desc,
                      int command = 0) {
  auto found = entries.find(name);
  if (found == entries.end() || found->second.command != command) return false;
  desc = found->second.desc;
  return true;
}

int check_group(argloom_option &option, bool group_option) {
  if (!option.group) return group_option ? RESULT_GROUP_MISSING : RESULT_OK;
  if (!group_option) return RESULT_GROUP_NOT_GROUP_OPTION;
  option.required = 0;
  option.required_set = true;
  if (!copy_description(argloom_groups, *option.group, option.groupdesc, option.command))
    return RESULT_GROUP_UNDEFINED;
  return RESULT_OK;
}

int check_mode(argloom_option &option, bool mode_option) {
  if (!option.mode) return mode_option ? RESULT_MODE_MISSING : RESULT_OK;
  if (!mode_option) return RESULT_MODE_NOT_MODE_OPTION;
  if (!copy_description(argloom_modes, *option.mode, option.modedesc, option.command))
    return RESULT_MODE_UNDEFINED;
  return RESULT_OK;
}

// A bound as the decimal number the counters compare with; false when it
// does not fit their type (unsigned int).
bool normalise_bound(opt_string &bound) {
  if (!bound) return true;
  const std::size_t first = bound->find_first_not_of('0');
  const std::string digits = first == std::string::npos ? "0" : bound->substr(first);
  const std::string largest = std::to_string(std::numeric_limits<unsigned int>::max());
  if (digits.size() > largest.size() ||
      (digits.size() == largest.size() && digits > largest))
    return false;
  // Leading zeros would make the number octal in C.
  bound = digits;
  return true;
}

// 0 stands for no bound.
int check_occurrence_bounds(argloom_option &option) {
  if (!option.multiple) return RESULT_OK;
  if (!normalise_bound(option.multiple_min) || !normalise_bound(option.multiple_max))
    return RESULT_BOUND_TOO_LARGE;
  const unsigned long min = std::stoul(option.multiple_min.value_or("0"));
  const unsigned long max = std::stoul(option.multiple_max.value_or("0"));
  if (max != 0 && min > max) return RESULT_BOUNDS_REVERSED;
  return RESULT_OK;
}

int check_kind(argloom_option &option) {
  if (option.arg_type != ARG_FLAG)
    return option.flag_state >= 0 ? RESULT_WRONG_SPECIFICATION : RESULT_OK;
  if (option.flag_state < 0) return RESULT_FLAG_STATE_MISSING;
  if (option.default_value || option.multiple || option.argoptional || option.typestr ||
      option.values || option.required_set)
    return RESULT_WRONG_SPECIFICATION;
  option.required = 0;
  option.required_set = true;
  return RESULT_OK;
}

// One printable ASCII character, or none. The text keeps the escape of a
// double quote as the scanner read it; a lone backslash cannot be written.
int check_separator(argloom_option &option) {
  if (!option.separator) return RESULT_OK;
  if (!option.multiple || !arg_type_has_value(option.arg_type))
    return RESULT_SEPARATOR_NOT_MULTIPLE;
  const std::string &text = *option.separator;
  if (text == "\\\"") {
    option.list_separator = '"';
  } else if (text.empty()) {
    option.list_separator = '\0';
  } else if (text.size() == 1 && text[0] >= ' ' && text[0] <= '~') {
    option.list_separator = text[0];
  } else {
    return RESULT_BAD_SEPARATOR;
  }
  return RESULT_OK;
}

// The checks that follow the kind: enum needs values, values need a type,
// and default and values must fit the type.
int check_values_and_default(argloom_option &option) {
  if (option.arg_type == ARG_ENUM && !option.values) return RESULT_ENUM_WITHOUT_VALUES;
  if (option.values && option.arg_type == ARG_NO) option.arg_type = ARG_STRING;
  option.default_given = option.default_value.has_value();
  if (int code = check_range(option)) return code;
  if (int code = check_default(option)) return code;
  if (option.values && !check_values(*option.values, option.arg_type, option.decimal))
    return RESULT_BAD_NUMERIC_VALUE;
  if (option.values)
    for (const std::string &value : *option.values)
      if (outside_range(option, value)) return RESULT_VALUE_OUT_OF_RANGE;
  return RESULT_OK;
}

// The numbers of the option as it is read now; when they are refused only
// because a leading zero is octal or 0x hexadecimal, the refusal waits for
// the whole description, whose args text may still ask for decimal numbers.
int check_numbers(argloom_option &option) {
  const int code = check_values_and_default(option);
  if (code == RESULT_OK || option.decimal || !arg_type_is_integral(option.arg_type)) return code;
  option.decimal = true;
  const bool decimal_fits = check_values_and_default(option) == RESULT_OK;
  option.decimal = false;
  if (!decimal_fits) return check_values_and_default(option);
  option.refused_unless_decimal = code;
  return RESULT_OK;
}

// Group and mode of a created option, with their descriptions.
int attach_group(argloom_option &option, const opt_string &group) {
  if (!group) return RESULT_OK;
  option.group = group;
  option.required = 0;
  if (!copy_description(argloom_groups, *group, option.groupdesc)) return RESULT_GROUP_UNDEFINED;
  return RESULT_OK;
}

int attach_mode(argloom_option &option, const opt_string &mode) {
  if (!mode) return RESULT_OK;
  option.mode = mode;
  if (!copy_description(argloom_modes, *mode, option.modedesc)) return RESULT_MODE_UNDEFINED;
  return RESULT_OK;
}

// Each variable feeds one option, so that the parser knows which one it sets.
int check_env_variable(const argloom_option &option) {
  if (!option.env_variable) return RESULT_OK;
  // A name the shell can export is one a C identifier may be.
  if (!is_identifier(*option.env_variable)) return RESULT_BAD_ENV_NAME;
  for (const auto &other : argloom_options)
    if (other->env_variable == option.env_variable) return RESULT_ENV_TAKEN;
  return RESULT_OK;
}

void report_dependency(const argloom_option &option, const char *message) {
  report_error(declaration_of(option), message);
}

// Where each long name and short letter first occurs in argloom_options, as
// a rank (position + 1; 0 for none), so that a look-up gives the answer of a
// front-to-back scan without walking the list. The list is also changed
// directly (the driver puts the automatic options in front), so the index
// follows it: options appended are added, and when the last option indexed
// has moved the index is rebuilt. A list emptied and filled again must be
// released with argloom_free first, as that resets the index.
struct option_index {
  std::unordered_map<std::string, std::size_t> long_ranks;
  std::array<std::size_t, 256> short_ranks{};
  std::size_t indexed = 0;
  const argloom_option *last = nullptr;
};

option_index names_index;

void reset_index() { names_index = option_index(); }

const option_index &current_index() {
  option_index &index = names_index;
  const bool prefix_kept =
      index.indexed <= argloom_options.size() &&
      (index.indexed == 0 || argloom_options[index.indexed - 1].get() == index.last);
  if (!prefix_kept) reset_index();
  for (; index.indexed < argloom_options.size(); ++index.indexed) {
    const argloom_option &option = *argloom_options[index.indexed];
    const std::size_t rank = index.indexed + 1;
    if (option.long_name) index.long_ranks.emplace(*option.long_name, rank);
    // --no-NAME is a name of its negatable flag.
    if (option.long_name && option.negatable)
      index.long_ranks.emplace("no-" + *option.long_name, rank);
    std::size_t &short_rank = index.short_ranks[static_cast<unsigned char>(option.short_name)];
    if (option.short_name != 0 && short_rank == 0) short_rank = rank;
    index.last = &option;
  }
  return index;
}

}  // namespace

int argloom_define_package(const std::string &text) {
  return define_string(argloom_package, text);
}
int argloom_define_version(const std::string &text) {
  return define_string(argloom_version, text);
}
int argloom_define_purpose(const std::string &text) {
  return define_string(argloom_purpose, text);
}
int argloom_define_description(const std::string &text) {
  return define_string(argloom_description, text);
}
int argloom_define_usage(const std::string &text) {
  return define_string(argloom_usage, text);
}
int argloom_define_versiontext(const std::string &text) {
  return define_string(argloom_versiontext, text);
}

int argloom_add_group(const std::string &name, const opt_string &desc, bool required) {
  Group group;
  group.desc = desc.value_or("");
  group.required = required;
  group.command = current_command;
  return argloom_groups.emplace(name, group).second ? 0 : 1;
}

int argloom_add_mode(const std::string &name, const opt_string &desc) {
  Mode mode;
  mode.desc = desc.value_or("");
  mode.command = current_command;
  return argloom_modes.emplace(name, mode).second ? 0 : 1;
}

void argloom_set_section(const std::string &name, const opt_string &desc) {
  current_section = name;
  current_section_desc = desc;
}

void argloom_set_section_none() {
  current_section.reset();
  current_section_desc.reset();
}

void argloom_set_text(const opt_string &text) {
  if (!text) {
    current_text.reset();
    return;
  }
  argloom_append_text(current_text, *text);
}

void argloom_append_text(opt_string &target, const std::string &text) {
  if (target)
    *target += text;
  else
    target = text;
}

void argloom_set_args(const opt_string &text) { current_args = text; }

int argloom_has_option(const std::string &name, char short_name) {
  const option_index &index = current_index();
  auto found = index.long_ranks.find(name);
  const std::size_t long_rank = found == index.long_ranks.end() ? 0 : found->second;
  const std::size_t short_rank =
      short_name != 0 ? index.short_ranks[static_cast<unsigned char>(short_name)] : 0;
  // An option with both names answers 2, as its long name is compared first.
  if (long_rank != 0 && (short_rank == 0 || long_rank <= short_rank)) return RESULT_LONG_TAKEN;
  return short_rank != 0 ? RESULT_SHORT_TAKEN : RESULT_OK;
}

int argloom_has_option(const argloom_option &option) {
  const std::string name = option.long_name.value_or("");
  if (option.command == 0) {
    if (int code = argloom_has_option(name, option.short_name)) return code;
    if (option.negatable && argloom_has_option("no-" + name, 0) == RESULT_LONG_TAKEN)
      return RESULT_NEGATION_TAKEN;
    return RESULT_OK;
  }
  // Along one command path every name is unique; other commands may reuse it.
  // A negatable flag's --no-NAME is one of its names.
  for (const auto &other : argloom_options) {
    if (!option_visible_from(*other, option.command)) continue;
    const std::string other_name = other->long_name.value_or("");
    if (other_name == name || (other->negatable && "no-" + other_name == name))
      return RESULT_LONG_TAKEN;
    if (option.short_name != 0 && other->short_name == option.short_name)
      return RESULT_SHORT_TAKEN;
    if (option.negatable && other_name == "no-" + name) return RESULT_NEGATION_TAKEN;
  }
  return RESULT_OK;
}

bool option_visible_from(const argloom_option &option, int command) {
  return command_on_path(option.command, command);
}

int argloom_create_option(std::unique_ptr<argloom_option> &out, option_parts parts) {
  if (!parts.long_name || parts.long_name->empty() || !parts.desc) return RESULT_BAD_NAMES;
  try {
    out = std::make_unique<argloom_option>();
    argloom_option &option = *out;
    option.required_set = true;
    option.long_name = parts.long_name;
    option.desc = parts.desc;
    option.short_name = parts.short_name == '-' ? 0 : parts.short_name;
    option.arg_type = parts.arg_type;
    option.flag_state = parts.flag_state;
    option.required = parts.required;
    option.multiple = parts.multiple;
    option.argoptional = parts.argoptional;
    option.typestr = parts.typestr;
    option.section = current_section;
    option.sectiondesc = current_section_desc;
    if (int code = attach_group(option, parts.group)) return code;
    if (int code = attach_mode(option, parts.mode)) return code;
    if (option.group && option.mode) return RESULT_BAD_NAMES;
    option.values = std::move(parts.values);
    if (option.values && option.arg_type == ARG_NO) option.arg_type = ARG_STRING;
    option.default_given = parts.default_value.has_value();
    option.default_value = parts.default_value;
    if (check_default(option) != RESULT_OK) {
      out.reset();
      return RESULT_BAD_DEFAULT;
    }
    if (option.values && !check_values(*option.values, option.arg_type))
      return RESULT_BAD_NUMERIC_VALUE;
  } catch (const std::bad_alloc &) {
    out.reset();
    return RESULT_NO_MEMORY;
  }
  return RESULT_OK;
}

int argloom_check_option(argloom_option &option, bool group_option, bool mode_option,
                         const automatic_options &automatic) {
  if (!option.long_name || option.long_name->empty() || !option.desc)
    return RESULT_BAD_NAMES;
  // Every automatic help option is matched by its name in the generated
  // dispatch, so a user option of that name would be taken over by it.
  const std::string &name = *option.long_name;
  if ((name == "help" || name == "full-help" || name == "detailed-help") &&
      automatic_added(automatic.help, "--no-help"))
    return RESULT_HELP_REDEFINED;
  if (name == "version" && automatic_added(automatic.version, "--no-version"))
    return RESULT_VERSION_REDEFINED;
  option.section = current_section;
  option.sectiondesc = current_section_desc;
  option.text_before = std::move(current_text);
  argloom_set_text(std::nullopt);
  if (int code = check_group(option, group_option)) return code;
  if (int code = check_mode(option, mode_option)) return code;
  if (option.group && option.mode) return RESULT_BAD_NAMES;
  if (int code = check_kind(option)) return code;
  if (int code = check_occurrence_bounds(option)) return code;
  if (int code = check_separator(option)) return code;
  if (option.negatable && option.arg_type != ARG_FLAG) return RESULT_NEGATABLE_NOT_FLAG;
  if (option.decimal && !arg_type_is_integral(option.arg_type))
    return RESULT_DECIMAL_NOT_INTEGER;
  // --decimal-numbers on the command line or in the args text read so far;
  // a later args text is applied by make_decimal.
  if (arg_type_is_integral(option.arg_type) &&
      (automatic.decimal_numbers || string_contains(current_args, "--decimal-numbers")))
    option.decimal = true;
  if (int code = check_numbers(option)) return code;
  return check_env_variable(option);
}

int argloom_add_option(std::unique_ptr<argloom_option> &option) {
  if (int code = argloom_has_option(*option)) return code;
  argloom_options.push_back(std::move(option));
  return RESULT_OK;
}

int argloom_add_option(option_parts parts) {
  const char short_name = parts.short_name == '-' ? 0 : parts.short_name;
  if (int code = argloom_has_option(parts.long_name.value_or(""), short_name)) return code;
  std::unique_ptr<argloom_option> option;
  int code = argloom_create_option(option, std::move(parts));
  if (code == RESULT_OK) argloom_options.push_back(std::move(option));
  return code;
}

namespace {

// The value the generated code would store must be the value written: a
// number outside its type would wrap or overflow in the initialiser. In
// hexadecimal or octal it may use the type's whole unsigned range.
bool integral_fits(const char *text, char **end, int arg_type, bool decimal) {
  const int base = decimal ? 10 : 0;
  errno = 0;
  if (!decimal && in_unsigned_notation(text)) {
    const unsigned long long bits = std::strtoull(text, end, 0);
    if (errno == ERANGE) return false;
    if (arg_type == ARG_INT) return bits <= UINT_MAX;
    if (arg_type == ARG_SHORT) return bits <= USHRT_MAX;
    if (arg_type == ARG_LONG) return bits <= ULONG_MAX;
    return true;
  }
  if (arg_type == ARG_LONGLONG) {
    std::strtoll(text, end, base);
    return errno != ERANGE;
  }
  long value = std::strtol(text, end, base);
  if (errno == ERANGE) return false;
  if (arg_type == ARG_INT) return value >= INT_MIN && value <= INT_MAX;
  if (arg_type == ARG_SHORT) return value >= SHRT_MIN && value <= SHRT_MAX;
  return true;
}

// Read as its own type, as the initialiser is written: refused when it
// overflows, or underflows to zero, which would lose the value unnoticed.
bool floating_fits(const char *text, char **end, int arg_type) {
  errno = 0;
  long double value;
  if (arg_type == ARG_FLOAT)
    value = std::strtof(text, end);
  else if (arg_type == ARG_DOUBLE)
    value = std::strtod(text, end);
  else
    value = std::strtold(text, end);
  if (errno != ERANGE) return true;
  return !std::isinf(value) && value != 0;
}

}  // namespace

bool outside_range(const argloom_option &option, const std::string &text) {
  if (!option.range_min && !option.range_max) return false;
  if (arg_type_is_integral(option.arg_type)) {
    const long long value = stored_integer(text, option.arg_type, option.decimal);
    return (option.range_min &&
            value < stored_integer(*option.range_min, option.arg_type, option.decimal)) ||
           (option.range_max &&
            value > stored_integer(*option.range_max, option.arg_type, option.decimal));
  }
  const long double value = stored_floating(text, option.arg_type);
  return (option.range_min && value < stored_floating(*option.range_min, option.arg_type)) ||
         (option.range_max && value > stored_floating(*option.range_max, option.arg_type));
}

bool check_numeric_validity(const std::string &text, int arg_type, bool decimal) {
  char *end = nullptr;
  if (arg_type_is_integral(arg_type)) {
    if (!integral_fits(text.c_str(), &end, arg_type, decimal)) return false;
  } else if (arg_type_is_floating(arg_type)) {
    if (!floating_fits(text.c_str(), &end, arg_type)) return false;
  } else {
    return true;
  }
  return *end == '\0';
}

bool check_values(const AcceptedValues &values, int arg_type, bool decimal) {
  for (const std::string &value : values) {
    if (!check_numeric_validity(value, arg_type, decimal)) return false;
  }
  return true;
}

bool is_identifier(const std::string &name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80 || !(std::isalnum(byte) || c == '_')) return false;
  }
  return true;
}

bool string_contains(const opt_string &text, const std::string &part) {
  return text && text->find(part) != std::string::npos;
}

void set_default_required_properties(bool optional_by_default) {
  for (auto &option : argloom_options) {
    if (option->required_set) continue;
    option->required = !optional_by_default;
    // An option that must be given never takes its default, unless it is
    // given without its optional argument; a mode's option is required only
    // with its mode.
    if (option->required && option->default_value && !option->argoptional && !option->mode)
      report_warning(declaration_of(*option),
                     "option '--" + option->long_name.value_or("") +
                         "' is required, since it is not marked optional, so its default '" +
                         *option->default_value + "' can never be used");
  }
}

int make_decimal(argloom_option &option) {
  if (option.decimal || !arg_type_is_integral(option.arg_type)) return RESULT_OK;
  option.decimal = true;
  option.refused_unless_decimal = RESULT_OK;
  return check_values_and_default(option);
}

bool check_dependencies() {
  bool all_defined = true;
  for (const auto &option : argloom_options) {
    if (!option->dependon) continue;
    if (*option->dependon == option->long_name.value_or("")) {
      report_dependency(*option, "option depends on itself");
      all_defined = false;
    } else if (argloom_has_option(*option->dependon, 0) != RESULT_LONG_TAKEN) {
      report_dependency(*option, "option depends on undefined option");
      all_defined = false;
    }
  }
  return all_defined;
}

int canonize_vars() {
  try {
    for (auto &option : argloom_options) {
      // Every character that cannot be in a C identifier becomes _, and a
      // leading digit gets a _ in front.
      std::string name = option->long_name.value_or("");
      for (char &c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || !std::isalnum(byte)) c = '_';
      }
      if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0])))
        name.insert(0, "_");
      // An option of a command is reached through the command's member.
      option->var_name = command_member_prefix(option->command) + name;
    }
  } catch (const std::bad_alloc &) {
    std::printf("argloom: not enough memory to canonize vars\n");
    return 1;
  }
  return 0;
}

void argloom_free() {
  argloom_options.clear();
  reset_index();
  argloom_groups.clear();
  argloom_modes.clear();
  argloom_commands.clear();
  current_command = 0;
  argloom_text_lines.clear();
  for (opt_string *text : {&argloom_package, &argloom_version, &argloom_purpose,
                           &argloom_description, &argloom_usage, &argloom_versiontext,
                           &argloom_input_filename, &current_section, &current_section_desc,
                           &current_text, &current_args}) {
    text->reset();
  }
}
