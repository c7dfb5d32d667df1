/*
 * Frees the model and the parsed options before args_info is overwritten, then resets parser and
 * scanner.
 */
#include "reset.h"

#include "cmdline.h"
#include "model/globals.h"
#include "model/registry.h"
#include "reader/parser.h"
#include "reader/scanner.h"

void argloom_reset() {
  argloom_free();
  cmdline_parser_free(&args_info);
  args_info = argloom_args_info();
  parser_reset();
  scanner_reset();
}
