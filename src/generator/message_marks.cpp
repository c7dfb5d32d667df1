#include "generator/message_marks.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

bool is_identifier_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The messages that name a count of options, with their text for a count of
// one (which English never shows: a group reports two or more, or none) and
// the argument that holds the count, from 0 after the format.
struct counted_message {
  const char *plural;
  const char *singular;
  std::size_t count_argument;
};
const counted_message counted_messages[] = {
    {R"("%s: %d options of group %s were given. One is required%s.\n")",
     R"("%s: %d option of group %s was given. One is required%s.\n")", 1},
};

// Messages that a template builds from pieces a translator could not put in
// another order, each with the whole sentences that take its place; a group
// is named by its translated name.
struct whole_sentence {
  const char *pieces;
  const char *sentences;
};
const whole_sentence whole_sentences[] = {
    {R"(      fprintf (stderr, "%s: %d options of group %s were given. %s is required%s.\n",
               prog_name, given, row->name, row->required ? "One" : "At most one", suffix);
)",
     R"(      if (row->required)
        fprintf (stderr, P_ ("%s: %d option of group %s was given. One is required%s.\n",
                             "%s: %d options of group %s were given. One is required%s.\n",
                             given),
                 prog_name, given, _(row->name), suffix);
      else
        fprintf (stderr,
                 P_ ("%s: %d option of group %s was given. At most one is required%s.\n",
                     "%s: %d options of group %s were given. At most one is required%s.\n",
                     given),
                 prog_name, given, _(row->name), suffix);
)"},
    {R"(      fprintf (stderr, "%s: only one of %s may be given; ", prog_name, row->name);
)",
     R"(      fprintf (stderr, "%s: only one of %s may be given; ", prog_name, _(row->name));
)"},
    {R"(              fprintf (stderr, "%s: one of %s is required%s\n", prog_name, row->name,
)",
     R"(              fprintf (stderr, "%s: one of %s is required%s\n", prog_name, _(row->name),
)"},
    {R"(                       prog_name, *(int *) (void *) (base + row->given), row->name,
)",
     R"(                       prog_name, *(int *) (void *) (base + row->given), _(row->name),
)"},
};

class marker {
 public:
  explicit marker(const std::string &source) : text(source) {}

  std::string run() {
    while (pos < text.size()) {
      if (at_line_start() && text[skip_blanks_on_line(pos)] == '#') {
        directive();
        continue;
      }
      if (copy_non_code()) continue;
      if (is_identifier_char(text[pos]) && (pos == 0 || !is_identifier_char(text[pos - 1]))) {
        identifier();
        continue;
      }
      out += text[pos++];
    }
    return out;
  }

 private:
  const std::string &text;
  std::string out;
  std::size_t pos = 0;

  bool at_line_start() const {
    std::size_t p = pos;
    while (p > 0 && (text[p - 1] == ' ' || text[p - 1] == '\t')) --p;
    return p == 0 || text[p - 1] == '\n';
  }

  std::size_t skip_blanks_on_line(std::size_t p) const {
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
    return p;
  }

