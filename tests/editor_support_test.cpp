// Editor support for .loom files (contrib/): both highlighting files know
// every keyword the scanner knows, and nothing else as a keyword; and real
// highlighting of a small sample gives each kind of token its own group.
//
// fixtures/editor/sample.loom holds one token of every kind; the expected
// kind at each position below was written by hand from that file. Vim itself
// highlights the sample (dump_syntax.vim reports the group under each
// character); the TextMate grammar is run by tokenize.js, a small interpreter
// of the grammar rules it uses.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "reader/scanner.h"

namespace {

// Reads the keyword lists out of the Vim syntax file and the TextMate grammar and compares each
// with scanner_keywords() in both directions. Then each highlighter is run on the sample, and its
// output is turned by read_dump into a map from position to group name. check_positions compares
// that map with one shared table of positions, where the kind of token leads to the name each
// editor uses. The highlighting tests are skipped when vim or node cannot be run, while the last
// test needs neither, as it only searches the extension's files for text.
std::string contrib(const std::string &path) {
  return harness::source_dir() + "/contrib/" + path;
}

// Words listed by `syn keyword GROUP word...` lines.
std::set<std::string> vim_keywords(const std::string &syntax) {
  std::set<std::string> words;
  std::istringstream lines(syntax);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string syn, keyword, group, word;
    fields >> syn >> keyword >> group;
    // A line with fewer than three words leaves the remaining strings empty and is skipped here or
    // adds nothing below.
    if (syn != "syn" || keyword != "keyword") continue;
    while (fields >> word) {
      // In a syn keyword line, contained and items with an equals sign, such as nextgroup=, are
      // Vim's own arguments and not words to highlight. From \"syn keyword loomType int string
      // contained\" the set gets int and string.
      if (word != "contained" && word.find('=') == std::string::npos) words.insert(word);
    }
  }
  return words;
}

// Words of every `\b(a|b|c)\b` alternation in the grammar's JSON text.
std::set<std::string> textmate_keywords(const std::string &grammar) {
  std::set<std::string> words;
  // The JSON text writes the regex escape for a word boundary with two backslashes, so the pattern
  // has to match two. Only lowercase letters and bars are accepted between the parentheses; a list
  // with any other character in it is passed over, and its words are then reported as lacking.
  const std::regex alternation(R"(\\\\b\(([a-z|]+)\)\\\\b)");
  for (std::sregex_iterator it(grammar.begin(), grammar.end(), alternation), end; it != end;
       ++it) {
    // Group 1 is the list without its parentheses, for example yes|no, which is split at the bars.
    std::istringstream list((*it)[1].str());
    std::string word;
    while (std::getline(list, word, '|')) words.insert(word);
  }
  return words;
}

TEST(EditorSupport, BothFilesListExactlyTheScannersKeywords) {
  const std::vector<std::string> keywords = scanner_keywords();
  ASSERT_FALSE(keywords.empty()) << "the scanner reports no keywords";
  const std::set<std::string> known(keywords.begin(), keywords.end());
  const std::string vim_file = contrib("vim/syntax/loom.vim");
  const std::string textmate_file = contrib("vscode/syntaxes/loom.tmLanguage.json");
  const std::map<std::string, std::set<std::string>> listed = {
      {vim_file, vim_keywords(harness::read_file(vim_file))},
      {textmate_file, textmate_keywords(harness::read_file(textmate_file))},
  };
  for (const auto &[file, words] : listed) {
    // Stops with one clear message when a file is missing or its lists are written in a form the
    // readers above do not match, instead of one failure for each keyword.
    ASSERT_FALSE(words.empty()) << file << ": no keyword list found";
    for (const std::string &keyword : known) {
      EXPECT_EQ(1u, words.count(keyword)) << file << " lacks the keyword " << keyword;
    }
    // The reverse direction finds words that are highlighted although the scanner does not have
    // them, such as a keyword that was removed or misspelt.
    for (const std::string &word : words) {
      EXPECT_EQ(1u, known.count(word)) << file << " highlights " << word
                                       << ", which the scanner does not know";
    }
  }
}

// The kinds of token the sample holds, with each editor's name for them.
struct token_kind_names {
  const char *vim;
  const char *textmate;
};

