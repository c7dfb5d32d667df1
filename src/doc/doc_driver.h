// The run of argloom-doc: its own command line, the description read and
// completed as argloom reads it, and the page or script written.
#ifndef ARGLOOM_DOC_DRIVER_H
#define ARGLOOM_DOC_DRIVER_H

#include <string>

// Returns the exit status (some failures exit directly, as argloom's do).
int argloom_doc_main(int argc, char **argv);

// The page date from a SOURCE_DATE_EPOCH value (seconds since 1970) as
// YYYY-MM-DD in UTC; false when the value is not a number of seconds.
[[nodiscard]] bool date_from_epoch(const std::string &seconds, std::string &date);

#endif
