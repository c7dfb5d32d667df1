// Header callbacks: the option-dependent parts of the args-info struct, the
// enumeration types and the accepted-value declarations.
#include "generator/gm.h"

#include <sstream>
#include <vector>

#include "generator/c_text.h"
#include "model/commands.h"
#include "model/globals.h"
#include "generator/gm_utils.h"
#include "skels/enum_decl.h"
#include "skels/given_field.h"
#include "skels/group_counter.h"
#include "skels/option_arg.h"

namespace {

// A repeated option needs one more pointer level for its array, so "long" becomes "long*" and
// "char *" becomes "char **".
std::string with_star(const std::string &type, bool multiple) {
  return multiple ? type + "*" : type;
}

// Turns one option into the skeleton's fields. Names and texts go through the c_text helpers
// first, because they end up in C declarations and in comments.
option_arg_gen_class fill_option_arg(const argloom_option &option) {
  option_arg_gen_class fields;
  const int type = option.arg_type;
  const bool multiple = option.multiple;
  fields.name = field_text(option.var_name.value_or(""));
  fields.enum_name = identifier_text(option.var_name.value_or(""));
  fields.desc = c_comment_text(option.desc.value_or(""));
  fields.flag_arg = type == ARG_FLAG;
  fields.has_arg = arg_type_has_value(type);
  fields.has_enum = type == ARG_ENUM;
  fields.long_long_arg = type == ARG_LONGLONG;
  fields.multiple = multiple;
  // The type strings are set just for options that take a value; for the others arg_types is not
  // consulted and the three fields keep their initial state.
  if (fields.has_arg) {
    fields.type = with_star(arg_types[type], multiple);
    fields.origtype = with_star("char *", multiple);
    fields.longtype = with_star("long", multiple);
  }
  // A flag's default comes from flag_state, where 1 gives "on" and anything else "off". This
  // branch comes first, so a flag's default_value is ignored and has_default stays untouched.
  if (fields.flag_arg) {
    fields.default_value = option.flag_state == 1 ? "on" : "off";
  } else if (option.default_value) {
    fields.has_default = true;
    fields.default_value = c_comment_text(*option.default_value);
  }
  return fields;
}

}  // namespace

// The match is exact, with 0 standing for the program itself: an option of a command is not in
// scope while one of its subcommands is being written.
bool CmdlineParserCreator::in_scope(const argloom_option &option) const {
  return option.command == scope_command;
}

void CmdlineParserCreator::generate_option_arg(std::ostream &stream,
                                               unsigned int indent) {
  for (const auto &option : argloom_options)
    if (in_scope(*option)) fill_option_arg(*option).generate_option_arg(stream, indent);
}

void CmdlineParserCreator::generate_option_given(std::ostream &stream,
                                                 unsigned int indent) {
  // The options in scope are gathered first because the line break after each field depends on
  // whether another one follows, and skipped options must not count.
  std::vector<const argloom_option *> options;
  for (const auto &option : argloom_options)
    if (in_scope(*option)) options.push_back(option.get());
  for (auto option = options.begin(); option != options.end(); ++option) {
    // The type must lie from ARG_NO up to, but not including, ARG_TYPE_COUNT; this is checked
    // before any text for the option is written.
    if ((*option)->arg_type < ARG_NO || (*option)->arg_type >= ARG_TYPE_COUNT)
      internal_error(__FILE__, __LINE__);
    given_field_gen_class given;
    given.arg_name = field_text((*option)->var_name.value_or(""));
    given.long_opt = c_comment_text((*option)->long_name.value_or(""));
    given.group = (*option)->multiple && (*option)->group.has_value();
    given.generate_given_field(stream, indent);
    // The next option's line starts indented, the block's last line does not.
    const bool last = option + 1 == options.end();
    gen_class::write_fixed(stream, "\n", last ? 0 : indent);
  }
  // A command takes its unnamed arguments from its own inputs setting. Both paths return here, so
  // the program's unamed_options never adds fields to a command's struct.
  if (scope_command != 0) {
    if (!argloom_commands[scope_command].inputs) return;
    gen_class::write_fixed(stream, "\n", indent);
    gen_class::write_fixed(stream, R"(char **inputs ; /**< @brief the command's unnamed arguments */
unsigned inputs_num ; /**< @brief the command's unnamed arguments number */)", indent);
    gen_class::write_fixed(stream, "\n", 0);
    return;
  }
  if (unamed_options) {
    // An empty line, then the two fields at the struct's indentation.
    gen_class::write_fixed(stream, "\n", indent);
    gen_class::write_fixed(stream, R"(char **inputs ; /**< @brief unamed options (options without names) */
unsigned inputs_num ; /**< @brief unamed options number */)", indent);
    gen_class::write_fixed(stream, "\n", 0);
  }
}

