// The names the tool's options give the generated code: the function and
// struct names, the file name and the extensions must give C that compiles,
// and the two files must differ. Checked before any file is written.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <utility>
#include <vector>

#include "diagnostics/diagnostics.h"
#include "generator/c_library_names.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "model/globals.h"
#include "model/registry.h"

namespace {

// Letters and the underscore, but not digits: identifiers_in relies on this difference to tell a
// name from a number.
bool starts_identifier(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 && (std::isalpha(byte) || c == '_');
}

// Unlike starts_identifier this takes digits too, so a scan begun on either a letter or a digit
// runs to the end of the whole word.
bool continues_identifier(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 && (std::isalnum(byte) || c == '_');
}

// The names of C text outside comments, literals and #include lines
// (numbers, such as 0x1F, are skipped whole), by the name space they live in.
struct names_of_text {
  std::set<std::string> ordinary;  // every identifier that is not a tag
  std::set<std::string> tags;      // after struct, union or enum
  std::set<std::string> object_macros;
  std::set<std::string> typedef_names;
};

names_of_text names_in(const std::string &text) {
  names_of_text found;
  std::size_t pos = 0;
  bool line_start = true;
  std::string previous;  // the token before, when it was an identifier
  std::string last_in_typedef;
  int depth = 0;
  int typedef_depth = -1;  // the depth of an open typedef, else -1
  while (pos < text.size()) {
    const char c = text[pos];
    const std::size_t directive = line_start ? text.find_first_not_of(" \t", pos) : pos;
    if (line_start && directive != std::string::npos &&
        text.compare(directive, 8, "#include") == 0) {
      pos = text.find('\n', pos);
      if (pos == std::string::npos) break;
      continue;
    }
    if (line_start && directive != std::string::npos &&
        text.compare(directive, 8, "#define ") == 0) {
      const std::size_t start = text.find_first_not_of(' ', directive + 8);
      std::size_t end = start;
      while (end < text.size() && continues_identifier(text[end])) ++end;
      if (end < text.size() && text[end] != '(')
        found.object_macros.insert(text.substr(start, end - start));
    }
    line_start = c == '\n';
    if (text.compare(pos, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", pos + 2);
      pos = end == std::string::npos ? text.size() : end + 2;
      continue;
    }
    if (text.compare(pos, 2, "//") == 0) {
      pos = text.find('\n', pos);
      if (pos == std::string::npos) pos = text.size();
      continue;
    }
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++pos;
      continue;
    }
    std::string identifier;
    if (c == '"' || c == '\'') {
      for (++pos; pos < text.size() && text[pos] != c; ++pos)
        if (text[pos] == '\\') ++pos;
      ++pos;
    } else if (starts_identifier(c) || std::isdigit(static_cast<unsigned char>(c))) {
      const std::size_t start = pos;
      while (pos < text.size() && continues_identifier(text[pos])) ++pos;
      if (starts_identifier(c)) identifier = text.substr(start, pos - start);
    } else {
      if (c == '{') ++depth;
      if (c == '}') --depth;
      if (c == ';' && depth == typedef_depth) {
        found.typedef_names.insert(last_in_typedef);
        typedef_depth = -1;
      }
      ++pos;
    }
    if (!identifier.empty()) {
      const bool tag = previous == "struct" || previous == "union" || previous == "enum";
      (tag ? found.tags : found.ordinary).insert(identifier);
      if (identifier == "typedef") typedef_depth = depth;
      if (typedef_depth >= 0) last_in_typedef = identifier;
    }
    previous = identifier;
  }
  return found;
}

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// replaced again without end. `from` must not be empty, because an empty string matches at every
// position.
void replace_all(std::string &text, const std::string &from, const std::string &to) {
  for (std::size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

// Characters that cannot stand between the quotes of #include "..." or
// would split a file name there.
bool fits_include(const std::string &name) {
  // Bytes from 0x80 up are accepted, so file names in UTF-8 pass. An empty string passes as well.
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == ' ' || byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

// The files need not exist yet: the folders are resolved through their
// symbolic links and the names compared, so that two folders that are one
// cannot hold both files; an existing file may be a link or another name of
// the other.
bool same_file(const std::filesystem::path &first, const std::filesystem::path &second) {
  namespace fs = std::filesystem;
  if (first == second) return true;
  std::error_code error;
  if (fs::equivalent(first, second, error)) return true;
  const fs::path first_resolved = fs::weakly_canonical(first, error);
  if (error) return false;
  const fs::path second_resolved = fs::weakly_canonical(second, error);
  return !error && first_resolved == second_resolved;
}

// Returns 1, the checks' value for a problem, so that a caller can print the message and leave in
// a single return statement.
int report(const std::string &message) {
  std::fprintf(stderr, "argloom: %s\n", message.c_str());
  return 1;
}

std::string quoted(const std::string &name) { return "'" + name + "'"; }

}  // namespace

// The names derived from the function and struct names are found by
// generating the files with stand-ins for them: every other name in that
// text is one the generated code declares or uses. Each is compared with the
// names of its own name space only: a struct tag may be spelt like a
// function, a variable or a field, not like another tag, a macro or (in C++)
// a type name.
CmdlineParserCreator::generated_names CmdlineParserCreator::probe_names() const {
  const std::string func_stand_in = "argloomQfunc";
  const std::string struct_stand_in = "argloomQstruct";
  CmdlineParserCreator probe(*this);
  probe.set_names(func_stand_in, struct_stand_in);
  std::ostringstream text;
  probe.header_template.generate_header(text, 0, probe);
  probe.write_source(text);
  const names_of_text found = names_in(text.str());

  generated_names names;
  names.used = library_identifiers();
  names.tag_clashes = library_tag_clashes();
  std::set<std::string> derived_macros;
  auto take = [&](std::string name, bool tag) {
    const bool of_func = name.find(func_stand_in) != std::string::npos ||
                         name.find(to_upper(func_stand_in)) != std::string::npos;
    const bool of_struct = name.find(struct_stand_in) != std::string::npos;
    if (!of_func && !of_struct) {
      (tag ? names.tag_clashes : names.used).insert(name);
      if (!tag && (found.object_macros.count(name) || found.typedef_names.count(name)))
        names.tag_clashes.insert(name);
      return;
    }
    const bool macro = found.object_macros.count(name) != 0;
    replace_all(name, func_stand_in, parser_function_name);
    replace_all(name, to_upper(func_stand_in), to_upper(parser_function_name));
    replace_all(name, struct_stand_in, args_info_name);
    const std::string origin = of_func ? "function" : "struct";
    if (macro) derived_macros.insert(name);
    auto &derived = tag ? names.derived_tags : names.derived;
    auto [earlier, added] = derived.emplace(name, origin);
    if (!added && earlier->second != origin) names.from_both = name;
  };
  for (const std::string &name : found.ordinary) take(name, false);
  for (const std::string &name : found.tags) take(name, true);
  // A macro of the function name would replace a tag of the struct name.
  for (const auto &[name, origin] : names.derived_tags)
    if (names.from_both.empty() && derived_macros.count(name)) names.from_both = name;
  return names;
}

int CmdlineParserCreator::report_name_meetings(const generated_names &names) const {
  if (!names.from_both.empty())
    return report("the function name " + quoted(parser_function_name) +
                  " and the struct name " + quoted(args_info_name) + " both give " +
                  names.from_both);
  for (const auto *kind : {&names.derived, &names.derived_tags}) {
    const std::set<std::string> &others = kind == &names.derived ? names.used : names.tag_clashes;
    for (const auto &[name, origin] : *kind) {
      if (others.count(name) == 0) continue;
      const std::string &tool_name =
          origin == "function" ? parser_function_name : args_info_name;
      if (name == tool_name)
        return report("the " + origin + " name " + quoted(tool_name) +
                      " is a name that the generated code also uses");
      return report("the " + origin + " name " + quoted(tool_name) + " gives " + name +
                    ", a name that the generated code also uses");
    }
  }
  return 0;
}

// The names an option puts among the header's declarations: its enum type,
// constants and values array. Two of them that meet, or one that meets a
// name the header declares for the function or struct name or a header it
// includes, would not compile.
int CmdlineParserCreator::report_public_name_clashes(const generated_names &generated) const {
  struct owned_name {
    const argloom_option *option;
    std::string name;
    std::string owner;
    bool tag = false;  // the enum type's tag, else an ordinary identifier
  };
  std::vector<owned_name> names;
  std::set<std::string> values_arrays;
  for (const auto &option : argloom_options) {
    const std::string var = identifier_text(*option->var_name);
    const std::string self = "option \"" + *option->long_name + "\"";
    if (option->values) {
      names.push_back({option.get(), parser_function_name + "_" + var + "_values", self});
      values_arrays.insert(names.back().name);
    }
    if (option->arg_type != ARG_ENUM || !option->values) continue;
    names.push_back({option.get(), "enum_" + var, self, true});
    names.push_back({option.get(), var + "__NULL", self});
    for (const std::string &value : *option->values)
      names.push_back(
          {option.get(), from_value_to_enum(var, value), self + " value \"" + value + "\""});
  }

  const std::set<std::string> &library = library_identifiers();
  std::map<std::string, const owned_name *> first_owner;
  int clashes = 0;
  for (const owned_name &owned : names) {
    auto [earlier, added] = first_owner.emplace(owned.name, &owned);
    if (!added) {
      // Two values of one option are reported with the values' message.
      if (earlier->second->option == owned.option) continue;
      report_error(declaration_of(*owned.option), earlier->second->owner + " and " +
                                                      owned.owner + " give the same name " +
                                                      owned.name);
      ++clashes;
    } else if (owned.tag ? generated.derived_tags.count(owned.name) != 0 ||
                               library_tag_clashes().count(owned.name) != 0
                         : library.count(owned.name) != 0 ||
                               (generated.derived.count(owned.name) != 0 &&
                                values_arrays.count(owned.name) == 0)) {
      report_error(declaration_of(*owned.option),
                   owned.owner + " gives " + owned.name +
                       ", a name that the generated code also declares");
      ++clashes;
    }
  }
  return clashes ? 1 : 0;
}

int CmdlineParserCreator::report_tool_name_problems() const {
  const char *const holds_unfit =
      " holds a blank, a double quote or a control character, which #include \"...\" "
      "cannot take";
  const std::set<std::string> &reserved = c_keywords();
  for (const auto &[kind, name] :
       {std::pair<const char *, const std::string &>{"function", parser_function_name},
        {"struct", args_info_name}}) {
    if (!is_identifier(name))
      return report(std::string("the ") + kind + " name " + quoted(name) +
                    " is not a C identifier");
    if (reserved.count(name))
      return report(std::string("the ") + kind + " name " + quoted(name) +
                    " is a C or C++ keyword");
  }
  // The C library's own tags are spelt so, and vary from one library to the
  // next.
  if (is_reserved_identifier(args_info_name))
    return report("the struct name " + quoted(args_info_name) +
                  " starts with an underscore and a capital letter or a second "
                  "underscore, as the C library's own names do");
  if (strip_path(filename).empty())
    return report("the file name " + quoted(filename) + " names no file: the files would be " +
                  quoted(header_filename) + " and " + quoted(c_filename));
  if (!fits_include(filename))
    return report("the file name " + quoted(filename) + holds_unfit);
  for (const auto &[kind, extension] :
       {std::pair<const char *, const std::string &>{"header", source_template.names.header_file_ext},
        {"source", source_ext}}) {
    if (!fits_include(extension))
      return report(std::string("the ") + kind + " extension " + quoted(extension) +
                    holds_unfit);
  }
  const std::string guard = header_template.ifndefname + "_H";
  if (!is_identifier(guard))
    return report("the file name " + quoted(filename) + " gives the include guard " + guard +
                  ", which is not a C identifier");
  namespace fs = std::filesystem;
  const fs::path header = fs::path(header_path()).lexically_normal();
  const fs::path source = fs::path(source_path()).lexically_normal();
  if (same_file(header, source))
    return report("the header and the source would be the same file " + header.string());
  return 0;
}
