// The process-wide model of one description and the parsing context.
#ifndef ARGLOOM_GLOBALS_H
#define ARGLOOM_GLOBALS_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/argloom_option.h"

struct Group {
  std::string desc;
  bool required = false;
};

struct Mode {
  std::string desc;
};

using option_list = std::vector<std::unique_ptr<argloom_option>>;

extern option_list argloom_options;
extern std::map<std::string, Group> argloom_groups;
extern std::map<std::string, Mode> argloom_modes;

extern opt_string argloom_package;
extern opt_string argloom_version;
extern opt_string argloom_purpose;
extern opt_string argloom_description;
extern opt_string argloom_usage;
extern opt_string argloom_versiontext;
extern opt_string argloom_input_filename;

extern opt_string current_section;
extern opt_string current_section_desc;
extern opt_string current_text;
extern opt_string current_args;

#endif
