// One place that puts the whole process-wide state back to its start, for
// programs that read more than one description in one process.
#ifndef ARGLOOM_RESET_H
#define ARGLOOM_RESET_H

// Releases the model and the parsing context, and the reader's input,
// position and the statements it has seen, leaving each as at program start.
void argloom_reset();

#endif
