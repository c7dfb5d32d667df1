/*
 * Turns the parsed description and the generator settings into a C header and a C source. The
 * constructor condenses both into the fields of header_template and source_template; generate then
 * checks the names, renders the header and last the source, for which write_source fills the
 * remaining fields just before rendering. The description is read from shared globals such as
 * argloom_options and argloom_commands, both at construction and while generating, so they must be
 * complete before an object is made and stay unchanged until generate returns. Names are checked
 * before an output file is opened, so a refused description leaves earlier output untouched.
 */
#include "generator/gm.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "config.h"
#include "diagnostics/diagnostics.h"
#include "generator/c_library_names.h"
#include "generator/c_text.h"
#include "generator/fileutils.h"
#include "generator/message_marks.h"
#include "model/commands.h"
#include "model/globals.h"
#include "generator/gm_utils.h"
#include "skels/exit_failure.h"

namespace {

const char *const generator_version_text = "version " VERSION;

// The package or version in double quotes when the description gives one,
// else the bare macro name that config.h is expected to define.
std::string quoted_or_macro(const opt_string &value, const char *macro) {
  // A value that is given but empty still counts as given and becomes an empty literal, not the
  // macro.
  return value ? c_string_literal(*value) : std::string(macro);
}

// The status of a failed parse as C text, empty for EXIT_FAILURE.
std::string usage_error_status_text(const generator_settings &settings) {
  // A status of 2 with helpful errors gives "2"; the same status without helpful errors gives the
  // empty text, so the setting has no effect alone.
  if (!settings.helpful_errors || settings.usage_error_status == 0) return "";
  return std::to_string(settings.usage_error_status);
}

// The text contains the parser's name, so it goes stale when the name changes; set_names therefore
// renders it again on each call.
std::string render_final_exit(const std::string &parser_name,
                              bool handle_error,
                              const std::string &usage_error_status) {
  exit_failure_gen_class epilogue;
  epilogue.parser_name = parser_name;
  epilogue.handle_error = handle_error;
  epilogue.usage_error_status = usage_error_status;
  std::ostringstream text;
  epilogue.generate_exit_failure(text, 0);
  return text.str();
}

// The long names of one character, written as the text of a C string
// literal, for the configuration-file reader to tell them from short letters.
std::string one_char_long_names_literal() {
  // Each name on its own, as in the option table: a backslash must not join
  // the next name into an escape.
  std::string names;
  for (const auto &option : argloom_options) {
    const std::string name = option->long_name.value_or("");
    // The size counts bytes, so a single non-ASCII character in UTF-8 does not qualify as a
    // one-character name here.
    if (name.size() == 1) names += c_string_text(name);
  }
  return names;
}

// A directory and a file name joined by exactly one slash.
std::string in_directory(const std::string &directory,
                         const std::string &file) {
  // Without a directory the file name stays relative to the current one; adding a slash would move
  // it to the root. "out//" and "a.c" give "out/a.c", and "/" and "a.c" give "/a.c".
  if (directory.empty()) return file;
  std::string::size_type end = directory.find_last_not_of('/');
  // A directory made only of slashes is the root.
  std::string stem = end == std::string::npos ? "" : directory.substr(0, end + 1);
  return stem + "/" + file;
}

}  // namespace

// Handled help and version options print and exit, and multiple options
// without argument are only counted; every other option stores its
// occurrence through update_arg.
bool CmdlineParserCreator::update_arg_is_called() const {
  for (const auto &option : argloom_options) {
    bool counted_only = option->multiple && option->arg_type == ARG_NO;
    if (!handled_by_parser(*option) && !counted_only) return true;
  }
  return false;
}

bool CmdlineParserCreator::prints_help_or_version() const {
  for (const auto &option : argloom_options)
    if (handled_by_parser(*option)) return true;
  return false;
}

// Does not return, so callers may rely on the checked condition in the statements that follow.
void CmdlineParserCreator::internal_error(const char *file, int line) {
  std::fprintf(stderr, "argloom: bug found in %s:%d!!\n", file, line);
  std::exit(EXIT_FAILURE);
}

