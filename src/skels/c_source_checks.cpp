// Source sections of the checks: the prototype and bodies of the required
// checks, the group reset functions and checks, and check_modes.
#include "c_source.h"

void c_source_gen_class::write_required_prototype(std::ostream &stream,
                                                  unsigned int indent) {
  if (!check_required_options) return;
  write_fixed(stream, R"(static int
)", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_required2 (struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( *args_info, const char *prog_name, const char *additional_error);

)", indent);
}

void c_source_gen_class::write_reset_groups(std::ostream &stream,
                                            unsigned int indent) {
  parts->generate_reset_groups(stream, indent);
}

void c_source_gen_class::write_required_functions(std::ostream &stream,
                                                  unsigned int indent) {
  write_fixed(stream, R"(int
)", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_required (struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( *args_info, const char *prog_name)
{
)", indent);
  if (!check_required_options) {
    write_fixed(stream, R"(  FIX_UNUSED (args_info);
  FIX_UNUSED (prog_name);
  return EXIT_SUCCESS;
}

)", indent);
    return;
  }
  // Any positive result of _required2 becomes EXIT_FAILURE; the 0 passed last is a null
  // additional_error.
  write_fixed(stream, R"(  int result = EXIT_SUCCESS;

  if ()", indent);
  generate_string(names.parser_name, stream, indent);
  // With helpful errors the messages end as those of a command line do.
  if (diagnostics.helpful_errors && diagnostics.has_help_option)
    write_fixed(stream, R"(_required2 (args_info, prog_name, 0) > 0)
    {
      result = EXIT_FAILURE;
      fprintf (stderr, "Try '%s --help' for more information.\n", prog_name);
    }

  )", indent);
  else
    write_fixed(stream, R"(_required2 (args_info, prog_name, 0) > 0)
    result = EXIT_FAILURE;

  )", indent);
  generate_string(final_exit, stream, indent + 2);
  write_fixed(stream, R"(
}

)", indent);
  parts->generate_required_checks(stream, indent);
}

// The tables of the groups and of the modes, with the functions that check
// them after the option loop; the callbacks write nothing without groups.
void c_source_gen_class::write_group_and_mode_checks(std::ostream &stream,
                                                     unsigned int indent) {
  parts->generate_handle_group(stream, indent);
  if (has_modes)
    parts->generate_check_modes(stream, indent);
}
