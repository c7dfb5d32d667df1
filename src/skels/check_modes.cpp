#include "check_modes.h"

void check_modes_gen_class::generate_check_modes(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, "if (args_info->", indent);
  generate_string(mode1_name, stream, indent);
  write_fixed(stream, "_mode_counter && args_info->", indent);
  generate_string(mode2_name, stream, indent);
  write_fixed(stream, R"(_mode_counter) {
  int )", indent);
  generate_string(mode1_name, stream, indent);
  write_fixed(stream, "_given[] = {", indent);
  generate_string(mode1_given_fields, stream, indent);
  write_fixed(stream, R"( -1};
  const char *)", indent);
  generate_string(mode1_name, stream, indent);
  write_fixed(stream, "_desc[] = {", indent);
  generate_string(mode1_options, stream, indent);
  write_fixed(stream, R"( 0};
  int )", indent);
  generate_string(mode2_name, stream, indent);
  write_fixed(stream, "_given[] = {", indent);
  generate_string(mode2_given_fields, stream, indent);
  write_fixed(stream, R"( -1};
  const char *)", indent);
  generate_string(mode2_name, stream, indent);
  write_fixed(stream, "_desc[] = {", indent);
  generate_string(mode2_options, stream, indent);
  write_fixed(stream, R"( 0};
  error_occurred += check_modes()", indent);
  generate_string(mode1_name, stream, indent);
  write_fixed(stream, "_given, ", indent);
  generate_string(mode1_name, stream, indent);
  write_fixed(stream, "_desc, ", indent);
  generate_string(mode2_name, stream, indent);
  write_fixed(stream, "_given, ", indent);
  generate_string(mode2_name, stream, indent);
  write_fixed(stream, R"(_desc);
}
)", indent);
}
