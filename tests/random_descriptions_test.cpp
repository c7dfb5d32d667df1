// Random valid descriptions that mix every statement and property with
// strings full of hazards for generated C (comment markers, quotes, line
// breaks, control characters, trigraphs, escapes valid and not, printf
// directives, non-ASCII bytes), names that are no C identifiers and names
// made of the words the generated code builds its own identifiers from,
// for the options and for the tool's function, struct and file; some have
// commands, nested, with aliases and options of every kind. Each is
// generated, compiled and run; the program must print what argloom shows,
// for the whole program and for each command.
//
// The seeds are fixed (description i uses seed i), so a failure repeats; the
// failing description is kept below the test's work folder. The expected
// output is derived by an independent route: the C compiler's reading of the
// generated literals. ARGLOOM_RANDOM_DESCRIPTIONS=N asks for N descriptions.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "harness.h"
#include "show_batch.h"

namespace {

// Pieces of string literals as written in a description (so \" is a quote,
// \n a line break, and a real line break is one too).
const char *const loom_pieces[] = {
    "*/", "/*", "*/ int x; /*", "\\\"", "\\\\", "\\t", "\\n", "\\\\n", "\n", "\r", "\t",
    "?\?/", "?\?=", "??\?", "?\?(", "%d", "%s%%", "\\x41", "\\101", "\\q", "\\ x", "\\u00e9",
    "\\e", "\\0", "\\777", "\\x4142", "\xc3\xa9", "\xe6\x97\xa5", "\xff", "'", "`", "$",
    "a,b", "=", "#", "--x", "(", ")", "  ", "\\  \n",
    "plain", "some words here", "a rather long description that needs wrapping "
    "because it goes on and on past the right margin of the help",
    "averyveryverylongwordthatisnevercutbecausewordslongerthanalinearenotsplitatallever",
};

// Raw texts for the tool's command line.
const char *const raw_pieces[] = {
    "a\"b", "*/", "/*", "?\?=", "%d", "\xc3\xa9", "\\", "tab\there", "x\ny", "FILES", "\\n",
};

// Suffixes that make names that are no C identifiers; none starts with a
// digit, so the number in front keeps every identifier apart.
const char *const name_suffixes[] = {"", "", "-a", ".b", "+", "\xc3\xa9", " c", "%d",
                                     "/e", "*/", "?\?=", "\\\"q"};

const char *const numeric_types[] = {"int", "short", "long", "float",
                                     "double", "longdouble", "longlong"};

// Words the generated code builds its own identifiers from; names made of
// them must not meet those identifiers.
const char *const code_words[] = {"arg",    "values", "NULL",  "list",  "free",   "given",
                                  "temp",   "token",  "type",  "orig",  "help",   "min",
                                  "max",    "flag",   "group", "mode",  "counter", "value",
                                  "params", "string", "field", "multiple", "default", "i",
                                  "c",      "len",    "result", "found", "val",   "info"};
const char *const word_joints[] = {"_", "-", ".", ""};

class random_description {
 public:
  // Names start with the seed: enumeration types are global, and one
  // program holds the parsers of many descriptions.
  explicit random_description(unsigned int seed)
      : rng(seed), variable_rng(seed), value_rule_rng(seed), decimal_rng(seed), range_rng(seed),
        separator_rng(seed), negatable_rng(seed), command_rng(seed),
        name_stem(std::to_string(seed) + "_") {}

  harness::described_parser make(const std::string &name);