// Fills both templates and writes no file. The order in the body matters: no_options has to be
// settled before gen_strdup is derived from it, because a parser that never calls update_arg,
// takes no unnamed inputs and has neither extra parser copies no strings.
CmdlineParserCreator::CmdlineParserCreator(const generator_settings &settings,
                                           bool declares_options)
    : parser_function_name(canonize_names(settings.function_name)),
      filename(settings.file_name),
      args_info_name(settings.struct_name),
      header_filename(create_filename(settings.file_name, settings.header_extension)),
      c_filename(create_filename(settings.file_name, settings.source_extension)),
      source_ext(settings.source_extension),
      output_dir(settings.output_dir),
      header_output_dir(settings.header_output_dir),
      src_output_dir(settings.src_output_dir),
      comment(settings.command_line),
      unamed_options(settings.unnamed_options),
      show_required_string(settings.show_required.value_or("")),
      long_help(settings.long_help),
      no_handle_help(settings.no_handle_help),
      no_help(settings.no_help),
      no_handle_version(settings.no_handle_version),
      no_version(settings.no_version),
      no_handle_error(settings.no_handle_error),
      strict_hidden(settings.strict_hidden),
      string_parser(settings.string_parser),
      gen_version(settings.gen_version),
      usage_error_status(usage_error_status_text(settings)),
      gettext_domain(settings.gettext_domain),
      optional_command(settings.optional_command) {
  // set_names reads gettext_domain, no_handle_error and usage_error_status from the object, so
  // those members must be initialised before this call.
  set_names(parser_function_name, args_info_name, settings.header_extension,
            gen_version ? generator_version_text : "", string_parser);

  header_template.generate_config_parser = settings.conf_parser;
  header_template.header_file_name = strip_path(filename);
  header_template.ifndefname = canonize_names(to_upper(strip_path(filename)));
  header_template.package_var_val = quoted_or_macro(argloom_package, "PACKAGE");
  header_template.version_var_val = quoted_or_macro(argloom_version, "VERSION");

  source_template.files.conf_parser = settings.conf_parser;
  // Known before the option loop is written, whose configuration-file checks
  // come before the dispatch.
  source_template.handle_question_mark =
      has_commands() ||
      std::none_of(argloom_options.begin(), argloom_options.end(),
                   [](const auto &option) { return option->short_name == '?'; });
  if (settings.conf_parser)
    source_template.files.one_char_long_names = one_char_long_names_literal();
  source_template.include_getopt = settings.include_getopt;
  source_template.source_name = filename;
  source_template.command_line = c_comment_text(comment);
  source_template.files.cmd_list = settings.conf_parser || string_parser;
  source_template.handle_unamed = unamed_options.has_value();
  // A description's own usage text is printed as written, so the package
  // macro goes in front of the computed usage line only.
  source_template.help.no_package = !argloom_package && !argloom_usage;
  // update_arg is left out when nothing would call it, which covers a
  // description without options whose help and version are handled.
  source_template.no_options =
      (!declares_options && !no_handle_help && !no_handle_version) ||
      !update_arg_is_called();
  source_template.help.help_or_version_handled = prints_help_or_version();
  source_template.diagnostics.helpful_errors = settings.helpful_errors;
  source_template.translation.gettext = settings.gettext;
  if (source_template.diagnostics.helpful_errors) set_helpful_error_fields();
  set_model_switches();

  // Strings are copied by update_arg, for unnamed inputs and for the words
  // of the two extra parsers; without them the duplicator would be unused.
  gen_strdup = unamed_options.has_value() || settings.conf_parser || string_parser ||
               !source_template.no_options;
  source_template.do_strdup = gen_strdup;

  source_template.help.purpose = generate_purpose();
  source_template.help.description = generate_description();
  source_template.help.versiontext = generate_versiontext();

  set_has_arg_types();
  source_template.has_commands = has_commands();
  for (const Command &command : argloom_commands)
    if (command.inputs) source_template.command_inputs = true;
}

// Gives both templates one and the same set of names, so that the header and the source agree. The
// parameter string_parser hides the member of that name: the value passed reaches the templates,
// while the member keeps what the constructor stored.
void CmdlineParserCreator::set_names(const std::string &function,
                                     const std::string &struct_name,
                                     const std::string &header_ext,
                                     const std::string &generator_version,
                                     bool string_parser) {
  parser_function_name = function;
  args_info_name = struct_name;
  code_names names;
  names.args_info = struct_name;
  names.parser_name = function;
  names.package_var_name = to_upper(function) + "_PACKAGE";
  names.version_var_name = to_upper(function) + "_VERSION";
  names.header_file_ext = header_ext;
  names.generator_version = generator_version;
  header_template.names = names;
  source_template.names = names;
  source_template.translation.macro_prefix = to_upper(function);
  // A given domain becomes a quoted literal. Otherwise the package name's identifier is written
  // without quotes, so the generated code refers to that name and not to a text spelling it.
  source_template.translation.domain =
      gettext_domain ? c_string_literal(*gettext_domain) : names.package_var_name;
  header_template.generate_string_parser = string_parser;
  source_template.files.generate_string_parser = string_parser;
  source_template.final_exit = render_final_exit(function, !no_handle_error, usage_error_status);
}

