// The program driver: runs the phases of one argloom run in their order.
#ifndef ARGLOOM_ARGLOOM_H
#define ARGLOOM_ARGLOOM_H

#include <string>

#include "model/argloom_option.h"
#include "settings.h"

// The whole run; returns the exit status (some failures exit directly).
int argloom_main(int argc, char **argv);

// Reads the description from the `input` file instead of standard input, or
// exits after reporting that it cannot be opened.
void open_input(const opt_string &input);

// Completes the settings with the args statement, and the model after a
// successful read (required flags, dependencies, automatic options, pending
// text, variable names, package overrides); `declares_options` tells whether
// the description declared options of its own. Returns 0, or 1 after
// reporting a failure.
[[nodiscard]] int complete_model(tool_settings &settings, bool &declares_options);

// Writes a help text kept as the inside of a C string literal the way the
// generated program prints it: the characters the C compiler makes of it, up
// to a null character, then a line break.
void output_formatted_string(const std::string &text);

// The message for a run that needs a package name and has none.
void report_missing_package();

void print_reportbugs();
void print_copyright();

#endif
