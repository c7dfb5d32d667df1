/*
 * Assembles one untranslated help line from its parts. english_help_line puts down the lead, value
 * name and heading, then passes the text and notes joined by help_line_text to wrap_cstr_indented,
 * so only that last part wraps.
 */
#include "generator/help_parts.h"

#include "generator/c_text.h"
#include "generator/display_width.h"
#include "generator/gm_utils.h"

std::string help_line_text(const help_line_parts &line) {
  std::string notes;
  if (!line.values.empty()) notes += "possible values=" + line.values;
  if (!line.range.empty()) notes += (notes.empty() ? "" : " ") + ("range=" + line.range);
  // A flag's state takes the place of a default value.
  const std::string &note = line.flag_state.empty() ? line.default_value : line.flag_state;
  if (!note.empty()) notes += (notes.empty() ? "" : " ") + ("default=" + note);
  if (!line.variable.empty()) notes += (notes.empty() ? "" : " ") + ("env: " + line.variable);
  std::string text = line.text + line.suffix;
  if (!notes.empty()) text += "  (" + notes + ")";
  if (!line.required.empty()) text += " " + line.required;
  return text;
}

std::string english_help_line(const help_line_parts &line) {
  std::string result = line.lead;
  if (!line.type.empty()) {
    result += c_string_text(line.type) + line.lead_end;
    // At width 20 and column 32, 12 blanks follow. Equal width breaks the line too, since padding
    // would add nothing.
    const std::size_t width = display_width(result);
    if (width < line.column)
      result.append(line.column - width, ' ');
    else
      result += "\\n" + std::string(description_column_cap, ' ');
  }
  if (!line.argument.empty()) {
    // The text must contain %s. Returning here leaves out heading, suffix and notes.
    const std::size_t at = line.text.find("%s");
    return result + c_string_text(line.text.substr(0, at)) + line.argument +
           c_string_text(line.text.substr(at + 2));
  }
  if (!line.heading.empty()) {
    const std::size_t at = line.heading.find("%s");
    result += c_string_text(line.heading.substr(0, at)) + c_string_text(line.name) +
              c_string_text(line.heading.substr(at + 2));
    // Stops before the line break when no description follows.
    if (line.text.empty()) return result;
    result += "\\n  ";
  }
  wrap_cstr_indented(result, line.column, line.indent, help_line_text(line));
  return result;
}

std::string translatable_literal(std::string text) {
  // "\r\n" becomes two breaks, matching wrap_cstr_indented.
  for (char &c : text)
    if (c == '\r') c = '\n';
  return c_string_literal(text);
}
