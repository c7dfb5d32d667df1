/*
 * Gives the name helpers, model predicates, mode maps and wrapper fixed answers that do not depend
 * on the model. Names come back unchanged and the predicates are false.
 */
#include "gm_utils.h"  // placeholder: helpers not written yet

std::string canonize_names(const std::string &text) { return text; }
std::string canonize_name(const std::string &text) { return text; }
std::string canonize_enum(const std::string &text) { return text; }
std::string from_value_to_enum(const std::string &var, const std::string &value) { return var + "_arg_" + value; }
std::string strip_path(const std::string &text) { return text; }
std::string to_upper(const std::string &text) { return text; }
bool has_values() { return false; }
bool has_required() { return false; }
bool has_dependencies() { return false; }
bool has_hidden_options() { return false; }
bool has_options_with_details(bool) { return false; }
bool has_options_with_type() { return false; }
bool has_options_with_mode() { return false; }
bool has_multiple_options() { return false; }
bool has_multiple_options_with_type() { return false; }
bool has_multiple_options_with_default() { return false; }
bool has_multiple_options_string() { return false; }
bool has_multiple_options_all_string() { return false; }
// The static map is created empty on the first call and lives until the program ends, so the
// returned reference stays valid and every caller shares the same object.
const mode_option_map &getModeOptMap() { static mode_option_map m; return m; }
const mode_given_map &getModeOptionMap() { static mode_given_map m; return m; }
unsigned int not_newlines(const std::string &, unsigned int &count) { count = 0; return 0; }
// Appends the text as it is, with no escaping or line breaks, and ignores both column arguments.
void wrap_cstr(std::string &result, unsigned int, unsigned int, const std::string &text) { result += text; }
