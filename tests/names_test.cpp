// Name derivations, the predicates over the option model and the mode maps.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/globals.h"
#include "generator/gm_utils.h"

namespace {

// Checks string helpers, yes/no questions about the option model, and the per-mode maps. The first
// two run as tables: a row becomes one parameterised test, named after the row. Name rows are
// plain string-in, string-out calls, while predicate rows first build a small model in the global
// containers that the queries read without arguments. Because that state is shared by the whole
// process, the tests that use it clear it before building and again at the end, so the result does
// not depend on the order in which tests run.
struct name_case {
  const char *name;
  // A std::function lets a row hold either a plain function or a lambda that fixes further
  // arguments, as the enum_constant row does with "lang".
  std::function<std::string(const std::string &)> helper;
  std::string input;
  std::string expected;
};

// Row names become part of gtest test names, so they must be unique within the table and use only
// letters, digits and underscores. Replacement in canonize_name goes byte by byte: the two bytes
// \xc3\xa9 yield two underscores. In canonize_enum each plus becomes PLUS_, so "c++" gives
// cPLUS_PLUS_.
const name_case name_cases[] = {
    {"names_replaces_dot_dash_slash", canonize_names, "my-parser.v2/x y",
     "my_parser_v2_x y"},
    {"name_also_replaces_blank", canonize_name, "my group.a-b/c",
     "my_group_a_b_c"},
    {"name_replaces_every_other_character", canonize_name, "a+b*c\"d\xc3\xa9",
     "a_b_c_d__"},
    {"name_leading_digit", canonize_name, "2nd", "_2nd"},
    {"enum_plus", canonize_enum, "c++", "cPLUS_PLUS_"},
    {"enum_minus", canonize_enum, "-1", "MINUS_1"},
    {"enum_replaces_dot_and_blank", canonize_enum, "a.b c", "a_b_c"},
    {"enum_keeps_leading_digit", canonize_enum, "1st", "1st"},
    {"enum_constant",
     [](const std::string &value) { return from_value_to_enum("lang", value); },
     "c++", "lang_arg_cPLUS_PLUS_"},
    {"strip_slash_path", strip_path, "a/b/c", "c"},
    {"strip_backslash_path", strip_path, "dir\\name", "name"},
    {"strip_slash_wins_over_backslash", strip_path, "a\\b/c\\d", "c\\d"},
    {"strip_without_separator", strip_path, "name", "name"},
    {"strip_trailing_slash", strip_path, "dir/", ""},
    {"upper", to_upper, "cmd-line.h", "CMD-LINE.H"},
};

// ctest lists the row by its name instead of its bytes.
void PrintTo(const name_case &c, std::ostream *os) { *os << c.name; }

class NameTable : public testing::TestWithParam<name_case> {};

TEST_P(NameTable, Derives) {
  const name_case &c = GetParam();
  EXPECT_EQ(c.expected, c.helper(c.input)) << "input: " << c.input;
}

INSTANTIATE_TEST_SUITE_P(Cases, NameTable, testing::ValuesIn(name_cases),
                         [](const auto &info) { return info.param.name; });

// Builders for small models.
using option_setup = std::function<void(argloom_option &)>;

// Appends one option whose baseline triggers none of the tested predicates, then lets setup change
// it. The long name is copied unchanged into var_name, so a name with a dash needs a setup that
// sets var_name itself.
void add_option(const std::string &long_name, const option_setup &setup) {
  auto option = std::make_unique<argloom_option>();
  option->long_name = long_name;
  option->var_name = long_name;
  option->desc = "d";
  option->required = 0;
  // Must come after the baseline assignments, or they would overwrite what setup chose, and before
  // the move, which leaves the local pointer empty.
  setup(*option);
  argloom_options.push_back(std::move(option));
}

void clear_model() {
  argloom_options.clear();
  argloom_groups.clear();
  argloom_modes.clear();
}

// The rows of predicate_cases copy these setups during static initialisation, which runs from top
// to bottom within a file, so they have to stay defined above that table.
const option_setup plain = [](argloom_option &) {};
const option_setup required = [](argloom_option &o) { o.required = 1; };
const option_setup hidden = [](argloom_option &o) { o.hidden = true; };
const option_setup with_details = [](argloom_option &o) { o.details = "x"; };
// Puts both properties on the same option. The strict row that expects true spreads them over two
// options instead, which shows that strictness is judged per option.
const option_setup hidden_with_details = [](argloom_option &o) {
  o.hidden = true;
  o.details = "x";
};
// Sets a string type but not multiple, so it also serves as the counterexample for the predicates
// about multiple string options.
const option_setup with_values = [](argloom_option &o) {
  o.arg_type = ARG_STRING;
  o.values = std::make_unique<AcceptedValues>();
  o.values->insert("a");
};
const option_setup flag = [](argloom_option &o) {
  o.arg_type = ARG_FLAG;
  o.flag_state = 0;
};
const option_setup typed = [](argloom_option &o) { o.arg_type = ARG_INT; };
const option_setup in_mode = [](argloom_option &o) { o.mode = "m"; };
const option_setup depends = [](argloom_option &o) { o.dependon = "other"; };
// The type is captured by value because the returned setup runs long after this call has ended.
auto multiple_of(int type) {
  return option_setup([type](argloom_option &o) {
    o.multiple = true;
    o.arg_type = type;
  });
}
const option_setup multiple_with_default = [](argloom_option &o) {
  o.multiple = true;
  o.arg_type = ARG_INT;
  o.default_value = "1";
};

struct predicate_case {
  const char *name;
  std::vector<option_setup> options;
  bool required_group;
  // Takes no argument since the predicates read the global model; has_options_with_details needs
  // its strict flag bound by a lambda.
  std::function<bool()> predicate;
  bool expected;
};

// Several rows put a plain option first, so a predicate that looked only at the first option would
// fail. For has_multiple_options_all_string, a multiple option without an argument and a
// non-multiple int are both ignored, one multiple int gives false, and having no multiple option
// at all also gives false.
const predicate_case predicate_cases[] = {
    {"values_found", {plain, with_values}, false, has_values, true},
    {"values_absent", {plain, typed}, false, has_values, false},
    {"required_option", {plain, required}, false, has_required, true},
    {"required_group_alone", {plain}, true, has_required, true},
    {"nothing_required", {plain}, false, has_required, false},
    {"dependencies", {plain, depends}, false, has_dependencies, true},
    {"no_dependencies", {plain}, false, has_dependencies, false},
    {"hidden", {plain, hidden}, false, has_hidden_options, true},
    {"not_hidden", {plain}, false, has_hidden_options, false},
    {"hidden_details_count_without_strict", {hidden_with_details}, false,
     [] { return has_options_with_details(false); }, true},
    {"hidden_details_ignored_when_strict", {hidden_with_details}, false,
     [] { return has_options_with_details(true); }, false},
    {"visible_details_count_when_strict", {hidden, with_details}, false,
     [] { return has_options_with_details(true); }, true},
    {"flag_is_not_typed", {plain, flag}, false, has_options_with_type, false},
    {"int_is_typed", {flag, typed}, false, has_options_with_type, true},
    {"mode", {plain, in_mode}, false, has_options_with_mode, true},
    {"no_mode", {plain}, false, has_options_with_mode, false},
    {"multiple", {plain, multiple_of(ARG_NO)}, false, has_multiple_options,
     true},
    {"multiple_without_argument_is_untyped", {multiple_of(ARG_NO), typed},
     false, has_multiple_options_with_type, false},
    {"multiple_typed", {multiple_of(ARG_INT)}, false,
     has_multiple_options_with_type, true},
    {"multiple_default", {multiple_of(ARG_INT), multiple_with_default}, false,
     has_multiple_options_with_default, true},
    {"multiple_without_default", {multiple_of(ARG_INT)}, false,
     has_multiple_options_with_default, false},
    {"multiple_string", {multiple_of(ARG_INT), multiple_of(ARG_STRING)}, false,
     has_multiple_options_string, true},
    {"string_but_not_multiple", {multiple_of(ARG_INT), with_values}, false,
     has_multiple_options_string, false},
    {"all_multiple_string_or_none", {multiple_of(ARG_NO),
                                     multiple_of(ARG_STRING), typed},
     false, has_multiple_options_all_string, true},
    {"one_multiple_int_breaks_all_string",
     {multiple_of(ARG_STRING), multiple_of(ARG_INT)}, false,
     has_multiple_options_all_string, false},
    {"all_string_needs_a_multiple_option", {with_values}, false,
     has_multiple_options_all_string, false},
};

// ctest lists the row by its name instead of its bytes.
void PrintTo(const predicate_case &c, std::ostream *os) { *os << c.name; }

class PredicateTable : public testing::TestWithParam<predicate_case> {};

TEST_P(PredicateTable, Answers) {
  const predicate_case &c = GetParam();
  clear_model();
  int number = 0;
  // The counter is incremented before use, so three setups produce opt1, opt2 and opt3, in row
  // order.
  for (const option_setup &setup : c.options)
    add_option("opt" + std::to_string(++number), setup);
  // Indexing creates the group "g" even when the flag is false, so each row runs with one group
  // present, required or not.
  argloom_groups["g"].required = c.required_group;
  EXPECT_EQ(c.expected, c.predicate());
  // Reached even after a mismatch, because EXPECT_EQ records the failure and carries on.
  clear_model();
}

INSTANTIATE_TEST_SUITE_P(Cases, PredicateTable,
                         testing::ValuesIn(predicate_cases),
                         [](const auto &info) { return info.param.name; });

// Unlike the table rows, this leaves the group map empty too.
TEST(Predicates, EmptyModelHasNothing) {
  clear_model();
  EXPECT_FALSE(has_values());
  EXPECT_FALSE(has_required());
  EXPECT_FALSE(has_hidden_options());
  EXPECT_FALSE(has_options_with_details(false));
  EXPECT_FALSE(has_multiple_options());
  EXPECT_FALSE(has_multiple_options_string());
  EXPECT_FALSE(has_multiple_options_all_string());
}

// The maps are built once per process, so one test fills the model first.
TEST(ModeMaps, ListOptionsPerModeInNameOrder) {
  clear_model();
  add_option("zeta", [](argloom_option &o) { o.mode = "write"; });
  add_option("alpha", [](argloom_option &o) { o.mode = "read"; });
  // Has no mode, so the size of 2 checked below also proves that such options get no entry.
  add_option("none", plain);
  add_option("out-file", [](argloom_option &o) {
    o.mode = "write";
    o.var_name = "out_file";
  });

  const mode_option_map &options = getModeOptMap();
  ASSERT_EQ(2u, options.size());
  // "read" comes first although a "write" option was added before it: modes are sorted by name,
  // while options within a mode keep the order in which they were added, zeta before out-file.
  EXPECT_EQ("read", options.begin()->first);
  const auto &writers = options.at("write");
  // An ASSERT, since the indexing below would run past the end of a shorter list.
  ASSERT_EQ(2u, writers.size());
  EXPECT_EQ("zeta", *writers[0]->long_name);
  EXPECT_EQ("out-file", *writers[1]->long_name);

  const mode_given_map &given = getModeOptionMap();
  using pairs = std::vector<std::pair<std::string, std::string>>;
  // The first string is built from var_name and the second from long_name, quotes included, which
  // is why out_file and --out-file differ below. The outer parentheses keep the macro from
  // splitting the braced list at its commas.
  EXPECT_EQ((pairs{{"args_info->alpha_given", "\"--alpha\""}}),
            given.at("read"));
  EXPECT_EQ((pairs{{"args_info->zeta_given", "\"--zeta\""},
                   {"args_info->out_file_given", "\"--out-file\""}}),
            given.at("write"));
  clear_model();
}

}  // namespace
