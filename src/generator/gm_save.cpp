// Generator callback for the dump function: the table of what a save writes
// of each option, one row per option in description order.
#include "model/commands.h"
#include "model/globals.h"
#include "generator/c_text.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "skels/save_rows.h"

void CmdlineParserCreator::generate_save_rows(std::ostream &stream,
                                              unsigned int indent) {
  save_rows_gen_class table;
  table.args_info = args_info_name;
  const std::string offset = "offsetof (struct " + args_info_name + ", ";
  if (has_commands()) {
    table.commands = true;
    table.add_command_column();
  }
  for (const auto &option : argloom_options)
    if (option->negatable && !option->nosave && !table.negatable) table.add_negation_column();
  if (source_template.multiple.has_separators) table.add_separator_column();
  for (const auto &option : argloom_options) {
    const argloom_option &o = *option;
    if (o.nosave) continue;
    const std::string var = *o.var_name;
    const bool has_text = o.arg_type != ARG_NO && (o.multiple || arg_type_has_value(o.arg_type));
    const std::string orig = has_text ? offset + var + "_orig)" : std::string("0");
    std::string kind = has_text ? "SAVE_TEXT" : "SAVE_NAME", field = orig, initial = "0";
    if (o.multiple) {
      table.multiple = true;
      kind = has_text ? "SAVE_TEXTS" : "SAVE_NAMES";
    } else {
      table.single = true;
      // A negatable flag reads back from the form of its state; a flag from
      // its variable may be given in its initial state, and reading its name
      // back would toggle it.
      if (o.arg_type == ARG_FLAG && o.negatable) {
        kind = "SAVE_STATE";
        field = offset + var + "_flag)";
      } else if (o.arg_type == ARG_FLAG && o.env_variable) {
        table.changed_flags = true;
        kind = "SAVE_CHANGED";
        field = offset + var + "_flag)";
        initial = o.flag_state ? "1" : "0";
      }
    }
    const std::string values =
        o.values && has_text ? parser_function_name + "_" + identifier_text(var) + "_values" : std::string("0");
    table.rows.add_row("--" + c_comment_text(*o.long_name));
    table.rows.set("given", offset + var + "_given)");
    table.rows.set("orig", field);
    table.rows.set("values", values);
    table.rows.set("long_name", "\"" + c_string_text(*o.long_name) + "\"");
    table.rows.set("kind", kind);
    table.rows.set("initial", initial);
    if (table.commands) table.rows.set("command", std::to_string(o.command));
    if (o.negatable) table.rows.set("no_name", c_string_literal("no-" + *o.long_name));
    if (table.separators && o.multiple && has_text)
      table.rows.set("separator", c_char_literal(o.list_separator));
  }
  table.generate_save_rows(stream, indent);
}