// Shared by groups and modes: entries is a map from a name to a record with a command number, and
// kind is the word put into the counter. Entries of other scopes are skipped, so a command's
// struct gets just its own counters.
template <typename Entries>
void CmdlineParserCreator::write_counters(std::ostream &stream,
                                          unsigned int indent,
                                          const Entries &entries,
                                          const char *kind) {
  for (const auto &entry : entries) {
    if (entry.second.command != scope_command) continue;
    group_counter_gen_class counter;
    counter.group_name = canonize_name(entry.first);
    counter.name = kind;
    gen_class::write_indent(stream, indent);
    counter.generate_group_counter(stream, indent);
    gen_class::write_fixed(stream, "\n", 0);
  }
}

void CmdlineParserCreator::generate_group_counters(std::ostream &stream,
                                                   unsigned int indent) {
  write_counters(stream, indent, argloom_groups, "group");
}

void CmdlineParserCreator::generate_mode_counters(std::ostream &stream,
                                                  unsigned int indent) {
  write_counters(stream, indent, argloom_modes, "mode");
}

namespace {

// ", <first> = 0, <second>, ...": the constants of an enumerated option.
std::string enum_value_list(const argloom_option &option) {
  // The first constant is set to 0 whatever precedes the list, and C counts up from there, so a
  // constant's number equals its value's position: for three values, 0, 1 and 2. The caller must
  // ensure that option.values is set, as it is dereferenced unchecked.
  const std::string var = option.var_name.value_or("");
  std::string list;
  bool first = true;
  for (const std::string &value : *option.values) {
    list += ", " + from_value_to_enum(var, value);
    if (first) list += " = 0";
    first = false;
  }
  return list;
}

}  // namespace

void CmdlineParserCreator::generate_enum_types(std::ostream &stream,
                                               unsigned int indent) {
  // The command enumeration does not depend on enumerated options, so it is written before the
  // early return below.
  if (has_commands()) write_command_enum(stream, indent);
  if (!source_template.types.has_arg_enum) return;
  gen_class::write_fixed(stream, "\n", indent);
  for (const auto &option : argloom_options) {
    if (option->arg_type != ARG_ENUM) continue;
    // An enumerated option without values is an internal error; the check also guards the
    // dereference in enum_value_list.
    if (!option->values || option->values->empty())
      internal_error(__FILE__, __LINE__);
    enum_decl_gen_class declaration;
    declaration.var_arg = identifier_text(option->var_name.value_or(""));
    declaration.enum_values = enum_value_list(*option);
    declaration.generate_enum_decl(stream, indent);
  }
}

// Declares an array for every option that has a list of values, whatever its argument type, and
// ends with an empty line if at least one was written.
void CmdlineParserCreator::generate_option_values_decl(std::ostream &stream,
                                                       unsigned int indent) {
  bool any = false;
  for (const auto &option : argloom_options) {
    if (!option->values || option->values->empty()) continue;
    gen_class::write_fixed(stream, "extern const char *", indent);
    gen_class::generate_string(parser_function_name, stream, indent);
    gen_class::write_fixed(stream, "_", indent);
    gen_class::generate_string(identifier_text(option->var_name.value_or("")), stream, indent);
    gen_class::write_fixed(stream, "_values[];  /**< @brief Possible values for ", indent);
    gen_class::generate_string(c_comment_text(option->long_name.value_or("")), stream, indent);
    gen_class::write_fixed(stream, ". */\n", indent);
    any = true;
  }
  if (any) gen_class::write_fixed(stream, "\n", indent);
}