// Renames the parser and its struct only. The extension, generator version and string parser
// switch are taken back from source_template, so the longer overload must have run before, as it
// does in the constructor.
void CmdlineParserCreator::set_names(const std::string &function,
                                     const std::string &struct_name) {
  set_names(function, struct_name, source_template.names.header_file_ext,
            source_template.names.generator_version, source_template.files.generate_string_parser);
}

// Derives the templates' switches from the option list. Apart from handle_question_mark, the loops
// only turn switches on, so running this again after options were removed would not clear what
// they had set.
void CmdlineParserCreator::set_model_switches() {
  source_template.check_possible_values = has_values();
  // One multiple option is enough to ask for these checks, even when no option is required or
  // depends on another.
  source_template.check_required_options =
      has_required() || has_dependencies() || has_multiple_options();
  source_template.help.has_details = has_options_with_details(strict_hidden);
  // With strict_hidden the switch stays off even if hidden options exist. The header takes its
  // copy from the source template below, so the two cannot disagree.
  source_template.help.has_hidden = !strict_hidden && has_hidden_options();
  header_template.has_details = source_template.help.has_details;
  header_template.has_hidden = source_template.help.has_hidden;
  source_template.has_modes = has_options_with_mode();
  source_template.has_groups = !argloom_groups.empty();
  source_template.types.has_typed_options = has_options_with_type();
  source_template.multiple.multiple_options = has_multiple_options();
  // The conditional expression yields the field itself, not its value, so each saved option sets
  // exactly one of the two switches.
  for (const auto &option : argloom_options)
    if (!option->nosave)
      (option->multiple ? source_template.files.saved_multiple_options
                        : source_template.files.saved_single_options) = true;
  source_template.multiple.multiple_options_all_string = has_multiple_options_all_string();
  source_template.multiple.multiple_options_string = has_multiple_options_string();
  source_template.multiple.multiple_options_with_default = has_multiple_options_with_default();
  source_template.multiple.multiple_token_functions = has_multiple_options_with_type();
  source_template.multiple.owns_arrays = source_template.multiple.multiple_token_functions;
  for (const auto &option : argloom_options)
    if (option->multiple && !arg_type_has_value(option->arg_type)) source_template.multiple.multiple_without_values = true;
  source_template.owns_texts = has_single_options_with_type();
  for (const auto &option : argloom_options)
    if (option->decimal) source_template.types.decimal_numbers = true;
  for (const auto &option : argloom_options) {
    if (option->range_min || option->range_max) source_template.types.has_ranges = true;
    if (option->list_separator != ',') source_template.multiple.has_separators = true;
  }
  // Multiple options are left out here, as are defaults of other types: only a single string
  // option with a default sets init_copies.
  for (const auto &option : argloom_options)
    if (!option->multiple && option->default_value && option->arg_type == ARG_STRING)
      source_template.init_copies = true;
  source_template.environment.has_environment = has_environment_options();
  header_template.has_environment = source_template.environment.has_environment;
  source_template.environment.has_environment_switches = ::has_environment_switches();
  // With commands the scanner call gives the ? letter its option's value,
  // so that ? reaching the dispatch is always a refusal.
  source_template.handle_question_mark = true;
  // The constructor has already given handle_question_mark a value by the same rule, off only when
  // an option uses the letter ? and there are no commands. A change to the rule has to be made in
  // both places.
  for (const auto &option : argloom_options) {
    if (option->short_name == '?') {
      source_template.question_mark_letter = true;
      if (arg_type_has_value(option->arg_type)) source_template.question_mark_argument = true;
      source_template.handle_question_mark = has_commands();
    }
    // This comes after the question mark test on purpose: a help or version option with the letter
    // ? must still be noted there, although it counts for none of the switches below.
    if (handled_by_parser(*option)) continue;
    source_template.uses_rows = true;
    if (option->multiple && option->arg_type != ARG_NO) source_template.multiple.multiple_options_with_values = true;
    if (special_kind(*option) != special_option::none) source_template.ends_parse_rows = true;
  }
}

