// The messages of the registry's results: for each code, the error at the
// option's declaration and the note on what is at fault.
#ifndef ARGLOOM_RESULTS_H
#define ARGLOOM_RESULTS_H

#include "model/argloom_option.h"

// Reports a non-zero registry result at the option's declaration: the
// message, the note and, when the option repeats a name, where the earlier
// option is declared. Returns the code.
int report_result(int code, const argloom_option &option);

#endif
