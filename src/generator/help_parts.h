// One help line as the parts it is made of: the texts a translation
// replaces, what is shown as it is, and where its wrapped text starts. The
// generator writes the English line from them, and with --gettext the parts
// themselves, from which the program builds the line when it prints it.
#ifndef ARGLOOM_HELP_PARTS_H
#define ARGLOOM_HELP_PARTS_H

#include <string>

// Every text is in the form it has in the model (C-literal form but for its
// line breaks); an empty one is absent, but the text of a text line, which
// may be empty.
struct argloom_option;

// The column an option's description starts at, at most.
const unsigned int description_column_cap = 32;

struct help_line_parts {
  std::string label;  // what the line is, for comments
  // The text is the generator's own words, not the description's.
  bool generated = false;
  // The command whose statement wrote the text, 0 for none.
  int command = 0;
  // The option the line shows or comes with, and for a text that a
  // statement of its own gave, its key in argloom_text_lines.
  const argloom_option *option = nullptr;
  std::string statement;
  std::string lead;   // shown as it is first: the option's names, a line break, blanks
  // An option's value name, translated, after the lead and before
  // lead_end; the blanks up to `column` follow them (a line break and
  // description_column_cap blanks where they reach it).
  std::string type;
  std::string lead_end;
  // A group's or mode's heading ("Group: %s", "Mode: %s", translated) with
  // its name, translated too, for %s and, when there is one, its
  // description on the next line.
  std::string heading;
  std::string name;
  std::string text;    // translated, then wrapped: a text, a description
  std::string suffix;  // shown after the text, wrapped with it: a section's colon
  // What the text's %s stands for, shown as it is (C-literal form). Such a
  // line is not wrapped, as its English line never was.
  std::string argument;
  unsigned int column = 0;  // where the wrapped text starts
  unsigned int indent = 0;  // the blanks its next lines start with
  // An option's notes, in parentheses after its description.
  std::string values;         // the accepted values, quoted
  std::string range;          // the range of the values
  std::string default_value;  // the default, quoted
  std::string flag_state;     // a flag's "on" or "off", translated
  std::string variable;       // the environment variable
  std::string required;       // the mark of a required option, translated
};

// The line in C-literal form, as the program prints it untranslated.
std::string english_help_line(const help_line_parts &line);

// The text the line wraps: its text and suffix, and an option's notes.
std::string help_line_text(const help_line_parts &line);

// A text to translate as it is written in the program: a line break in
// place of each carriage return, as the English lines have.
std::string translatable_literal(std::string text);

#endif
