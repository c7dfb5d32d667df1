/*
 * Turns a doc_reference into one Markdown page, from title and synopsis through options and
 * commands to environment and version. write_markdown sets the order and passes its own option
 * list, and write_commands that of each command, to write_entries, which sends options to
 * write_option and prose to write_paragraphs. Prose goes through markdown_escape, literal names
 * and values through markdown_code; a text takes one or the other, since added backslashes would
 * show inside a code span.
 */
#include "doc/markdown.h"

#include <sstream>

#include "model/argloom_option.h"

namespace {

// The indent is put once before each paragraph; two blanks keep a paragraph inside the list item
// above it, as write_option needs.
void write_paragraphs(const std::string &text, std::ostream &out,
                      const std::string &indent = "") {
  for (const std::string &paragraph : paragraphs(text))
    out << indent << markdown_escape(paragraph) << "\n\n";
}

// Short name o, long name output and optional argument FILE give `-o`, `--output[=FILE]`; a
// mandatory argument gives `--output=FILE`. A negatable option shows as `--[no-]output`, and an
// empty argument name leaves the suffix off.
std::string option_names(const argloom_option &option) {
  std::string names;
  if (option.short_name) names = markdown_code(std::string("-") + option.short_name) + ", ";
  std::string long_form = (option.negatable ? "--[no-]" : "--") + option.long_name.value_or("");
  const std::string argument = argument_name(option);
  if (!argument.empty()) long_form += option.argoptional ? "[=" + argument + "]" : "=" + argument;
  return names + markdown_code(long_form);
}

void write_option(const argloom_option &option, const std::string &required_marker,
                  std::ostream &out) {
  std::string description = option.desc ? decode_c_text(*option.desc) : "";
  // Joined on before the text is split, so the marker is escaped together with the description.
  if (option.required && !required_marker.empty()) description += " " + required_marker;
  std::vector<std::string> body = paragraphs(description);
  out << "- " << option_names(option);
  if (!body.empty()) out << ": " << markdown_escape(body.front());
  std::vector<std::string> notes;
  if (option.values) {
    std::string values;
    for (const std::string &value : *option.values)
      values += (values.empty() ? "" : ", ") + markdown_code(decode_c_text(value));
    notes.push_back("possible values: " + values);
  }
  if (option.range) notes.push_back("range: " + markdown_code(decode_c_text(*option.range)));
  const std::string note = default_note(option);
  if (!note.empty()) notes.push_back("default: " + markdown_code(decode_c_text(note)));
  // Two notes come out as (range: `1-9`; default: `3`): the first opens the bracket, the last
  // closes it, and without notes no bracket is printed.
  for (std::size_t i = 0; i < notes.size(); ++i)
    out << (i ? "; " : " (") << notes[i] << (i + 1 == notes.size() ? ")" : "");
  out << "\n\n";
  for (std::size_t i = 1; i < body.size(); ++i)
    out << "  " << markdown_escape(body[i]) << "\n\n";
  if (option.details) write_paragraphs(decode_c_text(*option.details), out, "  ");
}

}  // namespace

std::string markdown_escape(const std::string &text) {
  static const std::string markup = "\\`*_[]<>#|~";
  std::string result;
  // One pass over the input, so the backslashes added here are not escaped again: a_b becomes
  // a\_b.
  for (char c : text) {
    if (markup.find(c) != std::string::npos) result += '\\';
    result += c;
  }
  // A paragraph that starts like a list item or a quote stays a paragraph.
  if (!result.empty() && (result[0] == '-' || result[0] == '+' || result[0] == '=')) {
    result.insert(0, "\\");
  } else {
    // Digits followed by a dot or bracket would start a numbered list, so "1. First" becomes "1\.
    // First". Text that is empty or all digits gives npos, which must not be used as an index.
    std::size_t digits = result.find_first_not_of("0123456789");
    if (digits > 0 && digits != std::string::npos &&
        (result[digits] == '.' || result[digits] == ')'))
      result.insert(digits, "\\");
  }
  return result;
}

