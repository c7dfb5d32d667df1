/*
 * Writes the table that tells how each option is stored, the function store_option that acts on
 * one of its rows, and the calls to it. In the generated code store_option first counts the
 * option's mode, then either collects a multiple option into its slot and returns, or passes a
 * single one to update_arg. Which sections are written depends on members such as single, modes
 * and multiple_values, which have to cover what the rows contain. The same value_rules choose the
 * columns and the arguments that read them, so the two stay in step.
 */
#include "option_rows.h"

namespace {

// The columns that depend on a rule stand between type and values, so a row has to be filled in
// the same order and under the same conditions. With decimal and separators but no ranges the
// order is arg, orig, given, type, decimal, separator, values and so on. There are 17 columns
// without any rule and 20 with all three.
std::vector<c_column> option_columns(const std::string &args_info,
                                     option_rows_gen_class::value_rules rules) {
  std::vector<c_column> columns = {{"arg", "size_t", ""},
                                   {"orig", "size_t", ""},
                                   {"given", "size_t", ""},
                                   {"type", "arg_kind", ""}};
  // The member decimal does not exist in the struct unless this rule is set, so any generated text
  // that names row->decimal needs the same test. This holds for range and separator too.
  if (rules.decimal) columns.push_back({"decimal", "char", "1: integers in base 10 only"});
  if (rules.ranges) columns.push_back({"range", "const struct range_row *", "0: any number"});
  if (rules.separators)
    columns.push_back({"separator", "char", "between the values of an occurrence, or 0"});
  const std::vector<c_column> rest = {
      {"values", "const char **", ""},
      {"default_value", "const char *", ""},
      {"long_name", "const char *", ""},
      {"short_name", "char", ""},
      {"multiple", "char", "list: its row among the multiple options"},
      {"ends_parse", "char", "an automatic option left to the program"},
      {"list", "int", ""},
      {"group", "char", "1: a single option of a group, 2: a multiple one"},
      {"group_counter", "size_t", ""},
      {"group_flag", "size_t", ""},
      {"reset_group", "void (*) (struct " + args_info + " *)", ""},
      {"mode", "char", ""},
      {"mode_counter", "size_t", ""}};
  columns.insert(columns.end(), rest.begin(), rest.end());
  return columns;
}

}  // namespace

// In the initializers args_info and rules mean the parameters, so the columns do not depend on the
// order of the members. The struct's name becomes part of the type of reset_group here; changing
// the member args_info afterwards would not reach that column.
option_rows_gen_class::option_rows_gen_class(const std::string &args_info, value_rules rules)
    : args_info(args_info),
      rules(rules),
      rows("option_row", "option_rows", option_columns(args_info, rules)) {}

void option_rows_gen_class::generate_option_rows(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, R"(/* How an occurrence of each option is stored: the offsets of its fields
   in the struct (the value or flag, the original text, the counter), its
   type, accepted values and default, its names for messages, and what else
   it counts. */
)", indent);
  rows.generate_struct(stream, indent);
  write_fixed(stream, "\n", indent);
  rows.generate_rows(stream, indent);
  write_fixed(stream, "\n", indent);
  // The function takes a pointer to struct option_row, so it has to come after the struct.
  write_store_function(stream, indent);
  if (negatable) write_store_flag_state(stream, indent);
}

