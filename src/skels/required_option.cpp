/*
 * Writes one if statement that sets error_occurred when an option breaks its rule: the number of
 * occurrences with checkrange, presence without it.
 */
#include "required_option.h"

void required_option_gen_class::generate_required_option(std::ostream &stream,
                                                         unsigned int indent) {
  write_fixed(stream, "if (", indent);
  // The text brings its own trailing "&&", so an empty one still leaves a valid condition.
  generate_string(mode_condition, stream, indent);
  if (checkrange) {
    write_fixed(stream, "check_multiple_option_occurrences(prog_name, args_info->", indent);
    generate_string(option_var_name, stream, indent);
    write_fixed(stream, "_given, args_info->", indent);
    generate_string(option_var_name, stream, indent);
    write_fixed(stream, "_min, args_info->", indent);
    generate_string(option_var_name, stream, indent);
    write_fixed(stream, "_max, \"", indent);
    generate_string(option_descr, stream, indent);
    write_fixed(stream, R"(", additional_error))
  error_occurred = 1;

)", indent);
    return;
  }
  write_fixed(stream, "! args_info->", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, R"(_given)
  {
    fprintf (stderr, "%s: %s option required%s\n", prog_name, ")", indent);
  // The description is an argument of fprintf, not part of its format, so a percent sign in it
  // prints as it stands.
  generate_string(option_descr, stream, indent);
  write_fixed(stream, R"(", (additional_error ? additional_error : ""));
    error_occurred = 1;
  }

)", indent);
}
