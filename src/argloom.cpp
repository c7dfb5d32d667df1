/*
 * Runs the tool from its command line to generated files or printed text. The options are parsed
 * first, then the description is read and its model completed, and a generator is built from both.
 * Model and options are globals shared by the steps, so the order matters: an args statement in
 * the description can change options that later steps read. From the read onwards a failure comes
 * back as status 1, so that the model is released; earlier failures and the tool's own help leave
 * through exit.
 */
#include "argloom.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cmdline.h"
#include "generator/c_text.h"
#include "generator/fileutils.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "model/globals.h"
#include "model/registry.h"
#include "reader/parser.h"
#include "reset.h"

namespace {

// Printed output counts only once it has reached standard output: a full disk
// or a closed pipe makes the run fail.
int standard_output_status() {
  // Flushing reports a failure on text still in the buffer; ferror also catches one left by an
  // earlier flush.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    std::fprintf(stderr, "argloom: cannot write to standard output\n");
    return 1;
  }
  return 0;
}

// Steps that print the tool's own help or version end the run here.
void parse_tool_command_line(int argc, char **argv) {
  // The parser stops with success at the first help or version option, so no more than one of the
  // three counters tested below is set.
  if (cmdline_parser(argc, argv, &args_info) != 0) {
    std::fprintf(stderr, "Run argloom --help to see the list of options.\n");
    std::exit(1);
  }
  if (args_info.help_given) {
    cmdline_parser_print_help();
    print_reportbugs();
    std::exit(standard_output_status());
  }
  if (args_info.detailed_help_given) {
    cmdline_parser_print_detailed_help();
    print_reportbugs();
    std::exit(standard_output_status());
  }
  if (args_info.version_given) {
    cmdline_parser_print_version();
    print_copyright();
    std::exit(standard_output_status());
  }
}

}  // namespace

void open_input() {
  if (!args_info.input_given) return;
  argloom_input_filename = args_info.input_arg;
  // Cleared so that a failure that sets no error number does not report a stale one.
  errno = 0;
  if (!std::freopen(args_info.input_arg, "r", stdin)) {
    std::fprintf(stderr, "Error opening input file: %s%s\n", args_info.input_arg,
                 system_reason(errno).c_str());
    std::exit(1);
  }
}

