// The generator: derives names and switches from the completed model, fills
// the two top-level templates and writes the header and source files. Its
// callbacks write the option-dependent fragments; they are grouped by feature
// in the gm_*.cpp files.
#ifndef ARGLOOM_GM_H
#define ARGLOOM_GM_H

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "generator/help_parts.h"
#include "generator/settings.h"
#include "model/argloom_option.h"
#include "skels/c_source.h"
#include "skels/header.h"
#include "skels/multiple_rows.h"

// The generator fills the two top-level templates and writes, as their parts,
// what depends on the individual options.
class CmdlineParserCreator : private header_parts, private c_source_parts {
 public:
  // `declares_options`: the description declared options of its own.
  CmdlineParserCreator(const generator_settings &settings, bool declares_options);

  // gm.cpp: the files.
  [[nodiscard]] int generate();
  // The same text into streams instead of files.
  [[nodiscard]] int generate(std::ostream &header, std::ostream &source);

  // gm_help.cpp: help texts, also printed by the show options.
  std::string generate_usage_string();
  std::vector<std::string> usage_items();
  // The same as pieces: each a text and whether a translation replaces it
  // (the generator's words and the options' value names).
  using usage_pieces = std::vector<std::pair<std::string, bool>>;
  std::vector<usage_pieces> usage_item_pieces();
  std::string usage_after_package(std::size_t package_length,
                                  const std::string &package_text);
  std::vector<std::pair<std::size_t, std::string>> usage_by_package_length();
  void append_option_usage(const argloom_option &option, usage_pieces &line);
  // With `labels`, what each line is (an option's long name, or the group,
  // mode, section, details or text it shows) for the generated C's comments.
  std::vector<std::string> generate_help_option_list(bool full = false, bool detailed = false,
                                                     std::vector<std::string> *labels = nullptr);
  // The same lines as their parts.
  std::vector<help_line_parts> help_parts_list(bool full, bool detailed);
  std::string generate_purpose();
  std::string generate_versiontext();
  std::string generate_description();

  // gm_commands.cpp: the help of a command (variant 1 with hidden options,
  // 2 with details), and the command of a path, -1 for none.
  std::vector<std::string> command_help_lines(int command, int variant,
                                              const std::string &package_text);
  // The same after the usage line as the parts of its lines, and the usage
  // line after "Usage: ": the text after the package, where it starts.
  std::vector<help_line_parts> command_help_parts(int command, int variant,
                                                  const std::string &package_text);
  std::string command_usage(int command, const std::string &package_text);
  static std::string command_usage_wrapped(int command, std::size_t package_width);
  std::string command_usage_element(int command, const std::string &line) const;
  static std::string command_usage_text(int command);
  static unsigned int command_usage_column();
  int find_command_path(const std::string &path) const;
  std::string command_package_text() const;

  // gm_options.cpp: the short-option string and the option dispatch.
  enum class special_option { none, help, full_help, detailed_help, version };
  std::string generate_getopt_string();

  // Header callbacks (gm_header.cpp).
  void generate_enum_types(std::ostream &stream, unsigned int indent) override;
  void generate_group_counters(std::ostream &stream, unsigned int indent) override;
  void generate_mode_counters(std::ostream &stream, unsigned int indent) override;
  void generate_option_arg(std::ostream &stream, unsigned int indent) override;
  void generate_option_given(std::ostream &stream, unsigned int indent) override;
  void generate_option_values_decl(std::ostream &stream, unsigned int indent) override;
  void generate_command_members(std::ostream &stream, unsigned int indent) override;
  void generate_command_prototypes(std::ostream &stream, unsigned int indent) override;

  // Source callbacks, in slot order; the file that holds each is noted.
  void generate_check_modes(std::ostream &stream, unsigned int indent) override;       // gm_checks
  void generate_runtime_defaults(std::ostream &stream, unsigned int indent) override;   // gm_init
  void generate_custom_getopt(std::ostream &stream, unsigned int indent) override;     // gm_getopt
  void generate_detailed_help_option_print(std::ostream &stream, unsigned int indent) override;  // gm_help_output
  void generate_environment_options(std::ostream &stream, unsigned int indent) override;  // gm_environment
  void generate_free(std::ostream &stream, unsigned int indent) override;              // gm_init
  void generate_full_help_option_print(std::ostream &stream, unsigned int indent) override;  // gm_help_output
  void generate_given_init(std::ostream &stream, unsigned int indent) override;        // gm_init
  void generate_handle_group(std::ostream &stream, unsigned int indent) override;      // gm_checks
  void generate_handle_option(std::ostream &stream, unsigned int indent) override;     // gm_options
  void generate_required_checks(std::ostream &stream, unsigned int indent) override;   // gm_checks
  void generate_help_option_print(std::ostream &stream, unsigned int indent) override; // gm_help_output
  void generate_help_parts(std::ostream &stream, unsigned int indent) override;  // gm_help_output
  void generate_initial_values(std::ostream &stream, unsigned int indent) override;    // gm_init
  void generate_long_option_struct(std::ostream &stream, unsigned int indent) override;  // gm_options
  void generate_option_rows(std::ostream &stream, unsigned int indent) override;  // gm_options
  void generate_multiple_rows(std::ostream &stream, unsigned int indent) override;   // gm_multiple
  void generate_range_rows(std::ostream &stream, unsigned int indent) override;      // gm_ranges
  void generate_multiple_table(std::ostream &stream, unsigned int indent) override;  // gm_multiple
  void generate_option_values(std::ostream &stream, unsigned int indent) override;     // gm_options
  void generate_reset_groups(std::ostream &stream, unsigned int indent) override;      // gm_checks
  void generate_save_rows(std::ostream &stream, unsigned int indent) override;         // gm_save

