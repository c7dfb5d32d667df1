/*
 * Resets model, parser and scanner; scanning returns to standard input.
 */
#include "reset.h"

#include "model/globals.h"
#include "model/registry.h"
#include "reader/parser.h"
#include "reader/scanner.h"

void argloom_reset() {
  argloom_free();
  parser_reset();
  scanner_reset();
}
