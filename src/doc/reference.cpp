/*
 * Turns the option model, held in the argloom_ globals, into a doc_reference for the page writers.
 * build_reference fills in the package data, then add_entries walks the options of command 0, and
 * add_commands descends through the command tree and calls add_entries for each visible command.
 * The environment list grows along the way, in the same order. Headings and free texts are decoded
 * by decode_c_text. The entries keep pointers to the options, so the model must outlive the
 * result.
 */
#include "doc/reference.h"

#include "generator/c_text.h"
#include "generator/gm.h"
#include "model/globals.h"

namespace {

const std::string mode_separator = "\n  or : ";

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// One line from a wrapped usage text: its line breaks and the indentation
// after them become one blank.
std::string unwrapped(const std::string &text) {
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') {
      line += text[i];
      continue;
    }
    while (i + 1 < text.size() && is_blank(text[i + 1])) ++i;
    // The inner loop has stopped on the last blank after the break, so the outer one goes on with
    // the first character of the next line: "prog [A]\n   [B]" becomes "prog [A] [B]".
    line += ' ';
  }
  return line;
}

std::vector<std::string> synopsis_lines(CmdlineParserCreator &generator) {
  std::vector<std::string> lines;
  if (argloom_usage) {
    for (const std::string &line : paragraphs(decode_c_text(*argloom_usage)))
      lines.push_back(line);
    return lines;
  }
  const std::string usage = decode_c_text(generator.generate_usage_string());
  std::size_t start = 0;
  for (;;) {
    std::size_t end = usage.find(mode_separator, start);
    // The split comes before the unwrapping, which would turn the line break that mode_separator
    // starts with into a blank. For the last form end is npos, and substr cuts the huge count down
    // to what is left.
    lines.push_back(unwrapped(usage.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + mode_separator.size();
  }
  return lines;
}

std::string decoded(const opt_string &text) { return text ? decode_c_text(*text) : ""; }

}  // namespace

// Valid escapes in the text survive the first step and are read in the second; a backslash that
// starts none is doubled and so comes back as itself. A backslash and n give a line break, \q
// stays \q, and everything from a \0 on is dropped.
std::string decode_c_text(const std::string &text) {
  return c_string_printed(c_string_text(text));
}

std::vector<std::string> paragraphs(const std::string &text) {
  std::vector<std::string> result;
  std::string current;
  bool line_empty = true;
  auto close = [&] {
    if (!current.empty()) result.push_back(current);
    current.clear();
  };
  for (std::size_t i = 0; i <= text.size(); ++i) {
    char c = i < text.size() ? text[i] : '\n';
    if (c == '\n' || c == '\r') {
      // A line of blanks counts as empty too, since blanks leave line_empty set. For "a\n \nb" the
      // blank is added to "a" before the second break closes it, which is why the last loop strips
      // one.
      if (line_empty) close();
      line_empty = true;
      continue;
    }
    if (is_blank(c)) {
      if (!current.empty() && current.back() != ' ') current += ' ';
      continue;
    }
    if (line_empty && !current.empty() && current.back() != ' ') current += ' ';
    line_empty = false;
    current += c;
  }
  close();
  for (std::string &paragraph : result)
    if (!paragraph.empty() && paragraph.back() == ' ') paragraph.pop_back();
  return result;
}

std::string one_line(const std::string &text) {
  std::string line;
  for (const std::string &paragraph : paragraphs(text))
    line += (line.empty() ? "" : " ") + paragraph;
  return line;
}

std::string argument_name(const argloom_option &option) {
  // The type is asked first, so a type string has no effect on an option without an argument.
  if (!arg_type_has_value(option.arg_type)) return "";
  if (option.typestr) return decode_c_text(*option.typestr);
  const char *placeholder = arg_names[option.arg_type];
  return placeholder ? placeholder : "";
}

std::string default_note(const argloom_option &option) {
  if (option.arg_type == ARG_FLAG) return option.flag_state ? "on" : "off";
  return option.default_value.value_or("");
}

std::string environment_text(const std::string &option_name) {
  return "Taken for " + option_name + " when the command line does not give it.";
}

namespace {

// The entries of one command's options (0: the program's) in the order of the
// detailed help: headings come with the first option that needs them, hidden
// options included unless strictly hidden.
void add_entries(int command, bool strict_hidden, std::vector<doc_entry> &entries,
                 std::vector<doc_variable> &environment) {
  opt_string last_section, last_group, last_mode;
  auto add = [&entries](doc_entry::kind what, const std::string &title, const std::string &text,
                        const argloom_option *option) {
    entries.push_back(doc_entry{what, title, text, option});
  };
  // Index 0 is not looked up here, as argloom_commands may be empty.
  const std::string path = command == 0 ? "" : argloom_commands[command].path;
  for (const auto &entry : argloom_options) {
    const argloom_option &option = *entry;
    if (option.command != command) continue;
    const bool shown = !option.hidden || !strict_hidden;
    const bool has_text = option.text_before || option.text_after;
    // A strictly hidden option brings its section only when it has free text, which is added even
    // then. Otherwise last_section stays as it was, and the next shown option of that section adds
    // the heading.
    if (option.section && option.section != last_section && (shown || has_text)) {
      add(doc_entry::kind::section, decoded(option.section), decoded(option.sectiondesc),
          nullptr);
      last_section = option.section;
    }
    if (option.group && option.group != last_group) {
      add(doc_entry::kind::group, decoded(option.group), decoded(option.groupdesc), nullptr);
      last_group = option.group;
    }
    if (option.mode && option.mode != last_mode) {
      add(doc_entry::kind::mode, decoded(option.mode), decoded(option.modedesc), nullptr);
      last_mode = option.mode;
    }
    if (option.text_before) add(doc_entry::kind::text, "", decoded(option.text_before), nullptr);
    if (shown) add(doc_entry::kind::option, "", "", &option);
    if (shown && option.env_variable) environment.push_back(doc_variable{&option, path});
    if (option.text_after) add(doc_entry::kind::text, "", decoded(option.text_after), nullptr);
  }
}

// The usage line of a command's help, without "Usage: ".
std::vector<std::string> command_synopsis(const Command &node, const std::string &package) {
  if (node.usage) return paragraphs(decode_c_text(*node.usage));
  std::string line = package + " " + node.path + " [OPTIONS]...";
  if (node.inputs) line += " [" + decode_c_text(*node.inputs) + "]...";
  if (!node.children.empty()) line += " [COMMAND [ARGS]...]";
  return {line};
}

// The visible commands below `command`, each before those below it.
void add_commands(int command, doc_reference &reference, bool strict_hidden) {
  for (int child : argloom_commands[command].children) {
    const Command &node = argloom_commands[child];
    // This also leaves out everything below a hidden command, whether hidden itself or not.
    if (node.hidden) continue;
    doc_command shown;
    shown.path = node.path;
    shown.aliases = node.aliases;
    shown.synopsis = command_synopsis(node, reference.package);
    shown.description = decode_c_text(node.desc);
    shown.details = decoded(node.details);
    add_entries(child, strict_hidden, shown.entries, reference.environment);
    reference.commands.push_back(std::move(shown));
    add_commands(child, reference, strict_hidden);
  }
}

}  // namespace

doc_reference build_reference(CmdlineParserCreator &generator, bool strict_hidden,
                              const std::string &required_marker) {
  doc_reference reference;
  reference.package = decoded(argloom_package);
  reference.version = decoded(argloom_version);
  reference.purpose = decoded(argloom_purpose);
  reference.synopsis = synopsis_lines(generator);
  reference.description = decoded(argloom_description);
  reference.versiontext = decoded(argloom_versiontext);
  reference.required_marker = required_marker;
  // The program's own options go first, so that its variables lead the environment list.
  // add_commands needs reference.package to be set already, for the synopsis lines.
  add_entries(0, strict_hidden, reference.entries, reference.environment);
  if (!argloom_commands.empty()) add_commands(0, reference, strict_hidden);
  return reference;
}