// enum {func}_command: no command, then every command in declaration order.
void CmdlineParserCreator::write_command_enum(std::ostream &stream, unsigned int indent) {
  const std::string prefix = to_upper(parser_function_name) + "_COMMAND_";
  gen_class::write_fixed(stream, "\n/** @brief The commands of the program */\nenum ", indent);
  gen_class::generate_string(parser_function_name, stream, indent);
  gen_class::write_fixed(stream, "_command\n{\n  ", indent);
  gen_class::generate_string(prefix + "NONE = 0,", stream, indent);
  // Entry 0 is the program itself, which NONE stands for. The constants carry no explicit numbers,
  // so each equals its index in argloom_commands; the environment callback relies on this when it
  // compares args_info->command with an option's command number.
  for (std::size_t command = 1; command < argloom_commands.size(); ++command) {
    gen_class::write_fixed(stream, "\n  ", indent);
    gen_class::generate_string(prefix + command_constant(static_cast<int>(command)), stream, indent);
    // The comma must come before the comment, and the last constant has none: with three entries,
    // command 1 gets a comma and command 2 does not.
    gen_class::write_fixed(stream, command + 1 < argloom_commands.size() ? ", /**< @brief " : " /**< @brief ", indent);
    gen_class::generate_string(c_comment_text(argloom_commands[command].path), stream, indent);
    gen_class::write_fixed(stream, " */", indent);
  }
  gen_class::write_fixed(stream, "\n};\n", indent);
}

// The fields of one command: those of its options as the program's own are
// written, its counters, then its commands' members. Starts and ends at the
// start of a line.
void CmdlineParserCreator::write_command_member(std::ostream &stream, unsigned int indent,
                                                int command) {
  // The callbacks used below choose their options and counters by scope_command, so it is switched
  // to this command and put back at the end. Without the restore, what the caller writes next
  // would use the wrong scope.
  const int outer = scope_command;
  scope_command = command;
  const Command &node = argloom_commands[command];
  const std::string blanks(indent, ' ');
  stream << blanks << "struct\n" << blanks << "{\n" << blanks << "  ";
  // The parts are buffered because the separators and the placeholder member depend on which of
  // them turn out empty.
  std::ostringstream values, given, rest;
  generate_option_arg(values, indent + 2);
  generate_option_given(given, indent + 2);
  generate_group_counters(rest, indent + 2);
  generate_mode_counters(rest, indent + 2);
  generate_command_members(rest, indent + 2);
  stream << values.str();
  if (!given.str().empty()) {
    // The values end without the indentation that the first given field needs, so a line break and
    // the blanks are added here; with no values, the blanks after the opening brace serve.
    if (!values.str().empty()) stream << "\n" << blanks << "  ";
    stream << given.str();
  } else if (rest.str().empty()) {
    // Standard C does not allow a struct without members, so a command with no options, inputs,
    // counters or subcommands gets a dummy one.
    stream << "char no_options; /**< @brief (the command has no options) */\n";
  }
  stream << rest.str();
  stream << blanks << "} " << command_identifier(node.name)
         << "; /**< @brief the options of the command " << c_comment_text(node.path)
         << " */\n";
  scope_command = outer;
}

// Calls write_command_member, which calls back here with the child as scope, so subcommands become
// nested structs, each level indented by two more blanks. The command and command_word fields are
// written at program level only, once for the whole tree.
void CmdlineParserCreator::generate_command_members(std::ostream &stream, unsigned int indent) {
  if (!has_commands()) return;
  if (scope_command == 0) {
    const std::string blanks(indent, ' ');
    stream << blanks << "enum " << parser_function_name
           << "_command command; /**< @brief the command given ("
           << to_upper(parser_function_name) << "_COMMAND_NONE for none) */\n"
           << blanks
           << "const char *command_word; /**< @brief the word of the deepest command "
              "given, as typed (NULL for none) */\n";
  }
  for (int child : argloom_commands[scope_command].children)
    write_command_member(stream, indent, child);
}

// The parameter's type is the enumeration from write_command_enum; both build its name from
// parser_function_name and are written under the same has_commands condition, so they must change
// together.
void CmdlineParserCreator::generate_command_prototypes(std::ostream &stream, unsigned int indent) {
  if (!has_commands()) return;
  gen_class::write_fixed(stream, "/**\n * Print the help of a command (the main help for none)\n * @param command the command\n */\nvoid ", indent);
  gen_class::generate_string(parser_function_name, stream, indent);
  gen_class::write_fixed(stream, "_print_command_help (enum ", indent);
  gen_class::generate_string(parser_function_name, stream, indent);
  gen_class::write_fixed(stream, "_command command);\n", indent);
}
