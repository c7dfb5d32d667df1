// The settings of one run, built by a driver before the generator is made:
// argloom takes them from its command line and the description's args
// statement, argloom-doc fills them from its own options.
#ifndef ARGLOOM_TOOL_SETTINGS_H
#define ARGLOOM_TOOL_SETTINGS_H

#include "generator/settings.h"
#include "model/argloom_option.h"
#include "model/registry.h"

struct argloom_args_info;

struct tool_settings {
  generator_settings generation;
  opt_string input;  // none: standard input
  bool default_optional = false;
  bool decimal_numbers = false;  // every integer option reads decimal only
  opt_string set_package;
  opt_string set_version;
  bool show_help = false;
  bool show_full_help = false;
  bool show_detailed_help = false;
  bool show_version = false;
  opt_string show_command_help;  // the path of the command whose help is shown
  // The status of --helpful-errors as written, for the message that refuses
  // it; none when no status was written.
  opt_string usage_error_status_text;
};

// Takes every option the parsed command line gives (a flag switches its
// state), so that a later command line, such as the args statement's,
// overrides an earlier one where it gives an option. An option whose
// argument may be left out keeps an earlier argument when given without.
void take_tool_options(const argloom_args_info &options, tool_settings &settings);

// The automatic options whose names the description may not take.
automatic_options automatic_options_of(const tool_settings &settings);

// 1 after reporting a --helpful-errors status outside 1 to 255: 0 would
// report a failed parse as success, and the system keeps only the low 8 bits
// of a larger one.
[[nodiscard]] int check_usage_error_status(const tool_settings &settings);

// 1 after reporting --gettext= with an empty domain, in which no
// translation can be found.
[[nodiscard]] int check_gettext_domain(const tool_settings &settings);

#endif
