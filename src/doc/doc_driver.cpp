/*
 * Carries one run from the command line to the exit status. The arguments become the settings
 * argloom itself uses, the description is parsed into global state and completed there, and a
 * generator built on that state feeds one kind of output: completion script, translation template,
 * Markdown or man page. Each step needs the one before it, because the package name, the version
 * and the options are read from what parsing left behind. The output is collected in memory and
 * copied to its destination once it is complete.
 */
#include "doc/doc_driver.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "argloom.h"
#include "doc/completion.h"
#include "doc/man_page.h"
#include "doc/markdown.h"
#include "doc/pot.h"
#include "doc/reference.h"
#include "doc_cmdline.h"
#include "generator/fileutils.h"
#include "generator/gm.h"
#include "model/globals.h"
#include "model/registry.h"
#include "reader/parser.h"
#include "reset.h"
#include "settings.h"

namespace {

// The options argloom-doc shares with argloom, in argloom's settings.
tool_settings settings_of(const doc_args_info &doc) {
  // Text values are copied into the settings only where the matching given flag is set, so an
  // option left out keeps the default of tool_settings. The copies are std::string objects and do
  // not depend on the parsed arguments staying alive.
  tool_settings settings;
  if (doc.input_given) settings.input = std::string(doc.input_arg);
  generator_settings &generation = settings.generation;
  generation.no_help = doc.no_help_given;
  generation.no_version = doc.no_version_given;
  if (doc.unamed_opts_given) generation.unnamed_options = std::string(doc.unamed_opts_arg);
  generation.strict_hidden = doc.strict_hidden_given;
  if (doc.show_required_given) generation.show_required = std::string(doc.show_required_arg);
  if (doc.set_package_given) settings.set_package = std::string(doc.set_package_arg);
  if (doc.set_version_given) settings.set_version = std::string(doc.set_version_arg);
  generation.no_handle_error = doc.no_handle_error_given;
  generation.no_handle_help = doc.no_handle_help_given;
  generation.optional_command = doc.optional_command_given;
  generation.conf_parser = doc.conf_parser_given;
  generation.string_parser = doc.string_parser_given;
  generation.include_getopt = doc.include_getopt_given;
  // The template holds the texts of the translatable program.
  generation.gettext = doc.pot_given;
  generation.helpful_errors = doc.helpful_errors_given;
  if (doc.helpful_errors_given && doc.helpful_errors_orig) {
    generation.usage_error_status = doc.helpful_errors_arg;
    settings.usage_error_status_text = std::string(doc.helpful_errors_orig);
  }
  return settings;
}

// An explicit date wins over SOURCE_DATE_EPOCH. With neither, the date is left as the caller
// passed it, here empty, and the run still succeeds; a malformed variable stops it.
[[nodiscard]] int page_date(const doc_args_info &doc, std::string &date) {
  if (doc.date_given) {
    date = doc.date_arg;
    return 0;
  }
  const char *epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (!epoch) return 0;
  if (!date_from_epoch(epoch, date)) {
    std::fprintf(stderr, "argloom-doc: SOURCE_DATE_EPOCH is not a number of seconds: %s\n",
                 epoch);
    return 1;
  }
  return 0;
}

// The status with which the generated parser ends the program on options
// that are not valid; empty when it returns to the program instead.
std::string failure_status(const generator_settings &settings) {
  if (settings.no_handle_error) return "";
  // A status of 0 falls through to the general case: helpful errors with status 64 give "64", with
  // status 0 they give "1".
  if (settings.helpful_errors && settings.usage_error_status != 0)
    return std::to_string(settings.usage_error_status);
  return "1";
}

[[nodiscard]] int write_output(const doc_args_info &doc, const generator_settings &settings,
                               CmdlineParserCreator &generator, std::ostream &out) {
  // The order of these tests settles which output wins: completion, then template, then Markdown,
  // with the man page as the default.
  if (doc.completion_given) {
    const std::string command =
        doc.command_given ? doc.command_arg : decode_c_text(*argloom_package);
    const completion_table table =
        completion_from_model(command, settings.unnamed_options.value_or(""),
                              !settings.no_help && !settings.no_handle_help);
    const std::string shell = doc.completion_arg;
    if (shell == "bash")
      write_bash_completion(table, out);
    else if (shell == "zsh")
      write_zsh_completion(table, out);
    else
      write_fish_completion(table, out);
    return 0;
  }
  if (doc.pot_given) {
    std::ostringstream header, source;
    // The program is generated into strings just to find its texts. The header is dropped, and the
    // source is searched for the template's entries.
    if (generator.generate(header, source) != 0) return 1;
    std::string project = "PACKAGE VERSION";
    // Package foo with version 1.2 gives "foo 1.2", and without a version "foo". A version without
    // a package leaves the placeholder.
    if (argloom_package)
      project = decode_c_text(*argloom_package) +
                (argloom_version ? " " + decode_c_text(*argloom_version) : "");
    write_pot(project, pot_entries(generator, source.str()), out);
    return 0;
  }
  // From here on a package name is known to exist: produce_output lets a run without one pass only
  // for a completion script with a command name or for a template.
  doc_reference reference = build_reference(
      generator, settings.strict_hidden, settings.show_required.value_or("(mandatory)"));
  reference.failure_status = failure_status(settings);
  if (doc.markdown_given) {
    write_markdown(reference, out);
    return 0;
  }
  std::string date;
  if (page_date(doc, date) != 0) return 1;
  write_man_page(reference, doc.section_arg, date, out);
  return 0;
}

// Everything is written to memory first, so a failed run leaves no partial
// output file behind.
[[nodiscard]] int produce_output(const doc_args_info &doc, const generator_settings &settings,
                                 CmdlineParserCreator &generator) {
  // A completion script needs only the command's name, a template nothing.
  if (!argloom_package && !(doc.completion_given && doc.command_given) && !doc.pot_given) {
    report_missing_package();
    return 1;
  }
  std::ostringstream text;
  if (write_output(doc, settings, generator, text) != 0) return 1;
  if (!doc.output_given) {
    // The flush comes before the stream is tested, so that a full device is noticed here and not
    // after the status has been decided.
    std::cout << text.str() << std::flush;
    if (std::cout) return 0;
    std::fprintf(stderr, "argloom-doc: cannot write to standard output\n");
    return 1;
  }
  // Cleared so that the reason printed below belongs to this open and not to an earlier call.
  errno = 0;
  std::ofstream file(doc.output_arg, std::ios::binary | std::ios::trunc);
  if (!file.is_open()) {
    std::fprintf(stderr, "Error creating %s%s\n", doc.output_arg, system_reason(errno).c_str());
    return 1;
  }
  file << text.str();
  // Buffered text may fail to reach the disk until the file is closed, so the status depends on
  // the close.
  return close_fstream(file, doc.output_arg) ? 0 : 1;
}

// Every return after parsing has begun passes through here, so the global state and the parsed
// arguments are released on failure as well.
int finish(doc_args_info &doc, int status) {
  argloom_reset();
  doc_cmdline_parser_free(&doc);
  return status;
}

}  // namespace

