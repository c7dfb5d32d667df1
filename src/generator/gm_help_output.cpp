// Callbacks of the help arrays: the most complete array is written as a
// literal, the smaller ones are filled at run time with pointers into it.
#include <sstream>
#include <string>
#include <vector>

#include "generator/gm.h"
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

// Writes the statements that point each target string at an equal source
// string, then the closing null pointer, and returns the number of elements
// of the target array. Equal strings are searched in order after the
// previous match. A smaller list is not always in the same order: a section
// header whose first option the smaller help hides comes after that
// option's group header there, so a string is then taken from earlier in
// the source, and one the source lacks is pointed at directly.
unsigned int write_derived_strings(const std::vector<std::string> &target,
                                   const std::string &target_array,
                                   const std::vector<std::string> &source,
                                   const std::string &source_array,
                                   std::ostream &stream, unsigned int indent) {
  std::ostringstream lines;
  std::size_t next = 0;
  for (std::size_t i = 0; i < target.size(); ++i) {
    print_help_string_gen_class element;
    element.target_array = target_array;
    element.target_index = std::to_string(i);
    const std::size_t j = find_source_line(source, next, target[i]);
    if (j < source.size()) {
      element.copy = true;
      element.source_array = source_array;
      element.source_index = std::to_string(j);
      next = j + 1;
    } else {
      element.copy_text = true;
      element.helpstring = target[i];
    }
    element.generate_print_help_string(lines, 0);
    lines << '\n';
  }
  print_help_string_gen_class end;
  end.terminator = true;
  end.target_array = target_array;
  end.target_index = std::to_string(target.size());
  end.generate_print_help_string(lines, 0);
  lines << '\n';
  gen_class::write_body_lines(lines.str(), stream, indent);
  return static_cast<unsigned int>(target.size() + 1);
}

}  // namespace

void CmdlineParserCreator::generate_help_option_print(std::ostream &stream,
                                                      unsigned int indent) {
  const bool details = c_source_gen_class::has_details;
  const bool hidden = c_source_gen_class::has_hidden;
  const std::string &base = c_source_gen_class::args_info;
  if (!details && !hidden) {
    write_literal_strings(generate_help_option_list(false, false), stream,
                          indent);
    return;
  }
  const std::string source_array =
      base + (details ? "_detailed_help" : "_full_help");
  const unsigned int size = write_derived_strings(
      generate_help_option_list(false, false), base + "_help",
      generate_help_option_list(true, details), source_array, stream, indent);
  help_string_num = std::to_string(size);
}

void CmdlineParserCreator::generate_full_help_option_print(std::ostream &stream,
                                                           unsigned int indent) {
  const std::string &base = c_source_gen_class::args_info;
  if (!c_source_gen_class::has_details) {
    write_literal_strings(generate_help_option_list(true, false), stream,
                          indent);
    return;
  }
  const unsigned int size = write_derived_strings(
      generate_help_option_list(true, false), base + "_full_help",
      generate_help_option_list(true, true), base + "_detailed_help", stream,
      indent);
  help_string_num = std::to_string(size);
}

void CmdlineParserCreator::generate_detailed_help_option_print(
    std::ostream &stream, unsigned int indent) {
  write_literal_strings(generate_help_option_list(true, true), stream, indent);
}