 private:
  std::mt19937 rng;
  // Environment variables are drawn apart, so that each seed's other draws
  // stay as they were before options had variables.
  std::mt19937 variable_rng;
  // The same for the value rules (nosave and the others drawn with it).
  std::mt19937 value_rule_rng;
  std::mt19937 decimal_rng;  // the decimal property and --decimal-numbers
  std::mt19937 range_rng;    // the range property
  std::mt19937 separator_rng;  // the separator property
  std::mt19937 negatable_rng;  // the negatable property
  // Commands come after the global statements and draw from a stream of their
  // own, so a seed's description without commands is the one it always was.
  std::mt19937 command_rng;
  std::mt19937 *draws = &rng;  // the stream pick() draws from
  bool decimal_numbers = false;
  std::string name_stem;
  int next_variable = 0;
  std::string text;
  std::vector<std::string> long_names;  // as written, for dependon
  std::vector<std::string> groups, modes;
  std::string short_letters = "abcdefgijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUWXYZ0123456789?hV";
  int next_name = 0;

  unsigned int pick(unsigned int count) { return (*draws)() % count; }
  bool chance(unsigned int percent) { return pick(100) < percent; }
  template <typename T, std::size_t N>
  const T &one_of(const T (&items)[N]) {
    return items[pick(N)];
  }

  // The inside of a string literal of the description.
  std::string loom_text() {
    std::string result;
    const unsigned int pieces = 1 + pick(4);
    for (unsigned int i = 0; i < pieces; ++i) {
      if (i && chance(60)) result += ' ';
      result += one_of(loom_pieces);
    }
    // A final backslash would take the closing quote.
    if (!result.empty() && result.back() == '\\') result += 'z';
    return result;
  }
  std::string quoted_text() { return "\"" + loom_text() + "\""; }
  std::string raw_text() {
    std::string result = one_of(raw_pieces);
    if (chance(50)) result += std::string(" ") + one_of(raw_pieces);
    return result;
  }
  std::string fresh_name(const char *stem) {
    return stem + name_stem + std::to_string(next_name++) + one_of(name_suffixes);
  }
  // One or two of the code's words; a name whose identifier is taken gets
  // a fresh name instead, as two such options would be refused.
  std::string words_name(const char *stem) {
    std::string name = one_of(code_words);
    if (chance(40)) name += std::string(one_of(word_joints)) + one_of(code_words);
    std::string identifier = name;
    for (char &c : identifier)
      if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    // The automatic help option keeps its name.
    if (name == "help" || !identifiers.insert(identifier).second) return fresh_name(stem);
    return name;
  }
  std::set<std::string> identifiers;
  std::string short_letter() {
    if (short_letters.empty() || chance(40)) return "-";
    const std::size_t at = pick(static_cast<unsigned int>(short_letters.size()));
    std::string letter(1, short_letters[at]);
    short_letters.erase(at, 1);
    return letter;
  }

