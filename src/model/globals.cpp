/*
 * Defines the one shared model that reading a description fills; it starts out empty, with texts
 * absent and current_command at 0, so statements first belong to the program.
 */
#include "model/globals.h"

option_list argloom_options;
std::map<std::string, Group> argloom_groups;
std::map<std::string, Mode> argloom_modes;
std::vector<Command> argloom_commands;
int current_command = 0;

opt_string argloom_package;
opt_string argloom_version;
opt_string argloom_purpose;
opt_string argloom_description;
opt_string argloom_usage;
opt_string argloom_versiontext;
opt_string argloom_input_filename;

std::map<std::string, int> argloom_text_lines;

opt_string current_section;
opt_string current_section_desc;
opt_string current_text;
opt_string current_args;
