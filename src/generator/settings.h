// What the generated parser is to be: its names, its files and the switches
// of its features, filled by name by a driver and read by the generator.
// The defaults are those of the tool's own options.
#ifndef ARGLOOM_GENERATOR_SETTINGS_H
#define ARGLOOM_GENERATOR_SETTINGS_H

#include <string>

#include "model/argloom_option.h"

struct generator_settings {
  std::string function_name = "cmdline_parser";
  std::string struct_name = "argloom_args_info";
  std::string file_name = "cmdline";  // may hold folders
  std::string header_extension = "h";
  std::string source_extension = "c";
  // Empty for the current folder; the header and source folders win over
  // the output folder.
  std::string output_dir;
  std::string header_output_dir;
  std::string src_output_dir;
  // The name of the unnamed inputs in the help; none when they are refused.
  opt_string unnamed_options;
  // Put after a required option's help; none for nothing.
  opt_string show_required;
  bool long_help = false;
  bool no_handle_help = false;
  bool no_help = false;
  bool no_handle_version = false;
  bool no_version = false;
  bool no_handle_error = false;
  bool strict_hidden = false;
  bool conf_parser = false;
  bool string_parser = false;
  bool gen_version = true;
  bool include_getopt = false;
  bool helpful_errors = false;
  // A program with commands may be run without one.
  bool optional_command = false;
  // With helpful errors, the status of a failed parse (1 to 255); 0 for
  // EXIT_FAILURE.
  int usage_error_status = 0;
  // Texts the program shows go through translation macros; the domain is
  // none for the package name.
  bool gettext = false;
  opt_string gettext_domain;
  // The tool's command line, for the comment at the top of the source.
  std::string command_line;
};

#endif
