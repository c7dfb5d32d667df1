/*
 * Writes the member declarations that one option adds to the args-info struct, with their
 * documentation comments. generate_option_arg fixes the order of the members: value, flag,
 * original text, occurrence limits, help. The flags has_arg, flag_arg and multiple are tested
 * independently, and the help member is written in any case, so an option with none of them set
 * gets that one alone. The member names are built from name and a fixed suffix, so name has to be
 * usable in a C identifier.
 */
#include "option_arg.h"

void option_arg_gen_class::generate_option_arg(std::ostream &stream,
                                               unsigned int indent) {
  if (has_arg) {
    // The value member is written twice under one name, and the preprocessor keeps one of the two,
    // with type where long long exists and longtype where it does not. The other members do not
    // depend on this choice and stay outside the condition.
    if (long_long_arg) {
      write_fixed(stream, "#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)\n", indent);
      write_value_field(stream, type, indent);
      write_fixed(stream, "#else\n", indent);
      write_value_field(stream, longtype, indent);
      write_fixed(stream, "#endif\n", indent);
    } else {
      write_value_field(stream, type, indent);
    }
  }
  if (flag_arg) write_flag_field(stream, indent);
  if (has_arg) write_orig_field(stream, indent);
  if (multiple) write_occurrence_fields(stream, indent);
  write_help_field(stream, indent);
}

void option_arg_gen_class::write_value_field(std::ostream &stream,
                                             const std::string &value_type,
                                             unsigned int indent) {
  // An enumeration takes precedence over value_type, which is then ignored. The star for a
  // multiple option has to be added here, whereas type brings its own: an enum_name of color with
  // multiple set gives "enum enum_color *".
  if (has_enum) {
    // The enumeration's star sticks to the field name.
    write_fixed(stream, "enum enum_", indent);
    generate_string(enum_name, stream, indent);
    write_fixed(stream, multiple ? " *" : " ", indent);
  } else {
    generate_string(value_type, stream, indent);
    write_fixed(stream, " ", indent);
  }
  generate_string(name, stream, indent);
  write_fixed(stream, "_arg;\t/**< @brief ", indent);
  generate_string(desc, stream, indent);
  // A default of 5 is documented as (default='5') for an int and as (default=5) for a long long.
  if (has_default) {
    // long long defaults are documented without quotes.
    write_fixed(stream, long_long_arg ? " (default=" : " (default='", indent);
    generate_string(default_value, stream, indent);
    write_fixed(stream, long_long_arg ? ")" : "')", indent);
  }
  write_fixed(stream, ".  */\n", indent);
}

void option_arg_gen_class::write_orig_field(std::ostream &stream,
                                            unsigned int indent) {
  // The star of a multiple option is already part of origtype, so multiple is not consulted here.
  generate_string(origtype, stream, indent);
  write_fixed(stream, " ", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, "_orig;\t/**< @brief ", indent);
  generate_string(desc, stream, indent);
  write_fixed(stream, " original value given at command line.  */\n", indent);
}

void option_arg_gen_class::write_flag_field(std::ostream &stream,
                                            unsigned int indent) {
  write_fixed(stream, "int ", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, "_flag;\t/**< @brief ", indent);
  generate_string(desc, stream, indent);
  write_fixed(stream, " (default=", indent);
  // has_default is not tested, so default_value must be set for every flag; otherwise the text
  // reads "(default=)".
  generate_string(default_value, stream, indent);
  write_fixed(stream, ").  */\n", indent);
}

void option_arg_gen_class::write_occurrence_fields(std::ostream &stream,
                                                   unsigned int indent) {
  write_fixed(stream, "unsigned int ", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, "_min; /**< @brief ", indent);
  generate_string(desc, stream, indent);
  // The text begins with the end of the comment on the first member, and its line break starts the
  // declaration of the second.
  write_fixed(stream, R"('s minimum occurreces */
unsigned int )", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, "_max; /**< @brief ", indent);
  generate_string(desc, stream, indent);
  write_fixed(stream, "'s maximum occurreces */\n", indent);
}

void option_arg_gen_class::write_help_field(std::ostream &stream,
                                            unsigned int indent) {
  write_fixed(stream, "const char *", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, "_help; /**< @brief ", indent);
  generate_string(desc, stream, indent);
  write_fixed(stream, " help description.  */\n", indent);
}
