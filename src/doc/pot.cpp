/*
 * Gathers the translatable texts of a program and writes them as a PO template. pot_entries first
 * adds the texts of the description, taken from the argloom_ globals and the generator's help
 * lines, to an entry_list that merges equal texts; it then scans the generated source with
 * marked_texts and adds what is not there yet. The globals must therefore be filled before it is
 * called. Its result goes to write_pot, which prints the header and the entries in the order they
 * were found.
 */
#include "doc/pot.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "generator/c_text.h"
#include "generator/gm.h"
#include "generator/help_parts.h"
#include "model/globals.h"

namespace {

// The cast is needed because isalnum is undefined for negative values, which a plain char above
// 0x7F can have.
bool is_identifier_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The end of the comment, literal or character constant at `pos`, or pos
// when none starts there.
std::size_t skip_non_code(const std::string &source, std::size_t pos) {
  if (source.compare(pos, 2, "/*") == 0) {
    const std::size_t end = source.find("*/", pos + 2);
    return end == std::string::npos ? source.size() : end + 2;
  }
  if (source.compare(pos, 2, "//") == 0) {
    const std::size_t end = source.find('\n', pos);
    return end == std::string::npos ? source.size() : end;
  }
  if (source[pos] == '"' || source[pos] == '\'') {
    const char quote = source[pos];
    std::size_t end = pos + 1;
    // A backslash takes the next character with it, so an escaped quote does not end the literal;
    // a line break does end one that was never closed. For a literal cut off by the end of the
    // source the result lies past size(), so callers compare positions with < or >= before
    // indexing.
    while (end < source.size() && source[end] != quote && source[end] != '\n')
      end += source[end] == '\\' ? 2 : 1;
    return end + 1;
  }
  return pos;
}

std::size_t skip_blanks(const std::string &source, std::size_t pos) {
  while (pos < source.size()) {
    if (std::isspace(static_cast<unsigned char>(source[pos]))) {
      ++pos;
      continue;
    }
    // Only a slash can start a comment, so quotes are left for read_literals to find. A slash that
    // starts none, such as a division sign, gives the same position back and ends the loop.
    const std::size_t after = source[pos] == '/' ? skip_non_code(source, pos) : pos;
    if (after == pos) break;
    pos = after;
  }
  return pos;
}

// The value of the adjacent string literals at `pos`, with `pos` moved past
// them; false when no literal starts there.
bool read_literals(const std::string &source, std::size_t &pos, std::string &value) {
  pos = skip_blanks(source, pos);
  if (pos >= source.size() || source[pos] != '"') return false;
  value.clear();
  while (pos < source.size() && source[pos] == '"') {
    const std::size_t end = skip_non_code(source, pos);
    // The length leaves out both quotes: "ab" at 0 ends at 4, so 2 characters are taken from 1.
    // Each piece is converted before it is joined, so an escape at the end of one cannot take in
    // digits that begin the next.
    value += c_string_value(source.substr(pos + 1, end - pos - 2));
    pos = skip_blanks(source, end);
  }
  return true;
}

// A % directive that printf reads: one the conversion letters end.
bool has_format_directive(const std::string &text) {
  // Flags, width, precision and length letters are stepped over, then a conversion letter must
  // follow: %-5s counts, and so does %%, while the % ending "100%" runs into the end of the text.
  // A blank is a flag too, so "% d" counts.
  for (std::size_t pos = text.find('%'); pos != std::string::npos; pos = text.find('%', pos)) {
    std::size_t end = pos + 1;
    while (end < text.size() && std::strchr("#0- +'123456789.*hlLqjzt", text[end])) ++end;
    if (end < text.size() && std::strchr("diouxXeEfFgGaAcspn%", text[end])) return true;
    pos = end;
  }
  return false;
}

// Empty where the text has no line of its own (an automatic option's) or
// the description was read from standard input.
std::string location(const opt_string &file, int line) {
  if (!file || line <= 0) return "";
  return *file + ":" + std::to_string(line);
}

// Entries in order of first appearance, with an index from text to position. Positions stay right
// as the vector grows, but only while nothing is removed or reordered; a reference returned by
// entry() lasts only until the next new entry.
class entry_list {
 public:
  // The entry of the text, added at the end when it is new.
  pot_entry &entry(const std::string &msgid, const std::string &plural = "") {
    // The zero byte keeps the two parts of the key apart, so "ab" with "c" differs from "a" with
    // "bc". emplace leaves a known key alone, so found then holds the earlier position; for a new
    // one, size() is the slot filled just below.
    const auto [found, added] = index.emplace(msgid + '\0' + plural, entries.size());
    if (added) {
      entries.emplace_back();
      entries.back().msgid = msgid;
      entries.back().msgid_plural = plural;
    }
    return entries[found->second];
  }
  bool has(const std::string &msgid, const std::string &plural = "") const {
    return index.count(msgid + '\0' + plural) != 0;
  }
  // A text of the description: what it is and where it was written.
  void add_text(const std::string &model_text, const std::string &comment,
                const std::string &reference) {
    // In a PO file the empty msgid belongs to the header, so an empty text must not become an
    // entry.
    if (model_text.empty()) return;
    std::string text = model_text;
    for (char &c : text)
      if (c == '\r') c = '\n';
    // Ends in c_string_value, as the literals read by marked_texts do, so that the same text has
    // the same msgid on both paths and pot_entries can recognise it. A text used in several places
    // stays one entry that collects the comments and references of each.
    pot_entry &e = entry(c_string_value(c_string_text(text)));
    add_once(e.comments, comment);
    if (!reference.empty()) add_once(e.references, reference);
    e.no_c_format = e.msgid.find('%') != std::string::npos;
  }
  std::vector<pot_entry> entries;

