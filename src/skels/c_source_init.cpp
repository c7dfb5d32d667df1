// Source sections that initialise and release an args-info struct.
#include "c_source.h"

// The two definitions serve different ends of a struct's life: _init copies initial_args_info, and
// _release finishes with clear_given. Both are static, so they must be written before those
// functions.
void c_source_gen_class::write_clear_and_init(std::ostream &stream,
                                              unsigned int indent) {
  write_fixed(stream, R"(static void
clear_given (struct )", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
)", indent);
  parts->generate_given_init(stream, indent + 2);
  // Copying one constant struct is cheaper to run and far cheaper to
  // compile than a statement per field.
  write_fixed(stream, R"(}

/* A struct that no parse has touched: the initial values, no original
   texts, the help texts and occurrence bounds, and no counts. */
static const struct )", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( initial_args_info = {
)", indent);
  // C accepts only constant expressions in this initialiser. Values that have to be computed when
  // the program runs belong in generate_runtime_defaults, which write_init_function calls.
  parts->generate_initial_values(stream, indent + 2);
  write_fixed(stream, R"(};

)", indent);
}

// The emitted function overwrites the whole struct and frees nothing, so a struct that still owns
// memory has to be released first or that memory is lost.
void c_source_gen_class::write_init_function(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, R"(void
)", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"(_init (struct )", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  *args_info = initial_args_info;
)", indent);
  // These statements must follow the struct copy, which would otherwise overwrite what they set.
  parts->generate_runtime_defaults(stream, indent + 2);
  if (help.has_details && help.has_hidden)
    write_fixed(stream, R"(  init_full_help_array ();
)", indent);
  if (help.has_details || help.has_hidden)
    write_fixed(stream, R"(  init_help_array ();
)", indent);
  write_fixed(stream, R"(}

)", indent);
}

void c_source_gen_class::write_free_string_field(std::ostream &stream,
                                                 unsigned int indent) {
  // The loop in _release calls this helper whenever owns_texts is set, so owns_texts must not hold
  // without has_typed_options. Setting the pointer to 0 makes a repeated call do nothing.
  if (!types.has_typed_options) return;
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

// The fields a struct owns are freed through tables, since a statement per
// field made a function the compilers take long over.
void c_source_gen_class::write_release(std::ostream &stream,
                                       unsigned int indent) {
  // The table holds byte offsets into the struct: an entry of 16 makes the loop free the char
  // pointer 16 bytes after base. It is left out when it would have no entries, because standard C
  // before C23 has no empty initialiser.
  if (owns_texts) {
    write_fixed(stream, R"(/* The string values and original texts of the single options. */
static const size_t owned_texts[] = {
)", indent);
    parts->generate_free(stream, indent + 2);
    write_fixed(stream, R"(};

)", indent);
  }
  // The loop over multiple_rows is written under owns_arrays, so that flag relies on
  // multiple_options being set too.
  if (multiple.multiple_options)
    parts->generate_multiple_table(stream, indent);
  write_fixed(stream, R"(static void
)", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"(_release (struct )", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
)", indent);
  // Each local is declared under the condition of the code that uses it, so that the generated
  // function has no unused variables. A new use under another condition needs the test here
  // widened.
  if (owns_texts || multiple.owns_arrays)
    write_fixed(stream, R"(  char *base = (char *) args_info;
  size_t i;
)", indent);
  if (multiple.owns_arrays)
    write_fixed(stream, R"(  void *values;
)", indent);
  if (handle_unamed)
    write_fixed(stream, R"(  unsigned int k;
)", indent);
  if (owns_texts)
    write_fixed(stream, R"(
  for (i = 0; i < sizeof owned_texts / sizeof *owned_texts; ++i)
    free_string_field ((char **) (void *) (base + owned_texts[i]));
)", indent);
  // The values' pointer type differs from option to option: memcpy reads
  // and resets it whatever it is.
  if (multiple.owns_arrays) {
    // given tells the free helpers how many elements the arrays hold, so it has to be read while
    // the count is still intact.
    write_fixed(stream, R"(
  for (i = 0; i < sizeof multiple_rows / sizeof *multiple_rows; ++i)
    {
      const struct multiple_row *row = &multiple_rows[i];
      unsigned int given = *(unsigned int *) (void *) (base + row->given);
)", indent);
    // An ARG_NO row has no values, so it is passed over before its arg offset is used.
    if (multiple.multiple_without_values)
      write_fixed(stream, R"(      if (row->type == ARG_NO)
        continue;
)", indent);
    write_fixed(stream, R"(      memcpy (&values, base + row->arg, sizeof values);
      if (!values)
        continue;
)", indent);
    // With mixed types each row is tested, and string rows leave through continue. When all are
    // strings the test is dropped, and when none are, only the general call is written. The string
    // helper gets the address of the values pointer; the general one gets the pointer itself, so
    // the field is set to 0 here afterwards.
    if (multiple.multiple_options_string && !multiple.multiple_options_all_string)
      write_fixed(stream, R"(      if (row->type == ARG_STRING)
        {
          free_multiple_string_field (given, (char ***) (void *) (base + row->arg),
                                      (char ***) (void *) (base + row->orig));
          continue;
        }
)", indent);
    if (multiple.multiple_options_all_string)
      write_fixed(stream, R"(      free_multiple_string_field (given, (char ***) (void *) (base + row->arg),
                                  (char ***) (void *) (base + row->orig));
)", indent);
    else
      write_fixed(stream, R"(      free_multiple_field (given, values, (char ***) (void *) (base + row->orig));
      values = 0;
      memcpy (base + row->arg, &values, sizeof values);
)", indent);
    write_fixed(stream, R"(    }
)", indent);
  }
  // The inputs array is reset like every other freed pointer, so that a
  // second release frees nothing twice; inputs_num keeps its value.
  if (handle_unamed)
    write_fixed(stream, R"(
  if (args_info->inputs)
    {
      for (k = 0; k < args_info->inputs_num; ++k)
        free (args_info->inputs [k]);

      free (args_info->inputs);
      args_info->inputs = 0;
    }
)", indent);
  if (command_inputs) write_fixed(stream, "\n  free_command_inputs (args_info);\n", indent);
  // The counts are cleared last because the loop over multiple_rows takes its element counts from
  // them; clearing them earlier would make it see 0 elements.
  write_fixed(stream, R"(
  clear_given (args_info);
}

)", indent);
}

// The struct itself is not freed and stays the caller's, so it may be a local variable. It must
// have been initialised before, since _release hands whatever non-null pointers it finds to free.
void c_source_gen_class::write_free_function(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, R"(void
)", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"(_free (struct )", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  )", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"(_release (args_info);
}

)", indent);
}