namespace {

[[nodiscard]] int apply_args_statement() {
  if (!current_args) return 0;
  // The flags are override 1, initialize 0 and check_required 0: command line values stay unless
  // the statement names the same option. With --func-name=a on the command line and --func-name=b
  // in the statement, func_name_arg ends as b.
  if (cmdline_parser_string2(current_args->c_str(), &args_info, "argloom", 1, 0, 0) != 0) {
    std::fprintf(stderr, "Error in the args specification of the input_file.\n");
    return 1;
  }
  return 0;
}

// A status of 0 would report a failed parse as success, and the system keeps
// only the low 8 bits of a larger one.
[[nodiscard]] int check_usage_error_status() {
  if (!args_info.helpful_errors_given || !args_info.helpful_errors_orig) return 0;
  if (args_info.helpful_errors_arg >= 1 && args_info.helpful_errors_arg <= 255) return 0;
  std::fprintf(stderr, "argloom: the status of --helpful-errors must be from 1 to 255: %s\n",
               args_info.helpful_errors_orig);
  return 1;
}

// With helpful errors, the status of a failed parse as C text.
std::string usage_error_status() {
  // Gives an empty text without the option, the macro name when it has no value, and digits
  // otherwise: 3 becomes "3". complete_model has checked the range before.
  if (!args_info.helpful_errors_given) return "";
  if (!args_info.helpful_errors_orig) return "EXIT_FAILURE";
  return std::to_string(args_info.helpful_errors_arg);
}

// Puts an automatic option (no argument, not required) at the front.
[[nodiscard]] int add_automatic_option(const char *long_name, char short_name,
                                       const char *desc) {
  std::unique_ptr<argloom_option> option;
  int code = argloom_create_option(option, std::string(long_name), short_name,
                                   std::string(desc), ARG_NO, -1, 0, std::nullopt,
                                   std::nullopt, std::nullopt, std::nullopt, nullptr,
                                   false, false);
  if (code != 0) {
    std::fprintf(stderr, "argloom: cannot add the automatic option --%s\n", long_name);
    return 1;
  }
  argloom_options.insert(argloom_options.begin(), std::move(option));
  return 0;
}

// The short letter of an automatic option, '-' when another option has it;
// 0 when an option already has the long name.
char automatic_short_name(const char *long_name, char short_name) {
  // Code 2 means that the long name is present, 3 that the letter is in use. If another option has
  // -V, version is still added, but without a letter.
  int found = argloom_has_option(long_name, short_name);
  if (found == 2) return 0;
  return found == 3 ? '-' : short_name;
}

// Adds from last to first, because add_automatic_option inserts at the front: when all four are
// added, the list begins with help, detailed-help, full-help, version. An option of the same long
// name in the description suppresses the automatic one.
[[nodiscard]] int add_automatic_options() {
  const bool no_help = args_info.no_help_given;
  const bool strict_hidden = args_info.strict_hidden_given;
  char version_short = automatic_short_name("version", 'V');
  // The adding call stands last in the condition, so it runs only when the other tests pass, and
  // its 1 for failure leads to the return.
  if (version_short && !args_info.no_version_given &&
      add_automatic_option("version", version_short, "Print version and exit"))
    return 1;
  if (!no_help && !strict_hidden && has_hidden_options() &&
      argloom_has_option("full-help", 0) != 2 &&
      add_automatic_option("full-help", '-', "Print help, including hidden options, and exit"))
    return 1;
  if (!no_help && has_options_with_details(strict_hidden) &&
      argloom_has_option("detailed-help", 0) != 2 &&
      add_automatic_option("detailed-help", '-',
                           "Print help, including all details and hidden options, and exit"))
    return 1;
  char help_short = automatic_short_name("help", 'h');
  if (help_short && !no_help && add_automatic_option("help", help_short, "Print help and exit"))
    return 1;
  return 0;
}

// The automatic options went to the front, so back() is still the last declared option, if there
// is one. Clearing the pending text keeps it from being attached again; with an empty list it
// stays pending.
void attach_pending_text() {
  if (!current_text || argloom_options.empty()) return;
  argloom_options.back()->text_after = current_text;
  argloom_set_text(std::nullopt);
}

void apply_package_overrides() {
  if (args_info.set_package_given) argloom_package = std::string(args_info.set_package_arg);
  if (args_info.set_version_given) argloom_version = std::string(args_info.set_version_arg);
}

// Every argument, the program name included, each followed by a blank, then
// the args statement.
std::string command_line_text(int argc, char **argv) {
  std::string text;
  for (int i = 0; i < argc; ++i) {
    text += argv[i];
    text += ' ';
  }
  if (current_args) text += *current_args;
  return text;
}

// A std::string must not be built from a null pointer. The count is tested too because of
// defaults: show_required_arg holds "(mandatory)" even when the option is absent.
std::string argument_or_empty(unsigned int given, const char *argument) {
  return given && argument ? std::string(argument) : std::string();
}

}  // namespace

// Must follow complete_model, because the args statement may free and replace strings in
// args_info. Many neighbouring arguments are flags, so a swapped pair would compile unnoticed.
// unamed_opts_arg has a default, so null is passed when the option is absent.
std::unique_ptr<CmdlineParserCreator> make_generator(bool no_options,
                                                     const std::string &comment) {
  const argloom_args_info &a = args_info;
  return std::make_unique<CmdlineParserCreator>(
      a.func_name_arg, a.arg_struct_name_arg, a.unamed_opts_given ? a.unamed_opts_arg : nullptr,
      a.file_name_arg, a.header_extension_arg, a.c_extension_arg, a.long_help_given,
      a.no_handle_help_given, a.no_help_given, a.no_handle_version_given, a.no_version_given,
      a.no_handle_error_given, a.strict_hidden_given, a.conf_parser_given,
      a.string_parser_given, a.gen_version_flag, a.include_getopt_given, no_options, comment,
      argument_or_empty(a.output_dir_given, a.output_dir_arg),
      argument_or_empty(a.header_output_dir_given, a.header_output_dir_arg),
      argument_or_empty(a.src_output_dir_given, a.src_output_dir_arg),
      argument_or_empty(a.show_required_given, a.show_required_arg), usage_error_status());
}

