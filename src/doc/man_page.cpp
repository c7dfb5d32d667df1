/*
 * Turns a doc_reference into the roff source of a man page. write_man_page sends the sections in
 * order through one roff_writer, whose after_heading flag carries over from call to call and
 * decides whether a paragraph request is due. Plain text has to be escaped exactly once, by
 * roff_escape or by a helper that calls it, before it reaches the writer, which takes finished
 * roff. The page is built in a string first, because the definitions placed after its title line
 * depend on the characters used further down.
 */
#include "doc/man_page.h"

#include <cstdio>
#include <set>
#include <sstream>

#include "generator/gm_utils.h"
#include "model/argloom_option.h"

namespace {

// The code point of the UTF-8 sequence at `i` (advanced past it), or -1 for a
// byte that starts no valid sequence.
long next_code_point(const std::string &text, std::size_t &i) {
  // The lead byte gives the length and, through the mask, the first bits of the code. For E2 82 AC
  // the length is 3 and the mask 0x0f, which leaves 2; the next bytes add six bits each, giving
  // 0x82 and then 0x20AC.
  const unsigned char lead = text[i];
  int length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
  if (lead >= 0xf8 || length == 0 || i + length > text.size()) {
    // Stepping over one byte guarantees progress, so a caller looping over the text ends even on
    // invalid input.
    ++i;
    return -1;
  }
  long code = lead & (0x3f >> (length - 1));
  for (int k = 1; k < length; ++k) {
    const unsigned char c = text[i + k];
    if ((c & 0xc0) != 0x80) {
      // A broken sequence gives up only its lead byte. The bytes after it are examined afresh, so
      // a valid character that follows is not lost.
      ++i;
      return -1;
    }
    code = (code << 6) | (c & 0x3f);
  }
  i += length;
  return code;
}

// Scripts written without blanks between words (Thai, Lao, Myanmar, Khmer,
// Chinese, Japanese, Yi): a line may break after any of their characters.
bool breaks_anywhere(long code) {
  // The -1 of an invalid byte lies in no range, so callers may pass the result of next_code_point
  // unchecked.
  return (code >= 0x0e00 && code <= 0x0eff) || (code >= 0x1000 && code <= 0x109f) ||
         (code >= 0x1780 && code <= 0x17ff) || (code >= 0x2e80 && code <= 0xa4cf) ||
         (code >= 0xf900 && code <= 0xfaff) || (code >= 0xfe30 && code <= 0xfe4f) ||
         (code >= 0xff00 && code <= 0xffef) || (code >= 0x20000 && code <= 0x3ffff);
}

// Pads to at least four hexadecimal digits: 0xE9 becomes \[u00E9] and 0x1F600 becomes \[u1F600].
// glyph_fallbacks searches the finished page for this form, so the two must change together.
std::string unicode_escape(long code) {
  char name[32];
  std::snprintf(name, sizeof name, "\\[u%04lX]", code);
  return name;
}

// A macro argument: quoted, with its quotes as escapes. A date keeps its
// hyphens plain, or page formatters cannot read it.
std::string roff_argument(const std::string &text, bool plain_hyphens = false) {
  std::string escaped;
  std::string roff = roff_escape(text);
  // Undoes the hyphen escapes of roff_escape, turning 1970\-01\-02 back into 1970-01-02. Each
  // replacement removes a backslash, so the search from the start comes to an end.
  if (plain_hyphens)
    for (std::size_t at; (at = roff.find("\\-")) != std::string::npos;) roff.replace(at, 2, "-");
  for (char c : roff) {
    // A bare quote would end the macro argument early.
    if (c == '"')
      escaped += "\\(dq";
    else
      escaped += c;
  }
  return "\"" + escaped + "\"";
}

// Takes plain text and escapes it itself; text already escaped would show its backslashes. The
// closing \fR selects roman rather than the previous font, so bold and italic cannot be nested.
std::string bold(const std::string &text) { return "\\fB" + roff_escape(text) + "\\fR"; }
std::string italic(const std::string &text) { return "\\fI" + roff_escape(text) + "\\fR"; }

// Writes paragraphs, leaving out the paragraph request where a heading has
// just started one (roff linters warn about it there).
class roff_writer {
 public:
  explicit roff_writer(std::ostream &out) : out(out) {}

