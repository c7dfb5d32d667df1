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
#include "model/results.h"
#include "reader/parser.h"
#include "reset.h"
#include "settings.h"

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

// Exits with the status after releasing the parsed options.
[[noreturn]] void end_run(argloom_args_info &options, int status) {
  cmdline_parser_free(&options);
  std::exit(status);
}

// Steps that print the tool's own help or version end the run here.
void parse_tool_command_line(int argc, char **argv, tool_settings &settings) {
  argloom_args_info options;
  // The parser's messages end with the line naming --help.
  if (cmdline_parser(argc, argv, &options) != 0) end_run(options, 1);
  if (options.help_given) {
    cmdline_parser_print_help();
    print_reportbugs();
    end_run(options, standard_output_status());
  }
  if (options.detailed_help_given) {
    cmdline_parser_print_detailed_help();
    print_reportbugs();
    end_run(options, standard_output_status());
  }
  if (options.version_given) {
    cmdline_parser_print_version();
    print_copyright();
    end_run(options, standard_output_status());
  }
  take_tool_options(options, settings);
  cmdline_parser_free(&options);
}

}  // namespace

void open_input(const opt_string &input) {
  if (!input) return;
  argloom_input_filename = input;
  errno = 0;
  if (!std::freopen(input->c_str(), "r", stdin)) {
    std::fprintf(stderr, "Error opening input file: %s%s\n", input->c_str(),
                 system_reason(errno).c_str());
    std::exit(1);
  }
}

namespace {

// The args statement's options override those of the command line.
[[nodiscard]] int apply_args_statement(tool_settings &settings) {
  if (!current_args) return 0;
  argloom_args_info options;
  cmdline_parser_init(&options);
  const int result = cmdline_parser_string2(current_args->c_str(), &options, "argloom", 1, 0, 0);
  if (result == 0) take_tool_options(options, settings);
  cmdline_parser_free(&options);
  if (result != 0) {
    std::fprintf(stderr, "Error in the args specification of the input_file.\n");
    return 1;
  }
  return 0;
}

// --decimal-numbers, known only once the args statement is read: every
// integer option reads decimal only; each one whose default, accepted values
// or range then are no number is reported. Without it, each refusal that it
// would have lifted is reported now.
[[nodiscard]] int apply_decimal_numbers(const tool_settings &settings) {
  int status = 0;
  for (auto &option : argloom_options) {
    const int code =
        settings.decimal_numbers ? make_decimal(*option) : option->refused_unless_decimal;
    if (report_result(code, *option) != 0) status = 1;
  }
  return status;
}

// Puts an automatic option (no argument, not required) at the front.
[[nodiscard]] int add_automatic_option(const char *long_name, char short_name,
                                       const char *desc) {
  option_parts parts;
  parts.long_name = std::string(long_name);
  parts.short_name = short_name;
  parts.desc = std::string(desc);
  std::unique_ptr<argloom_option> option;
  int code = argloom_create_option(option, std::move(parts));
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

[[nodiscard]] int add_automatic_options(const generator_settings &settings) {
  const bool no_help = settings.no_help;
  const bool strict_hidden = settings.strict_hidden;
  char version_short = automatic_short_name("version", 'V');
  if (version_short && !settings.no_version &&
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

void apply_package_overrides(const tool_settings &settings) {
  if (settings.set_package) argloom_package = settings.set_package;
  if (settings.set_version) argloom_version = settings.set_version;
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

}  // namespace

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

void show_help(const tool_settings &settings, CmdlineParserCreator &generator) {
  show_version(generator);
  std::string purpose = c_string_printed(generator.generate_purpose());
  if (!purpose.empty()) std::printf("\n%s\n", purpose.c_str());
  std::string usage = c_string_printed("Usage: " + generator.generate_usage_string());
  std::printf("\n%s\n", usage.c_str());
  std::printf("\n");
  std::string description = c_string_printed(generator.generate_description());
  if (!description.empty()) std::printf("%s\n\n", description.c_str());
  for (const std::string &line : generator.generate_help_option_list(
           settings.show_full_help, settings.show_detailed_help)) {
    output_formatted_string(line);
  }
}

// The help of one command, as the program prints it after the command's
// words and --help (--full-help, --detailed-help with those show options).
[[nodiscard]] int show_command_help(const tool_settings &settings,
                                    CmdlineParserCreator &generator) {
  const std::string &path = *settings.show_command_help;
  const int variant = settings.show_detailed_help ? 2 : settings.show_full_help ? 1 : 0;
  const int command = generator.find_command_path(path);
  if (command < 0) {
    std::fprintf(stderr, "argloom: no command '%s' in the description\n", path.c_str());
    return 1;
  }
  for (const std::string &line :
       generator.command_help_lines(command, variant, generator.command_package_text()))
    output_formatted_string(line);
  return 0;
}

[[nodiscard]] int produce_output(const tool_settings &settings,
                                 CmdlineParserCreator &generator) {
  const bool show_help_text = settings.show_help || settings.show_full_help ||
                              settings.show_detailed_help || settings.show_command_help;
  const bool show = show_help_text || settings.show_version;
  if (show && !argloom_package) {
    report_missing_package();
    return 1;
  }
  if (show && !argloom_version) {
    std::fprintf(stderr, "version not defined; please specify it with --set-version\n");
    return 1;
  }
  if (settings.show_version) {
    show_version(generator);
  } else if (settings.show_command_help) {
    if (show_command_help(settings, generator) != 0) return 1;
  } else if (show_help_text) {
    show_help(settings, generator);
  } else if (generator.generate() != 0) {
    return 1;
  }
  return standard_output_status();
}

}  // namespace

int complete_model(tool_settings &settings, bool &declares_options) {
  declares_options = !argloom_options.empty();
  if (apply_args_statement(settings) != 0) return 1;
  if (check_usage_error_status(settings) != 0) return 1;
  if (check_gettext_domain(settings) != 0) return 1;
  set_default_required_properties(settings.default_optional);
  if (!check_dependencies()) return 1;
  if (apply_decimal_numbers(settings) != 0) return 1;
  // The automatic options belong to no section.
  current_section.reset();
  if (add_automatic_options(settings.generation) != 0) return 1;
  attach_pending_text();
  if (canonize_vars() != 0) return 1;
  apply_package_overrides(settings);
  return 0;
}

namespace {

// Releases the model and the reader's input.
int finish(int status) {
  argloom_reset();
  return status;
}

}  // namespace

int argloom_main(int argc, char **argv) {
  tool_settings settings;
  parse_tool_command_line(argc, argv, settings);
  open_input(settings.input);
  if (yyparse(automatic_options_of(settings)) != 0) return finish(1);
  bool declares_options = false;
  if (complete_model(settings, declares_options) != 0) return finish(1);
  settings.generation.command_line = command_line_text(argc, argv);
  auto generator = std::make_unique<CmdlineParserCreator>(settings.generation, declares_options);
  int status = produce_output(settings, *generator);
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
