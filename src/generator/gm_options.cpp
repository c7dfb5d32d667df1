// Callbacks for the option loop of the generated parser: the short-option
// string, the long-option table, the accepted-value arrays and the dispatch
// of every option to the code that stores it.
#include <sstream>

#include "generator/c_text.h"
#include "model/globals.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "skels/generic_option.h"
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

std::string quoted_or_zero(const opt_string &text) {
  return text ? c_string_literal(*text) : std::string("0");
}

// The accepted values as the elements of a C array of strings.
std::string value_list(const AcceptedValues &values) {
  std::string list;
  for (const std::string &value : values) {
    if (!list.empty()) list += ", ";
    list += c_string_literal(value);
  }
  return list;
}

bool some_option_uses_question_mark() {
  for (const auto &option : argloom_options)
    if (option->short_name == '?') return true;
  return false;
}

}  // namespace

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

bool CmdlineParserCreator::handled_by_parser(const argloom_option &option) const {
  const special_option kind = special_kind(option);
  if (kind == special_option::none) return false;
  return kind == special_option::version ? !no_handle_version : !no_handle_help;
}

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

void CmdlineParserCreator::generateBreak(std::ostream &stream,
                                         unsigned int indent) {
  c_source_gen_class::write_fixed(stream, "\nbreak;", indent);
}

void CmdlineParserCreator::generate_handle_option(std::ostream &stream,
                                                  unsigned int indent) {
  handle_options(stream, indent, true);
}

void CmdlineParserCreator::generate_handle_no_short_option(
    std::ostream &stream, unsigned int indent) {
  handle_options(stream, indent, false);
}

void CmdlineParserCreator::generate_long_option_struct(std::ostream &stream,
                                                       unsigned int indent) {
  for (const auto &option : argloom_options) {
    std::string has_arg = "0";
    if (arg_type_has_value(option->arg_type))
      has_arg = option->argoptional ? "2" : "1";
    const std::string val = option->short_name
                                ? std::string("'") + option->short_name + "'"
                                : std::string("0");
    const std::string line = "{ \"" + c_string_text(option->long_name.value_or("")) +
                             "\",\t" + has_arg + ", NULL, " + val + " },\n";
    c_source_gen_class::write_fixed(stream, line.c_str(), indent);
  }
}

void CmdlineParserCreator::generate_option_values(std::ostream &stream,
                                                  unsigned int indent) {
  bool written = false;
  for (const auto &option : argloom_options) {
    if (!option->values) continue;
    const std::string line = "const char *" + parser_function_name + "_" +
                             option->var_name.value_or("") + "_values[] = {" +
                             value_list(*option->values) +
                             ", 0}; /*< Possible values for " +
                             c_comment_text(option->long_name.value_or("")) + ". */\n";
    c_source_gen_class::write_fixed(stream, line.c_str(), indent);
    written = true;
  }
  if (written) c_source_gen_class::write_fixed(stream, "\n", indent);
}

// The second pass (options without short character) builds an if / else-if
// chain over the long names inside case 0, closed by one break.
void CmdlineParserCreator::handle_options(std::ostream &stream,
                                          unsigned int indent,
                                          bool with_short_option) {
  handle_question_mark = !some_option_uses_question_mark();
  bool ordinary_written = false;
  for (const auto &option : argloom_options) {
    if ((option->short_name != 0) != with_short_option) continue;
    if (handled_by_parser(*option)) {
      write_help_or_version_option(*option, stream, indent);
      continue;
    }
    const std::string final_instructions = special_kind(*option) == special_option::none
                                               ? std::string()
                                               : early_return_statements();
    write_ordinary_option(*option, final_instructions,
                          !with_short_option && ordinary_written, stream,
                          indent);
    ordinary_written = true;
  }
  // Where the ? short letter takes the place of the case for invalid
  // options, a case 0 of handled help options only would fall through.
  if (!with_short_option && (ordinary_written || !handle_question_mark))
    generateBreak(stream, indent);
}

// An unhandled help or version option ends the parse at once. The values of
// multiple options collected so far are dropped with their lists, as on the
// failure path, so that returning early leaks nothing.
std::string CmdlineParserCreator::early_return_statements() {
  std::ostringstream statements;
  generate_list_free(statements, 0);
  statements << parser_function_name << "_free (&local_args_info);\nreturn 0;";
  return statements.str();
}

void CmdlineParserCreator::write_help_or_version_option(
    const argloom_option &option, std::ostream &stream, unsigned int indent) {
  const special_option kind = special_kind(option);
  if (kind == special_option::version) {
    handle_version_gen_class handler;
    handler.parser_name = parser_function_name;
    handler.short_opt = option.short_name == 'V';
    handler.generate_handle_version(stream, indent);
  } else {
    handle_help_gen_class handler;
    handler.parser_name = parser_function_name;
    handler.full_help = kind == special_option::full_help;
    handler.detailed_help = kind == special_option::detailed_help;
    handler.short_opt = kind == special_option::help && option.short_name == 'h';
    handler.generate_handle_help(stream, indent);
  }
  c_source_gen_class::write_fixed(stream, "\n\n", indent);
}

void CmdlineParserCreator::write_ordinary_option(
    const argloom_option &option, const std::string &final_instructions,
    bool gen_else, std::ostream &stream, unsigned int indent) {
  generic_option_gen_class handler = ordinary_option_template(option);
  handler.final_instructions = final_instructions;
  handler.gen_else = gen_else;
  handler.generate_generic_option(stream, indent);
}

generic_option_gen_class CmdlineParserCreator::ordinary_option_template(
    const argloom_option &option) const {
  const special_option kind = special_kind(option);
  generic_option_gen_class handler;
  handler.arg_type = arg_type_constants[option.arg_type];
  handler.flag = option.arg_type == ARG_FLAG;
  handler.has_arg = arg_type_has_value(option.arg_type);
  handler.default_value =
      handler.flag ? std::string("0") : quoted_or_zero(option.default_value);
  handler.possible_values =
      option.values ? parser_function_name + "_" + option.var_name.value_or("") +
                          "_values"
                    : std::string("0");
  handler.group = option.group.has_value();
  if (option.group) handler.group_var_name = canonize_name(*option.group);
  handler.has_mode = option.mode.has_value();
  if (option.mode) handler.mode_var_name = canonize_name(*option.mode);
  handler.has_short_option = option.short_name != 0;
  handler.short_option = short_option_text(option);
  handler.short_option_question_mark = option.short_name == '?';
  handler.long_option = c_string_text(option.long_name.value_or(""));
  handler.multiple = option.multiple;
  handler.option_comment = c_comment_text(kind == special_option::none
                                              ? option.desc.value_or("")
                                              : forced_description(kind));
  handler.option_var_name = option.var_name.value_or("");
  return handler;
}