// Appends to its fields without emptying them, so a second call on the same object would list each
// option twice.
void CmdlineParserCreator::set_helpful_error_fields() {
  unsigned int position = 0;
  for (const auto &option : argloom_options) {
    // The value is 256 plus the option's index in the whole list, hidden options included: a ?
    // option in third place has index 2 and gives "258". The index must be used before it is
    // advanced.
    if (option->short_name == '?')
      source_template.diagnostics.question_mark_values.push_back(std::to_string(256 + position));
    ++position;
    const std::string name = option->long_name.value_or("");
    // A hidden help option still counts as present; hiding only keeps names out of the list below.
    if (name == "help") source_template.diagnostics.has_help_option = true;
    if (!option->hidden) source_template.diagnostics.visible_long_options += c_string_literal(name) + ",\n";
    // A visible negatable option "color" adds two entries, "color" and "no-color", each followed
    // by a comma and a newline, so the result can stand inside an initialiser.
    if (!option->hidden && option->negatable)
      source_template.diagnostics.visible_long_options += c_string_literal("no-" + name) + ",\n";
  }
}

void CmdlineParserCreator::set_has_arg_types() {
  // The array is indexed by arg_type, so its entries must follow the order of the type constants.
  // If ARG_TYPE_COUNT grows without a new entry here, the missing ones are null and options of
  // that type set no switch.
  bool *const switches[ARG_TYPE_COUNT] = {
      nullptr,          &source_template.types.has_arg_flag,  &source_template.types.has_arg_string,     &source_template.types.has_arg_int,
      &source_template.types.has_arg_short,   &source_template.types.has_arg_long,  &source_template.types.has_arg_float,      &source_template.types.has_arg_double,
      &source_template.types.has_arg_longdouble, &source_template.types.has_arg_longlong, &source_template.types.has_arg_enum};
  // Clearing first makes the result depend on the current options alone, however often this runs.
  for (bool *type_switch : switches)
    if (type_switch) *type_switch = false;
  for (const auto &option : argloom_options) {
    // The range is tested before the type is used as an index; a type outside it would read past
    // the array.
    if (option->arg_type < ARG_NO || option->arg_type >= ARG_TYPE_COUNT)
      internal_error(__FILE__, __LINE__);
    if (bool *type_switch = switches[option->arg_type]) *type_switch = true;
  }
}

namespace {

std::string quoted(const std::string &name) { return "\"" + name + "\""; }

// Groups and modes have no line of their own: their messages name the input.
template <typename Entries>
int report_name_clashes(const Entries &entries, const char *kind) {
  // Each identifier keeps the first name that produced it. When three names share one, the second
  // and the third are both reported against the first, which makes two clashes.
  int clashes = 0;
  std::map<std::string, std::string> names_by_identifier;
  for (const auto &entry : entries) {
    const std::string identifier = canonize_name(entry.first);
    // When the identifier is already present, emplace leaves the map alone and returns the earlier
    // entry, which supplies the other name for the message.
    auto [earlier, added] = names_by_identifier.emplace(identifier, entry.first);
    if (added) continue;
    report_input_error(argloom_input_filename,
                       std::string(kind) + "s " + quoted(earlier->second) + " and " +
                           quoted(entry.first) + " give the same identifier " + identifier);
    ++clashes;
  }
  return clashes;
}

int report_value_clashes(const argloom_option &option) {
  if (option.arg_type != ARG_ENUM || !option.values) return 0;
  int clashes = 0;
  // The map is made anew for each option, so only values of the same option are compared; a
  // constant shared between two options is not noticed here.
  std::map<std::string, std::string> values_by_constant;
  for (const std::string &value : *option.values) {
    const std::string constant = from_value_to_enum(*option.var_name, value);
    auto [earlier, added] = values_by_constant.emplace(constant, value);
    if (added) continue;
    report_error(declaration_of(option), "values " + quoted(earlier->second) + " and " +
                                             quoted(value) + " give the same constant " +
                                             constant);
    ++clashes;
  }
  return clashes;
}

}  // namespace

// Names that differ can give the same identifier; the generated C would not
// compile, so nothing is written.
int CmdlineParserCreator::report_identifier_clashes() const {
  // Expects var_name to be set on every option, since it is dereferenced without a test. All
  // clashes among options, values, groups and modes are reported in one run, and the count is then
  // reduced to 1 or 0.
  int clashes = 0;
  std::map<std::string, const argloom_option *> options_by_identifier;
  for (const auto &option : argloom_options) {
    const std::string &identifier = *option->var_name;
    auto [earlier, added] = options_by_identifier.emplace(identifier, option.get());
    if (!added) {
      report_error(declaration_of(*option), "options " + quoted(*earlier->second->long_name) +
                                                " and " + quoted(*option->long_name) +
                                                " give the same identifier " + identifier);
      ++clashes;
    }
    clashes += report_value_clashes(*option);
  }
  clashes += report_name_clashes(argloom_groups, "group");
  clashes += report_name_clashes(argloom_modes, "mode");
  return clashes ? 1 : 0;
}

