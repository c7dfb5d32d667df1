// Name helpers, model predicates, mode maps and the help-text wrapper.
#ifndef ARGLOOM_GM_UTILS_H
#define ARGLOOM_GM_UTILS_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "model/argloom_option.h"

// Identifiers and file names.
std::string canonize_names(const std::string &text);  // . - / become _
std::string canonize_name(const std::string &text);   // a C identifier
// The group's place among all groups: it names the group's static helper,
// which no identifier made from a description's names can then meet.
std::string group_number(const std::string &group);
std::string canonize_enum(const std::string &text);   // - MINUS_, + PLUS_, others _
std::string from_value_to_enum(const std::string &var, const std::string &value);
// A variable name reached through command members ("commit.message") as a
// file-level identifier ("commit_message"), and as the struct field
// ("message").
std::string identifier_text(const std::string &var);
std::string field_text(const std::string &var);
// The counter of a group or mode, reached through its command's member.
std::string group_counter_field(const std::string &group);
std::string mode_counter_field(const std::string &mode);
std::string strip_path(const std::string &text);
std::string to_upper(const std::string &text);
// Messages name an option without short character by '-'.
std::string short_option_text(const argloom_option &option);

// What the model holds.
bool has_values();
bool has_required();
bool has_dependencies();
bool has_hidden_options();
bool has_environment_options();
bool has_environment_switches();  // a flag or an option without argument
bool has_options_with_details(bool strict_hidden);
bool has_options_with_type();
bool has_options_with_mode();
bool has_multiple_options();
// The value getopt_long returns for the --no- form of a negatable flag: past
// those of every option, in the order of the flags.
std::string negation_value(const argloom_option &option);
// Some option is not multiple.
bool has_single_options_with_type();
bool has_multiple_options_with_type();
bool has_multiple_options_with_default();
bool has_multiple_options_string();
bool has_multiple_options_all_string();

// Options of each mode, in declaration order, keyed by mode name.
using mode_option_map = std::map<std::string, std::vector<const argloom_option *>>;
using mode_given_map =
    std::map<std::string, std::vector<std::pair<std::string, std::string>>>;
mode_option_map getModeOptMap();
mode_given_map getModeOptionMap();

// The longest line of help text.
constexpr unsigned int line_length_limit = 79;

// Help text wrapping: appends to `result` the escaped, wrapped `text`,
// written as the inside of a C string literal.
unsigned int not_newlines(const std::string &text, unsigned int &count);
void wrap_cstr(std::string &result, unsigned int from_column,
               unsigned int second_indent, const std::string &text);
// The same with continuation lines indented by `indent_width` blanks.
void wrap_cstr_indented(std::string &result, unsigned int from_column,
                        unsigned int indent_width, const std::string &text);

#endif