  // The end of the comment or literal at `p`, or p.
  std::size_t end_of_non_code(std::size_t p) const {
    if (text.compare(p, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", p + 2);
      return end == std::string::npos ? text.size() : end + 2;
    }
    if (text.compare(p, 2, "//") == 0) {
      const std::size_t end = text.find('\n', p);
      return end == std::string::npos ? text.size() : end;
    }
    if (text[p] == '"' || text[p] == '\'') {
      std::size_t end = p + 1;
      while (end < text.size() && text[end] != text[p] && text[end] != '\n')
        end += text[end] == '\\' ? 2 : 1;
      return end + 1;
    }
    return p;
  }

  bool copy_non_code() {
    const std::size_t end = end_of_non_code(pos);
    if (end == pos) return false;
    out.append(text, pos, end - pos);
    pos = end;
    return true;
  }

  std::size_t skip_space(std::size_t p) const {
    for (;;) {
      while (p < text.size() && std::isspace(static_cast<unsigned char>(text[p]))) ++p;
      if (p < text.size() && text[p] == '/' && end_of_non_code(p) != p) {
        p = end_of_non_code(p);
        continue;
      }
      return p;
    }
  }

  // The end of the adjacent string literals starting at `p` (p itself when
  // none starts there).
  std::size_t end_of_literals(std::size_t p) const {
    std::size_t end = p;
    while (end < text.size() && text[end] == '"') {
      end = end_of_non_code(end);
      const std::size_t next = skip_space(end);
      if (next < text.size() && text[next] == '"')
        end = next;
      else
        break;
    }
    return end;
  }

  // Two letters in a row outside the % directives.
  static bool reads_as_words(const std::string &literals) {
    for (std::size_t i = 0; i + 1 < literals.size(); ++i) {
      if (literals[i] == '%') {
        ++i;
        while (i < literals.size() && std::strchr("#0- +'123456789.*hlLqjzt", literals[i])) ++i;
        continue;
      }
      if (literals[i] == '\\') {
        ++i;
        continue;
      }
      if (std::isalpha(static_cast<unsigned char>(literals[i])) &&
          std::isalpha(static_cast<unsigned char>(literals[i + 1])))
        return true;
    }
    return false;
  }

  void directive() {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    const std::string macro = "#define ADDITIONAL_ERROR ";
    if (line.rfind(macro, 0) == 0 && line.size() > macro.size() && line[macro.size()] == '"')
      out += macro + "_(" + line.substr(macro.size()) + ")";
    else
      out += line;
    pos = end;
  }

  void identifier() {
    std::size_t end = pos;
    while (end < text.size() && is_identifier_char(text[end])) ++end;
    const std::string name = text.substr(pos, end - pos);
    out.append(text, pos, end - pos);
    pos = end;
    const std::size_t next = skip_space(pos);
    if (next >= text.size()) return;
    const bool defined_here = pos == name.size() || text[pos - name.size() - 1] == '\n';
    if (text[next] == '(' && name == "print_bad_value" && !defined_here) {
      bad_value_call(next);
    } else if (text[next] == '(' &&
               (name == "fprintf" || name == "fputs" || name == "store_option")) {
      call(name, next);
    } else if (text[next] == '=' && text[next + 1] != '=' && (name == "problem" || name == "separator")) {
      const std::size_t value = skip_space(next + 1);
      const std::size_t value_end = end_of_literals(value);
      if (value_end != value && text[skip_space(value_end)] == ';') {
        out.append(text, pos, value - pos);
        out += marked(value, value_end);
        pos = value_end;
      }
    }
  }

  // The end of a call of _, N_ or P_ at `p` (p itself when none starts
  // there): its texts are marked already.
  std::size_t end_of_marked(std::size_t p) const {
    if (p > 0 && is_identifier_char(text[p - 1])) return p;
    std::size_t end = p;
    while (end < text.size() && is_identifier_char(text[end])) ++end;
    const std::string name = text.substr(p, end - p);
    if (name != "_" && name != "N_" && name != "P_") return p;
    const std::size_t open = skip_space(end);
    return open < text.size() && text[open] == '(' ? end_of_parentheses(open) : p;
  }

  std::string marked(std::size_t start, std::size_t end) const {
    const std::string literals = text.substr(start, end - start);
    return reads_as_words(literals) ? "_(" + literals + ")" : literals;
  }

  // The end of the parenthesised text at `open` (just past its ')').
  std::size_t end_of_parentheses(std::size_t open) const {
    int depth = 0;
    for (std::size_t p = open; p < text.size();) {
      const std::size_t skipped = end_of_non_code(p);
      if (skipped != p) {
        p = skipped;
        continue;
      }
      if (text[p] == '(') ++depth;
      if (text[p] == ')' && --depth == 0) return p + 1;
      ++p;
    }
    return text.size();
  }

  void call(const std::string &name, std::size_t open) {
    const std::size_t close = end_of_parentheses(open);
    const std::string arguments = text.substr(open, close - open);
    const std::string stream_last = ", stderr)";
    const bool to_stderr =
        (name == "fprintf" && text.compare(skip_space(open + 1), 7, "stderr,") == 0) ||
        (name == "fputs" && arguments.size() >= stream_last.size() &&
         arguments.compare(arguments.size() - stream_last.size(), stream_last.size(),
                           stream_last) == 0);
    if ((name == "fprintf" || name == "fputs") && !to_stderr) return;
    out.append(text, pos, open - pos);
    std::size_t p = open;
    // store_option's texts are those of its last argument.
    const std::size_t from = name == "store_option" ? last_argument(open, close) : open;
    out.append(text, p, from - p);
    p = from;
    if (name == "fprintf" && counted_format(open, close, p)) {
      pos = close;
      return;
    }
    mark_arguments(p, close);
    pos = close;
  }

  // Copies the call's text from p to close, marking the texts a user reads.
  void mark_arguments(std::size_t p, std::size_t close) {
    while (p < close) {
      const std::size_t skipped = end_of_non_code(p);
      if (const std::size_t end = end_of_marked(p); end != p) {
        out.append(text, p, end - p);
        p = end;
        continue;
      }
      if (text[p] == '"') {
        const std::size_t end = end_of_literals(p);
        out += standalone(p, end) ? marked(p, end) : text.substr(p, end - p);
        p = end;
        continue;
      }
      if (skipped != p) {
        out.append(text, p, skipped - p);
        p = skipped;
        continue;
      }
      if (text[p] == '(' && counted_choice(p, out)) {
        p = end_of_parentheses(p);
        continue;
      }
      out += text[p++];
    }
  }

  static std::string trimmed_text(const std::string &part) {
    const std::size_t first = part.find_first_not_of(" \n");
    if (first == std::string::npos) return "";
    return part.substr(first, part.find_last_not_of(" \n") - first + 1);
  }

  std::string trimmed(std::size_t start, std::size_t end) const {
    return trimmed_text(text.substr(start, end - start));
  }

  // The text of a literal, with a % doubled: it becomes part of a message
  // whose %s the program fills in.
  static std::string literal_text(const std::string &literal) {
    std::string body;
    for (char c : literal.substr(1, literal.size() - 2)) body += c == '%' ? "%%" : std::string(1, c);
    return body;
  }

  // A call of print_bad_value, whose problem, value and following text
  // become the one message the program writes: the program, the value (when
  // the call gives one) and the option (when it names one) for its %s; a
  // choice between two problems, a choice between two messages.
  void bad_value_call(std::size_t open) {
    const std::size_t close = end_of_parentheses(open);
    const std::vector<std::size_t> starts = argument_starts(open, close);
    auto argument = [&](std::size_t i) { return trimmed(starts[i], starts[i + 1] - 1); };
    if (starts.size() != 7) {
      out.append(text, pos, close - pos);
      pos = close;
      return;
    }
    const std::string problem = argument(0), value = argument(1), after = argument(2);
    const bool has_value = value != "0", has_option = argument(4) != "0";
    auto message = [&](const std::string &literal) {
      std::string body = "%s: " + literal_text(literal);
      if (has_value) body += "%s" + (after == "0" ? "" : literal_text(after));
      if (has_option) body += "%s";
      return "_(\"" + body + "\")";
    };
    std::string messages = message(problem);
    if (problem[0] == '(') {
      // (condition ? "a" : "b")
      std::size_t question = 1, colon = 0;
      while (question < problem.size() && problem[question] != '?') ++question;
      for (std::size_t p = question; p < problem.size(); ++p) {
        if (problem[p] == '"')
          while (problem[++p] != '"') p += problem[p] == '\\';
        if (problem[p] == ':') colon = p;
      }
      const std::string condition = problem.substr(1, question - 1);
      const std::string first = problem.substr(question + 1, colon - question - 1);
      const std::string second = problem.substr(colon + 1, problem.size() - colon - 2);
      auto literal = [](const std::string &part) {
        const std::size_t from = part.find('"'), to = part.rfind('"');
        return part.substr(from, to - from + 1);
      };
      // one choice to a line, below the condition
      const std::size_t line_start = text.rfind('\n', open) + 1;
      const std::string below(open + 2 - line_start, ' ');
      messages = "(" + trimmed_text(condition) + "\n" + below + "? " + message(literal(first)) +
                 "\n" + below + ": " + message(literal(second)) + ")";
    }
    out.append(text, pos, open + 1 - pos);
    // after a choice, the other arguments below the first
    if (problem[0] == '(')
      out += messages + ",\n" + std::string(open + 1 - (text.rfind('\n', open) + 1), ' ');
    else
      out += messages + ", ";
    out += value;
    out.append(text, starts[3] - 1, close - (starts[3] - 1));
    pos = close;
  }

  // The starts of the arguments of the call at `open` (each just after its
  // '(' or ',').
  std::vector<std::size_t> argument_starts(std::size_t open, std::size_t close) const {
    std::vector<std::size_t> starts{open + 1};
    int depth = 0;
    for (std::size_t p = open; p < close;) {
      const std::size_t skipped = end_of_non_code(p);
      if (skipped != p) {
        p = skipped;
        continue;
      }
      if (text[p] == '(') ++depth;
      if (text[p] == ')') --depth;
      if (text[p] == ',' && depth == 1) starts.push_back(p + 1);
      ++p;
    }
    starts.push_back(close);  // past the last one's end, its ')'
    return starts;
  }

  // A message of counted_messages: its format becomes P_ with the singular
  // text and the count, the rest of the call is copied.
  bool counted_format(std::size_t open, std::size_t close, std::size_t from) {
    const std::vector<std::size_t> starts = argument_starts(open, close);
    if (starts.size() < 4) return false;
    const std::size_t format = skip_space(starts[1]), format_end = end_of_literals(format);
    const std::string literal = text.substr(format, format_end - format);
    for (const counted_message &message : counted_messages) {
      if (literal != message.plural || starts.size() < message.count_argument + 4) continue;
      const std::size_t count_start = starts[2 + message.count_argument];
      const std::size_t count_end = starts[3 + message.count_argument] - 1;
      std::string count = text.substr(count_start, count_end - count_start);
      count.erase(0, count.find_first_not_of(" \n"));
      out.append(text, from, format - from);
      out += "P_ (" + std::string(message.singular) + ", " + literal + ", " + count + ")";
      // The texts among the other arguments are marked as usual.
      mark_arguments(format_end, close);
      return true;
    }
    return false;
  }

  std::size_t last_argument(std::size_t open, std::size_t close) const {
    int depth = 0;
    std::size_t last = open + 1;
    for (std::size_t p = open; p < close;) {
      const std::size_t skipped = end_of_non_code(p);
      if (skipped != p) {
        p = skipped;
        continue;
      }
      if (text[p] == '(') ++depth;
      if (text[p] == ')') --depth;
      if (text[p] == ',' && depth == 1) last = p + 1;
      ++p;
    }
    return last;
  }

  // A literal among the arguments, not joined to a macro.
  bool standalone(std::size_t start, std::size_t end) const {
    std::size_t before = start;
    while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1]))) --before;
    const std::size_t after = skip_space(end);
    return before > 0 && std::strchr("(,?:", text[before - 1]) && after < text.size() &&
           std::strchr("),:", text[after]);
  }

  // (n == 1 ? "a" : "b") with texts that read as words, written as
  // P_ ("a", "b", n).
  bool counted_choice(std::size_t open, std::string &into) const {
    std::size_t p = skip_space(open + 1);
    std::size_t name_end = p;
    while (name_end < text.size() && is_identifier_char(text[name_end])) ++name_end;
    if (name_end == p || std::isdigit(static_cast<unsigned char>(text[p]))) return false;
    const std::string count = text.substr(p, name_end - p);
    p = skip_space(name_end);
    if (text.compare(p, 2, "==") != 0) return false;
    p = skip_space(p + 2);
    if (text.compare(p, 1, "1") != 0) return false;
    p = skip_space(p + 1);
    if (text[p] != '?') return false;
    const std::size_t one = skip_space(p + 1), one_end = end_of_literals(one);
    if (one_end == one) return false;
    p = skip_space(one_end);
    if (text[p] != ':') return false;
    const std::size_t many = skip_space(p + 1), many_end = end_of_literals(many);
    if (many_end == many || text[skip_space(many_end)] != ')') return false;
    const std::string singular = text.substr(one, one_end - one);
    const std::string plural = text.substr(many, many_end - many);
    if (!reads_as_words(singular) && !reads_as_words(plural)) return false;
    into += "P_ (" + singular + ", " + plural + ", " + count + ")";
    return true;
  }
};

}  // namespace

std::string mark_messages(const std::string &source) {
  std::string whole = source;
  for (const whole_sentence &message : whole_sentences)
    for (std::size_t at = whole.find(message.pieces); at != std::string::npos;
         at = whole.find(message.pieces, at + 1))
      whole.replace(at, std::strlen(message.pieces), message.sentences);
  return marker(whole).run();
}
