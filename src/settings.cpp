/*
 * Lays the options of a parsed command line over the settings of a run, and checks two of the
 * values. The take helpers write their target only when the option was given, so a second call
 * with another parse changes just what that parse gives. The checks read the merged settings, so
 * they belong after the last take_tool_options; they report on standard error and return 1.
 */
#include "settings.h"

#include <cstdio>
#include <string>

#include "cmdline.h"

namespace {

// A null argument leaves the target as it was, and so never reaches std::string.
void take(unsigned int given, const char *argument, std::string &target) {
  if (given && argument) target = argument;
}

// An empty argument still sets the target, which lets check_gettext_domain tell an empty domain
// from none.
void take(unsigned int given, const char *argument, opt_string &target) {
  if (given && argument) target = std::string(argument);
}

void take(unsigned int given, bool &target) {
  if (given) target = true;
}

// Given without an argument, the option has its default, or keeps an
// argument given earlier.
void take_optional(unsigned int given, const char *written, const char *argument,
                   opt_string &target) {
  // `written` is null when the option came without an argument. Given first with X and later bare,
  // it keeps X; given bare with nothing set before, it takes the default in `argument`.
  if (given && (written || !target)) target = std::string(argument);
}

void take_generation(const argloom_args_info &a, generator_settings &s) {
  take(a.func_name_given, a.func_name_arg, s.function_name);
  take(a.arg_struct_name_given, a.arg_struct_name_arg, s.struct_name);
  take(a.file_name_given, a.file_name_arg, s.file_name);
  take(a.header_extension_given, a.header_extension_arg, s.header_extension);
  take(a.c_extension_given, a.c_extension_arg, s.source_extension);
  take(a.output_dir_given, a.output_dir_arg, s.output_dir);
  take(a.header_output_dir_given, a.header_output_dir_arg, s.header_output_dir);
  take(a.src_output_dir_given, a.src_output_dir_arg, s.src_output_dir);
  take_optional(a.unamed_opts_given, a.unamed_opts_orig, a.unamed_opts_arg, s.unnamed_options);
  take_optional(a.show_required_given, a.show_required_orig, a.show_required_arg,
                s.show_required);
  take(a.long_help_given, s.long_help);
  take(a.no_handle_help_given, s.no_handle_help);
  take(a.no_help_given, s.no_help);
  take(a.no_handle_version_given, s.no_handle_version);
  take(a.no_version_given, s.no_version);
  take(a.no_handle_error_given, s.no_handle_error);
  take(a.strict_hidden_given, s.strict_hidden);
  take(a.conf_parser_given, s.conf_parser);
  take(a.string_parser_given, s.string_parser);
  take(a.include_getopt_given, s.include_getopt);
  // This one flips the setting, so giving it in two parses brings back the starting value.
  if (a.gen_version_given) s.gen_version = !s.gen_version;
  take(a.helpful_errors_given, s.helpful_errors);
  take(a.optional_command_given, s.optional_command);
  // The number is taken only when it was written, so a later bare option keeps an earlier status.
  if (a.helpful_errors_given && a.helpful_errors_orig) s.usage_error_status = a.helpful_errors_arg;
  take(a.gettext_given, s.gettext);
  take(a.gettext_given, a.gettext_orig, s.gettext_domain);
}

}  // namespace

void take_tool_options(const argloom_args_info &a, tool_settings &s) {
  take_generation(a, s.generation);
  take(a.input_given, a.input_arg, s.input);
  take(a.default_optional_given, s.default_optional);
  take(a.decimal_numbers_given, s.decimal_numbers);
  take(a.set_package_given, a.set_package_arg, s.set_package);
  take(a.set_version_given, a.set_version_arg, s.set_version);
  take(a.show_help_given, s.show_help);
  take(a.show_full_help_given, s.show_full_help);
  take(a.show_detailed_help_given, s.show_detailed_help);
  take(a.show_version_given, s.show_version);
  take(a.show_command_help_given, a.show_command_help_arg, s.show_command_help);
  take(a.helpful_errors_given, a.helpful_errors_orig, s.usage_error_status_text);
}

automatic_options automatic_options_of(const tool_settings &settings) {
  automatic_options automatic;
  // Turning an automatic option off frees its name for the description.
  automatic.help = !settings.generation.no_help;
  automatic.version = !settings.generation.no_version;
  automatic.decimal_numbers = settings.decimal_numbers;
  return automatic;
}

int check_usage_error_status(const tool_settings &settings) {
  // Without a written status there is nothing to refuse.
  if (!settings.generation.helpful_errors || !settings.usage_error_status_text) return 0;
  const int status = settings.generation.usage_error_status;
  if (status >= 1 && status <= 255) return 0;
  std::fprintf(stderr, "argloom: the status of --helpful-errors must be from 1 to 255: %s\n",
               settings.usage_error_status_text->c_str());
  return 1;
}

int check_gettext_domain(const tool_settings &settings) {
  const generator_settings &generation = settings.generation;
  // A missing domain passes; only one given as an empty text is refused.
  if (!generation.gettext || !generation.gettext_domain || !generation.gettext_domain->empty())
    return 0;
  std::fprintf(stderr, "argloom: the domain of --gettext must not be empty\n");
  return 1;
}
