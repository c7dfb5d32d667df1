/*
 * Drives the emission of the generated C file: one method calls the section writers in a fixed
 * order, each handed the same stream. The order matters because the output is C, where a type,
 * macro or static function must be declared before the text that uses it. Boolean fields switch
 * whole sections on or off, and text that depends on the individual options comes from a string
 * field or from a virtual method of the derived class.
 */
#include "c_source.h"

// A non-empty field replaces the callback entirely, so a section's text can be preset. The
// callbacks are pure virtual, and calling through the member pointer still dispatches to the
// derived class's override.
void c_source_gen_class::field_or_callback(const std::string &field,
                                           callback fill, std::ostream &stream,
                                           unsigned int indent) {
  if (field.empty())
    (this->*fill)(stream, indent);
  else
    generate_string(field, stream, indent);
}

// The order of the sections of a generated source file.
void c_source_gen_class::generate_c_source(std::ostream &stream,
                                           unsigned int indent) {
  write_prologue(stream, indent);
  write_includes(stream, indent);
  write_help_texts(stream, indent);
  write_help_arrays(stream, indent);
  write_arg_type_enum(stream, indent);
  write_static_prototypes(stream, indent);
  write_required_prototype(stream, indent);
  // The text of write_config_parser uses struct line_list, cmd_line_list and free_cmd_list, which
  // this section defines, so cmd_list has to be set whenever conf_parser is, and the section has
  // to come first.
  if (cmd_list) write_cmd_list(stream, indent);
  field_or_callback(option_values, &c_source_gen_class::generate_option_values,
                    stream, indent);
  if (do_strdup) write_strdup_prototype(stream, indent);
  write_clear_and_init(stream, indent);
  write_print_functions(stream, indent);
  write_init_function(stream, indent);
  write_params_functions(stream, indent);
  write_free_string_field(stream, indent);
  write_multiple_declarations(stream, indent);
  write_release(stream, indent);
  if (check_possible_values) write_check_possible_values(stream, indent);
  write_save_functions(stream, indent);
  write_free_function(stream, indent);
  if (do_strdup) write_strdup_definition(stream, indent);
  write_multiple_token_functions(stream, indent);
  write_reset_groups(stream, indent);
  write_entry_points(stream, indent);
  write_required_functions(stream, indent);
  if (include_getopt)
    field_or_callback(custom_getopt, &c_source_gen_class::generate_custom_getopt,
                      stream, indent);
  write_package_name(stream, indent);
  if (!no_options) write_update_arg(stream, indent);
  write_multiple_update_functions(stream, indent);
  if (has_modes) write_check_modes_function(stream, indent);
  write_internal_parser(stream, indent);
  if (conf_parser) write_config_parser(stream, indent);
  if (generate_string_parser) write_string_parser(stream, indent);
}

// Sections below are placeholders until the source text is written.
void c_source_gen_class::write_prologue(std::ostream &, unsigned int) {}
void c_source_gen_class::write_includes(std::ostream &, unsigned int) {}
void c_source_gen_class::write_arg_type_enum(std::ostream &, unsigned int) {}
void c_source_gen_class::write_static_prototypes(std::ostream &, unsigned int) {}
void c_source_gen_class::write_strdup_prototype(std::ostream &, unsigned int) {}
void c_source_gen_class::write_params_functions(std::ostream &, unsigned int) {}
void c_source_gen_class::write_strdup_definition(std::ostream &, unsigned int) {}
void c_source_gen_class::write_entry_points(std::ostream &, unsigned int) {}
void c_source_gen_class::write_package_name(std::ostream &, unsigned int) {}
void c_source_gen_class::write_update_arg(std::ostream &, unsigned int) {}
void c_source_gen_class::write_check_possible_values(std::ostream &, unsigned int) {}
void c_source_gen_class::write_internal_parser(std::ostream &, unsigned int) {}