  void heading(const char *macro, const std::string &title) {
    out << macro << ' ' << roff_argument(title) << '\n';
    after_heading = true;
  }
  void request(const char *macro) {
    out << macro << '\n';
    after_heading = false;
  }
  // Leaves out .PP once after a heading and then clears the flag, so a second paragraph in the
  // same section gets its request.
  void paragraph_break() {
    if (!after_heading) out << ".PP\n";
    after_heading = false;
  }
  // Text lines of at most 80 bytes where the blanks allow (linters ask for
  // it); a line that would start like a request is kept text.
  void line(const std::string &roff_text) {
    // Expects escaped text and refills it at blanks, which also collapses runs of blanks. With 75
    // bytes collected, a word of 4 makes 80 and stays, while one of 5 starts a new line. A longer
    // word than the limit gets a line to itself. Font changes last across line ends, so a bold
    // span may be cut.
    std::string current;
    std::size_t start = 0;
    while (start <= roff_text.size()) {
      std::size_t end = roff_text.find(' ', start);
      if (end == std::string::npos) end = roff_text.size();
      std::string word = roff_text.substr(start, end - start);
      start = end + 1;
      if (word.empty()) continue;
      if (!current.empty() && current.size() + 1 + word.size() > line_limit) {
        write_text_line(current);
        current.clear();
      }
      current += (current.empty() ? "" : " ") + word;
    }
    // Runs for empty text too and then writes an empty line, which is why write_option passes \&
    // when it has no description.
    write_text_line(current);
    after_heading = false;
  }
  void paragraphs_of(const std::string &text) {
    for (const std::string &paragraph : paragraphs(text)) {
      paragraph_break();
      line(roff_escape(paragraph));
    }
  }

 private:
  static constexpr std::size_t line_limit = 80;
  // Held by reference: the stream must outlive the writer.
  std::ostream &out;
  bool after_heading = false;

