#include "gen_class.h"

#include <cstring>

void gen_class::generate_string(const std::string &text, std::ostream &stream,
                                unsigned int indent) {
  if (indent == 0 || text.find('\n') == std::string::npos) {
    stream << text;
    return;
  }
  std::string::size_type start = 0;
  std::string::size_type newline;
  while ((newline = text.find('\n', start)) != std::string::npos) {
    stream.write(text.data() + start, newline - start + 1);
    start = newline + 1;
    // With indent 2, "a\nb\n" comes out as "a\n  b\n": after the last break start equals the size,
    // 4, so no blanks follow.
    if (start < text.size()) stream << std::string(indent, ' ');
  }
  stream << text.substr(start);
}

void gen_class::write_fixed(std::ostream &stream, const char *text,
                            unsigned int indent) {
  const std::string blanks(indent, ' ');
  const char *newline;
  while ((newline = std::strchr(text, '\n')) != nullptr) {
    stream.write(text, newline - text + 1);
    stream << blanks;
    text = newline + 1;
  }
  stream << text;
}

void gen_class::write_indent(std::ostream &stream, unsigned int indent) {
  stream << std::string(indent, ' ');
}

void gen_class::write_body_lines(const std::string &lines, std::ostream &stream,
                                 unsigned int indent) {
  std::string::size_type start = 0;
  while (start < lines.size()) {
    std::string::size_type end = lines.find('\n', start);
    end = end == std::string::npos ? lines.size() : end + 1;
    if (lines[start] != '#') write_indent(stream, indent);
    stream.write(lines.data() + start, end - start);
    start = end;
  }
}
