// Callbacks for the option loop of the generated parser: the short-option
// string, the long-option table, the accepted-value arrays and the dispatch
// of every option to the code that stores it.

#include "generator/c_text.h"
#include "model/commands.h"
#include "model/globals.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "skels/generic_option.h"
#include "skels/option_rows.h"
#include "skels/handle_help.h"
#include "skels/handle_version.h"

namespace {

using special_option = CmdlineParserCreator::special_option;

// The description an unhandled automatic option shows in its comment.
std::string forced_description(special_option kind) {
  switch (kind) {
    case special_option::help: return "Print help and exit";
    case special_option::full_help:
      return "Print help, including hidden options, and exit";
    case special_option::detailed_help:
      return "Print help, including all details and hidden options, and exit";
    case special_option::version: return "Print version and exit";
    case special_option::none: break;
  }
  return "";
}

// Presence is tested, not emptiness: an absent text becomes a bare 0, while a text that is present
// but empty still goes out as a string literal.
std::string quoted_or_zero(const opt_string &text) {
  return text ? c_string_literal(*text) : std::string("0");
}

// The accepted values as the elements of a C array of strings.
std::string value_list(const AcceptedValues &values) {
  std::string list;
  for (const std::string &value : values) {
    // An empty list means no value has been written yet, since each literal brings at least its
    // quotes; the separator therefore precedes every value but the first.
    if (!list.empty()) list += ", ";
    list += c_string_literal(value);
  }
  return list;
}

// The value getopt_long returns for an option: its short letter, or past
// every character a number of its own, so that the switch finds it at once
// and an abbreviation shared by two long-only options is ambiguous. The ?
// letter is also what getopt_long returns for an option it cannot take, so
// that option's long name gets a number too.
std::string option_value(const argloom_option &option, unsigned int position) {
  // A letter such as v gives the label 'v'. An option without a letter at position 3 gives 259, so
  // callers must count positions over the whole option list, exactly as the row table does.
  if (option.short_name && option.short_name != '?')
    return std::string("'") + option.short_name + "'";
  return std::to_string(256 + position);
}

}  // namespace

// A name is special only while its switch is on: with no_help set, an option called help is an
// ordinary one, and no_version does the same for version. A missing long name compares as empty
// and matches nothing.
CmdlineParserCreator::special_option CmdlineParserCreator::special_kind(
    const argloom_option &option) const {
  const std::string name = option.long_name.value_or("");
  if (!no_help) {
    if (name == "help") return special_option::help;
    if (name == "full-help") return special_option::full_help;
    if (name == "detailed-help") return special_option::detailed_help;
  }
  if (!no_version && name == "version") return special_option::version;
  return special_option::none;
}

// Special and handled are separate questions. With no_handle_version set, version keeps its
// special kind but this returns false, so the option goes through its row like an ordinary one and
// the row marks that it ends the parse.
bool CmdlineParserCreator::handled_by_parser(const argloom_option &option) const {
  const special_option kind = special_kind(option);
  if (kind == special_option::none) return false;
  return kind == special_option::version ? !no_handle_version : !no_handle_help;
}

// One colon marks a required argument and two an optional one, as getopt expects. Options a
// without argument, b with a required one and c with an optional one give "ab:c::". Long-only
// options have no place in this string.
std::string CmdlineParserCreator::generate_getopt_string() {
  std::string text;
  for (const auto &option : argloom_options) {
    if (!option->short_name) continue;
    text += option->short_name;
    if (arg_type_has_value(option->arg_type)) {
      text += ':';
      if (option->argoptional) text += ':';
    }
  }
  return text;
}

// Each option with a short letter finds its row in a case; a long-only
// option's value leads to its row directly (see the default case).
// A negatable flag's two forms store its state in cases of their own, the
// long-only positive form too.
void CmdlineParserCreator::generate_handle_option(std::ostream &stream,
                                                  unsigned int indent) {
  unsigned int position = 0;
  for (const auto &option : argloom_options) {
    const unsigned int row = position++;
    if (handled_by_parser(*option)) {
      write_help_or_version_option(*option, option_value(*option, row), stream, indent);
      continue;
    }
    // A command's letter reaches the dispatch as its row's value, and so
    // does ? with commands.
    const bool own_case = option->short_name && option->command == 0 &&
                          !(option->short_name == '?' && has_commands());
    if (!own_case && !option->negatable) continue;
    const special_option kind = special_kind(*option);
    generic_option_gen_class handler;
    handler.case_label = own_case ? std::string("'") + option->short_name + "'"
                                  : std::to_string(256 + row);
    handler.short_option_question_mark = own_case && option->short_name == '?';
    handler.takes_argument = arg_type_has_value(option->arg_type);
    if (source_template.diagnostics.helpful_errors)
      handler.refusal_short_options = source_template.getopt_string;
    handler.row = std::to_string(row);
    handler.option_comment = c_comment_text(
        kind == special_option::none ? option->desc.value_or("") : forced_description(kind));
    if (option->negatable) handler.flag_state = "1";
    handler.generate_generic_option(stream, indent);
    if (!option->negatable) continue;
    generic_option_gen_class negated;
    negated.case_label = negation_value(*option);
    negated.row = handler.row;
    negated.option_comment = "--no-" + c_comment_text(option->long_name.value_or(""));
    negated.flag_state = "0";
    negated.generate_generic_option(stream, indent);
  }
}