// The forms of a negatable flag set its state rather than toggle it, and
// each of them counts: the last one given wins.
void option_rows_gen_class::write_store_flag_state(std::ostream &stream,
                                                   unsigned int indent) {
  // The parse's own counter separates the two cases. If an earlier parse left a count of 1 and
  // override is 0, the first form met now returns early and changes neither state nor counts. With
  // override, or once this parse has stored a form, the state is replaced and both counters go up.
  write_fixed(stream, R"(/* A negatable flag takes the state of the last of its forms given; none of
   them is given more than once. */
static void
store_flag_state (const struct option_row *row, struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, " *args_info,\n                  struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *local_args_info, int on, int override)
{
  char *base = (char *) args_info;
  unsigned int *local_given =
    (unsigned int *) (void *) ((char *) local_args_info + row->given);
  unsigned int *given = (unsigned int *) (void *) (base + row->given);

)", indent);
  // The mode is counted before the early return, so a form whose state is not taken still marks
  // its mode as used.
  if (modes)
    write_fixed(stream, R"(  if (row->mode)
    *(int *) (void *) (base + row->mode_counter) += 1;
)", indent);
  write_fixed(stream, R"(  /* without override, the state an earlier parse stored stays */
  if (*given && !*local_given && !override)
    return;
  (*local_given)++;
  (*given)++;
  *(int *) (void *) (base + row->arg) = on;
}

)", indent);
}

// The function has only the sections some row needs, and marks unused only
// the parameters that no section reads, so that no description leaves unused
// code or a warning.
void option_rows_gen_class::write_store_function(std::ostream &stream,
                                                 unsigned int indent) {
  write_store_head(stream, indent);
  if (modes)
    write_fixed(stream, R"(
  if (row->mode)
    *(int *) (void *) (base + row->mode_counter) += 1;
)", indent);
  // The section for multiple options ends with its own return, so what follows it is reached by
  // rows of single options alone.
  if (multiple_values || multiple_counted) write_store_multiple(stream, indent);
  // write_store_single also writes the end of the function; without it the function still needs a
  // return and its closing brace.
  if (single)
    write_store_single(stream, indent);
  else
    write_fixed(stream, "  return 0;\n}\n\n", indent);
}

void option_rows_gen_class::write_store_head(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, "static int\nstore_option (const struct option_row *row, struct ",
              indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, " *args_info,\n              struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, " *local_args_info,\n", indent);
  // The parameter exists as soon as the table has any multiple option, so calls for single options
  // have to pass the collection as well.
  if (multiple_values || multiple_counted)
    write_fixed(stream, "              struct multiple_collection *collected,\n", indent);
  write_fixed(stream, R"(              char *value, int check_ambiguity, int override,
              const char *additional_error)
{
  char *base = (char *) args_info;
  unsigned int *local_given =
    (unsigned int *) (void *) ((char *) local_args_info + row->given);
)", indent);
  // Only single options read the struct itself, the ambiguity and override
  // switches; only options with values read the value and the error text.
  if (!single && !modes && !group_multiple)
    write_fixed(stream, "  FIX_UNUSED (base);\n", indent);
  // A multiple option collects all its occurrences, so neither switch has a meaning for it.
  if (!single)
    write_fixed(stream, "  FIX_UNUSED (check_ambiguity);\n  FIX_UNUSED (override);\n", indent);
  if (!single && !multiple_values)
    write_fixed(stream, "  FIX_UNUSED (value);\n  FIX_UNUSED (additional_error);\n", indent);
}

// A multiple option collects into its slot (or only counts, without
// argument) and counts once for its group.
void option_rows_gen_class::write_store_multiple(std::ostream &stream, unsigned int indent) {
  // A local count of 0 marks the first occurrence, so this test has to precede the code that
  // raises the count. row->list is the row's index in multiple_rows and also that of its slot, so
  // both tables must be built with the same numbering.
  write_fixed(stream, R"(
  if (row->multiple)
    {
      if (!*local_given)
        {
          /* the option's first occurrence in this parse */
          collected->used_rows[collected->used++] = (unsigned int) row->list;
)", indent);
  // The slot must be cleared before update_multiple_temp sees it, as the collection does not start
  // out zeroed.
  if (multiple_values)
    write_fixed(stream, R"(          memset (&collected->slots[row->list], 0, sizeof (struct multiple_slot));
)", indent);
  write_fixed(stream, "        }\n", indent);
  // With decimal options the argument that says so follows the type.
  if (multiple_values) {
    // Rows of type ARG_NO are counted here directly and do not reach update_multiple_temp. If no
    // option of this kind exists, the shorter form without the test is written.
    if (multiple_counted)
      write_fixed(stream, R"(      if (row->type == ARG_NO)
        (*local_given)++;
      else if (update_multiple_temp (&collected->slots[row->list], multiple_rows[row->list].size,
                                     local_given, value,
                                     row->values, row->default_value, row->type,)", indent);
    else
      write_fixed(stream, R"(      if (update_multiple_temp (&collected->slots[row->list], multiple_rows[row->list].size,
                                local_given, value,
                                row->values, row->default_value, row->type,)", indent);
    if (rules.decimal) write_fixed(stream, " row->decimal,", indent);
    // The column is the width of the text before the first argument: 6 blanks, "else if (" and
    // "update_multiple_temp (" make 6 + 9 + 22 = 37, and with "if (" instead 6 + 4 + 22 = 32.
    write_value_rule_arguments(stream, indent, multiple_counted ? 37 : 32, true);
    write_fixed(stream, multiple_counted ? R"(
                                     row->long_name, row->short_name, additional_error))
        return 1;
)"
                                         : R"(
                                row->long_name, row->short_name, additional_error))
        return 1;
)",
                indent);
  } else {
    // Without any option that collects values there are no slots, and counting is all that is left
    // to do.
    write_fixed(stream, "      (*local_given)++;\n", indent);
  }
  // This must come after update_multiple_temp, because store_multiple_default overwrites the last
  // element collected. Rows with accepted values are left out, since their default is stored by
  // then.
  if (multiple_optional_defaults)
    write_fixed(stream, R"(      /* an occurrence without its optional argument takes the default */
      if (!value && row->default_value && !row->values
          && store_multiple_default ((unsigned int) row->list, &collected->slots[row->list],
                                     additional_error))
        return 1;
)", indent);
  // An option given three times adds 1 to its group's counter, not 3, because the first occurrence
  // sets group_flag. The flag lies in args_info rather than in the local struct, so it outlasts
  // the parse.
  if (group_multiple)
    write_fixed(stream, R"(      if (row->group && !*(int *) (void *) (base + row->group_flag))
        {
          *(int *) (void *) (base + row->group_flag) = 1;
          *(int *) (void *) (base + row->group_counter) += 1;
        }
)", indent);
  write_fixed(stream, "      return 0;\n    }\n", indent);
}

