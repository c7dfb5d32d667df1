// Generator callback for multiple-occurrence options: the table that says
// where each option's collected values and counts go after the option loop,
// and the code that stores each default.
#include "model/globals.h"
#include "generator/c_text.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "skels/multiple_rows.h"

namespace {

bool is_multiple_with_arg(const argloom_option &option) {
  return option.multiple && option.arg_type != ARG_NO;
}

// The union member that carries the option's default (without "_arg").
std::string default_member(const argloom_option &option) {
  if (option.arg_type == ARG_STRING) return "default_string";
  return arg_types_names[option.arg_type];
}

// The default as a C expression of the option's type.
std::string default_expression(const argloom_option &option) {
  const std::string &value = *option.default_value;
  if (option.arg_type == ARG_STRING) return c_string_literal(value);
  if (option.arg_type == ARG_ENUM)
    return from_value_to_enum(*option.var_name, value);
  return c_number_text(value, option.arg_type, option.decimal);
}

// The size of one value as update_arg writes it: an enumeration as an int, a
// long long as the value union's member, whose type the configuration picks.
std::string value_size(const argloom_option &option) {
  switch (option.arg_type) {
    case ARG_NO: return "0";
    case ARG_STRING: return "sizeof (char *)";
    case ARG_ENUM: return "sizeof (int)";
    case ARG_LONGLONG: return "sizeof (((union generic_value *) 0)->longlong_arg)";
    default: return std::string("sizeof (") + arg_types[option.arg_type] + ")";
  }
}

}  // namespace

// One row per multiple option, in declaration order: the list column of the
// option's row in option_rows is its place here.
multiple_rows_gen_class CmdlineParserCreator::multiple_rows_table() {
  multiple_rows_gen_class table;
  table.args_info = args_info_name;
  const std::string offset = "offsetof (struct " + args_info_name + ", ";
  std::string defaults;
  unsigned int row = 0;
  for (const auto &option : argloom_options) {
    if (!option->multiple) continue;
    const std::string var = *option->var_name;
    const std::string name = "--" + c_comment_text(option->long_name.value_or(""));
    const std::string comment = "/* " + name + " */";
    table.rows.add_row(name);
    table.rows.set("given", offset + var + "_given)");
    table.rows.set("type", arg_type_constants[option->arg_type]);
    if (is_multiple_with_arg(*option)) {
      table.values = true;
      if (option->arg_type == ARG_STRING) table.strings = true;
      table.rows.set("arg", offset + var + "_arg)");
      table.rows.set("orig", offset + var + "_orig)");
      table.rows.set("size", value_size(*option));
    }
    if (is_multiple_with_arg(*option) && option->default_value) {
      const std::string number = std::to_string(row);
      table.default_rows += (table.default_rows.empty() ? "" : ", ") + number;
      if (option->argoptional && !option->values) table.optional_defaults = true;
      defaults += "case " + number + ":\t" + comment + "\n  value->" + default_member(*option) +
                  "_arg = " + default_expression(*option) + ";\n  break;\n";
    }
    ++row;
  }
  table.defaults = defaults;
  return table;
}

void CmdlineParserCreator::generate_multiple_table(std::ostream &stream,
                                                   unsigned int indent) {
  multiple_rows_table().generate_multiple_table(stream, indent);
}

void CmdlineParserCreator::generate_multiple_rows(std::ostream &stream,
                                                  unsigned int indent) {
  multiple_rows_table().generate_multiple_rows(stream, indent);
}