  void write_text_line(const std::string &text) {
    // roff_escape protects only the start of a whole text, but wrapping can move a word such as
    // .profile to the start of a line, where roff would take it for a request and drop it.
    if (!text.empty() && (text.front() == '.' || text.front() == '\''))
      out << "\\&";
    out << text << '\n';
  }
};

// Gives tags such as "-o, --output=FILE", "--color[=WHEN]" for an optional argument and
// "--[no-]color" for a negatable option. Brackets and equals signs stay outside the fonts.
std::string option_tag(const argloom_option &option) {
  std::string tag;
  if (option.short_name) tag = bold(std::string("-") + option.short_name) + ", ";
  tag += bold((option.negatable ? "--[no-]" : "--") + option.long_name.value_or(""));
  const std::string argument = argument_name(option);
  if (!argument.empty())
    tag += option.argoptional ? "[=" + italic(argument) + "]" : "=" + italic(argument);
  return tag;
}

void write_option(roff_writer &roff, const argloom_option &option,
                  const std::string &required_marker) {
  // .TP takes the next text line as the tag and indents what follows, so the tag has to be written
  // directly after it.
  roff.request(".TP");
  roff.line(option_tag(option));
  std::string description = option.desc ? decode_c_text(*option.desc) : "";
  // Added before the text is split, so the marker ends up in the last paragraph, or forms the body
  // alone when there is no description.
  if (option.required && !required_marker.empty()) description += " " + required_marker;
  const std::vector<std::string> body = paragraphs(description);
  roff.line(body.empty() ? "\\&" : roff_escape(body.front()));
  for (std::size_t i = 1; i < body.size(); ++i) {
    // .IP without an argument starts a new paragraph at the indentation of the .TP body; .PP would
    // return to the margin.
    roff.request(".IP");
    roff.line(roff_escape(body[i]));
  }
  if (option.values) {
    std::string values;
    for (const std::string &value : *option.values)
      values += (values.empty() ? "" : ", ") + bold(decode_c_text(value));
    roff.request(".br");
    roff.line("Possible values: " + values + ".");
  }
  if (option.range) {
    roff.request(".br");
    roff.line("Range: " + bold(decode_c_text(*option.range)) + ".");
  }
  const std::string note = default_note(option);
  if (!note.empty()) {
    roff.request(".br");
    roff.line("Default: " + bold(decode_c_text(note)) + ".");
  }
  if (option.details)
    for (const std::string &paragraph : paragraphs(decode_c_text(*option.details))) {
      roff.request(".IP");
      roff.line(roff_escape(paragraph));
    }
}

// Inside a command, whose own heading is the subsection, a section's title
// is a bold paragraph.
void write_entry(roff_writer &roff, const doc_entry &entry, const std::string &marker,
                 bool in_command = false) {
  // The kind decides which fields are read. The option pointer is followed only for an option
  // entry, where it must be set.
  switch (entry.what) {
    case doc_entry::kind::section:
      if (in_command) {
        roff.paragraph_break();
        roff.line(bold(entry.title));
      } else {
        roff.heading(".SS", entry.title);
      }
      // After a .SS heading the first paragraph gets no .PP, while after the bold title used
      // inside a command it does, because writing that line cleared the flag.
      roff.paragraphs_of(entry.text);
      break;
    case doc_entry::kind::group:
    case doc_entry::kind::mode:
      roff.paragraph_break();
      roff.line(bold((entry.what == doc_entry::kind::group ? "Group: " : "Mode: ") +
                     entry.title));
      for (const std::string &paragraph : paragraphs(entry.text)) {
        // A line break instead of a new paragraph keeps the text directly below its group or mode
        // title.
        roff.request(".br");
        roff.line(roff_escape(paragraph));
      }
      break;
    case doc_entry::kind::text:
      roff.paragraphs_of(entry.text);
      break;
    case doc_entry::kind::option:
      write_option(roff, *entry.option, marker);
      break;
  }
}

void write_synopsis(roff_writer &roff, const std::vector<std::string> &synopsis,
                    const std::string &package) {
  bool first = true;
  for (const std::string &line : synopsis) {
    if (!first) roff.request(".br");
    first = false;
    // The command itself in bold, as man pages show it.
    if (line.compare(0, package.size(), package) == 0 &&
        (line.size() == package.size() || line[package.size()] == ' ')) {
      // Reached only when the name ends at a blank or at the end of the line: for package foo,
      // "foo [OPTION]" is split here, while "foobar" is written unchanged below. Leading blanks go
      // because one is put back when the parts are joined.
      std::string rest = line.substr(package.size());
      while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
      roff.line(bold(package) + (rest.empty() ? "" : " " + roff_escape(rest)));
    } else {
      roff.line(roff_escape(line));
    }
  }
}

void write_commands(roff_writer &roff, const doc_reference &reference) {
  if (reference.commands.empty()) return;
  roff.heading(".SH", "COMMANDS");
  for (const doc_command &command : reference.commands) {
    roff.heading(".SS", command.path);
    // The command path is part of the name to match, so in "foo add FILE" both "foo add" words
    // become bold.
    write_synopsis(roff, command.synopsis, reference.package + " " + command.path);
    if (!command.aliases.empty()) {
      std::string aliases;
      for (const std::string &alias : command.aliases)
        aliases += (aliases.empty() ? "" : ", ") + bold(alias);
      roff.request(".br");
      roff.line((command.aliases.size() == 1 ? "Alias: " : "Aliases: ") + aliases + ".");
    }
    roff.paragraphs_of(command.description);
    roff.paragraphs_of(command.details);
    for (const doc_entry &entry : command.entries)
      write_entry(roff, entry, reference.required_marker, true);
  }
}

void write_exit_status(roff_writer &roff, const std::string &failure_status) {
  roff.heading(".SH", "EXIT STATUS");
  roff.request(".TP");
  roff.line(bold("0"));
  roff.line("Success.");
  if (failure_status.empty()) {
    // Ends the indentation of the .TP entry above, so the sentence stands at the margin and not
    // under status 0.
    roff.request(".PP");
    roff.line("When the options are not valid, the program chooses its status.");
    return;
  }
  roff.request(".TP");
  roff.line(bold(failure_status));
  roff.line("The options are not valid: an unknown option, a missing or bad value, a missing "
            "required option, or options that may not be given together.");
}

// For every character outside ASCII that the page uses, a stand-in showing
// its code for output devices that have no glyph for it.
std::string glyph_fallbacks(const std::string &text) {
  std::set<std::string> seen;
  std::string requests;
  // A backslash in the reference's text was escaped to \e, so it cannot be mistaken for the start
  // of a character escape here.
  for (std::size_t at = 0; (at = text.find("\\[u", at)) != std::string::npos; ++at) {
    const std::string name = text.substr(at + 2, text.find(']', at) - at - 2);
    if (!seen.insert(name).second) continue;
    // For \[u00E9] the name is u00E9, and the line defines that character as <U+00E9> if the
    // device lacks it. The set keeps this to one line per character.
    requests += ".if !c\\[" + name + "] .char \\[" + name + "] <U+" + name.substr(1) + ">\n";
  }
  return requests;
}


}  // namespace

