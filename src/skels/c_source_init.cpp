// Source sections that initialise and release an args-info struct.
#include "c_source.h"

void c_source_gen_class::write_clear_and_init(std::ostream &stream,
                                              unsigned int indent) {
  write_fixed(stream, R"(static
void clear_given (struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
)", indent);
  field_or_callback(given_init, &c_source_gen_class::generate_given_init,
                    stream, indent + 2);
  write_fixed(stream, R"(}

static
void clear_args (struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  FIX_UNUSED (args_info);
)", indent);
  field_or_callback(clear_arg, &c_source_gen_class::generate_clear_arg,
                    stream, indent + 2);
  write_fixed(stream, R"(}

static
void init_args_info(struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
)", indent);
  // An empty line stands in for each init call that is not needed.
  if (has_details && has_hidden)
    write_fixed(stream, R"(  init_full_help_array(); 
)", indent);
  else
    write_fixed(stream, "\n", indent);
  if (has_details || has_hidden)
    write_fixed(stream, R"(  init_help_array(); 
)", indent);
  else
    write_fixed(stream, "\n", indent);
  field_or_callback(init_args_info, &c_source_gen_class::generate_init_args_info,
                    stream, indent + 2);
  write_fixed(stream, R"(}

)", indent);
}

void c_source_gen_class::write_init_function(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, R"(void
)", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"(_init (struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  clear_given (args_info);
  clear_args (args_info);
  init_args_info (args_info);
)", indent);
  if (handle_unamed)
    write_fixed(stream, R"(
  args_info->inputs = 0;
  args_info->inputs_num = 0;
)", indent);
  write_fixed(stream, R"(}

)", indent);
}

void c_source_gen_class::write_free_string_field(std::ostream &stream,
                                                 unsigned int indent) {
  if (!has_typed_options) return;
  write_fixed(stream, R"(static void
free_string_field (char **s)
{
  if (*s)
    {
      free (*s);
      *s = 0;
    }
}

)", indent);
}

void c_source_gen_class::write_release(std::ostream &stream,
                                       unsigned int indent) {
  write_fixed(stream, R"(static void
)", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"(_release (struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
)", indent);
  if (handle_unamed)
    write_fixed(stream, R"(  unsigned int i;
)", indent);
  field_or_callback(free, &c_source_gen_class::generate_free, stream,
                    indent + 2);
  // The inputs array is reset like every other freed pointer, so that a
  // second release frees nothing twice; inputs_num keeps its value.
  if (handle_unamed)
    write_fixed(stream, R"(
  if (args_info->inputs)
    {
      for (i = 0; i < args_info->inputs_num; ++i)
        free (args_info->inputs [i]);

      free (args_info->inputs);
      args_info->inputs = 0;
    }
)", indent);
  write_fixed(stream, R"(
  clear_given (args_info);
}

)", indent);
}

void c_source_gen_class::write_free_function(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, R"(void
)", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"(_free (struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  )", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"(_release (args_info);
}

)", indent);
}
