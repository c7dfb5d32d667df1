/*
 * Turns a non-zero result code for an option into an error at the option's declaration, usually
 * with a note and, for a repeated name, a second note at the earlier option. The code selects a
 * row of message templates, and each {field} in them is filled from the option. The codes carry no
 * details, so the helpers repeat the checks to find the value or the earlier option to blame. The
 * option must therefore still hold the values that failed when report_result is called.
 */
#include "model/results.h"

#include <cstring>
#include <limits>
#include <string>

#include "diagnostics/diagnostics.h"
#include "model/globals.h"
#include "model/registry.h"

namespace {

// The name of an earlier option that a new one repeats.
enum class taken_name { none, long_name, short_name, variable, negation };

// In the texts, {field} stands for a part of the option (see field_text).
struct result_row {
  // Rows are found by this code and not by position, so their order is free, but a second row with
  // the same code would never be reached.
  int code;
  const char *message;
  const char *note;  // none when the message says all there is
  // Selects the search for the earlier option. A value other than none needs a note as well,
  // because report_result returns before that search when the note is null.
  taken_name taken;
};

// Every non-zero registry_result has a row here; a new one without a row is reported as
// unknown_result. Field names must match those in field_text exactly, or the braces appear in the
// message.
const result_row result_rows[] = {
    {RESULT_NO_MEMORY, "not enough memory", nullptr, taken_name::none},
    {RESULT_LONG_TAKEN, "long option redefined '{long}'",
     "{option}: '--{long}' is already the name of an earlier option", taken_name::long_name},
    {RESULT_SHORT_TAKEN, "short option redefined '{short}'",
     "{option}: '-{short}' is already the short option of an earlier option",
     taken_name::short_name},
    {RESULT_BAD_NAMES, "bug found!!", nullptr, taken_name::none},
    {RESULT_GROUP_UNDEFINED, "group undefined",
     "{option}: no defgroup statement before it defines the group '{group}'", taken_name::none},
    {RESULT_BAD_DEFAULT, "invalid default value", "{option}: the default '{default}' {unfit}",
     taken_name::none},
    {RESULT_TYPE_NOT_REQUESTED, "type specification not requested", "{option}",
     taken_name::none},
    {RESULT_WRONG_SPECIFICATION, "invalid specification for this kind of option", "{option}",
     taken_name::none},
    {RESULT_FLAG_STATE_MISSING, "you must specify the default flag status", "{option}",
     taken_name::none},
    {RESULT_GROUP_NOT_GROUP_OPTION, "group specification for a non group option",
     "{option}: group '{group}' is given to an option not declared with 'groupoption'",
     taken_name::none},
    {RESULT_GROUP_MISSING, "missing group specification", "{option}", taken_name::none},
    {RESULT_BAD_NUMERIC_VALUE, "invalid numeric value",
     "{option}: the accepted value '{bad value}' is not a valid {type} value", taken_name::none},
    {RESULT_ENUM_WITHOUT_VALUES, "enum type can only be specified for options with values",
     "{option}", taken_name::none},
    {RESULT_MODE_UNDEFINED, "mode undefined",
     "{option}: no defmode statement before it defines the mode '{mode}'", taken_name::none},
    {RESULT_MODE_NOT_MODE_OPTION, "mode specification for an option not belonging to a mode",
     "{option}: mode '{mode}' is given to an option not declared with 'modeoption'",
     taken_name::none},
    {RESULT_MODE_MISSING, "missing mode specification", "{option}", taken_name::none},
    {RESULT_HELP_REDEFINED, "if you want to redefine --{long}, please use option --no-help",
     "{option}", taken_name::none},
    {RESULT_VERSION_REDEFINED,
     "if you want to redefine --version, please use option --no-version", "{option}",
     taken_name::none},
    {RESULT_BOUND_TOO_LARGE, "occurrence bound too large (at most {largest bound})",
     "{option}: multiple({range})", taken_name::none},
    {RESULT_BOUNDS_REVERSED, "minimum occurrences {min} above the maximum {max}", "{option}",
     taken_name::none},
    {RESULT_BAD_ENV_NAME, "invalid environment variable name '{env}'", "{option}",
     taken_name::none},
    {RESULT_ENV_TAKEN, "environment variable redefined '{env}'",
     "{option}: '{env}' is already the variable of an earlier option", taken_name::variable},
    {RESULT_DECIMAL_NOT_INTEGER, "decimal given to an option that is not an integer",
     "{option}: decimal is for the types int, short, long and longlong", taken_name::none},
    {RESULT_RANGE_NOT_NUMBER, "range given to an option that is not a number",
     "{option}: range is for the types int, short, long, longlong, float, double and longdouble",
     taken_name::none},
    {RESULT_BAD_RANGE, "invalid range '{value range}'",
     "{option}: a range is MIN..MAX, MIN.. or ..MAX, its ends finite {type} values",
     taken_name::none},
    {RESULT_EMPTY_RANGE, "empty range '{value range}'",
     "{option}: its minimum {range min} is above its maximum {range max}", taken_name::none},
    {RESULT_VALUE_OUT_OF_RANGE, "accepted value out of range",
     "{option}: the accepted value '{outside value}' is outside the range {value range}",
     taken_name::none},
    {RESULT_SEPARATOR_NOT_MULTIPLE, "separator given to an option that is not multiple",
     "{option}: separator is for multiple options that take an argument", taken_name::none},
    {RESULT_BAD_SEPARATOR, "invalid separator '{separator}'",
     "{option}: a separator is one printable ASCII character, or \"\" for none",
     taken_name::none},
    {RESULT_NEGATABLE_NOT_FLAG, "negatable given to an option that is not a flag",
     "{option}: negatable is for flags, which then take --no-{long} too", taken_name::none},
    {RESULT_NEGATION_TAKEN, "long option redefined 'no-{long}'",
     "{option}: '--no-{long}', its negation, is already the name of an earlier option",
     taken_name::negation},
};

// The fallback for a code without a row. It stays outside the table, so its 0 is never compared
// with a code.
const result_row unknown_result = {0, "bug found!!", "{option}", taken_name::none};

// The reference may be kept, since the table and the fallback both live as long as the program.
const result_row &row_of(int code) {
  for (const result_row &row : result_rows)
    if (row.code == code) return row;
  return unknown_result;
}

// The option as the generated messages name it: '--long' ('-s').
std::string option_name(const argloom_option &option) {
  std::string name = "'--" + option.long_name.value_or("") + "'";
  // A zero letter means the option has no short name. With the long name size and the letter s the
  // result is '--size' ('-s').
  if (option.short_name) name += std::string(" ('-") + option.short_name + "')";
  return name;
}

std::string quoted_values(const AcceptedValues &values) {
  std::string text;
  // Each piece has quotes, so the text is no longer empty after the first value, even if that
  // value is an empty string, and the comma is still placed correctly.
  for (const std::string &value : values) text += (text.empty() ? "'" : ", '") + value + "'";
  return text;
}

// The description keyword of a type.
const char *type_keyword(int arg_type) {
  // Indexed by the ARG_ constants, so the words must stand in the order of their values. A type
  // added without its word here would leave a null pointer, which the string concatenations cannot
  // take.
  static const char *const keywords[ARG_TYPE_COUNT] = {
      "", "flag", "string", "int", "short", "long",
      "float", "double", "longdouble", "longlong", "enum"};
  return arg_type >= 0 && arg_type < ARG_TYPE_COUNT ? keywords[arg_type] : "";
}

// Repeats the numeric check in list order, with the option's own type and decimal setting, and
// stops at the first value refused. An empty result means that no value was refused or that the
// refused one is itself empty.
std::string first_unfit_value(const argloom_option &option) {
  if (option.values)
    for (const std::string &value : *option.values)
      if (!check_numeric_validity(value, option.arg_type, option.decimal)) return value;
  return "";
}

// outside_range is meant for text that is a valid number, and this search does not test that
// first, so it belongs to the out-of-range result and not to the one for invalid numbers.
std::string first_outside_value(const argloom_option &option) {
  if (option.values)
    for (const std::string &value : *option.values)
      if (outside_range(option, value)) return value;
  return "";
}

// Why the default is refused.
std::string default_unfit(const argloom_option &option) {
  const std::string value = option.default_value.value_or("");
  // The range is consulted only once the default is known to be a number. With the range 1..5, a
  // default of 9 is reported as outside it, while x passes on to the tests below.
  if (check_numeric_validity(value, option.arg_type, option.decimal) &&
      outside_range(option, value))
    return "is outside the range " + option.range.value_or("");
  // Comes before the type message, so for an int that accepts 1 and 2 the default x is said to be
  // not among '1', '2' rather than not a valid int.
  if (option.values && !option.values->contains(value))
    return "is not among the accepted values " + quoted_values(*option.values);
  return std::string("is not a valid ") + (option.decimal ? "decimal " : "") +
         type_keyword(option.arg_type) + " value";
}

// The occurrence bounds as they are written: 0 stands for an absent bound.
std::string written_range(const argloom_option &option) {
  const std::string min = option.multiple_min.value_or("0");
  const std::string max = option.multiple_max.value_or("0");
  // Equal bounds shrink to one number: 3 and 3 give 3, and two absent bounds give 0. Otherwise 2
  // and 5 give 2-5, a minimum of 3 alone gives 3-, and a maximum of 5 alone gives -5.
  if (min == max) return min;
  return (min == "0" ? "" : min) + "-" + (max == "0" ? "" : max);
}

std::string field_text(const std::string &field, const argloom_option &option) {
  if (field == "option") return "option " + option_name(option);
  if (field == "long") return option.long_name.value_or("");
  if (field == "short") return std::string(1, option.short_name);
  if (field == "env") return option.env_variable.value_or("");
  if (field == "group") return option.group.value_or("");
  if (field == "mode") return option.mode.value_or("");
  if (field == "default") return option.default_value.value_or("");
  if (field == "unfit") return default_unfit(option);
  if (field == "type") return std::string(option.decimal ? "decimal " : "") + type_keyword(option.arg_type);
  if (field == "bad value") return first_unfit_value(option);
  if (field == "min") return option.multiple_min.value_or("");
  if (field == "max") return option.multiple_max.value_or("");
  if (field == "range") return written_range(option);
  if (field == "value range") return option.range.value_or("");
  if (field == "separator") return option.separator.value_or("");
  if (field == "range min") return option.range_min.value_or("");
  if (field == "range max") return option.range_max.value_or("");
  if (field == "outside value") return first_outside_value(option);
  if (field == "largest bound") return std::to_string(std::numeric_limits<unsigned int>::max());
  // An unknown field comes back with its braces, so a misspelled name in the table is visible in
  // the output instead of vanishing.
  return "{" + field + "}";
}

// The text with each {field} replaced; the option's own text is taken as it
// is, braces included.
std::string filled(const char *text, const argloom_option &option) {
  std::string result;
  for (const char *c = text; *c; ++c) {
    // A brace that is never closed yields null here and is copied like any other character.
    const char *end = *c == '{' ? std::strchr(c, '}') : nullptr;
    if (!end) {
      result += *c;
      continue;
    }
    result += field_text(std::string(c + 1, end), option);
    // Stops on the closing brace, which the loop's increment then steps over.
    c = end;
  }
  return result;
}

// Returns the first match in list order, still owned by the list, or null, as it does for none.
// The option is not excluded from the comparison, so it must not be in the list yet, or it could
// be named as its own predecessor.
const argloom_option *earlier_option(const argloom_option &option, taken_name taken) {
  for (const auto &other : argloom_options) {
    // Long, short and negated names clash only with options accepted along the same command path,
    // but an environment variable is compared across all commands.
    if (taken != taken_name::variable && !option_visible_from(*other, option.command)) continue;
    // An earlier negatable option also occupies its negated form: after a negatable color, a new
    // option named no-color is a repeat, and the note points to color.
    if (taken == taken_name::long_name &&
        (other->long_name == option.long_name ||
         (other->negatable && "no-" + other->long_name.value_or("") == option.long_name)))
      return other.get();
    // The reverse case: a new negatable color finds an earlier option named no-color.
    if (taken == taken_name::negation && other->long_name == "no-" + option.long_name.value_or(""))
      return other.get();
    if (taken == taken_name::short_name && other->short_name == option.short_name)
      return other.get();
    // Two absent variables compare equal, so this search makes sense only for an option that has
    // one.
    if (taken == taken_name::variable && other->env_variable == option.env_variable)
      return other.get();
  }
  return nullptr;
}

}  // namespace

// Hands the code back unchanged, so a caller can report and pass on the result in one expression;
// 0 reports nothing.
int report_result(int code, const argloom_option &option) {
  if (code == 0) return code;
  const result_row &row = row_of(code);
  const source_location declaration = declaration_of(option);
  report_error(declaration, filled(row.message, option));
  if (!row.note) return code;
  report_note(declaration, filled(row.note, option));
  // For rows marked none the search finds nothing, and the report ends with the first note.
  if (const argloom_option *earlier = earlier_option(option, row.taken))
    report_note(declaration_of(*earlier),
                "the earlier option " + option_name(*earlier) + " is declared here");
  return code;
}
