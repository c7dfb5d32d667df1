/*
 * Writes an if statement that relies on args_info, prog_name, additional_error and error_occurred
 * being in scope where it is placed.
 */
#include "dependant_option.h"

void dependant_option_gen_class::generate_dependant_option(std::ostream &stream,
                                                           unsigned int indent) {
  write_fixed(stream, "if (args_info->", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_given && ! args_info->", indent);
  generate_string(dep_var_name, stream, indent);
  // For foo depending on bar the message says that '--foo' option depends on option 'bar'. The
  // error is only recorded, without a return, so checks placed after this one still run.
  write_fixed(stream, R"(_given)
  {
    fprintf (stderr, "%s: %s option depends on option '%s'%s\n", prog_name, ")", indent);
  generate_string(option_descr, stream, indent);
  write_fixed(stream, "\", \"", indent);
  generate_string(dep_option, stream, indent);
  write_fixed(stream, R"(", (additional_error ? additional_error : ""));
    error_occurred = 1;
  }
)", indent);
}
