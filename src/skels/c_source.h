// Template of the whole generated source. Its fixed text is long, so the
// sections are written by private members grouped by feature in several
// files (c_source*.cpp); generate_c_source fixes their order.
#ifndef ARGLOOM_SKELS_C_SOURCE_H
#define ARGLOOM_SKELS_C_SOURCE_H

#include <cstddef>
#include <utility>
#include <vector>

#include "code_names.h"
#include "command_scan.h"
#include "gen_class.h"

// What the c_source template writes through its generator: the parts that
// depend on the individual options.
class c_source_parts {
 public:
  virtual ~c_source_parts() = default;

  virtual void generate_check_modes(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_runtime_defaults(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_custom_getopt(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_detailed_help_option_print(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_environment_options(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_free(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_full_help_option_print(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_given_init(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_handle_group(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_handle_option(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_required_checks(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_save_rows(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_help_option_print(std::ostream &stream, unsigned int indent) = 0;
  // With --gettext: the table of the help lines' parts and each help's list.
  virtual void generate_help_parts(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_initial_values(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_multiple_table(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_long_option_struct(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_option_rows(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_multiple_rows(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_range_rows(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_option_values(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_reset_groups(std::ostream &stream, unsigned int indent) = 0;
};

class c_source_gen_class : public gen_class {
 public:
  code_names names;
  std::string source_name;   // the file name the source includes the header by
  std::string command_line;  // for the prologue comment

  // The help and version texts and which help arrays exist.
  struct help_fields {
    std::string description;
    std::string purpose;
    std::string usage_string;
    // Without a package name the usage line wraps where the name's length,
    // known only to the compiler, puts it: each text with the largest
    // sizeof of the name it is for, the last one for any longer name.
    // Empty when one text fits every length.
    std::vector<std::pair<std::size_t, std::string>> usage_by_package_size;
    std::string versiontext;
    bool has_details = false;
    bool has_hidden = false;
    bool no_package = false;
    bool help_or_version_handled = false;  // the parser prints them and exits
  } help;

  // The configuration-file and string parsers, and the save.
  struct files_fields {
    bool conf_parser = false;
    bool generate_string_parser = false;
    bool cmd_list = false;  // the word list the two parsers share
    // The one-character long names, as the text of a C string literal.
    std::string one_char_long_names;
    bool saved_single_options = false;    // some saved option is not multiple
    bool saved_multiple_options = false;  // some saved option is multiple
  } files;

  struct environment_fields {
    bool has_environment = false;           // some option has a variable
    bool has_environment_switches = false;  // ... and is a flag or takes no argument
  } environment;

  // Messages that name the option, say what a value should be and suggest
  // long options; a failed command line ends with a line naming --help.
  struct diagnostics_fields {
    bool helpful_errors = false;
    bool has_help_option = false;
    // The quoted long names of the options that are not hidden, each followed
    // by a comma and a line break.
    std::string visible_long_options;
    // With ? as a short letter, the value of its option in the long-option
    // table (not '?', which getopt_long returns for refusals); one per
    // command that has such an option.
    std::vector<std::string> question_mark_values;
  } diagnostics;

  // The texts the program shows go through the macros _, N_ and P_, which
  // the source defines where the program has not.
  // Help lines are then built from their parts when printed.
  struct translation_fields {
    bool gettext = false;
    std::string domain;  // a C string literal, or the package macro
    std::string macro_prefix;  // {FUNC}, which names the domain's macro
    // Rows of code-point ranges ("{first, last},"), a few to a line.
    std::string wide_ranges;
    std::string combining_ranges;
    // The texts as C string literals, unwrapped; empty for none.
    std::string purpose;
    std::string description;
    std::string versiontext;
    std::string usage_text;  // the description's own usage line
    // Else the computed usage line and one line per mode, after the package,
    // each as the C expressions of its pieces, joined by commas.
    std::vector<std::string> usage_lines;
    // Some help line shows a text with the value of its %s (a command's).
    bool arguments = false;
  } translation;

  struct multiple_fields {
    bool multiple_options = false;
    bool multiple_options_all_string = false;
    bool multiple_options_string = false;
    bool multiple_options_with_default = false;
    bool multiple_token_functions = false;
    bool multiple_options_with_values = false;  // temporary slots exist
    bool multiple_without_values = false;       // one takes no argument
    bool owns_arrays = false;  // a multiple option keeps arrays of values
    bool has_separators = false;  // one splits its values other than at commas
  } multiple;

  // Which argument types some option has.
  struct types_fields {
    bool has_arg_double = false;
    bool has_arg_enum = false;
    bool has_arg_flag = false;
    bool has_arg_float = false;
    bool has_arg_int = false;
    bool has_arg_long = false;
    bool has_arg_longdouble = false;
    bool has_arg_longlong = false;
    bool has_arg_short = false;
    bool has_arg_string = false;
    bool has_typed_options = false;
    bool decimal_numbers = false;  // some integer option reads decimal only
    bool has_ranges = false;  // the values of some option must lie in a range
  } types;

  // A program with commands: what it adds, and the tables of its scanner.
  bool has_commands = false;
  bool command_inputs = false;  // some command takes unnamed arguments
  command_scan_gen_class commands;

  // The option loop, the checks and the storing of values.
  bool check_possible_values = false;
  bool check_required_options = false;
  bool do_strdup = false;
  std::string final_exit;
  std::string getopt_string;
  bool handle_question_mark = false;
  bool question_mark_letter = false;    // some option has ? as its short letter
  bool question_mark_argument = false;  // ... which takes an argument
  bool handle_unamed = false;
  bool has_modes = false;
  bool has_groups = false;
  bool owns_texts = false;   // a single option keeps a string or an original text
  bool init_copies = false;  // the init function copies a default string
  bool include_getopt = false;
  bool uses_rows = false;        // some option is stored through its row
  bool ends_parse_rows = false;  // a stored option ends the parse
  bool no_options = false;

  // The option-dependent parts are written by `parts`.
  void generate_c_source(std::ostream &stream, unsigned int indent, c_source_parts &parts);

 private:
  c_source_parts *parts = nullptr;  // set while a file is written
  void write_sections(std::ostream &stream, unsigned int indent);
  // A callback slot, for the sections that pass one on.
  using callback = void (c_source_parts::*)(std::ostream &, unsigned int);

  // c_source.cpp: file frame, entry points, update_arg, the parse function.
  void write_prologue(std::ostream &stream, unsigned int indent);
  void write_includes(std::ostream &stream, unsigned int indent);
  void write_arg_type_enum(std::ostream &stream, unsigned int indent);
  void write_static_prototypes(std::ostream &stream, unsigned int indent);
  void write_strdup_prototype(std::ostream &stream, unsigned int indent);
  void write_params_functions(std::ostream &stream, unsigned int indent);
  void write_strdup_definition(std::ostream &stream, unsigned int indent);
  void write_entry_points(std::ostream &stream, unsigned int indent);
  void write_parse_call(std::ostream &stream, unsigned int indent,
                        const char *environment_state, const char *params);
  void write_package_name(std::ostream &stream, unsigned int indent);
  void write_option_name_printer(std::ostream &stream, unsigned int indent);
  void write_value_error_printer(std::ostream &stream, unsigned int indent);
  // Some message says that a value is not valid.
  [[nodiscard]] bool prints_value_errors() const;
  void write_standard_output_status(std::ostream &stream, unsigned int indent);
  void write_update_arg(std::ostream &stream, unsigned int indent);
  void write_update_arg_head(std::ostream &stream, unsigned int indent);
  void write_update_arg_checks(std::ostream &stream, unsigned int indent);
  void write_update_arg_conversions(std::ostream &stream, unsigned int indent);
  void write_update_arg_numeric_check(std::ostream &stream, unsigned int indent);
  void write_update_arg_range_check(std::ostream &stream, unsigned int indent);
  void write_update_arg_orig(std::ostream &stream, unsigned int indent);
  // Some option has an integer or floating-point type.
  [[nodiscard]] bool has_numeric_types() const;
  [[nodiscard]] bool has_integral_types() const;
  // The C words of one integral conversion.
  struct integral_words {
    const char *type;
    const char *unsigned_type, *unsigned_reader, *unsigned_check;
    const char *signed_type, *signed_reader, *signed_check;
  };
  // Written at indentation 0, into the cases of the conversion switch.
  void write_integral_conversion(std::ostream &stream, const integral_words &words);
  void write_check_possible_values(std::ostream &stream, unsigned int indent);
  void write_internal_parser(std::ostream &stream, unsigned int indent);
  void write_internal_start(std::ostream &stream, unsigned int indent);
  void write_internal_loop(std::ostream &stream, unsigned int indent);
  void write_internal_end(std::ostream &stream, unsigned int indent);
  void write_unamed_inputs(std::ostream &stream, unsigned int indent);
  void write_internal_wrapper(std::ostream &stream, unsigned int indent);
  void write_words_copy(std::ostream &stream, unsigned int indent);
  void write_command_scanner_call(std::ostream &stream, unsigned int indent);
  // The name of the function that holds the option loop.
  [[nodiscard]] std::string option_loop_name() const;

  // c_source_diagnostics.cpp: the messages of helpful errors.
  void write_diagnostics(std::ostream &stream, unsigned int indent);
  void write_value_diagnostic(std::ostream &stream, unsigned int indent);
  void write_number_diagnostic(std::ostream &stream, unsigned int indent);
  void write_range_diagnostic(std::ostream &stream, unsigned int indent);
  void write_number_case(std::ostream &stream, unsigned int indent, const char *type_constant,
                         const char *kind, const char *range_arguments,
                         const char *unsigned_arguments = nullptr);
  void write_option_diagnostic(std::ostream &stream, unsigned int indent);
  void write_missing_argument_diagnostic(std::ostream &stream, unsigned int indent);
  void write_environment_source(std::ostream &stream, unsigned int indent);

  // c_source_translation.cpp: the translation macros, and the help built
  // when printed.
  void write_translation_macros(std::ostream &stream, unsigned int indent);
  void write_help_wrapping(std::ostream &stream, unsigned int indent);
  void write_help_parts_printer(std::ostream &stream, unsigned int indent);
  void write_translated_versiontext(std::ostream &stream, unsigned int indent);
  void write_translated_help_common(std::ostream &stream, unsigned int indent);
  void write_translated_usage(std::ostream &stream, unsigned int indent);
  void write_translated_help_function(std::ostream &stream, unsigned int indent,
                                      const char *function_suffix, const char *list_suffix);

  // c_source_help.cpp: help texts, arrays and print functions.
  void write_help_texts(std::ostream &stream, unsigned int indent);
  void write_help_arrays(std::ostream &stream, unsigned int indent);
  void write_print_functions(std::ostream &stream, unsigned int indent);
  void write_literal_help_array(std::ostream &stream, unsigned int indent,
                                const char *suffix, callback fill);
  void write_print_version(std::ostream &stream, unsigned int indent);
  void write_print_help_common(std::ostream &stream, unsigned int indent);
  void write_print_help_function(std::ostream &stream, unsigned int indent,
                                 const char *function_suffix,
                                 const char *array_suffix);

  // c_source_init.cpp: initialisation and release.
  void write_clear_and_init(std::ostream &stream, unsigned int indent);
  void write_init_function(std::ostream &stream, unsigned int indent);
  void write_free_string_field(std::ostream &stream, unsigned int indent);
  void write_release(std::ostream &stream, unsigned int indent);
  void write_free_function(std::ostream &stream, unsigned int indent);

  // c_source_checks.cpp: groups, modes, required options, dependencies.
  void write_required_prototype(std::ostream &stream, unsigned int indent);
  void write_reset_groups(std::ostream &stream, unsigned int indent);
  void write_required_functions(std::ostream &stream, unsigned int indent);
  void write_group_and_mode_checks(std::ostream &stream, unsigned int indent);

  // c_source_multiple.cpp: multiple-occurrence options.
  void write_multiple_declarations(std::ostream &stream, unsigned int indent);
  void write_multiple_token_functions(std::ostream &stream, unsigned int indent);
  void write_multiple_update_functions(std::ostream &stream, unsigned int indent);

  // c_source_save.cpp: dump and file save.
  void write_save_functions(std::ostream &stream, unsigned int indent);
  void write_save_option(std::ostream &stream, unsigned int indent);
  void write_dump(std::ostream &stream, unsigned int indent);
  void write_file_save(std::ostream &stream, unsigned int indent);
  void write_save_target(std::ostream &stream, unsigned int indent);

  // c_source_cmdlist.cpp: the word list shared by the two parsers below.
  void write_cmd_list(std::ostream &stream, unsigned int indent);
  // c_source_cmdlist.cpp: the body shared by the two deprecated entries.
  void write_params_from_flags(std::ostream &stream, unsigned int indent);
  // c_source_config.cpp: the configuration-file parser.
  void write_config_parser(std::ostream &stream, unsigned int indent);
  void write_config_word_messages(std::ostream &stream, unsigned int indent);
  void write_config_word_place(std::ostream &stream, unsigned int indent);
  void write_config_section_words(std::ostream &stream, unsigned int indent);
  void write_config_section_line(std::ostream &stream, unsigned int indent);
  void write_config_word_argument_check(std::ostream &stream, unsigned int indent);
  // c_source_string.cpp: the string parser.
  void write_string_parser(std::ostream &stream, unsigned int indent);

  // c_source_environment.cpp: options taken from environment variables.
  void write_environment_state(std::ostream &stream, unsigned int indent);
  void write_environment_parse_start(std::ostream &stream, unsigned int indent,
                                     const char *state);
  void write_environment_numeric_error(std::ostream &stream, unsigned int indent);
  void write_environment_functions(std::ostream &stream, unsigned int indent);
  void write_environment_fallback(std::ostream &stream, unsigned int indent);
};

#endif
