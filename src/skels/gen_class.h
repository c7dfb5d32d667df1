// The mechanism every output template shares: fixed text with its
// indentation rule, and field texts written with generate_string.
#ifndef ARGLOOM_SKELS_GEN_CLASS_H
#define ARGLOOM_SKELS_GEN_CLASS_H

#include <ostream>
#include <string>

class gen_class {
 public:
  // Writes a field's text; after a line break, `indent` blanks follow only
  // when more text comes, so a text ending with a line break gets none.
  static void generate_string(const std::string &text, std::ostream &stream,
                              unsigned int indent);

  // Writes lines collected at indentation 0 (each ending with a line break)
  // as lines starting at column `indent`, but for preprocessor directives,
  // which stay at column 0; nothing for no lines.
  static void write_body_lines(const std::string &lines, std::ostream &stream,
                               unsigned int indent);

  // Writes a template's fixed text: after every line break it holds (the
  // last one included), `indent` blanks.
  static void write_fixed(std::ostream &stream, const char *text,
                          unsigned int indent);

  // Writes the indentation string alone, for a line whose start the fixed
  // text before it did not indent.
  static void write_indent(std::ostream &stream, unsigned int indent);
};

#endif
