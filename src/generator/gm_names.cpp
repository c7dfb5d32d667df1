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
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "model/globals.h"
#include "model/registry.h"

namespace {

// Keywords of C99 and C11, of C++11 and its alternative operator names.
const char *const keywords =
    "auto break case char const continue default do double else enum extern float for goto "
    "if inline int long register restrict return short signed sizeof static struct switch "
    "typedef union unsigned void volatile while _Alignas _Alignof _Atomic _Bool _Complex "
    "_Generic _Imaginary _Noreturn _Static_assert _Thread_local alignas alignof and and_eq "
    "asm bitand bitor bool catch char16_t char32_t class compl constexpr const_cast decltype "
    "delete dynamic_cast explicit export false friend mutable namespace new noexcept not "
    "not_eq nullptr operator or or_eq private protected public reinterpret_cast "
    "static_assert static_cast template this thread_local throw true try typeid typename "
    "using virtual wchar_t xor xor_eq";

// Names that the headers the generated files include may declare, whether
// or not the generated code uses them, and main.
const char *const library_names =
    "main NULL EOF BUFSIZ FILE fpos_t size_t stdin stdout stderr remove rename tmpfile "
    "tmpnam fclose fflush fopen freopen setbuf setvbuf fprintf fscanf printf scanf snprintf "
    "sprintf sscanf vfprintf vfscanf vprintf vscanf vsnprintf vsprintf vsscanf fgetc fgets "
    "fputc fputs getc getchar gets putc putchar puts ungetc fread fwrite fgetpos fseek "
    "fsetpos ftell rewind clearerr feof ferror perror fileno getline getdelim popen pclose "
    "div_t ldiv_t lldiv_t atof atoi atol atoll strtod strtof strtold strtol strtoll strtoul "
    "strtoull rand srand calloc free malloc realloc abort atexit exit _Exit getenv system "
    "bsearch qsort abs labs llabs div ldiv lldiv mblen mbtowc wctomb mbstowcs wcstombs "
    "EXIT_FAILURE EXIT_SUCCESS RAND_MAX MB_CUR_MAX memcpy memmove strcpy strncpy strcat "
    "strncat memcmp strcmp strcoll strncmp strxfrm memchr strchr strcspn strpbrk strrchr "
    "strspn strstr strtok memset strerror strlen strdup strndup errno EDOM ERANGE EILSEQ "
    "CHAR_BIT SCHAR_MIN SCHAR_MAX UCHAR_MAX CHAR_MIN CHAR_MAX SHRT_MIN SHRT_MAX USHRT_MAX "
    "INT_MIN INT_MAX UINT_MAX LONG_MIN LONG_MAX ULONG_MAX LLONG_MIN LLONG_MAX ULLONG_MAX "
    "HUGE_VAL HUGE_VALF HUGE_VALL INFINITY NAN acos asin atan atan2 cos sin tan cosh sinh "
    "tanh exp frexp ldexp log log10 modf pow sqrt ceil fabs floor fmod isinf isnan "
    "getopt getopt_long getopt_long_only optarg optind opterr optopt option no_argument "
    "required_argument optional_argument "
    // C11, POSIX and the C library's defaults add these.
    "ptrdiff_t max_align_t offsetof wchar_t SEEK_SET SEEK_CUR SEEK_END FILENAME_MAX FOPEN_MAX "
    "TMP_MAX L_tmpnam _IOFBF _IOLBF _IONBF aligned_alloc at_quick_exit quick_exit fdopen "
    "dprintf open_memstream fmemopen ctermid tempnam flockfile funlockfile getc_unlocked "
    "putc_unlocked setenv unsetenv putenv mkstemp mkdtemp realpath random srandom drand48 "
    "lrand48 srand48 posix_memalign index rindex bzero bcopy bcmp strcasecmp strncasecmp "
    "stpcpy stpncpy strtok_r strsep strsignal strnlen strerror_r ffs memccpy acosh asinh "
    "atanh cbrt copysign erf erfc exp2 expm1 fdim fma fmax fmin hypot ilogb lgamma llrint "
    "llround log1p log2 logb lrint lround nan nearbyint nextafter nexttoward remainder remquo "
    "rint round scalbln scalbn tgamma trunc fpclassify isfinite isnormal signbit j0 j1 jn y0 "
    "y1 yn gamma signgam";

std::set<std::string> words(const char *text) {
  std::set<std::string> found;
  std::istringstream in(text);
  for (std::string word; in >> word;) found.insert(word);
  return found;
}

bool starts_identifier(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 && (std::isalpha(byte) || c == '_');
}

bool continues_identifier(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 && (std::isalnum(byte) || c == '_');
}

// Every identifier of C text outside comments, literals and #include lines
// (numbers, such as 0x1F, are skipped whole).
std::set<std::string> identifiers_in(const std::string &text) {
  std::set<std::string> found;
  std::size_t pos = 0;
  bool line_start = true;
  while (pos < text.size()) {
    const char c = text[pos];
    const std::size_t directive = line_start ? text.find_first_not_of(" \t", pos) : pos;
    if (line_start && directive != std::string::npos &&
        text.compare(directive, 8, "#include") == 0) {
      pos = text.find('\n', pos);
      if (pos == std::string::npos) break;
      continue;
    }
    line_start = c == '\n';
    if (text.compare(pos, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", pos + 2);
      pos = end == std::string::npos ? text.size() : end + 2;
    } else if (text.compare(pos, 2, "//") == 0) {
      pos = text.find('\n', pos);
    } else if (c == '"' || c == '\'') {
      for (++pos; pos < text.size() && text[pos] != c; ++pos)
        if (text[pos] == '\\') ++pos;
      ++pos;
    } else if (starts_identifier(c) || std::isdigit(static_cast<unsigned char>(c))) {
      const std::size_t start = pos;
      while (pos < text.size() && continues_identifier(text[pos])) ++pos;
      if (starts_identifier(c)) found.insert(text.substr(start, pos - start));
    } else {
      ++pos;
    }
    if (pos == std::string::npos) pos = text.size();
  }
  return found;
}

void replace_all(std::string &text, const std::string &from, const std::string &to) {
  for (std::size_t pos = text.find(from); pos != std::string::npos;
       pos = text.find(from, pos + to.size()))
    text.replace(pos, from.size(), to);
}

// Characters that cannot stand between the quotes of #include "..." or
// would split a file name there.
bool fits_include(const std::string &name) {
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

int report(const std::string &message) {
  std::fprintf(stderr, "argloom: %s\n", message.c_str());
  return 1;
}

std::string quoted(const std::string &name) { return "'" + name + "'"; }

}  // namespace

// The names derived from the function and struct names are found by
// generating the files with stand-ins for them: every other identifier in
// that text is a name the generated code declares or uses.
CmdlineParserCreator::generated_names CmdlineParserCreator::probe_names() const {
  const std::string func_stand_in = "argloomQfunc";
  const std::string struct_stand_in = "argloomQstruct";
  CmdlineParserCreator probe(*this);
  probe.set_names(func_stand_in, struct_stand_in);
  std::ostringstream text;
  probe.header_template.generate_header(text, 0, probe);
  probe.write_source(text);

  generated_names names;
  names.used = words(library_names);
  for (std::string name : identifiers_in(text.str())) {
    const bool of_func = name.find(func_stand_in) != std::string::npos ||
                         name.find(to_upper(func_stand_in)) != std::string::npos;
    const bool of_struct = name.find(struct_stand_in) != std::string::npos;
    if (!of_func && !of_struct) {
      names.used.insert(name);
      continue;
    }
    replace_all(name, func_stand_in, parser_function_name);
    replace_all(name, to_upper(func_stand_in), to_upper(parser_function_name));
    replace_all(name, struct_stand_in, args_info_name);
    const std::string origin = of_func ? "function" : "struct";
    auto [earlier, added] = names.derived.emplace(name, origin);
    // A struct tag and a function may share a name.
    if (!added && earlier->second != origin &&
        !(name == parser_function_name && name == args_info_name))
      names.from_both = name;
  }
  return names;
}

int CmdlineParserCreator::report_name_meetings(const generated_names &names) const {
  if (!names.from_both.empty())
    return report("the function name " + quoted(parser_function_name) +
                  " and the struct name " + quoted(args_info_name) + " both give " +
                  names.from_both);
  for (const auto &[name, origin] : names.derived) {
    if (names.used.count(name) == 0) continue;
    const std::string &tool_name = origin == "function" ? parser_function_name : args_info_name;
    if (name == tool_name)
      return report("the " + origin + " name " + quoted(tool_name) +
                    " is a name that the generated code also uses");
    return report("the " + origin + " name " + quoted(tool_name) + " gives " + name +
                  ", a name that the generated code also uses");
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
  };
  std::vector<owned_name> names;
  std::set<std::string> values_arrays;
  for (const auto &option : argloom_options) {
    const std::string &var = *option->var_name;
    const std::string self = "option \"" + *option->long_name + "\"";
    if (option->values) {
      names.push_back({option.get(), parser_function_name + "_" + var + "_values", self});
      values_arrays.insert(names.back().name);
    }
    if (option->arg_type != ARG_ENUM || !option->values) continue;
    names.push_back({option.get(), "enum_" + var, self});
    names.push_back({option.get(), var + "__NULL", self});
    for (const std::string &value : *option->values)
      names.push_back(
          {option.get(), from_value_to_enum(var, value), self + " value \"" + value + "\""});
  }

  const std::set<std::string> library = words(library_names);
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
    } else if (library.count(owned.name) != 0 ||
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
  const std::set<std::string> reserved = words(keywords);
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
  if (!fits_include(filename))
    return report("the file name " + quoted(filename) + holds_unfit);
  for (const auto &[kind, extension] :
       {std::pair<const char *, const std::string &>{"header", source_template.header_file_ext},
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