  void package_statements();
  void option_statement();
  void command_statements(const std::string &parent, int depth);
  std::vector<std::string> command_paths;  // as written in the description
  std::set<std::string> command_constants;  // the paths as the enumeration names them
  std::string typed_properties(const std::string &type);
  std::vector<std::string> tool_options();
};

void random_description::package_statements() {
  text += "package \"pk" + loom_text() + "\"\nversion \"1." + loom_text() + "\"\n";
  if (chance(60)) text += "purpose " + quoted_text() + "\n";
  if (chance(50)) text += "description " + quoted_text() + "\n";
  if (chance(30)) text += "usage " + quoted_text() + "\n";
  if (chance(40)) text += "versiontext " + quoted_text() + "\n";
  const char *const args[] = {"--long-help", " --long-help", "\t--show-required",
                              "--unamed-opts=F*/", "--strict-hidden"};
  if (chance(15)) text += std::string("args \"") + one_of(args) + "\"\n";
}

std::string random_description::typed_properties(const std::string &type) {
  std::string props = " " + type;
  const bool integral = type == "int" || type == "short" || type == "long" || type == "longlong";
  const bool decimal = integral && decimal_rng() % 100 < 25;
  std::vector<std::string> values;
  if (type == "enum" || (type == "string" && chance(25))) {
    const unsigned int count = 1 + pick(4);
    for (unsigned int i = 0; i < count; ++i)
      values.push_back(type == "enum" ? (chance(50) ? std::string(one_of(code_words)) +
                                                          std::to_string(i)
                                                    : fresh_name("v"))
                                      : loom_text());
  } else if (type != "string" && chance(20)) {
    values = {"1", "2", "3"};
  }
  if (!values.empty()) {
    props += " values=";
    for (std::size_t i = 0; i < values.size(); ++i)
      props += (i ? ",\"" : "\"") + values[i] + "\"";
  }
  if (chance(30)) props += " typestr=" + quoted_text();
  if (chance(40)) {
    std::string value;
    if (!values.empty()) {
      value = values[pick(static_cast<unsigned int>(values.size()))];
    } else if (type == "string") {
      value = loom_text();
    } else {
      const char *const integral[] = {"", "0", "7", "-3", "0x1f"};
      const char *const floating[] = {"", "0.5", "-1e3", "2", "inf"};
      const bool is_floating = type == "float" || type == "double" || type == "longdouble";
      value = is_floating ? one_of(floating) : one_of(integral);
    }
    // A decimal option has no hexadecimal default.
    if (value == "0x1f" && (decimal || decimal_numbers)) value = "031";
    props += " default=\"" + value + "\"";
  }
  if (decimal) props += " decimal";
  if (chance(20)) props += " argoptional";
  // Each range holds every default and value drawn above for its kind.
  if (type != "string" && type != "enum" && range_rng() % 100 < 25) {
    const char *const integral[] = {"-3..31", "-10..", "..100"};
    const char *const floating[] = {"-1e3..", "-1000.0..", "-1e4.."};
    const bool is_floating = type == "float" || type == "double" || type == "longdouble";
    props += std::string(" range=\"") + (is_floating ? floating : integral)[range_rng() % 3] + "\"";
  }
  return props;
}

void random_description::option_statement() {
  std::string keyword = "option", membership;
  if (!groups.empty() && chance(20)) {
    keyword = "groupoption";
    membership = " group=\"" + groups[pick(static_cast<unsigned int>(groups.size()))] + "\"";
  } else if (!modes.empty() && chance(20)) {
    keyword = "modeoption";
    membership = " mode=\"" + modes[pick(static_cast<unsigned int>(modes.size()))] + "\"";
  }
  const unsigned int kind = pick(12);
  // The enumeration type and constants of an enum option are global, so its
  // name keeps the seed; other names may be the code's own words.
  const std::string long_name = kind != 5 && chance(50) ? words_name("o") : fresh_name("o");
  std::string line = keyword + " \"" + long_name + "\" " + short_letter() + " " + quoted_text();
  // A group member's requiredness is fixed, which a flag does not take.
  const bool flag = kind == 0 && keyword != "groupoption";
  if (flag) {
    line += chance(50) ? " flag on" : " flag off";
    if (negatable_rng() % 100 < 40) line += " negatable";
  } else if (kind <= 1) {
    // No argument.
  } else if (kind <= 4) {
    line += typed_properties("string");
  } else if (kind == 5) {
    line += typed_properties("enum");
  } else {
    line += typed_properties(one_of(numeric_types));
  }
  if (!flag && chance(25)) {
    const char *const ranges[] = {"", "(2)", "(1-3)", "(2-)", "(-4)", "(0-4294967295)"};
    line += std::string(" multiple") + one_of(ranges);
    const char *const separators[] = {":", "", ";", ","};
    if (kind > 1 && separator_rng() % 100 < 30)
      line += std::string(" separator=\"") + separators[separator_rng() % 4] + "\"";
  }
  if (chance(15)) line += " hidden";
  if (chance(30)) line += " details=" + quoted_text();
  if (!long_names.empty() && chance(10))
    line += " dependon=\"" + long_names[pick(static_cast<unsigned int>(long_names.size()))] +
            "\"";
  if (variable_rng() % 100 < 30)
    line += " env=\"E" + name_stem + std::to_string(next_variable++) + "\"";
  if (value_rule_rng() % 100 < 15) line += " nosave";
  line += membership;
  if (!flag && keyword != "groupoption" && chance(70))
    line += chance(25) ? " required" : " optional";
  text += line + "\n";
  long_names.push_back(long_name);
}

// Commands below `parent` (empty: the top level), each with options,
// groups, modes, sections and texts of its own, some with aliases, inputs,
// details, a usage text, hidden; down to three levels.
void random_description::command_statements(const std::string &parent, int depth) {
  std::set<std::string> words;  // names and aliases of this level
  const unsigned int count = 1 + pick(depth == 0 ? 4 : 3);
  for (unsigned int i = 0; i < count; ++i) {
    // Lower case, so that no two commands of one path give one enumeration
    // constant; a code word only where the path's constant stays unique.
    std::string name = "k" + name_stem + std::to_string(next_name++);
    const char *const word_names[] = {"arg", "list", "free", "given", "temp", "token",
                                      "type", "orig", "min", "max", "flag", "group",
                                      "mode", "value", "params", "string", "field",
                                      "multiple", "i", "c", "len", "result", "found",
                                      "val", "info", "run-it", "dry_run", "x-1"};
    if (chance(50)) name = one_of(word_names);
    const std::string path = parent.empty() ? name : parent + " " + name;
    std::string constant = path;
    for (char &c : constant)
      c = (c == ' ' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (words.count(name) || !command_constants.insert(constant).second) continue;
    words.insert(name);
    std::string line = "command \"" + path + "\" " + quoted_text();
    if (chance(30)) {
      const unsigned int aliases = 1 + pick(2);
      for (unsigned int a = 0; a < aliases; ++a) {
        const std::string alias = "al" + name_stem + std::to_string(next_name++);
        words.insert(alias);
        line += (a ? ",\"" : " aliases=\"") + alias + "\"";
      }
    }
    if (chance(30)) line += " details=" + quoted_text();
    if (chance(15)) line += " usage=" + quoted_text();
    if (chance(15)) line += " hidden";
    if (chance(40)) line += " inputs=" + quoted_text();
    text += line + "\n";
    command_paths.push_back(path);
    // A command's groups, modes and dependencies are its own.
    std::vector<std::string> own_names, own_groups, own_modes;
    std::swap(own_names, long_names);
    std::swap(own_groups, groups);
    std::swap(own_modes, modes);
    const unsigned int statements = pick(7);
    for (unsigned int s = 0; s < statements; ++s) {
      const unsigned int kind = pick(12);
      if (kind == 0) {
        text += "section " + quoted_text() + "\n";
      } else if (kind == 1) {
        text += "text " + quoted_text() + "\n";
      } else if (kind == 2) {
        groups.push_back(fresh_name("g"));
        text += "defgroup \"" + groups.back() + "\"" + (chance(30) ? " required" : "") + "\n";
      } else if (kind == 3) {
        modes.push_back(fresh_name("m"));
        text += "defmode \"" + modes.back() + "\"\n";
      } else {
        option_statement();
      }
    }
    std::swap(own_names, long_names);
    std::swap(own_groups, groups);
    std::swap(own_modes, modes);
    if (depth < 2 && chance(35)) command_statements(path, depth + 1);
  }
}

std::vector<std::string> random_description::tool_options() {
  std::vector<std::string> options;
  if (chance(40)) options.push_back("--long-help");
  if (chance(30)) options.push_back(chance(50) ? "--unamed-opts" : "--unamed-opts=" + raw_text());
  if (chance(30))
    options.push_back(chance(50) ? "--show-required" : "--show-required=" + raw_text());
  if (chance(15)) options.push_back("--strict-hidden");
  if (chance(15)) options.push_back("--default-optional");
  if (chance(25)) options.push_back("--string-parser");
  if (chance(25)) options.push_back("--conf-parser");
  if (chance(10)) options.push_back("--include-getopt");
  if (decimal_numbers) options.push_back("--decimal-numbers");
  return options;
}

harness::described_parser random_description::make(const std::string &name) {
  harness::described_parser parser;
  // The tool's names too: each ends with the seed, as the parsers share one
  // program.
  if (chance(40)) parser.function_name = std::string(one_of(code_words)) + "_" + name_stem + "p";
  if (chance(40)) parser.struct_name = std::string(one_of(code_words)) + "_" + name_stem + "a";
  if (chance(30)) parser.file_name = std::string(one_of(code_words)) + "-" + name_stem + "f";
  decimal_numbers = decimal_rng() % 100 < 10;
  package_statements();
  const unsigned int statements = 3 + pick(14);
  for (unsigned int i = 0; i < statements; ++i) {
    const unsigned int kind = pick(20);
    if (kind == 0) {
      text += "section " + quoted_text() + (chance(50) ? " sectiondesc=" + quoted_text() : "") +
              "\n";
    } else if (kind == 1) {
      text += "text " + quoted_text() + "\n";
    } else if (kind == 2) {
      groups.push_back(chance(30) ? words_name("g") : fresh_name("g"));
      text += "defgroup \"" + groups.back() + "\"" +
              (chance(50) ? " groupdesc=" + quoted_text() : "") + (chance(30) ? " required" : "") +
              "\n";
    } else if (kind == 3) {
      modes.push_back(chance(30) ? words_name("m") : fresh_name("m"));
      text += "defmode \"" + modes.back() + "\"" +
              (chance(50) ? " modedesc=" + quoted_text() : "") + "\n";
    } else {
      option_statement();
    }
  }
  parser.name = name;
  parser.args = tool_options();
  // Unnamed arguments of the program and commands are not drawn together.
  bool unnamed = text.find("--unamed-opts") != std::string::npos;
  for (const std::string &option : parser.args)
    if (option.find("--unamed-opts") != std::string::npos) unnamed = true;
  draws = &command_rng;
  if (chance(35) && !unnamed) {
    // The automatic options' letters are on every command's path.
    for (char letter : {'h', 'V'})
      if (short_letters.find(letter) != std::string::npos)
        short_letters.erase(short_letters.find(letter), 1);
    command_statements("", 0);
    if (chance(30)) parser.args.push_back("--optional-command");
  }
  draws = &rng;
  parser.loom = text;
  parser.commands = command_paths;
  return parser;
}

unsigned int description_count() {
  if (const char *asked = std::getenv("ARGLOOM_RANDOM_DESCRIPTIONS"))
    return static_cast<unsigned int>(std::strtoul(asked, nullptr, 10));
  // The sanitizer builds cost about four times as much per description.
  return harness::sanitize_generated() ? 60 : 240;
}

// The descriptions are split into a fixed number of batches, so that ctest
// runs them side by side; each batch is built by one promised build in turn.
const unsigned int batch_count = 6;

class RandomDescriptions : public testing::TestWithParam<unsigned int> {};

TEST_P(RandomDescriptions, ProgramsPrintWhatTheToolShows) {
  const unsigned int count = description_count();
  ASSERT_GT(count, 0u) << "ARGLOOM_RANDOM_DESCRIPTIONS asks for no description";
  const unsigned int batch = GetParam();
  const unsigned int first = count * batch / batch_count;
  const unsigned int end = count * (batch + 1) / batch_count;
  if (first == end) GTEST_SKIP() << "too few descriptions asked for this batch";
  std::vector<harness::described_parser> parsers;
  for (unsigned int seed = first; seed < end; ++seed)
    parsers.push_back(random_description(seed).make("seed " + std::to_string(seed)));
  const std::vector<harness::build> builds = harness::promised_builds();
  const std::string dir = harness::fresh_dir("random_" + std::to_string(batch));
  harness::check_programs_print_show_output(dir, parsers, {builds[batch % builds.size()]});
}

INSTANTIATE_TEST_SUITE_P(Batch, RandomDescriptions, testing::Range(0u, batch_count));

}  // namespace