 private:
  header_gen_class header_template;
  c_source_gen_class source_template;

  multiple_rows_gen_class multiple_rows_table();  // gm_multiple
  std::string parser_function_name;  // {func}
  std::string filename;              // --file-name as given
  std::string args_info_name;        // {struct}
  std::string header_filename;
  std::string c_filename;
  std::string source_ext;
  std::string output_dir;
  std::string header_output_dir;
  std::string src_output_dir;
  std::string comment;
  opt_string unamed_options;
  std::string show_required_string;
  bool long_help;
  bool no_handle_help;
  bool no_help;
  bool no_handle_version;
  bool no_version;
  bool no_handle_error;
  bool strict_hidden;
  bool string_parser;
  bool gen_version;
  // With helpful errors, the status of a failed parse as C text when it is
  // not EXIT_FAILURE; else empty.
  std::string usage_error_status;
  // The text domain given to --gettext; none for the package name.
  opt_string gettext_domain;
  bool gen_strdup = false;
  bool optional_command = false;
  // The program's help list ends with its commands (not where a command's
  // help shows the global options).
  bool with_command_list = true;
  bool command_required() const;
  std::vector<help_line_parts> command_list(int command);
  void append_command_list(std::vector<help_line_parts> &lines, int command,
                           const std::string &package_text);
  void set_command_fields();
  void set_command_switches(command_scan_gen_class &scan);
  void set_command_tables(command_scan_gen_class &scan);
  void set_command_help(command_scan_gen_class &scan);
  std::string command_usage_table() const;

  // gm.cpp: construction steps, and the internal-error stop.
  void set_has_arg_types();
  void set_helpful_error_fields();  // with helpful errors
  void set_model_switches();  // the switches the model's predicates decide
  void set_translation_fields();  // gm_help_output.cpp, with --gettext
  bool update_arg_is_called() const;  // some option stores through update_arg
  bool prints_help_or_version() const;  // some option is handled by the parser
  [[nodiscard]] int report_identifier_clashes() const;  // 1 after messages
  [[nodiscard]] int report_command_name_problems() const;  // 1 after messages
  // gm_names.cpp: the tool's names give valid C and two files; 1 after a
  // message.
  [[nodiscard]] int report_tool_name_problems() const;
  // The names of the generated files: those that the function or struct
  // name gives (with what gives them), ordinary identifiers and tags apart,
  // and every other one: the ordinary identifiers, and the names a tag
  // cannot take (tags, object-like macros, type names).
  struct generated_names {
    std::map<std::string, std::string> derived;
    std::map<std::string, std::string> derived_tags;
    std::set<std::string> used;
    std::set<std::string> tag_clashes;
    std::string from_both;  // a name that both give, if any
  };
  generated_names probe_names() const;
  [[nodiscard]] int report_name_meetings(const generated_names &names) const;
  [[nodiscard]] int report_public_name_clashes(const generated_names &generated) const;
  // Gives the generated code other function and struct names.
  void set_names(const std::string &function, const std::string &struct_name,
                 const std::string &header_ext, const std::string &generator_version,
                 bool string_parser);
  void set_names(const std::string &function, const std::string &struct_name);
  std::string header_path() const;
  std::string source_path() const;
  [[noreturn]] static void internal_error(const char *file, int line);
  // False after reporting a model without options or identifier clashes.
  bool ready_to_generate() const;
  [[nodiscard]] int generate_header_file();
  [[nodiscard]] int generate_source();
  void write_source(std::ostream &stream);

  // The command whose fields the struct callbacks write (0: the program's).
  int scope_command = 0;
  bool in_scope(const argloom_option &option) const;
  void write_command_enum(std::ostream &stream, unsigned int indent);
  void write_command_member(std::ostream &stream, unsigned int indent, int command);
  void write_initial_values(std::ostream &lines);  // gm_init

  // gm_header.cpp: one counter field per group or mode, in name order.
  template <typename Entries>
  void write_counters(std::ostream &stream, unsigned int indent,
                             const Entries &entries, const char *kind);

  // gm_help.cpp: the pieces of one option's help line.
  static std::string argument_name(const argloom_option &option);
  // Without the value name, what comes before it.
  static std::string option_left_part(const argloom_option &option,
                                      bool with_value_name = true);
  help_line_parts help_option_line(const argloom_option &option,
                                   unsigned int description_column);

  // gm_options.cpp: the automatic options, recognised by their long names,
  // and whether the parse function prints and exits for them itself; the
  // option dispatch, one case per option.
  special_option special_kind(const argloom_option &option) const;
  bool handled_by_parser(const argloom_option &option) const;
  void write_help_or_version_option(const argloom_option &option,
                                    const std::string &label,
                                    std::ostream &stream, unsigned int indent);
  // The option's row in the table of options: its place in the description.
  static unsigned int option_row(const argloom_option &option);

  // gm_init.cpp: the statements that free one option's stored values, shared
  // by the release function and the group reset functions.
  void free_option_fields(const argloom_option &option, std::ostream &stream,
                          unsigned int indent);

  // gm_checks.cpp: the statements of one group's reset function.
  std::string reset_group_statements(const std::string &group);
};

#endif
