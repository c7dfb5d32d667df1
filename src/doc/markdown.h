// The reference of the man page in Markdown, for a README.
#ifndef ARGLOOM_DOC_MARKDOWN_H
#define ARGLOOM_DOC_MARKDOWN_H

#include <ostream>
#include <string>

#include "doc/reference.h"

void write_markdown(const doc_reference &reference, std::ostream &out);

// Text with the characters that Markdown would read as markup escaped.
std::string markdown_escape(const std::string &text);
// A code span that holds the text as it is, backticks included.
std::string markdown_code(const std::string &text);

#endif