// A single option resets its group when given again with override, and is
// stored by update_arg; a flag has no original text, and its field is an int
// to toggle.
void option_rows_gen_class::write_store_single(std::ostream &stream, unsigned int indent) {
  // The group is reset before the counter is raised, so that the reset cannot undo the count of
  // the present occurrence. Without override the counter simply goes on rising, which leaves a
  // trace of several options of one group.
  if (group_single)
    write_fixed(stream, R"(
  if (row->group)
    {
      int *counter = (int *) (void *) (base + row->group_counter);
      if (*counter && override)
        row->reset_group (args_info);
      *counter += 1;
    }
)", indent);
  // update_arg gets a null field for an option without argument and a null original text for one
  // that has none. The test for ARG_FLAG is written only if the table has flags.
  if (flags)
    write_fixed(stream, R"(
  return update_arg (row->type == ARG_NO ? 0 : (void *) (base + row->arg),
                     (row->type == ARG_NO || row->type == ARG_FLAG)
                       ? 0 : (char **) (void *) (base + row->orig),
                     (unsigned int *) (void *) (base + row->given), local_given, value,
                     row->values, row->default_value, row->type,)", indent);
  else
    write_fixed(stream, R"(
  return update_arg (row->type == ARG_NO ? 0 : (void *) (base + row->arg),
                     row->type == ARG_NO ? 0 : (char **) (void *) (base + row->orig),
                     (unsigned int *) (void *) (base + row->given), local_given, value,
                     row->values, row->default_value, row->type,)", indent);
  if (rules.decimal) write_fixed(stream, " row->decimal,", indent);
  // A single option passes no separator even if the rule is set. The column is 2 blanks, "return "
  // and "update_arg (", so 2 + 7 + 12 = 21.
  write_value_rule_arguments(stream, indent, 21, false);
  // Both forms pass the same number of arguments; without flags the comparison with ARG_FLAG
  // becomes a plain 0.
  write_fixed(stream, flags ? R"(
                     check_ambiguity, override, row->type == ARG_FLAG, 0,
                     row->long_name, row->short_name, additional_error);
}

)"
                            : R"(
                     check_ambiguity, override, 0, 0,
                     row->long_name, row->short_name, additional_error);
}

)",
              indent);
}

// The range and the separator go on a line of their own, under the other
// arguments (at `column`), so that the line of the type keeps its length.
void option_rows_gen_class::write_value_rule_arguments(std::ostream &stream, unsigned int indent,
                                                       unsigned int column, bool multiple) {
  const bool separator = multiple && rules.separators;
  // With no argument to add, not even the line break is written, and the next fixed text starts
  // the new line itself.
  if (!rules.ranges && !separator) return;
  // For column 32 with both rules the result is a line break, 32 blanks and "row->range,
  // row->separator,". The trailing comma is needed because the names of the option follow.
  std::string line = "\n" + std::string(column, ' ');
  if (rules.ranges) line += "row->range,";
  if (rules.ranges && separator) line += " ";
  if (separator) line += "row->separator,";
  generate_string(line, stream, indent);
}

// The call relies on names in the function around it: args_info, local_args_info, check_ambiguity,
// override and a label failure, to which a nonzero result jumps. The members row, value and
// error_text are inserted as C expressions, so a row of 3 gives &option_rows[3]. No line break
// follows the goto.
void store_call_gen_class::generate_store_call(std::ostream &stream,
                                               unsigned int indent) {
  write_fixed(stream, "if (store_option (&option_rows[", indent);
  generate_string(row, stream, indent);
  write_fixed(stream, "], args_info, &local_args_info, ", indent);
  // This has to be set for every call if store_option was written with the collected parameter,
  // whatever the kind of the option stored; otherwise the arguments do not match.
  if (multiple) write_fixed(stream, "&collected, ", indent);
  generate_string(value, stream, indent);
  write_fixed(stream, ",\n                  check_ambiguity, override, ", indent);
  generate_string(error_text, stream, indent);
  write_fixed(stream, "))\n  goto failure;", indent);
}
