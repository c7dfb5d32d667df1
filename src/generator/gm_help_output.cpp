// Callbacks of the help arrays: the most complete array is written as a
// literal, the smaller ones are filled at run time with pointers into it
// from a table of indices.
#include <sstream>
#include <string>
#include <vector>

#include "generator/c_text.h"
#include "generator/gm.h"
#include "skels/help_lines.h"
#include "skels/print_help_string.h"

namespace {

void write_literal_strings(const std::vector<std::string> &help_lines,
                           std::ostream &stream, unsigned int indent) {
  std::ostringstream lines;
  for (const std::string &line : help_lines) {
    print_help_string_gen_class element;
    element.helpstring = line;
    element.generate_print_help_string(lines, 0);
    lines << '\n';
  }
  gen_class::write_body_lines(lines.str(), stream, indent);
}

// The position of `text` in `source`: the first one from `from` on, else
// the first one before it; source.size() when there is none.
std::size_t find_source_line(const std::vector<std::string> &source,
                             std::size_t from, const std::string &text) {
  for (std::size_t j = from; j < source.size(); ++j)
    if (source[j] == text) return j;
  for (std::size_t j = 0; j < from && j < source.size(); ++j)
    if (source[j] == text) return j;
  return source.size();
}

// Writes the table of where each target string comes from (an equal source
// string, searched in order after the previous match), the function that
// fills the target array from it, and the array. A smaller list is not
// always in the same order: a section header whose first option the smaller
// help hides comes after that option's group header there, so a string is
// then taken from earlier in the source, and one the source lacks is
// pointed at directly.
void write_derived_strings(help_lines_gen_class &derived,
                           const std::vector<std::string> &target,
                           const std::vector<std::string> &labels,
                           const std::vector<std::string> &source,
                           std::ostream &stream, unsigned int indent) {
  c_table_gen_class &rows = derived.rows;
  std::size_t next = 0;
  for (std::size_t i = 0; i < target.size(); ++i) {
    rows.add_row(c_comment_text(labels[i]));
    const std::size_t j = find_source_line(source, next, target[i]);
    if (j < source.size()) {
      rows.set("source", std::to_string(j));
      next = j + 1;
    } else {
      rows.set("text", "\"" + target[i] + "\"");
    }
  }
  // The source's terminating null pointer.
  rows.add_row("end");
  rows.set("source", std::to_string(source.size()));
  derived.size = std::to_string(target.size() + 1);
  derived.generate_help_lines(stream, indent);
}

}  // namespace

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream,
                                                      unsigned int indent) {
  const bool details = source_template.help.has_details;
  const bool hidden = source_template.help.has_hidden;
  const std::string &base = source_template.names.args_info;
  if (!details && !hidden) {
    write_literal_strings(generate_help_option_list(false, false), stream,
                          indent);
    return;
  }
  help_lines_gen_class derived("help_lines");
  // With both, init_full_help_array comes first and defines the row.
  derived.define_row = !(details && hidden);
  derived.function = "init_help_array";
  derived.target_array = base + "_help";
  derived.source_array = base + (details ? "_detailed_help" : "_full_help");
  std::vector<std::string> labels;
  const std::vector<std::string> target = generate_help_option_list(false, false, &labels);
  write_derived_strings(derived, target, labels, generate_help_option_list(true, details),
                        stream, indent);
}

void CmdlineParserCreator::generate_full_help_option_print(std::ostream &stream,
                                                           unsigned int indent) {
  const std::string &base = source_template.names.args_info;
  if (!source_template.help.has_details) {
    write_literal_strings(generate_help_option_list(true, false), stream,
                          indent);
    return;
  }
  help_lines_gen_class derived("full_help_lines");
  derived.define_row = true;
  derived.function = "init_full_help_array";
  derived.target_array = base + "_full_help";
  derived.source_array = base + "_detailed_help";
  std::vector<std::string> labels;
  const std::vector<std::string> target = generate_help_option_list(true, false, &labels);
  write_derived_strings(derived, target, labels, generate_help_option_list(true, true),
                        stream, indent);
}

void CmdlineParserCreator::generate_detailed_help_option_print(
    std::ostream &stream, unsigned int indent) {
  write_literal_strings(generate_help_option_list(true, true), stream, indent);
}
