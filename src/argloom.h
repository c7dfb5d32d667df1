// The program driver: runs the phases of one argloom run in their order.
#ifndef ARGLOOM_ARGLOOM_H
#define ARGLOOM_ARGLOOM_H

#include <memory>
#include <string>

class CmdlineParserCreator;

// The whole run; returns the exit status (some failures exit directly).
int argloom_main(int argc, char **argv);

// Reads the description from the --input file instead of standard input, or
// exits after reporting that it cannot be opened.
void open_input();

// Completes the model after a successful read (the args statement, required
// flags, dependencies, automatic options, pending text, variable names);
// `no_options` tells whether the description declared none. Returns 0, or 1
// after reporting a failure.
[[nodiscard]] int complete_model(bool &no_options);

// The generator for the completed model and the final tool options; `comment`
// is the command-line text for the top of the generated source.
std::unique_ptr<CmdlineParserCreator> make_generator(bool no_options,
                                                     const std::string &comment);

// Writes a help text kept as the inside of a C string literal the way the
// generated program prints it: the characters the C compiler makes of it, up
// to a null character, then a line break.
void output_formatted_string(const std::string &text);

// The message for a run that needs a package name and has none.
void report_missing_package();

void print_reportbugs();
void print_copyright();

#endif
