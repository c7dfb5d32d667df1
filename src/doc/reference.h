// The reference of one program as its man page and Markdown page show it: the
// package data, the usage forms, and the headings, free texts and options in
// the order of the detailed help. Texts are decoded from the C-literal form
// the model keeps them in.
#ifndef ARGLOOM_DOC_REFERENCE_H
#define ARGLOOM_DOC_REFERENCE_H

#include <string>
#include <vector>

#include "model/argloom_option.h"

class CmdlineParserCreator;

struct doc_entry {
  enum class kind { section, group, mode, text, option };
  kind what;
  std::string title;  // section, group or mode name
  std::string text;   // its description, or the free text
  const argloom_option *option = nullptr;
};

// An option with an environment variable, and the path of the command it
// belongs to (empty for the program's own).
struct doc_variable {
  const argloom_option *option;
  std::string command;
};

// A visible command: its path, the usage forms, texts and options of its
// help.
struct doc_command {
  std::string path;
  std::vector<std::string> aliases;
  std::vector<std::string> synopsis;
  std::string description;
  std::string details;
  std::vector<doc_entry> entries;
};

struct doc_reference {
  std::string package;
  std::string version;  // empty when none
  std::string purpose;
  std::vector<std::string> synopsis;  // one line per usage form
  std::string description;
  std::string versiontext;
  std::string required_marker;  // written after a required option's description
  // The program's status after options that are not valid; empty when the
  // parser leaves it to the program.
  std::string failure_status = "1";
  std::vector<doc_entry> entries;  // the program's own
  // Each visible command, a nested one after its parent; empty for a program
  // without commands.
  std::vector<doc_command> commands;
  // The options shown that have an environment variable, the program's
  // first, then each command's.
  std::vector<doc_variable> environment;
};

// Hidden options are shown unless `strict_hidden`, as in the detailed help.
doc_reference build_reference(CmdlineParserCreator &generator, bool strict_hidden,
                              const std::string &required_marker);

// A model text as the generated program prints it: written into a C string
// literal and read back as the C compiler reads it.
std::string decode_c_text(const std::string &text);

// The paragraphs of a text: split at empty lines, each one's lines joined by
// single blanks, without leading or trailing blanks; empty ones left out.
std::vector<std::string> paragraphs(const std::string &text);

// All paragraphs of a text on one line.
std::string one_line(const std::string &text);

// What an option's help line shows: the argument name (type string, decoded,
// or type placeholder; empty for options without argument), the default note
// (a flag's state, or the default value; empty when none).
std::string argument_name(const argloom_option &option);
std::string default_note(const argloom_option &option);

// What the environment section says of an option's variable, after the
// variable's name; `option_name` is the option's long form as the page
// writes it.
std::string environment_text(const std::string &option_name);

#endif
