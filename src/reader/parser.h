// The grammar of the description language: reads the token stream and
// registers each statement in the model once it is complete.
#ifndef ARGLOOM_PARSER_H
#define ARGLOOM_PARSER_H

#include "model/argloom_option.h"
#include "model/registry.h"

// Statements seen once already (a second one is an error).
extern int argloom_package_given;
extern int argloom_version_given;
extern int argloom_purpose_given;
extern int argloom_description_given;
extern int argloom_usage_given;
extern int argloom_versiontext_given;
// The option of the most recent "option" statement: later text statements
// are appended to its text_after.
extern argloom_option *current_option;

// The deepest the parse stack may get; a push that reaches it fails.
constexpr int PARSE_STACK_LIMIT = 10000;

// Forgets the statements seen and the current option (a parse starts so).
void parser_reset();

// Parses the scanner's input to its end: 0 on success, 1 after the first
// error, 2 when the parse stack is exhausted. A description may not take
// the names of the automatic options.
[[nodiscard]] int yyparse(const automatic_options &automatic = automatic_options());

#endif
