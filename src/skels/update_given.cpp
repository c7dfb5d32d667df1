/*
 * Writes two statements that add the local counter to the caller's and then zero the local one.
 * With 2 in args_info and 3 local, they leave 5 and 0, and running them again adds nothing.
 */
#include "update_given.h"

void update_given_gen_class::generate_update_given(std::ostream &stream,
                                                   unsigned int indent) {
  write_fixed(stream, "args_info->", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_given += local_args_info.", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_given;\nlocal_args_info.", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_given = 0;\n", indent);
}