std::string markdown_code(const std::string &text) {
  std::size_t longest = 0, run = 0;
  for (char c : text) {
    run = c == '`' ? run + 1 : 0;
    if (run > longest) longest = run;
  }
  // A span ends at a backtick run as long as its opening one, so the fence is one longer than the
  // longest run inside: a``b gets three.
  const std::string fence(longest + 1, '`');
  // Without a blank between them, a backtick at the edge of the text would join the fence and
  // lengthen it.
  const bool pad = !text.empty() && (text.front() == '`' || text.back() == '`');
  return fence + (pad ? " " : "") + text + (pad ? " " : "") + fence;
}

namespace {

// Headings of sections start at `level` (inside a command, one below its own).
void write_entries(const std::vector<doc_entry> &entries, const std::string &required_marker,
                   const std::string &level, std::ostream &out) {
  for (const doc_entry &entry : entries) {
    switch (entry.what) {
      case doc_entry::kind::section:
        out << level << " " << markdown_escape(entry.title) << "\n\n";
        write_paragraphs(entry.text, out);
        break;
      case doc_entry::kind::group:
      case doc_entry::kind::mode:
        out << "**" << (entry.what == doc_entry::kind::group ? "Group: " : "Mode: ")
            << markdown_escape(entry.title) << "**\n\n";
        write_paragraphs(entry.text, out);
        break;
      case doc_entry::kind::text:
        write_paragraphs(entry.text, out);
        break;
      case doc_entry::kind::option:
        write_option(*entry.option, required_marker, out);
        break;
    }
  }
}

void write_synopsis(const std::vector<std::string> &synopsis, std::ostream &out) {
  // Four blanks make a code block, where markup is not read, so the lines go out unescaped.
  for (const std::string &line : synopsis) out << "    " << line << "\n";
  out << "\n";
}

void write_commands(const doc_reference &reference, std::ostream &out) {
  if (reference.commands.empty()) return;
  out << "## Commands\n\n";
  for (const doc_command &command : reference.commands) {
    out << "### " << markdown_escape(command.path) << "\n\n";
    write_synopsis(command.synopsis, out);
    if (!command.aliases.empty()) {
      out << (command.aliases.size() == 1 ? "Alias: " : "Aliases: ");
      for (std::size_t i = 0; i < command.aliases.size(); ++i)
        out << (i ? ", " : "") << markdown_code(command.aliases[i]);
      out << "\n\n";
    }
    write_paragraphs(command.description, out);
    write_paragraphs(command.details, out);
    write_entries(command.entries, reference.required_marker, "####", out);
  }
}

}  // namespace

void write_markdown(const doc_reference &reference, std::ostream &page) {
  // Every block ends with an empty line; the page ends with one line break.
  std::ostringstream out;
  out << "# " << markdown_escape(reference.package) << "\n\n";
  write_paragraphs(reference.purpose, out);

  out << "## Synopsis\n\n";
  write_synopsis(reference.synopsis, out);

  if (!paragraphs(reference.description).empty()) {
    out << "## Description\n\n";
    write_paragraphs(reference.description, out);
  }

  out << "## Options\n\n";
  write_entries(reference.entries, reference.required_marker, "###", out);

  write_commands(reference, out);

  if (!reference.environment.empty()) {
    out << "## Environment\n\n";
    for (const doc_variable &variable : reference.environment) {
      const argloom_option &option = *variable.option;
      std::string name = markdown_code("--" + option.long_name.value_or(""));
      if (!variable.command.empty()) name += " of " + markdown_code(variable.command);
      out << "- " << markdown_code(*option.env_variable) << ": " << environment_text(name) << "\n";
    }
    out << "\n";
  }

  if (!reference.version.empty() || !paragraphs(reference.versiontext).empty()) {
    out << "## Version\n\n";
    if (!reference.version.empty())
      out << markdown_escape(reference.package + " " + reference.version) << "\n\n";
    write_paragraphs(reference.versiontext, out);
  }
  // With x and two line breaks at the end, the second last character is a break, so one is
  // removed; then it is x and the loop stops. The size test keeps the index valid.
  std::string text = out.str();
  while (text.size() > 1 && text[text.size() - 2] == '\n') text.pop_back();
  page << text;
}
