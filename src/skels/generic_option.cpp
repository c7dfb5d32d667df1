#include "generic_option.h"

// Every piece below starts its lines with the body's two blanks and ends with
// a line break, so pieces can be chained in any combination.
void generic_option_gen_class::generate_generic_option(std::ostream &stream,
                                                       unsigned int indent) {
  write_head(stream, indent);
  generate_store(stream, indent);
  if (!final_instructions.empty()) {
    write_fixed(stream, "  ", indent);
    generate_string(final_instructions, stream, indent + 2);
    write_fixed(stream, "\n", indent);
  }
  if (has_short_option)
    write_fixed(stream, "\n  break;\n", indent);
  else
    write_fixed(stream, "}\n", indent);
}

void generic_option_gen_class::generate_store(std::ostream &stream,
                                              unsigned int indent) {
  if (has_mode) {
    write_fixed(stream, "  args_info->", indent);
    generate_string(mode_var_name, stream, indent + 2);
    write_fixed(stream, "_mode_counter += 1;\n", indent);
  }
  if (multiple) {
    write_multiple_store(stream, indent);
  } else {
    if (group) write_group_count(stream, indent);
    write_update_arg(stream, indent);
  }
}

void generic_option_gen_class::write_head(std::ostream &stream,
                                          unsigned int indent) {
  if (has_short_option) {
    write_fixed(stream, "case '", indent);
    generate_string(short_option, stream, indent);
    write_fixed(stream, "':\t/* ", indent);
    generate_string(option_comment, stream, indent);
    write_fixed(stream, ".  */\n", indent);
    if (short_option_question_mark)
      write_fixed(stream, R"(  if (optopt) /* '?' represents an unrecognized option */
    goto failure;
)", indent);
    return;
  }
  write_fixed(stream, "/* ", indent);
  generate_string(option_comment, stream, indent);
  write_fixed(stream, ".  */\n", indent);
  if (gen_else) write_fixed(stream, "else ", indent);
  write_fixed(stream, R"(if (strcmp (long_options[option_index].name, ")", indent);
  generate_string(long_option, stream, indent);
  write_fixed(stream, "\") == 0)\n{\n", indent);
}

void generic_option_gen_class::write_multiple_store(std::ostream &stream,
                                                    unsigned int indent) {
  if (has_arg) {
    write_fixed(stream, "  if (update_multiple_arg_temp(&", indent);
    generate_string(option_var_name, stream, indent + 2);
    write_fixed(stream, "_list, \n      &(local_args_info.", indent);
    generate_string(option_var_name, stream, indent + 2);
    write_fixed(stream, "_given), ", indent);
    generate_string(value_name, stream, indent + 2);
    write_fixed(stream, ", ", indent);
    write_value_check_arguments(stream, indent);
    write_fixed(stream, ",\n      \"", indent);
    write_names_and_failure(stream, indent);
  } else {
    write_fixed(stream, "  local_args_info.", indent);
    generate_string(option_var_name, stream, indent + 2);
    write_fixed(stream, "_given++;\n", indent);
  }
  if (!group) return;
  write_fixed(stream, "  if (!args_info->", indent);
  generate_string(option_var_name, stream, indent + 2);
  write_fixed(stream, "_group)\n    {\n      args_info->", indent);
  generate_string(option_var_name, stream, indent + 6);
  write_fixed(stream, "_group = 1;\n      args_info->", indent);
  generate_string(group_var_name, stream, indent + 6);
  write_fixed(stream, "_group_counter += 1;\n    }\n", indent);
}

void generic_option_gen_class::write_group_count(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, "  if (args_info->", indent);
  generate_string(group_var_name, stream, indent + 2);
  write_fixed(stream, "_group_counter && override)\n    reset_group_", indent);
  generate_string(group_var_name, stream, indent + 4);
  write_fixed(stream, " (args_info);\n  args_info->", indent);
  generate_string(group_var_name, stream, indent + 2);
  write_fixed(stream, "_group_counter += 1;\n", indent);
}

void generic_option_gen_class::write_update_arg(std::ostream &stream,
                                                unsigned int indent) {
  if (flag) {
    write_fixed(stream, "  if (update_arg((void *)&(args_info->", indent);
    generate_string(option_var_name, stream, indent + 2);
    write_fixed(stream, "_flag), \n       0, &(args_info->", indent);
  } else if (has_arg) {
    write_fixed(stream, "  if (update_arg( (void *)&(args_info->", indent);
    generate_string(option_var_name, stream, indent + 2);
    write_fixed(stream, "_arg), \n       &(args_info->", indent);
    generate_string(option_var_name, stream, indent + 2);
    write_fixed(stream, "_orig), &(args_info->", indent);
  } else {
    write_fixed(stream, "  if (update_arg( 0 , \n       0 , &(args_info->", indent);
  }
  generate_string(option_var_name, stream, indent + 2);
  write_fixed(stream, "_given),\n      &(local_args_info.", indent);
  generate_string(option_var_name, stream, indent + 2);
  write_fixed(stream, "_given), ", indent);
  generate_string(value_name, stream, indent + 2);
  write_fixed(stream, ", ", indent);
  write_value_check_arguments(stream, indent);
  if (flag)
    write_fixed(stream, ",\n      check_ambiguity, override, 1, 0,\n      \"", indent);
  else
    write_fixed(stream, ",\n      check_ambiguity, override, 0, 0,\n      \"", indent);
  write_names_and_failure(stream, indent);
}

// The accepted values, the default and the type, shared by the calls of
// update_arg and update_multiple_arg_temp.
void generic_option_gen_class::write_value_check_arguments(std::ostream &stream,
                                                           unsigned int indent) {
  generate_string(possible_values, stream, indent + 2);
  write_fixed(stream, ", ", indent);
  generate_string(default_value, stream, indent + 2);
  write_fixed(stream, ", ", indent);
  generate_string(arg_type, stream, indent + 2);
}

// The names for messages and the jump to the failure path that end both
// calls.
void generic_option_gen_class::write_names_and_failure(std::ostream &stream,
                                                       unsigned int indent) {
  generate_string(long_option, stream, indent + 2);
  write_fixed(stream, "\", '", indent);
  generate_string(short_option, stream, indent + 2);
  write_fixed(stream, "',\n      ", indent);
  generate_string(error_text, stream, indent + 6);
  write_fixed(stream, "))\n    goto failure;\n", indent);
}
