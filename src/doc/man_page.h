// The man page: roff with the man macros.
#ifndef ARGLOOM_DOC_MAN_PAGE_H
#define ARGLOOM_DOC_MAN_PAGE_H

#include <ostream>
#include <string>

#include "doc/reference.h"

void write_man_page(const doc_reference &reference, const std::string &section,
                    const std::string &date, std::ostream &out);

// Text for a roff text line: backslashes, hyphens and characters outside
// ASCII as escapes, a leading dot or apostrophe kept from being read as a
// request, control characters as blanks.
std::string roff_escape(const std::string &text);

#endif
