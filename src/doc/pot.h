// A PO template of the texts a program generated with --gettext shows: the
// texts of its description, each with a reference to the line that wrote it
// and a comment saying what it is, then the words and messages of the
// generated parser, as an extractor finds them in the generated source.
#ifndef ARGLOOM_DOC_POT_H
#define ARGLOOM_DOC_POT_H

#include <ostream>
#include <string>
#include <vector>

class CmdlineParserCreator;

struct pot_entry {
  std::string msgid;
  std::string msgid_plural;  // empty when the text has no plural
  std::vector<std::string> comments;    // #. lines
  std::vector<std::string> references;  // #: file:line
  bool c_format = false;     // a message whose % directives printf reads
  bool no_c_format = false;  // a text holding a % that is no directive
};

// The texts marked in C source: the string literals (adjacent ones joined)
// given to _ and N_, and the two of P_, in the order they appear; comments
// and the macros' own definitions are skipped.
std::vector<pot_entry> marked_texts(const std::string &source);

// The entries of the description's texts, then those of `source` (the
// generated source) not among them.
std::vector<pot_entry> pot_entries(CmdlineParserCreator &generator, const std::string &source);

// The template: its header for the project (package and version), then
// every entry.
void write_pot(const std::string &project, const std::vector<pot_entry> &entries,
               std::ostream &out);

#endif
