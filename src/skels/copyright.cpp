/*
 * Writes three fixed lines without comment marks of their own, so they must land inside a comment
 * that is already open.
 */
#include "copyright.h"

void copyright_gen_class::generate_copyright(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, R"(  The fixed text that argloom writes into the files it generates
  is in the public domain: anyone may use, copy, change and share it
  for any purpose, without any restriction.
)", indent);
}
