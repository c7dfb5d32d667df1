/*
 * Passes the command line on and returns argloom_doc_main's result as status.
 */
#include "doc/doc_driver.h"

int main(int argc, char **argv) { return argloom_doc_main(argc, argv); }