// The check for digits comes first because strtoll would accept a sign, leading blanks or trailing
// text. For example, "86400" gives 1970-01-02.
bool date_from_epoch(const std::string &seconds, std::string &date) {
  if (seconds.empty() || seconds.find_first_not_of("0123456789") != std::string::npos)
    return false;
  errno = 0;
  char *end = nullptr;
  const long long value = std::strtoll(seconds.c_str(), &end, 10);
  // A number too large for long long is clamped by strtoll and shows only in errno, which is why
  // errno was cleared before the call.
  if (errno != 0) return false;
  const std::time_t time = static_cast<std::time_t>(value);
  std::tm parts{};
  // gmtime_r returns null when the year does not fit its int field, so a huge but valid number
  // also ends as false.
  if (!gmtime_r(&time, &parts)) return false;
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  date = text;
  return true;
}

int argloom_doc_main(int argc, char **argv) {
  doc_args_info doc;
  if (doc_cmdline_parser(argc, argv, &doc) != 0) return 1;
  tool_settings settings = settings_of(doc);
  open_input(settings.input);
  if (yyparse(automatic_options_of(settings)) != 0) return finish(doc, 1);
  bool declares_options = false;
  if (complete_model(settings, declares_options) != 0) return finish(doc, 1);
  auto generator = std::make_unique<CmdlineParserCreator>(settings.generation, declares_options);
  const int status = produce_output(doc, settings.generation, *generator);
  // The generator is destroyed before finish resets the global state it was built on.
  generator.reset();
  return finish(doc, status);
}
