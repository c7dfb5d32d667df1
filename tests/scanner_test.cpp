// Tokens and position tracking of the description scanner.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader/scanner.h"

namespace {

// One token as text: keywords by name, values in parentheses.
std::string describe(int token) {
  // The value of a token lies in the shared yylval, which the next yylex call may overwrite, so a
  // token has to be described before another one is read. Keywords come out by name alone; types,
  // strings, characters and numbers carry their value as well, so a case can tell TYPE(5) from
  // TYPE(7).
  switch (token) {
    case KW_PACKAGE: return "PACKAGE";
    case KW_VERSION: return "VERSION";
    case KW_OPTION: return "OPTION";
    case KW_GROUPOPTION: return "GROUPOPTION";
    case KW_REQUIRED: return "REQUIRED";
    case KW_OPTIONAL: return "OPTIONAL";
    case KW_FLAG: return "FLAG";
    case KW_ON: return "ON";
    case KW_OFF: return "OFF";
    case KW_MULTIPLE: return "MULTIPLE";
    case KW_SECTION: return "SECTION";
    case KW_SECTIONDESC: return "SECTIONDESC";
    case KW_VERSIONTEXT: return "VERSIONTEXT";
    case KW_GROUP: return "GROUP";
    case KW_GROUPDESC: return "GROUPDESC";
    case KW_ARGS: return "ARGS";
    case KW_ENV: return "ENV";
    case KW_NOSAVE: return "NOSAVE";
    case KW_RANGE: return "RANGE";
    case KW_SEPARATOR: return "SEPARATOR";
    case KW_NEGATABLE: return "NEGATABLE";
    case KW_DECIMAL: return "DECIMAL";
    case ARG_TYPE: return "TYPE(" + std::to_string(yylval.number) + ")";
    case STRING_LITERAL: return "STRING(" + yylval.text + ")";
    case OPTION_CHAR: return std::string("CHAR(") + yylval.character + ")";
    case NUMBER: return "NUMBER(" + yylval.text + ")";
    case BAD_CHAR: return "BAD";
    // Punctuation such as '=' or '(' is its own token code and prints as itself. A new keyword
    // without a case above would also land here and be cut down to one meaningless char, so it
    // needs its own line in the switch.
    default: return std::string(1, static_cast<char>(token));
  }
}

// Turns a whole input into one line of text that a case can compare. The scanner is global state:
// the reset drops whatever the previous input left, and after the call the position variables
// still hold the end of this input.
std::string scan_all(const std::string &text) {
  scanner_reset(text);
  std::string tokens;
  // TOKEN_END stops the loop and is not described. An input that breaks off therefore shows just
  // the tokens before the break: package "abc gives PACKAGE, and (12 gives ( NUMBER(12).
  for (int token = yylex(); token != TOKEN_END; token = yylex()) {
    if (!tokens.empty()) tokens += ' ';
    tokens += describe(token);
  }
  return tokens;
}

struct token_case {
  const char *name;
  std::string input;
  std::string tokens;
};

// Digits and blanks depend on context, which several rows pin down. Outside parentheses 12 is
// CHAR(1) CHAR(2) and blanks vanish; inside them 007 is one NUMBER that keeps its zeros as text,
// and a blank is BAD. Words need no separator: the longest keyword at the current place wins and
// the rest is scanned anew, so none is OPTIONAL, from no, followed by CHAR(n) CHAR(e).
TEST(Scanner, Tokens) {
  const std::vector<token_case> cases = {
      {"longest keyword wins", "optional option", "OPTIONAL OPTION"},
      {"keyword then letter", "optiona", "OPTION CHAR(a)"},
      {"keywords without separator", "flagon optionx", "FLAG ON OPTION CHAR(x)"},
      {"yes and no are required and optional", "yes required no optional",
       "REQUIRED REQUIRED OPTIONAL OPTIONAL"},
      {"keywords are case-sensitive", "Package",
       "CHAR(P) CHAR(a) CHAR(c) CHAR(k) CHAR(a) CHAR(g) CHAR(e)"},
      {"no inside a longer word", "none", "OPTIONAL CHAR(n) CHAR(e)"},
      {"longer keywords of a family", "sectiondesc section versiontext groupdesc group",
       "SECTIONDESC SECTION VERSIONTEXT GROUPDESC GROUP"},
      {"type keywords", "string int short long float double longlong enum",
       "TYPE(2) TYPE(3) TYPE(4) TYPE(5) TYPE(6) TYPE(7) TYPE(9) TYPE(10)"},
      {"env with its name, and inside longer words", "env=\"HOME\" envx ENV",
       "ENV = STRING(HOME) ENV CHAR(x) CHAR(E) CHAR(N) CHAR(V)"},
      {"negatable is one keyword, not no and letters", "negatable negatables",
       "NEGATABLE NEGATABLE CHAR(s)"},
      {"separator with its text", "separator=\":\" separators",
       "SEPARATOR = STRING(:) SEPARATOR CHAR(s)"},
      {"range with its text, and inside longer words", "range=\"1..2\" ranges Range",
       "RANGE = STRING(1..2) RANGE CHAR(s) CHAR(R) CHAR(a) CHAR(n) CHAR(g) CHAR(e)"},
      {"nosave is one keyword, not no and letters", "nosave no save nosaved",
       "NOSAVE OPTIONAL CHAR(s) CHAR(a) CHAR(v) CHAR(e) NOSAVE CHAR(d)"},
      {"decimal, and a longer word starting with it", "decimal decimals Decimal",
       "DECIMAL DECIMAL CHAR(s) CHAR(D) CHAR(e) CHAR(c) CHAR(i) CHAR(m) CHAR(a) CHAR(l)"},
      {"longdouble is one type", "longdouble long double", "TYPE(8) TYPE(5) TYPE(7)"},
      {"digits outside a range are characters", "12 ? -", "CHAR(1) CHAR(2) CHAR(?) CHAR(-)"},
      {"punctuation", "= , @ _", "= , BAD BAD"},
      {"range", "multiple(2-)", "MULTIPLE ( NUMBER(2) - )"},
      {"range with two numbers", "(007-12)", "( NUMBER(007) - NUMBER(12) )"},
      {"every digit in a range", "(0123456789-9)", "( NUMBER(0123456789) - NUMBER(9) )"},
      {"blank inside a range", "multiple( 2)", "MULTIPLE ( BAD NUMBER(2) )"},
      {"letters inside a range", "(a)", "( BAD )"},
      {"comment and carriage returns", "# option\r\n\rargs# x\n", "ARGS"},
      {"comment inside a range", "(1#x\n)", "( NUMBER(1) )"},
      {"backslash n becomes a line break", "\"a\\nb\"", "STRING(a\nb)"},
      {"double backslash n stays", "\"a\\\\nb\"", "STRING(a\\\\nb)"},
      {"escaped quote keeps its backslash", "\"a\\\"b\"", "STRING(a\\\"b)"},
      {"other escapes stay", "\"\\t\\x\"", "STRING(\\t\\x)"},
      {"a quote after a backslash pair is escaped", "\"a\\\\\"b\"", "STRING(a\\\\\"b)"},
      {"line continuation", "\"ab\\   \ncd\"", "STRING(abcd)"},
      {"line continuation with CRLF", "\"ab\\\r\ncd\\  \r\ne\"", "STRING(abcde)"},
      {"a carriage return alone after a backslash is no continuation", "\"a\\\rb\"",
       "STRING(a\\\rb)"},
      {"line breaks inside a string stay", "\"a\n\nb\"", "STRING(a\n\nb)"},
      {"carriage return inside a string stays", "\"a\rb\"", "STRING(a\rb)"},
      {"empty string", "\"\"", "STRING()"},
      {"unterminated string gives no token", "package \"abc", "PACKAGE"},
      {"unterminated range ends the tokens", "(12", "( NUMBER(12)"},
  };
  for (const token_case &c : cases) {
    EXPECT_EQ(c.tokens, scan_all(c.input)) << c.name;
  }
}

// The expected values are the scanner's globals right after the given number of yylex calls, not a
// property of the whole input. Changing the count in a row changes all that follows it.
struct position_case {
  const char *name;
  std::string input;
  int tokens;  // how many tokens to read
  int line;
  int column;
  std::string current_line;
  std::string last_text;
};

// Columns add up what has been consumed on the current line. In "ab\t\tc" the letters a and b give
// 2, the two tabs 16 and c one more, hence 19. A line break starts again at 0, and the line buffer
// is filled with the whole new line at once: after reading b of "  bcd e" the column is 3, but the
// buffer already holds all of it.
TEST(Scanner, Positions) {
  // Longer than the 1023 characters the line buffer is expected to keep, so the last row sees the
  // cut.
  const std::string long_line(2000, 'x');
  const std::vector<position_case> cases = {
      {"start of input", "package", 1, 1, 7, "", "package"},
      {"blanks count one each", "  a", 1, 1, 3, "", "a"},
      {"a tab counts 8 wherever it stands", "ab\t\tc", 3, 1, 19, "", "c"},
      {"bad character does not advance", "a @", 2, 1, 2, "", "@"},
      {"line break fills the line buffer", "a\n  bcd e", 2, 2, 3, "  bcd e", "b"},
      {"comment does not advance", "a # xyz", 1, 1, 1, "", "a"},
      {"string counts its quotes", "x \"ab\"", 2, 1, 6, "", "\""},
      {"double backslash n counts two", "\"\\\\n\"", 1, 1, 4, "", "\""},
      {"backslash n counts one", "\"\\n\"", 1, 1, 3, "", "\""},
      {"line break inside a string empties the line buffer", "x\n\"a\nbc\"", 2, 3, 3, "",
       "\""},
      {"continuation counts the line", "x\n\"a\\ \nbc\"", 2, 3, 3, "", "\""},
      {"CRLF continuation counts the line", "x\r\n\"a\\\r\nbc\"", 2, 3, 3, "", "\""},
      {"line break inside a range is not counted", "(1\n2)", 4, 1, 4, "", ")"},
      {"end of input empties the text", "x\n", 2, 2, 0, "", ""},
      {"long line is truncated", "a\n" + long_line, 2, 2, 1, std::string(1023, 'x'), "x"},
  };
  for (const position_case &c : cases) {
    scanner_reset(c.input);
    // A line break inside a range is echoed to standard output, as the row "(1\n2)" does.
    // Capturing and discarding it keeps it out of the test's own output; the echo itself has a
    // separate test below.
    testing::internal::CaptureStdout();
    // The tokens are ignored here, as just the state they leave matters. The last call may be the
    // one that meets the end: "x\n" is read twice, and the second call counts the line and empties
    // the text.
    for (int i = 0; i < c.tokens; ++i) yylex();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c.line, argloom_count_line) << c.name;
    EXPECT_EQ(c.column, tokenpos) << c.name;
    EXPECT_EQ(c.current_line, std::string(linebuf)) << c.name;
    // For a string this is the closing quote alone, not the whole literal, because a string is
    // matched piece by piece and yytext holds the last piece.
    EXPECT_EQ(c.last_text, yytext) << c.name;
  }
}

