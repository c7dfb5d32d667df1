// Header callbacks: the option-dependent parts of the args-info struct, the
// enumeration types and the accepted-value declarations.
#include "generator/gm.h"

#include "generator/c_text.h"
#include "model/globals.h"
#include "generator/gm_utils.h"
#include "skels/enum_decl.h"
#include "skels/given_field.h"
#include "skels/group_counter.h"
#include "skels/option_arg.h"

namespace {

std::string with_star(const std::string &type, bool multiple) {
  return multiple ? type + "*" : type;
}

option_arg_gen_class fill_option_arg(const argloom_option &option) {
  option_arg_gen_class fields;
  const int type = option.arg_type;
  const bool multiple = option.multiple;
  fields.name = option.var_name.value_or("");
  fields.desc = c_comment_text(option.desc.value_or(""));
  fields.flag_arg = type == ARG_FLAG;
  fields.has_arg = arg_type_has_value(type);
  fields.has_enum = type == ARG_ENUM;
  fields.long_long_arg = type == ARG_LONGLONG;
  fields.multiple = multiple;
  if (fields.has_arg) {
    fields.type = with_star(arg_types[type], multiple);
    fields.origtype = with_star("char *", multiple);
    fields.longtype = with_star("long", multiple);
  }
  if (fields.flag_arg) {
    fields.default_value = option.flag_state == 1 ? "on" : "off";
  } else if (option.default_value) {
    fields.has_default = true;
    fields.default_value = c_comment_text(*option.default_value);
  }
  return fields;
}

}  // namespace

void CmdlineParserCreator::generate_option_arg(std::ostream &stream,
                                               unsigned int indent) {
  for (const auto &option : argloom_options)
    fill_option_arg(*option).generate_option_arg(stream, indent);
}

void CmdlineParserCreator::generate_option_given(std::ostream &stream,
                                                 unsigned int indent) {
  for (auto option = argloom_options.begin(); option != argloom_options.end();
       ++option) {
    if ((*option)->arg_type < ARG_NO || (*option)->arg_type >= ARG_TYPE_COUNT)
      internal_error(__FILE__, __LINE__);
    given_field_gen_class given;
    given.arg_name = (*option)->var_name.value_or("");
    given.long_opt = c_comment_text((*option)->long_name.value_or(""));
    given.group = (*option)->multiple && (*option)->group.has_value();
    given.generate_given_field(stream, indent);
    // The next option's line starts indented, the block's last line does not.
    const bool last = option + 1 == argloom_options.end();
    gen_class::write_fixed(stream, "\n", last ? 0 : indent);
  }
  if (unamed_options) {
    // An empty line, then the two fields at the struct's indentation.
    gen_class::write_fixed(stream, "\n", indent);
    gen_class::write_fixed(stream, R"(char **inputs ; /**< @brief unamed options (options without names) */
unsigned inputs_num ; /**< @brief unamed options number */)", indent);
    gen_class::write_fixed(stream, "\n", 0);
  }
}

template <typename Entries>
void CmdlineParserCreator::write_counters(std::ostream &stream,
                                          unsigned int indent,
                                          const Entries &entries,
                                          const char *kind) {
  for (const auto &entry : entries) {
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
  if (!source_template.types.has_arg_enum) return;
  gen_class::write_fixed(stream, "\n", indent);
  for (const auto &option : argloom_options) {
    if (option->arg_type != ARG_ENUM) continue;
    if (!option->values || option->values->empty())
      internal_error(__FILE__, __LINE__);
    enum_decl_gen_class declaration;
    declaration.var_arg = option->var_name.value_or("");
    declaration.enum_values = enum_value_list(*option);
    declaration.generate_enum_decl(stream, indent);
  }
}

void CmdlineParserCreator::generate_option_values_decl(std::ostream &stream,
                                                       unsigned int indent) {
  bool any = false;
  for (const auto &option : argloom_options) {
    if (!option->values || option->values->empty()) continue;
    gen_class::write_fixed(stream, "extern const char *", indent);
    gen_class::generate_string(parser_function_name, stream, indent);
    gen_class::write_fixed(stream, "_", indent);
    gen_class::generate_string(option->var_name.value_or(""), stream, indent);
    gen_class::write_fixed(stream, "_values[];  /**< @brief Possible values for ", indent);
    gen_class::generate_string(c_comment_text(option->long_name.value_or("")), stream, indent);
    gen_class::write_fixed(stream, ". */\n", indent);
    any = true;
  }
  if (any) gen_class::write_fixed(stream, "\n", indent);
}