void CmdlineParserCreator::generate_long_option_struct(std::ostream &stream,
                                                       unsigned int indent) {
  unsigned int position = 0;
  for (const auto &option : argloom_options) {
    std::string has_arg = "0";
    if (arg_type_has_value(option->arg_type))
      has_arg = option->argoptional ? "2" : "1";
    const std::string name = c_string_text(option->long_name.value_or(""));
    const std::string line = "{ \"" + name + "\",\t" + has_arg + ", NULL, " +
                             option_value(*option, position++) + " },\n";
    gen_class::write_fixed(stream, line.c_str(), indent);
    if (!option->negatable) continue;
    const std::string negated =
        "{ \"no-" + name + "\",\t0, NULL, " + negation_value(*option) + " },\n";
    gen_class::write_fixed(stream, negated.c_str(), indent);
  }
}

void CmdlineParserCreator::generate_option_values(std::ostream &stream,
                                                  unsigned int indent) {
  bool written = false;
  for (const auto &option : argloom_options) {
    if (!option->values) continue;
    const std::string line = "const char *" + parser_function_name + "_" +
                             identifier_text(option->var_name.value_or("")) + "_values[] = {" +
                             value_list(*option->values) +
                             ", 0}; /*< Possible values for " +
                             c_comment_text(option->long_name.value_or("")) + ". */\n";
    gen_class::write_fixed(stream, line.c_str(), indent);
    written = true;
  }
  if (written) gen_class::write_fixed(stream, "\n", indent);
}

void CmdlineParserCreator::write_help_or_version_option(
    const argloom_option &option, const std::string &label, std::ostream &stream,
    unsigned int indent) {
  const special_option kind = special_kind(option);
  if (kind == special_option::version) {
    handle_version_gen_class handler;
    handler.parser_name = parser_function_name;
    handler.case_label = label;
    handler.generate_handle_version(stream, indent);
  } else {
    handle_help_gen_class handler;
    handler.parser_name = parser_function_name;
    handler.full_help = kind == special_option::full_help;
    handler.detailed_help = kind == special_option::detailed_help;
    handler.case_label = label;
    handler.commands = has_commands();
    handler.generate_handle_help(stream, indent);
  }
  gen_class::write_fixed(stream, "\n\n", indent);
}

// The option is found by address, not by name, so the argument must be the very object the list
// owns. For a copy the loop runs to its end and the result is the number of options, one past the
// last row.
unsigned int CmdlineParserCreator::option_row(const argloom_option &option) {
  unsigned int row = 0;
  for (const auto &entry : argloom_options) {
    if (entry.get() == &option) break;
    ++row;
  }
  return row;
}

// One row per option, in the order of the long-option table, so that a
// long-only option's value minus 256 is its row.
void CmdlineParserCreator::generate_option_rows(std::ostream &stream,
                                                unsigned int indent) {
  option_rows_gen_class::value_rules rules;
  rules.decimal = source_template.types.decimal_numbers;
  rules.ranges = source_template.types.has_ranges;
  rules.separators = source_template.multiple.has_separators;
  option_rows_gen_class table(args_info_name, rules);
  c_table_gen_class &rows = table.rows;
  const std::string offset = "offsetof (struct " + args_info_name + ", ";
  int multiple_row = 0;
  int range_row = 0;  // the range rows are the options with a range, in this order
  for (const auto &option : argloom_options) {
    const argloom_option &o = *option;
    const std::string var = o.var_name.value_or("");
    const bool ordinary = !handled_by_parser(o);
    const bool collects = o.multiple && o.arg_type != ARG_NO;
    if (ordinary) {
      if (!o.multiple) table.single = true;
      if (o.arg_type == ARG_FLAG) table.flags = true;
      if (collects) table.multiple_values = true;
      if (o.multiple && !collects) table.multiple_counted = true;
      if (o.mode) table.modes = true;
      if (o.group && o.multiple) table.group_multiple = true;
      if (o.group && !o.multiple) table.group_single = true;
    }
    rows.add_row("--" + c_comment_text(o.long_name.value_or("")));
    if (!o.multiple && o.arg_type == ARG_FLAG) rows.set("arg", offset + var + "_flag)");
    if (!o.multiple && arg_type_has_value(o.arg_type)) {
      rows.set("arg", offset + var + "_arg)");
      rows.set("orig", offset + var + "_orig)");
    }
    rows.set("given", offset + var + "_given)");
    rows.set("type", arg_type_constants[o.arg_type]);
    if (o.decimal) rows.set("decimal", "1");
    if (o.range_min || o.range_max)
      rows.set("range", "&range_rows[" + std::to_string(range_row++) + "]");
    if (rules.separators && o.multiple) rows.set("separator", c_char_literal(o.list_separator));
    if (o.values) rows.set("values", parser_function_name + "_" + identifier_text(var) + "_values");
    if (o.arg_type != ARG_FLAG) rows.set("default_value", quoted_or_zero(o.default_value));
    rows.set("long_name", "\"" + c_string_text(o.long_name.value_or("")) + "\"");
    rows.set("short_name", "'" + short_option_text(o) + "'");
    if (o.multiple) {
      rows.set("multiple", "1");
      rows.set("list", std::to_string(multiple_row++));
    }
    if (ordinary && special_kind(o) != special_option::none) {
      source_template.ends_parse_rows = true;
      rows.set("ends_parse", "1");
    }
    if (o.group) {
      rows.set("group", o.multiple ? "2" : "1");
      rows.set("group_counter", offset + group_counter_field(*o.group) + ")");
      if (o.multiple)
        rows.set("group_flag", offset + var + "_group)");
      else
        rows.set("reset_group", "reset_group_" + group_number(*o.group));
    }
    if (o.mode) {
      rows.set("mode", "1");
      rows.set("mode_counter", offset + mode_counter_field(*o.mode) + ")");
    }
  }
  table.multiple_optional_defaults = multiple_rows_table().optional_defaults;
  for (const auto &option : argloom_options)
    if (option->negatable) table.negatable = true;
  table.generate_option_rows(stream, indent);
}