TEST(Scanner, OptionKeywordsSetTheLocation) {
  scanner_reset("\n\noption \"a\"\n groupoption\nversion");
  EXPECT_EQ(KW_OPTION, yylex());
  EXPECT_EQ(3, yylloc_first_line);
  EXPECT_EQ(STRING_LITERAL, yylex());
  EXPECT_EQ(3, yylloc_first_line);
  EXPECT_EQ(KW_GROUPOPTION, yylex());
  EXPECT_EQ(4, yylloc_first_line);
  EXPECT_EQ(KW_VERSION, yylex());
  EXPECT_EQ(4, yylloc_first_line) << "other keywords leave the location";
}

// The capture must start before scan_all runs, since the echo happens during scanning. The line
// break gives no token, so it shows up in the output alone.
TEST(Scanner, LineBreakInsideRangeIsEchoed) {
  testing::internal::CaptureStdout();
  EXPECT_EQ("( NUMBER(1) - )", scan_all("(1\n-)"));
  EXPECT_EQ("\n", testing::internal::GetCapturedStdout());
}

// The scanner ends the process on a read error, so the body runs in a child process, and the
// expected status and message are those of flex's fatal error. Should the directory not open, the
// child exits with 0, which does not match the expected 2.
TEST(Scanner, ReadErrorIsFatal) {
  // Reading a directory fails after it has been opened.
  EXPECT_EXIT(
      {
        std::FILE *directory = std::fopen(".", "r");
        if (!directory) std::exit(0);
        scanner_reset(directory);
        yylex();
      },
      testing::ExitedWithCode(2), "input in flex scanner failed\n");
}

TEST(Scanner, ResetRestartsThePosition) {
  scan_all("a\nb\nc");
  scanner_reset(std::string("z"));
  EXPECT_EQ(1, argloom_count_line);
  EXPECT_EQ(0, tokenpos);
  EXPECT_STREQ("", linebuf);
  EXPECT_EQ(OPTION_CHAR, yylex());
}

}  // namespace