std::string roff_escape(const std::string &text) {
  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = text[i];
    if (c >= 0x80) {
      long code = next_code_point(text, i);
      // next_code_point has already advanced the position, past the whole character or past one
      // invalid byte, which is shown as a question mark.
      result += code < 0 ? "?" : unicode_escape(code);
      // Without break points, a long run of such text is one word that cannot
      // fit a line.
      std::size_t after = i;
      // The look ahead moves a copy of the position, so the next character is still handled by the
      // loop. The break point goes only between two such characters: a pair gives
      // \[u4E2D]\:\[u6587], with nothing after the second.
      if (breaks_anywhere(code) && i < text.size() && breaks_anywhere(next_code_point(text, after)))
        result += "\\:";
      continue;
    }
    ++i;
    // Control characters, newlines and tabs among them, become blanks, so the result is a single
    // line and can serve as a macro argument. The escaped hyphen prints as a plain minus, which
    // lets readers copy option names.
    if (c == '\\')
      result += "\\e";
    else if (c == '-')
      result += "\\-";
    else if (c < 0x20 || c == 0x7f)
      result += ' ';
    else
      result += static_cast<char>(c);
  }
  // \& prints nothing but keeps a leading dot or apostrophe from being read as the start of a
  // request.
  if (!result.empty() && (result.front() == '.' || result.front() == '\''))
    result.insert(0, "\\&");
  return result;
}

void write_man_page(const doc_reference &reference, const std::string &section,
                    const std::string &date, std::ostream &page) {
  std::ostringstream out;
  roff_writer roff(out);
  const std::string source =
      reference.package + (reference.version.empty() ? "" : " " + reference.version);
  // Written as a request so that it is not wrapped. It has to remain the first line and a single
  // one, because the page is later cut at the first newline.
  roff.request((".TH " + roff_argument(to_upper(reference.package)) + " " + roff_argument(section) +
            " " + roff_argument(date, true) + " " + roff_argument(source)).c_str());

  roff.heading(".SH", "NAME");
  // A summary, not a sentence: man pages end it without a full stop.
  std::string summary = one_line(reference.purpose);
  // "Sorts lines." loses its full stop, while a summary ending in "..." keeps all its dots. The
  // size test protects the look at the character before the last.
  if (summary.size() >= 2 && summary.back() == '.' && summary[summary.size() - 2] != '.')
    summary.pop_back();
  roff.line(roff_escape(reference.package) +
            (summary.empty() ? "" : " \\- " + roff_escape(summary)));

  roff.heading(".SH", "SYNOPSIS");
  write_synopsis(roff, reference.synopsis, reference.package);

  const std::string &description =
      reference.description.empty() ? reference.purpose : reference.description;
  // Text without any paragraph gets no heading, so the page has no empty section.
  if (!paragraphs(description).empty()) {
    roff.heading(".SH", "DESCRIPTION");
    roff.paragraphs_of(description);
  }

  roff.heading(".SH", "OPTIONS");
  for (const doc_entry &entry : reference.entries)
    write_entry(roff, entry, reference.required_marker);

  write_commands(roff, reference);

  write_exit_status(roff, reference.failure_status);

  if (!reference.environment.empty()) {
    roff.heading(".SH", "ENVIRONMENT");
    for (const doc_variable &variable : reference.environment) {
      // Each variable listed must point to an option with an environment variable set, as both are
      // dereferenced unchecked.
      const argloom_option &option = *variable.option;
      roff.request(".TP");
      roff.line(bold(*option.env_variable));
      std::string name = bold("--" + option.long_name.value_or(""));
      if (!variable.command.empty()) name += " of " + bold(variable.command);
      // The name is already roff with font changes, so the finished sentence goes to the writer
      // without another escape.
      roff.line(environment_text(name));
    }
  }

  if (!reference.version.empty() || !paragraphs(reference.versiontext).empty()) {
    roff.heading(".SH", "VERSION");
    if (!reference.version.empty()) roff.line(roff_escape(source));
    roff.paragraphs_of(reference.versiontext);
  }
  const std::string text = out.str();
  // The offset just past the .TH line. The fallback definitions go in there, after the title but
  // before the text that needs them.
  const std::size_t after_title = text.find('\n') + 1;
  // Lines broken inside text without blanks have no blanks to stretch: such a
  // page is set ragged right, or formatters warn of every line.
  const bool unblanked_text = text.find("\\:") != std::string::npos;
  page << text.substr(0, after_title) << glyph_fallbacks(text) << (unblanked_text ? ".ad l\n" : "")
       << text.substr(after_title);
}
