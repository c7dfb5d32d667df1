// Generator callbacks for multiple-occurrence options: the temporary lists of
// the parse function, their release on failure, and the statements that move
// collected values and counts into the caller's struct after the loop.
#include "model/globals.h"
#include "generator/c_text.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "skels/free_list.h"
#include "skels/multiple_fill_array.h"
#include "skels/multiple_opt_list.h"
#include "skels/update_given.h"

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
  return c_number_text(value, option.arg_type);
}

}  // namespace

void CmdlineParserCreator::generate_list_def(std::ostream &stream,
                                             unsigned int indent) {
  unsigned int count = 0;
  for (const auto &option : argloom_options)
    if (is_multiple_with_arg(*option)) ++count;
  if (count == 0) return;
  multiple_opt_list_gen_class list_def;
  list_def.count = std::to_string(count);
  list_def.generate_multiple_opt_list(stream, indent);
}

void CmdlineParserCreator::generate_list_free(std::ostream &stream,
                                              unsigned int indent) {
  free_list_gen_class list_free;
  unsigned int slot = 0;
  for (const auto &option : argloom_options) {
    if (!is_multiple_with_arg(*option)) continue;
    list_free.slot = std::to_string(slot++);
    list_free.string_list = option->arg_type == ARG_STRING;
    list_free.generate_free_list(stream, indent);
  }
}

void CmdlineParserCreator::generate_multiple_fill_array(std::ostream &stream,
                                                        unsigned int indent) {
  multiple_fill_array_gen_class fill_array;
  unsigned int slot = 0;
  for (const auto &option : argloom_options) {
    if (!is_multiple_with_arg(*option)) continue;
    fill_array.option_var_name = *option->var_name;
    fill_array.slot = std::to_string(slot++);
    fill_array.arg_type = arg_type_constants[option->arg_type];
    fill_array.has_default = option->default_value.has_value();
    if (fill_array.has_default) {
      fill_array.type = default_member(*option);
      fill_array.default_value = default_expression(*option);
    }
    fill_array.generate_multiple_fill_array(stream, indent);
  }
}

void CmdlineParserCreator::generate_update_multiple_given(std::ostream &stream,
                                                          unsigned int indent) {
  if (!has_multiple_options()) return;
  c_source_gen_class::write_fixed(stream, "\n", indent);
  update_given_gen_class update_given;
  for (const auto &option : argloom_options) {
    if (!option->multiple) continue;
    update_given.option_var_name = *option->var_name;
    update_given.generate_update_given(stream, indent);
  }
}