 private:
  static void add_once(std::vector<std::string> &list, const std::string &item) {
    for (const std::string &present : list)
      if (present == item) return;
    list.push_back(item);
  }
  std::map<std::string, std::size_t> index;
};

// Where the statement that gave a line's text was written, else the
// option's declaration.
std::string line_reference(const help_line_parts &line) {
  if (line.command > 0)
    return location(argloom_commands[line.command].file_name,
                    argloom_commands[line.command].line_number);
  const auto found = argloom_text_lines.find(line.statement);
  if (!line.statement.empty() && found != argloom_text_lines.end())
    return location(argloom_input_filename, found->second);
  return line.option ? location(line.option->file_name, line.option->line_number)
                     : location(argloom_input_filename, 0);
}

std::string statement_reference(const std::string &key) {
  const auto found = argloom_text_lines.find(key);
  // A key without a recorded line gives 0, which location turns into no reference.
  return location(argloom_input_filename, found == argloom_text_lines.end() ? 0 : found->second);
}

// A text as a PO string: escaped, and after each line break but the last a
// string of its own, as a multi-line msgid is written.
std::string po_string(const std::string &keyword, const std::string &text) {
  // Starts with one empty piece, so back() is valid from the first character and an empty text
  // still gives a pair of quotes.
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    std::string &piece = pieces.back();
    if (c == '"' || c == '\\') {
      piece += '\\';
      piece += static_cast<char>(c);
    } else if (c == '\n') {
      piece += "\\n";
      // "a\nb" becomes two pieces, written below an empty first string, while "a\n" stays on the
      // keyword's line because nothing follows its break.
      if (i + 1 < text.size()) pieces.emplace_back();
    } else if (c == '\t') {
      piece += "\\t";
    } else if (c < 0x20 || c == 0x7F) {
      char octal[8];
      // Three digits always, the most an octal escape can take, so a digit that follows in the
      // text is not read as part of it. Bytes from 0x80 up pass unchanged, in line with the 8bit
      // header.
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      piece += octal;
    } else {
      piece += static_cast<char>(c);
    }
  }
  if (pieces.size() == 1) return keyword + " \"" + pieces[0] + "\"\n";
  std::string result = keyword + " \"\"\n";
  for (const std::string &piece : pieces) result += "\"" + piece + "\"\n";
  return result;
}

}  // namespace

std::vector<pot_entry> marked_texts(const std::string &source) {
  std::vector<pot_entry> found;
  std::size_t pos = 0;
  while (pos < source.size()) {
    const std::size_t skipped = skip_non_code(source, pos);
    if (skipped != pos) {
      pos = skipped;
      continue;
    }
    if (!is_identifier_char(source[pos]) || (pos > 0 && is_identifier_char(source[pos - 1]))) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < source.size() && is_identifier_char(source[end])) ++end;
    const std::string name = source.substr(pos, end - pos);
    // Moved past the name before the tests, so each continue below resumes right after it, and a
    // marked text nested in rejected brackets is still found.
    pos = end;
    if (name != "_" && name != "N_" && name != "P_") continue;
    std::size_t at = skip_blanks(source, pos);
    if (at >= source.size() || source[at] != '(') continue;
    ++at;
    pot_entry entry;
    // A definition such as #define _(text) drops out here, as no literal follows its bracket.
    if (!read_literals(source, at, entry.msgid)) continue;
    if (name == "P_") {
      if (at >= source.size() || source[at] != ',') continue;
      ++at;
      if (!read_literals(source, at, entry.msgid_plural)) continue;
    }
    entry.c_format = has_format_directive(entry.msgid) ||
                     has_format_directive(entry.msgid_plural);
    found.push_back(std::move(entry));
    pos = at;
  }
  return found;
}

