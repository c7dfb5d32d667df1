/*
 * Generates the check that options of two modes are not used together. The generated block runs
 * only when both mode counters are nonzero, builds a pair of arrays for each mode and adds the
 * result of check_modes to error_occurred. The function it is placed in must provide args_info,
 * error_occurred and additional_error.
 */
#include "check_modes.h"

void check_modes_gen_class::generate_check_modes(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, "if (args_info->", indent);
  generate_string(mode1_name, stream, indent);
  write_fixed(stream, "_mode_counter && args_info->", indent);
  generate_string(mode2_name, stream, indent);
  write_fixed(stream, R"(_mode_counter) {
  )", indent);
  // The arrays are declared inside the braces of the if, so blocks for other pairs of modes can
  // use the same array names again.
  write_mode_arrays(mode1_name, mode1_given_fields, mode1_options, stream,
                    indent + 2);
  write_mode_arrays(mode2_name, mode2_given_fields, mode2_options, stream,
                    indent + 2);
  write_fixed(stream, "error_occurred += check_modes(", indent);
  generate_string(mode1_name, stream, indent);
  write_fixed(stream, "_given, ", indent);
  generate_string(mode1_name, stream, indent);
  write_fixed(stream, "_desc, ", indent);
  generate_string(mode2_name, stream, indent);
  write_fixed(stream, "_given, ", indent);
  generate_string(mode2_name, stream, indent);
  write_fixed(stream, R"(_desc, additional_error);
}
)", indent);
}

// Leaves the position on a fresh line at column `indent`.
void check_modes_gen_class::write_mode_arrays(const std::string &mode_name,
                                              const std::string &given_fields,
                                              const std::string &options,
                                              std::ostream &stream,
                                              unsigned int indent) {
  write_fixed(stream, "int ", indent);
  generate_string(mode_name, stream, indent);
  write_fixed(stream, "_given[] = {", indent);
  // The list runs straight into the closing -1, so a list that is not empty must end with a comma.
  // Zero could not close the array, being a valid count for an option not given.
  generate_string(given_fields, stream, indent);
  write_fixed(stream, R"( -1};
const char *)", indent);
  generate_string(mode_name, stream, indent);
  write_fixed(stream, "_desc[] = {", indent);
  generate_string(options, stream, indent);
  write_fixed(stream, R"( 0};
)", indent);
}