namespace {

// The show options print what the generated program prints: the same
// strings, read as the C compiler reads their literals, through the same
// steps as its print functions.
void show_version(CmdlineParserCreator &generator) {
  // Both values are dereferenced without a test; produce_output checks them before it calls
  // show_version or show_help.
  std::printf("%s %s\n", c_string_printed(c_string_text(*argloom_package)).c_str(),
              c_string_printed(c_string_text(*argloom_version)).c_str());
  std::string versiontext = c_string_printed(generator.generate_versiontext());
  if (!versiontext.empty()) std::printf("\n%s\n", versiontext.c_str());
}

void show_help(CmdlineParserCreator &generator) {
  show_version(generator);
  std::string purpose = c_string_printed(generator.generate_purpose());
  if (!purpose.empty()) std::printf("\n%s\n", purpose.c_str());
  std::string usage = c_string_printed("Usage: " + generator.generate_usage_string());
  std::printf("\n%s\n", usage.c_str());
  std::printf("\n");
  std::string description = c_string_printed(generator.generate_description());
  if (!description.empty()) std::printf("%s\n\n", description.c_str());
  for (const std::string &line : generator.generate_help_option_list(
           args_info.show_full_help_given, args_info.show_detailed_help_given)) {
    output_formatted_string(line);
  }
}

// --show-version wins when combined with a help request, and files are generated only when no show
// option is given. The early checks for package and version apply just to printing.
[[nodiscard]] int produce_output(CmdlineParserCreator &generator) {
  const bool show_help_text = args_info.show_help_given || args_info.show_full_help_given ||
                              args_info.show_detailed_help_given;
  const bool show = show_help_text || args_info.show_version_given;
  if (show && !argloom_package) {
    report_missing_package();
    return 1;
  }
  if (show && !argloom_version) {
    std::fprintf(stderr, "version not defined; please specify it with --set-version\n");
    return 1;
  }
  if (args_info.show_version_given) {
    show_version(generator);
  } else if (show_help_text) {
    show_help(generator);
  } else if (generator.generate() != 0) {
    return 1;
  }
  return standard_output_status();
}

}  // namespace

// no_options is taken before the automatic options are added, or help and version would count as
// declared ones. The args statement is applied next, so that the steps after it see the options it
// sets.
int complete_model(bool &no_options) {
  no_options = argloom_options.empty();
  if (apply_args_statement() != 0) return 1;
  if (check_usage_error_status() != 0) return 1;
  default_to_optional = args_info.default_optional_given;
  set_default_required_properties();
  if (!check_dependencies()) return 1;
  // The automatic options belong to no section.
  current_section.reset();
  if (add_automatic_options() != 0) return 1;
  attach_pending_text();
  if (canonize_vars() != 0) return 1;
  apply_package_overrides();
  return 0;
}

namespace {

// Releases the model, the tool's options and the reader's input.
int finish(int status) {
  argloom_reset();
  return status;
}

}  // namespace

int argloom_main(int argc, char **argv) {
  parse_tool_command_line(argc, argv);
  open_input();
  if (yyparse() != 0) return finish(1);
  bool no_options = false;
  if (complete_model(no_options) != 0) return finish(1);
  auto generator = make_generator(no_options, command_line_text(argc, argv));
  int status = produce_output(*generator);
  // The generator was built with pointers from args_info, so it is destroyed before finish
  // releases the options.
  generator.reset();
  return finish(status);
}

// Uses fputs because help text may hold percent signs, which printf would take as conversions if
// given as its format.
void output_formatted_string(const std::string &text) {
  std::fputs(c_string_printed(text).c_str(), stdout);
  std::putchar('\n');
  std::fflush(stdout);
}

void report_missing_package() {
  std::fprintf(stderr, "package not defined; please specify it with --set-package\n");
}

void print_reportbugs() {
  std::printf("\nPlease report bugs in argloom to the argloom maintainers.\n");
}

void print_copyright() {
  std::printf(
      "Copyright (C) the argloom authors.\n"
      "This program is free software: you may copy, modify and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n");
}