std::vector<pot_entry> pot_entries(CmdlineParserCreator &generator, const std::string &source) {
  entry_list list;
  const struct {
    const opt_string &text;
    const char *kind;
    const char *comment;
  } program_texts[] = {{argloom_purpose, "purpose", "the program's purpose"},
                       {argloom_usage, "usage", "the usage line"},
                       {argloom_description, "description", "the program's description"}};
  for (const auto &text : program_texts)
    if (text.text) list.add_text(*text.text, text.comment, statement_reference(text.kind));
  // The generator's own words come with the parser's texts.
  auto add_lines = [&list](const std::vector<help_line_parts> &lines) {
    for (const help_line_parts &line : lines) {
      if (line.generated) continue;
      std::string comment =
          line.label.rfind("--", 0) == 0 ? "description of " + line.label : line.label;
      std::string command;
      if (line.option && line.option->command > 0)
        command = " of command '" + argloom_commands[line.option->command].path + "'";
      if (!line.heading.empty())
        list.add_text(line.name, "the name of " + line.label + command, line_reference(line));
      // The option's own typestr is added, not the line's type, which only tells whether a value
      // name is shown.
      if (line.option && line.option->typestr && !line.type.empty())
        list.add_text(*line.option->typestr, "the value name of " + line.label + command,
                      line_reference(line));
      list.add_text(line.text, comment + command, line_reference(line));
    }
  };
  add_lines(generator.help_parts_list(true, true));
  if (argloom_versiontext)
    list.add_text(*argloom_versiontext, "the version text", statement_reference("versiontext"));
  // Each command's help, the detailed one, which shows every text.
  const std::string package = generator.command_package_text();
  // Starts at 1 because command numbers count from there; 0 stands for no command in the tests
  // above.
  for (std::size_t command = 1; command < argloom_commands.size(); ++command) {
    const Command &node = argloom_commands[command];
    if (node.usage)
      list.add_text(*node.usage, "the usage line of command '" + node.path + "'",
                    location(node.file_name, node.line_number));
    add_lines(generator.command_help_parts(static_cast<int>(command), 2, package));
  }

  for (pot_entry &marked : marked_texts(source)) {
    // A text already listed keeps its comments, references and format flag. This also drops a
    // message marked more than once in the source.
    if (list.has(marked.msgid, marked.msgid_plural)) continue;
    pot_entry &entry = list.entry(marked.msgid, marked.msgid_plural);
    entry.c_format = marked.c_format;
    entry.comments.push_back("a text of the generated parser");
  }
  return list.entries;
}

void write_pot(const std::string &project, const std::vector<pot_entry> &entries,
               std::ostream &out) {
  // The header is the entry with the empty msgid; its capitalised fields are left for the
  // translator to fill in.
  out << "# The texts to translate of " << project << ".\n"
      << "#\n"
      << "#, fuzzy\n"
      << "msgid \"\"\n"
      << "msgstr \"\"\n"
      << "\"Project-Id-Version: " << project << "\\n\"\n"
      << "\"Report-Msgid-Bugs-To: \\n\"\n"
      << "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
      << "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
      << "\"Language-Team: LANGUAGE <LL@li.org>\\n\"\n"
      << "\"Language: \\n\"\n"
      << "\"MIME-Version: 1.0\\n\"\n"
      << "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      << "\"Content-Transfer-Encoding: 8bit\\n\"\n"
      << "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n";
  for (const pot_entry &entry : entries) {
    out << '\n';
    for (const std::string &comment : entry.comments) out << "#. " << comment << '\n';
    if (!entry.references.empty()) {
      out << "#:";
      for (const std::string &reference : entry.references) out << ' ' << reference;
      out << '\n';
    }
    // At most one flag is printed, and c-format goes first.
    if (entry.c_format)
      out << "#, c-format\n";
    else if (entry.no_c_format)
      out << "#, no-c-format\n";
    out << po_string("msgid", entry.msgid);
    if (entry.msgid_plural.empty()) {
      out << "msgstr \"\"\n";
    } else {
      out << po_string("msgid_plural", entry.msgid_plural);
      out << "msgstr[0] \"\"\nmsgstr[1] \"\"\n";
    }
  }
}
