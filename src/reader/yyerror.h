// The two forms of error line of the description language.
#ifndef ARGLOOM_YYERROR_H
#define ARGLOOM_YYERROR_H

#include <string>

#include "model/argloom_option.h"

// An error at the reading position: input name, line, message and the last
// token, then the current line with a caret under the position (when the
// line is known).
void yyerror(const std::string &message);

// An error at an option's declaration: its file and line, then the message.
void yyerror(const argloom_option &option, const std::string &message);

// A line that follows an error to point at the mistake: "file:line: note: "
// and the text, at the reading position or at an option's declaration.
void yynote(const std::string &text);
void yynote(const argloom_option &option, const std::string &text);

#endif