// A kind is separate as soon as one editor tells it apart. The range dash shares loomRange with
// the rest of the range in Vim but has its own TextMate name, and assignment and comma share
// loomOperator in the same way.
const std::map<std::string, token_kind_names> kinds = {
    {"comment", {"loomComment", "comment.line.number-sign.loom"}},
    {"statement", {"loomStatement", "keyword.other.statement.loom"}},
    {"option", {"loomOption", "storage.type.option.loom"}},
    {"property", {"loomProperty", "variable.parameter.property.loom"}},
    {"type", {"loomType", "support.type.argument.loom"}},
    {"boolean", {"loomBoolean", "constant.language.loom"}},
    {"short", {"loomShortOption", "constant.character.short-option.loom"}},
    {"string", {"loomString", "string.quoted.double.loom"}},
    {"escape", {"loomEscape", "constant.character.escape.loom"}},
    {"continuation", {"loomContinuation", "constant.character.escape.line-continuation.loom"}},
    {"range", {"loomRange", "meta.range.loom"}},
    {"range dash", {"loomRange", "keyword.operator.range.loom"}},
    {"number", {"loomNumber", "constant.numeric.integer.loom"}},
    {"assignment", {"loomOperator", "keyword.operator.assignment.loom"}},
    {"comma", {"loomOperator", "punctuation.separator.comma.loom"}},
};

// kind must be a key of kinds above; check_positions looks it up with at(), which throws for an
// unknown one.
struct position_case {
  const char *name;
  const char *position;  // line:column in sample.loom, both from 1
  const char *kind;
};

const position_case positions[] = {
    {"comment line", "1:1", "comment"},
    {"package", "2:1", "statement"},
    {"string", "2:9", "string"},
    {"option", "3:1", "option"},
    {"short option letter", "3:16", "short"},
    {"backslash of an escaped quote", "3:23", "escape"},
    {"escaped quote", "3:24", "escape"},
    {"string stays open after an escaped quote", "3:32", "string"},
    {"argument type", "3:40", "type"},
    {"default", "3:44", "property"},
    {"equals sign", "3:51", "assignment"},
    {"digits inside a string", "3:53", "string"},
    {"optional", "3:56", "boolean"},
    {"decimal", "3:65", "property"},
    {"range", "3:73", "property"},
    {"a range's text", "3:80", "string"},
    {"multiple", "4:3", "property"},
    {"range opening parenthesis", "4:11", "range"},
    {"range lower bound", "4:12", "number"},
    {"range dash", "4:13", "range dash"},
    {"range upper bound", "4:14", "number"},
    {"range closing parenthesis", "4:15", "range"},
    {"line-break escape", "4:31", "escape"},
    {"line continuation", "4:33", "continuation"},
    {"string continued on the next line", "5:1", "string"},
    {"defgroup", "6:1", "statement"},
    {"yes", "6:34", "boolean"},
    {"groupoption", "7:1", "option"},
    {"no short option", "7:19", "short"},
    {"values", "7:30", "property"},
    {"comma between values", "7:40", "comma"},
    {"comment after a statement", "7:57", "comment"},
    {"short option q", "8:16", "short"},
    {"flag", "8:29", "property"},
    {"on", "8:34", "boolean"},
    {"hidden", "8:37", "property"},
    {"env", "8:44", "property"},
    {"nosave", "8:52", "property"},
    {"text", "9:1", "statement"},
    {"keyword inside a string", "9:7", "string"},
    {"flag glued to off", "10:26", "property"},
    {"off glued to flag", "10:30", "boolean"},
    {"separator", "11:42", "property"},
    {"negatable", "12:36", "property"},
};

// "line:column name" lines into a map.
std::map<std::string, std::string> read_dump(const std::string &text) {
  // Words are read in pairs without regard to line ends. A position printed without a name would
  // take the next position as its name and shift all pairs after it, so the dump must leave such
  // positions out or name them.
  std::map<std::string, std::string> names;
  std::istringstream lines(text);
  std::string position, name;
  while (lines >> position >> name) names[position] = name;
  return names;
}

void check_positions(const std::map<std::string, std::string> &found, bool vim) {
  for (const position_case &c : positions) {
    const token_kind_names &names = kinds.at(c.kind);
    const auto it = found.find(c.position);
    // A position absent from the dump becomes a readable mismatch, so the remaining positions are
    // still checked.
    const std::string actual = it == found.end() ? "(nothing)" : it->second;
    EXPECT_EQ(vim ? names.vim : names.textmate, actual) << c.name << " at " << c.position;
  }
}