// A command's member is named after it: a keyword or a macro of the headers
// the code includes cannot be that name.
int CmdlineParserCreator::report_command_name_problems() const {
  int problems = 0;
  // Starts at 1, so entry 0 of the list is not checked, and a list with no further commands
  // reports nothing.
  for (std::size_t command = 1; command < argloom_commands.size(); ++command) {
    const Command &node = argloom_commands[command];
    const std::string member = command_identifier(node.name);
    if (!c_keywords().count(member) && !library_tag_clashes().count(member) &&
        !is_reserved_identifier(member))
      continue;
    const source_location where{node.file_name, node.line_number};
    report_error(where, "command name '" + node.name + "' cannot name the member " + member);
    report_note(where, "a command's fields are held in a struct member named after it, and " +
                           member + " is a keyword or a name of the C headers");
    ++problems;
  }
  return problems ? 1 : 0;
}

// The source is not attempted when the header fails. If only the source fails, the header just
// written stays on disk. A file that cannot be opened ends the program inside open_fstream and
// does not come back as a status.
int CmdlineParserCreator::generate() {
  if (!ready_to_generate()) return 1;
  if (int result = generate_header_file(); result != 0) return result;
  return generate_source();
}

// Runs the same checks and rendering on the caller's streams. The status reflects the checks only;
// whether the streams took the text is for the caller to test.
int CmdlineParserCreator::generate(std::ostream &header, std::ostream &source) {
  if (!ready_to_generate()) return 1;
  header_template.generate_header(header, 0, *this);
  write_source(source);
  return 0;
}

// Must succeed before a file is opened, because opening truncates the earlier output.
bool CmdlineParserCreator::ready_to_generate() const {
  if (argloom_options.empty()) {
    std::fprintf(stderr, "argloom: none option given\n");
    return false;
  }
  // A name of the description that meets a generated name is reported at
  // its option before the tool's names are compared with the rest.
  if (report_tool_name_problems() != 0 || report_identifier_clashes() != 0 ||
      report_command_name_problems() != 0)
    return false;
  // The generated names are collected only after the description's own names have passed. Both
  // this return and the condition above stop at the first report that finds a problem, so later
  // kinds of problem show up once the earlier ones are corrected.
  const generated_names names = probe_names();
  return report_public_name_clashes(names) == 0 && report_name_meetings(names) == 0;
}

std::string CmdlineParserCreator::header_path() const {
  // The directory for headers wins over the general one, which serves as the fallback; source_path
  // follows the same pattern.
  return in_directory(header_output_dir.empty() ? output_dir : header_output_dir,
                      header_filename);
}

std::string CmdlineParserCreator::source_path() const {
  return in_directory(src_output_dir.empty() ? output_dir : src_output_dir, c_filename);
}

int CmdlineParserCreator::generate_header_file() {
  const std::string path = header_path();
  auto stream = open_fstream(path);
  header_template.generate_header(*stream, 0, *this);
  // Closing explicitly is what brings a failed write to light: buffered text may reach the disk
  // only now, and the stream's destructor would report nothing.
  return close_fstream(*stream, path) ? 0 : 1;
}

int CmdlineParserCreator::generate_source() {
  const std::string path = source_path();
  auto stream = open_fstream(path);
  write_source(*stream);
  return close_fstream(*stream, path) ? 0 : 1;
}

// The fields set here have to be complete before generate_c_source runs, since it renders from
// them.
void CmdlineParserCreator::write_source(std::ostream &stream) {
  source_template.help.usage_string = generate_usage_string();
  // Only the long usage line is long enough to depend on the name.
  if (source_template.help.no_package && long_help) {
    source_template.help.usage_by_package_size = usage_by_package_length();
    // With a single entry there is nothing to choose between, so its text becomes the plain usage
    // string. The text is copied out before the list is cleared, as clearing destroys it.
    if (source_template.help.usage_by_package_size.size() == 1) {
      source_template.help.usage_string = source_template.help.usage_by_package_size.front().second;
      source_template.help.usage_by_package_size.clear();
    }
  }
  source_template.getopt_string = generate_getopt_string();
  if (source_template.has_commands) set_command_fields();
  if (!source_template.translation.gettext) {
    source_template.generate_c_source(stream, 0, *this);
    return;
  }
  set_translation_fields();
  // mark_messages takes the complete source as one string, so with gettext the code is rendered
  // into memory first; without it the text goes straight to the stream.
  std::ostringstream text;
  source_template.generate_c_source(text, 0, *this);
  stream << mark_messages(text.str());
}
