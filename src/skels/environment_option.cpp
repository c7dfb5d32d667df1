#include "environment_option.h"

void environment_option_gen_class::generate_environment_option(std::ostream &stream,
                                                               unsigned int indent) {
  write_fixed(stream, "/* --", indent);
  generate_string(option_comment, stream, indent);
  write_fixed(stream, " from ", indent);
  generate_string(variable, stream, indent);
  write_fixed(stream, " */\nvalue = environment_value (\"", indent);
  generate_string(variable, stream, indent);
  write_fixed(stream, "\");\nif (value && !local_args_info.", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_given", indent);
  generate_string(exclusions, stream, indent);
  write_fixed(stream, ")\n  {\n", indent);
  if (flag || no_argument) {
    write_switch(stream, indent);
  } else {
    write_fixed(stream, "    environment_state = 2;\n  ", indent);
    generate_string(store, stream, indent + 2);
    write_fixed(stream, "\n    environment_state = 1;\n", indent);
  }
  write_fixed(stream, "  }", indent);
}

// A flag takes the state the word names and counts as given, so that a
// configuration file read afterwards does not change it; an option without
// argument is given only by the words for on.
void environment_option_gen_class::write_switch(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, "    int on = environment_switch (value, \"", indent);
  generate_string(long_option, stream, indent + 4);
  write_fixed(stream, "\", '", indent);
  generate_string(short_option, stream, indent + 4);
  write_fixed(stream, "',\n      ", indent);
  generate_string(error_text, stream, indent + 6);
  write_fixed(stream, ");\n    if (on < 0)\n      goto failure;\n", indent);
  if (flag) {
    write_fixed(stream, "  ", indent);
    generate_string(store, stream, indent + 2);
    // update_arg toggles the flag, or keeps a value an earlier parse stored.
    write_fixed(stream, "\n    if (local_args_info.", indent);
    generate_string(option_var_name, stream, indent + 4);
    write_fixed(stream, "_given)\n      args_info->", indent);
    generate_string(option_var_name, stream, indent + 6);
    write_fixed(stream, "_flag = on;\n", indent);
    return;
  }
  write_fixed(stream, "    if (on)\n      {\n      ", indent);
  generate_string(store, stream, indent + 6);
  write_fixed(stream, "\n      }\n", indent);
}