bool have(const std::vector<std::string> &version_command) {
  return harness::run(version_command).status == 0;
}

TEST(EditorSupport, VimHighlightsEveryKindOfToken) {
  if (!have({"vim", "--version"})) GTEST_SKIP() << "vim is not installed";
  const std::string dir = harness::fresh_dir("editor_vim");
  const std::string out = dir + "/dump.txt";
  // The order of the commands matters: contrib/vim joins the runtime path before file types and
  // syntax are switched on, and the sample is opened after that so that its type is detected.
  // DUMP_OUT is set before the script that writes the dump is sourced. NONE for -u and -i keeps
  // the user's own configuration and history out of the result.
  harness::run_result result = harness::run(
      // -n: no swap file beside the sample, where another test lists the fixtures.
      {"vim", "-Nu", "NONE", "-i", "NONE", "-n", "-es", "-c", "set rtp^=" + contrib("vim"), "-c",
       "filetype plugin on", "-c", "syntax on", "-c",
       "edit " + harness::test_path("fixtures/editor/sample.loom"), "-c",
       "let $DUMP_OUT = '" + out + "'", "-c",
       "source " + harness::test_path("fixtures/editor/dump_syntax.vim"), "-c", "qa!"});
  ASSERT_EQ(0, result.status) << result.err;
  const std::string dump = harness::read_file(out);
  // The search is limited to position 0, so this tests the start of the dump. It also guarantees
  // the line break that the next step uses to cut off this first line.
  ASSERT_EQ(0u, dump.rfind("filetype loom\n", 0))
      << "the ftdetect file did not make .loom files of type loom:\n"
      << dump.substr(0, 80);
  check_positions(read_dump(dump.substr(dump.find('\n') + 1)), true);
}

TEST(EditorSupport, TextMateGrammarHighlightsEveryKindOfToken) {
  if (!have({"node", "--version"})) GTEST_SKIP() << "node is not installed";
  // The script prints the same pairs of position and name on standard output as the Vim dump
  // holds, but without a file type line, so nothing is cut off.
  harness::run_result result =
      harness::run({"node", harness::test_path("fixtures/editor/tokenize.js"),
                    contrib("vscode/syntaxes/loom.tmLanguage.json"),
                    harness::test_path("fixtures/editor/sample.loom")});
  ASSERT_EQ(0, result.status) << "the grammar is not valid JSON or has a bad rule:\n"
                              << result.err;
  check_positions(read_dump(result.out), false);

  // With -e there is no script name in process.argv, so the two files start at index 1. JSON.parse
  // throws on bad input, which gives a nonzero status; comments in these files would fail too.
  harness::run_result json = harness::run(
      {"node", "-e",
       "for (const f of process.argv.slice(1)) JSON.parse(require('fs').readFileSync(f, 'utf8'))",
       contrib("vscode/package.json"), contrib("vscode/language-configuration.json")});
  EXPECT_EQ(0, json.status) << "the extension's JSON files do not parse:\n" << json.err;
}

TEST(EditorSupport, VsCodeExtensionNamesTheGrammar) {
  const std::string package = harness::read_file(contrib("vscode/package.json"));
  // These are plain text searches, so spacing and line breaks in package.json count: the list of
  // extensions, for example, has to stay on one line exactly as written here.
  for (const char *needed : {"\"extensions\": [\".loom\"]", "\"scopeName\": \"source.loom\"",
                             "\"path\": \"./syntaxes/loom.tmLanguage.json\"",
                             "\"configuration\": \"./language-configuration.json\""}) {
    EXPECT_NE(std::string::npos, package.find(needed)) << "package.json lacks " << needed;
  }
  // The scope name in the grammar has to equal the one package.json gives, since the editor
  // connects the two by it.
  EXPECT_NE(std::string::npos,
            harness::read_file(contrib("vscode/syntaxes/loom.tmLanguage.json"))
                .find("\"scopeName\": \"source.loom\""));
  EXPECT_FALSE(harness::read_file(contrib("vscode/language-configuration.json")).empty());
}

}  // namespace
