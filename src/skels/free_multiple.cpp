/*
 * Emits the call that frees one multiple option's arrays, with a separate function for string
 * values.
 */
#include "free_multiple.h"

void free_multiple_gen_class::generate_free_multiple(std::ostream &stream,
                                                     unsigned int indent) {
  if (has_string_type) {
    write_fixed(stream, "free_multiple_string_field (args_info->", indent);
    generate_string(option_var_name, stream, indent);
    write_fixed(stream, "_given, &(args_info->", indent);
    generate_string(option_var_name, stream, indent);
    write_fixed(stream, "_arg), &(args_info->", indent);
    generate_string(option_var_name, stream, indent);
    write_fixed(stream, "_orig));", indent);
    return;
  }
  // The array is passed by value as void *, whatever its element type, so the callee cannot clear
  // the struct's pointer. That is why _arg = 0 follows as its own statement; the string form
  // passes the address of _arg.
  write_fixed(stream, "free_multiple_field (args_info->", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_given, (void *)(args_info->", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_arg), &(args_info->", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_orig));\nargs_info->", indent);
  generate_string(option_var_name, stream, indent);
  write_fixed(stream, "_arg = 0;", indent);
}
