// The zsh script: one _arguments specification per option name. An option
// that may occur once excludes its own names once given; an option of a mode
// excludes the options of the other modes.
#include "doc/completion.h"

namespace {

std::string quoted(const std::string &text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

// Text inside the brackets or the message of a specification.
std::string spec_text(const std::string &text, const std::string &special) {
  std::string result;
  for (char c : text) {
    if (c == '\\' || special.find(c) != std::string::npos) result += '\\';
    result += c;
  }
  return result;
}

std::vector<std::string> names_of(const completion_option &option) {
  std::vector<std::string> names;
  if (option.short_name) names.push_back(std::string("-") + option.short_name);
  names.push_back("--" + option.long_name);
  return names;
}

std::string exclusions(const completion_spec &spec, const completion_option &option) {
  std::vector<std::string> excluded;
  if (option.max_count == 1) excluded = names_of(option);
  if (!option.mode.empty())
    for (const completion_option &other : spec.options)
      if (!other.mode.empty() && other.mode != option.mode)
        for (const std::string &name : names_of(other)) excluded.push_back(name);
  std::string list;
  for (const std::string &name : excluded) list += (list.empty() ? "" : " ") + name;
  return excluded.empty() ? "" : "(" + list + ")";
}

std::string action(const completion_option &option) {
  switch (option.argument) {
    case argument_kind::values: {
      std::string values;
      for (const std::string &value : option.values)
        values += (values.empty() ? "" : " ") + spec_text(value, " ()[]:'\"$`{}|&;<>*?~#!");
      return "(" + values + ")";
    }
    case argument_kind::file: return "_files";
    case argument_kind::directory: return "_files -/";
    default: return " ";
  }
}

std::string specification(const completion_spec &spec, const completion_option &option,
                          const std::string &name, const std::string &argument_name) {
  const bool is_long = name.compare(0, 2, "--") == 0;
  std::string text = exclusions(spec, option) + (option.max_count == 1 ? "" : "*") + name;
  if (option.argument != argument_kind::none)
    text += option.optional_argument ? (is_long ? "=-" : "-") : (is_long ? "=" : "+");
  text += "[" + spec_text(option.description, "[]") + "]";
  if (option.argument != argument_kind::none)
    text += std::string(option.optional_argument ? "::" : ":") +
            spec_text(argument_name, ":") + ":" + action(option);
  return quoted(text);
}

}  // namespace

void write_zsh_completion(const completion_spec &spec, std::ostream &out) {
  const std::string function = "_argloom_complete_" + shell_identifier(spec.command);
  out << "#compdef " << spec.command << "\n"
      << "# zsh completion for " << spec.command << ", written by argloom-doc.\n"
      << function << "() {\n"
      << "  _arguments -s -S";
  for (const completion_option &option : spec.options)
    for (const std::string &name : names_of(option))
      out << " \\\n    " << specification(spec, option, name, option.argument_name);
  if (!spec.unnamed.empty())
    out << " \\\n    " << quoted("*:" + spec_text(spec.unnamed, ":") + ":_files");
  out << "\n}\n"
      // Loaded from fpath it completes at once; sourced, it registers itself.
      << "if [[ ${zsh_eval_context[-1]} == loadautofunc ]]; then\n"
      << "  " << function << " \"$@\"\n"
      << "else\n"
      << "  compdef " << function << " " << quoted(spec.command) << "\n"
      << "fi\n";
}
