// The generated configuration-file parser, compiled and run: the line syntax,
// include, the error messages, parsing after a command line, and a round trip
// through the file-save function.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

using files = std::vector<std::pair<std::string, std::string>>;

// One run of the driver in a directory holding `inputs`.
struct file_case {
  std::string name;
  files inputs;
  std::vector<std::string> args;
  std::string out;
  std::string err;
  int status = 0;
};

// The driver is built with gcc and clang as C99 and C11, once more with the
// embedded getopt_long and once with the smallest line buffer.
class ConfigParser : public ::testing::Test {
 protected:
  // Each test builds its own programs, so that tests may run in parallel.
  void SetUp() override {
    dir = harness::fresh_dir("config_parser");
    harness::run_result generated = harness::generate(
        dir, "fixtures/config/opts.loom", {"--conf-parser"});
    if (generated.status != 0) {
      build_error = "argloom failed:\n" + generated.err;
      return;
    }
    for (const char *compiler : {"gcc", "clang"}) {
      for (const char *standard : {"c99", "c11"}) {
        harness::build how;
        how.compiler = compiler;
        how.standard = standard;
        add_binary(dir, std::string("prog-") + compiler + "-" + standard, how);
      }
    }
    // The same cases with the embedded scanner, which must also start afresh
    // when the file is parsed after the command line.
    std::string embedded = harness::fresh_dir("config_parser_embedded_getopt");
    generated = harness::generate(embedded, "fixtures/config/opts.loom",
                                  {"--conf-parser", "--include-getopt"});
    if (generated.status != 0)
      build_error += "argloom --include-getopt failed:\n" + generated.err;
    else
      add_binary(embedded, "prog", harness::build());
    // The line buffer starting at its smallest size, so that it grows often.
    harness::build tiny;
    tiny.extra_flags = {"-DCONFIG_FILE_LINE_SIZE=0"};
    add_binary(dir, "prog-tiny-buffer", tiny);
  }

  void add_binary(const std::string &where, const std::string &binary, harness::build how) {
    how.sanitize = harness::sanitized_build(how.compiler, how.standard);
    harness::run_result built =
        harness::build_program(where, "fixtures/config/config.c", binary, how);
    if (built.status != 0)
      build_error += where + "/" + binary + ":\n" + built.err;
    else
      binaries.push_back((fs::path(where) / binary).string());
  }

  void check(const std::vector<file_case> &cases) {
    ASSERT_TRUE(build_error.empty()) << build_error;
    for (const file_case &c : cases) {
      std::string work = harness::fresh_dir("config_parser_cases/" + c.name);
      for (const auto &[file_name, content] : c.inputs)
        harness::write_file((fs::path(work) / file_name).string(), content);
      for (const std::string &binary : binaries) {
        harness::run_result r = harness::run_program(binary, "prog", c.args, "", work);
        EXPECT_EQ(c.out, r.out) << c.name << " (" << binary << ")";
        EXPECT_EQ(c.err, r.err) << c.name << " (" << binary << ")";
        EXPECT_EQ(c.status, r.status) << c.name << " (" << binary << ")";
      }
    }
  }

  std::string dir;
  std::string build_error;
  std::vector<std::string> binaries;
};

// A case that reads the single file c.conf holding `content`.
file_case one_file(const std::string &name, const std::string &content,
                   const std::string &out, const std::string &err = "",
                   int status = 0) {
  return {name, {{"c.conf", content}}, {"read", "c.conf", "-"}, out, err, status};
}

TEST_F(ConfigParser, EachLineFormBecomesOneWord) {
  const std::string ok = "result 0\nfile:\n";
  check({
      one_file("name alone", "verbose\n", ok + "verbose 1\n"),
      one_file("equals touching the name", "size=10\n", ok + "size 10 [10]\n"),
      one_file("blank instead of equals", "size 10\n", ok + "size 10 [10]\n"),
      one_file("equals between blanks", "size \t=  10\n", ok + "size 10 [10]\n"),
      one_file("equals and nothing", "name=\n", ok + "name [] []\n"),
      // Only one equals sign separates; a second one starts the argument.
      one_file("two equals signs", "name==x\n", ok + "name [=x] [=x]\n"),
      one_file("equals after blanks, then another", "name = =x\n",
               ok + "name [=x] [=x]\n"),
      one_file("short name with argument", "x 5\n", ok + "x-ray 5 [5]\n"),
      one_file("short name with equals", "x=5\n", ok + "x-ray 5 [5]\n"),
      // "-f=" would be read as the flag followed by an unknown option '='.
      one_file("short name never gets an equals", "f=\n", ok + "force 1\n"),
      one_file("double quotes keep blanks and the other quote",
               "name \"two  words 'x'\"\n",
               ok + "name [two  words 'x'] [two  words 'x']\n"),
      one_file("single quotes keep double quotes", "name='say \"hi\"'\n",
               ok + "name [say \"hi\"] [say \"hi\"]\n"),
      one_file("hash inside quotes, comment after them",
               "name = \"a # b\"  # a comment\n", ok + "name [a # b] [a # b]\n"),
      one_file("comment right after an unquoted argument", "size=10# note\n",
               ok + "size 10 [10]\n"),
      one_file("comments, blank lines and leading blanks",
               "# first\n\n   \t\n\tverbose\n  # indented comment\n\r\n",
               ok + "verbose 1\n"),
      one_file("last line without line break", "verbose\nsize 3",
               ok + "verbose 1\nsize 3 [3]\n"),
      one_file("name alone on a last line without line break", "size 3\nverbose",
               ok + "verbose 1\nsize 3 [3]\n"),
      one_file("empty file", "", ok),
      one_file("words keep the file order", "tag=one\ntag 'two'\ntag \"three\"\n",
               ok + "tag [one] [one]\ntag [two] [two]\ntag [three] [three]\n"),
      one_file("accepted-value prefix", "color gr\n",
               ok + "color [green] [gr]\n"),
  });
}

// Files as editors write them: a byte order mark, CRLF line ends, no line
// break after the last line, and these together.
TEST_F(ConfigParser, FilesFromEditorsRead) {
  const std::string ok = "result 0\nfile:\n";
  const std::string bom = "\xEF\xBB\xBF";
  check({
      one_file("byte order mark before an option", bom + "verbose\nsize 3\n",
               ok + "verbose 1\nsize 3 [3]\n"),
      one_file("byte order mark before blanks and a comment",
               bom + "  # first\nsize=3\n", ok + "size 3 [3]\n"),
      one_file("byte order mark alone", bom, ok),
      one_file("CRLF line ends", "size = 3\r\nname \"a b\"\r\n# note\r\n\r\nverbose\r\n",
               ok + "verbose 1\nsize 3 [3]\nname [a b] [a b]\n"),
      one_file("CRLF after a comment and a quoted value", "name='x' # c\r\n",
               ok + "name [x] [x]\n"),
      one_file("CRLF and no final line break", "verbose\r\nsize 3",
               ok + "verbose 1\nsize 3 [3]\n"),
      one_file("byte order mark, CRLF and no final line break",
               bom + "name=\"q\"\r\ntag=t\r\nverbose", ok + "verbose 1\nname [q] [q]\ntag [t] [t]\n"),
      one_file("empty value at the end of a CRLF file", "name=\r\n", ok + "name [] []\n"),
      one_file("byte order mark before an error line", bom + "name a b\r\n", "",
               "prog:c.conf:1: malformed string in configuration file: 'b' after the value of "
               "'name'\n",
               1),
  });
}

TEST_F(ConfigParser, SyntaxErrorsNameFileAndLine) {
  check({
      one_file("unterminated double quote", "verbose\nname \"abc\n", "",
               "prog:c.conf:2: unterminated string in configuration file\n", 1),
      one_file("unterminated single quote", "name 'abc\"\n", "",
               "prog:c.conf:1: unterminated string in configuration file\n", 1),
      one_file("two unquoted words", "name a b\n", "",
               "prog:c.conf:1: malformed string in configuration file: 'b' after the value of "
               "'name'\n",
               1),
      one_file("text after a quoted argument", "name \"a\" b\n", "",
               "prog:c.conf:1: malformed string in configuration file: 'b' after the value of "
               "'name'\n",
               1),
      one_file("quote inside an unquoted argument", "name a\"b\"\n", "",
               "prog:c.conf:1: malformed string in configuration file: '\"b\"' after the value "
               "of 'name'\n",
               1),
      one_file("three words, blanks and a comment after them", "size  1 \t2 3  # c\r\n", "",
               "prog:c.conf:1: malformed string in configuration file: '2 3  # c' after the "
               "value of 'size'\n",
               1),
      one_file("text after a quoted argument that ends the line", "name 'a'b", "",
               "prog:c.conf:1: malformed string in configuration file: 'b' after the value of "
               "'name'\n",
               1),
      one_file("a value without a name", "=5\n", "",
               "prog:c.conf:1: missing option name in configuration file\n", 1),
      one_file("an equals sign alone after blanks", "verbose\n  \t= \n", "",
               "prog:c.conf:2: missing option name in configuration file\n", 1),
      {"missing file", {}, {"read", "missing.conf", "-"}, "",
       "prog: Error opening configuration file 'missing.conf': No such file or directory\n", 1},
      {"a folder given as the file", {}, {"read", ".", "-"}, "",
       "prog: Error reading configuration file '.': Is a directory\n", 1},
  });
}

TEST_F(ConfigParser, OptionErrorsCarryTheFileName) {
  check({
      one_file("value not accepted", "color=purple\n", "",
               "prog:c.conf:1: invalid argument, \"purple\", for option `--color' (`-c') "
               "in configuration file c.conf\n",
               1),
      one_file("option given twice", "size 1\nsize 2\n", "",
               "prog:c.conf:2: `--size' (`-s') option given more than once in "
               "configuration file c.conf\n",
               1),
      {"required option missing from an empty file",
       {{"empty.conf", ""}},
       {"read", "empty.conf", "r"},
       "",
       "prog: '--must' ('-m') option required in configuration file empty.conf\n",
       1},
      {"required option present",
       {{"c.conf", "must yes\n"}},
       {"read", "c.conf", "r"},
       "result 0\nfile:\nmust [yes] [yes]\n", "", 0},
  });
}

// Every message of a configuration-file parse ends with " in configuration
// file" and the name the caller gave; a message about one line starts with
// the file holding it and the line's number, as the reader's own messages do.
// getopt_long's refusals are told in the embedded getopt_long's words, with
// both getopts. Written by hand from the message forms; the option loop's
// messages start with the program name, the checks after it are about the
// whole file.
TEST_F(ConfigParser, ErrorsNameTheFileAndTheLine) {
  const std::string in = " in configuration file c.conf\n";
  const std::string bom = "\xEF\xBB\xBF";
  const std::string long_value(3000, 'a');
  auto with = [](file_case c, const std::string &flags) {
    c.args[2] = flags;
    return c;
  };
  check({
      one_file("invalid number", "verbose\nsize=12abc\n", "",
               "prog:c.conf:2: invalid numeric value: 12abc" + in, 1),
      one_file("invalid number in a list", "level=1,x\n", "",
               "prog:c.conf:1: invalid numeric value: x" + in, 1),
      one_file("argument for an option without one", "force=yes\n", "",
               "prog:c.conf:1: option `--force' doesn't allow an argument" + in, 1),
      one_file("argument for an abbreviated option without one", "forc yes\n", "",
               "prog:c.conf:1: option `--force' doesn't allow an argument" + in, 1),
      one_file("unrecognized option", "# c\ncolour red\n", "",
               "prog:c.conf:2: unrecognized option `--colour'" + in, 1),
      one_file("unrecognized option after a byte order mark, CRLF", bom + "sizes=1\r\nsize 1\r\n",
               "", "prog:c.conf:1: unrecognized option `--sizes'" + in, 1),
      one_file("a byte order mark on the second line is part of the name",
               "verbose\n" + bom + "size 1\n", "",
               "prog:c.conf:2: unrecognized option `--" + bom + "size'" + in, 1),
      one_file("unrecognized option after a long line", "name=" + long_value + "\nfoo\n", "",
               "prog:c.conf:2: unrecognized option `--foo'" + in, 1),
      one_file("ambiguous abbreviation", "ve\n", "",
               "prog:c.conf:1: option `--ve' is ambiguous" + in, 1),
      one_file("missing argument on a last line without line break", "verbose\nname", "",
               "prog:c.conf:2: option `--name' requires an argument" + in, 1),
      // The next line is not the argument.
      one_file("missing argument before another line", "name\nverbose\n", "",
               "prog:c.conf:1: option `--name' requires an argument" + in, 1),
      one_file("missing argument of a short option before another line", "s\nverbose\n", "",
               "prog:c.conf:1: option requires an argument -- s" + in, 1),
      one_file("unknown short option", "q 1\n", "", "prog:c.conf:1: invalid option -- q" + in,
               1),
      one_file("option given twice, CRLF", "size 1\r\nsize 2\r\n", "",
               "prog:c.conf:2: `--size' (`-s') option given more than once" + in, 1),
      one_file("value not accepted, no line break", "verbose\ncolor=purple", "",
               "prog:c.conf:2: invalid argument, \"purple\", for option `--color' (`-c')" + in, 1),
      // Modes are compared in the byte order of their names: east before west.
      one_file("options of two modes", "left\nright\n", "",
               "prog: option --right conflicts with option --left" + in, 1),
      with(one_file("too few values", "must x\nlevel 1\n", "",
                    "prog: '--level' ('-l') option occurrences must be between 2 and 3" + in, 1),
           "r"),
      with(one_file("every error of the checks after the options",
                    "left\nlevel=1,2,3,4\nright\n", "",
                    // the checks of the options in declaration order
                    "prog: option --right conflicts with option --left" + in +
                        "prog: '--must' ('-m') option required" + in +
                        "prog: '--level' ('-l') option occurrences must be between 2 and 3" + in,
                    1),
           "r"),
      {"error in an included file",
       {{"c.conf", "verbose\ninclude inc.conf\n"}, {"inc.conf", "\nsize=x\n"}},
       {"read", "c.conf", "-"},
       "",
       "prog:inc.conf:2: invalid numeric value: x" + in,
       1},
      // The command line before the file keeps its messages as they were.
      {"error on the command line",
       {{"c.conf", "verbose\n"}},
       {"read", "c.conf", "-", "--size=abc"},
       "",
       "prog: invalid numeric value: abc\n",
       1},
  });
}

TEST_F(ConfigParser, IncludeReadsAnotherFileInPlace) {
  const std::string ok = "result 0\nfile:\n";
  check({
      {"included words stand where the include stood",
       {{"c.conf", "tag=a\ninclude inc.conf\ntag=d\n"},
        {"inc.conf", "tag=b\ninclude = \"deeper.conf\"\n"},
        {"deeper.conf", "tag c\n"}},
       {"read", "c.conf", "-"},
       ok + "tag [a] [a]\ntag [b] [b]\ntag [c] [c]\ntag [d] [d]\n", "", 0},
      {"include without a file name is skipped",
       {{"c.conf", "include\nverbose\ninclude \"\"\n"}},
       {"read", "c.conf", "-"},
       ok + "verbose 1\n",
       "prog:c.conf:1: include requires a filename argument.\n"
       "prog:c.conf:3: include requires a filename argument.\n"},
      {"error in an included file names that file",
       {{"c.conf", "verbose\ninclude inc.conf\n"}, {"inc.conf", "\nname a b\n"}},
       {"read", "c.conf", "-"},
       "",
       "prog:inc.conf:2: malformed string in configuration file: 'b' after the value of "
       "'name'\n",
       1},
      // A file that an include cannot read is told at the include line.
      {"include of a missing file",
       {{"c.conf", "verbose\n\ninclude 'nothere.conf'\n"}},
       {"read", "c.conf", "-"},
       "",
       "prog:c.conf:3: Error opening configuration file 'nothere.conf': No such file or "
       "directory\n",
       1},
      {"include of a folder",
       {{"c.conf", "include .\nverbose\n"}},
       {"read", "c.conf", "-"},
       "",
       "prog:c.conf:1: Error reading configuration file '.': Is a directory\n",
       1},
      {"include of a folder from an included file",
       {{"c.conf", "verbose\ninclude inc.conf\n"}, {"inc.conf", "# comment\ninclude ./\n"}},
       {"read", "c.conf", "-"},
       "",
       "prog:inc.conf:2: Error reading configuration file './': Is a directory\n",
       1},
      // A later include that succeeds must not turn the earlier failure
      // into success.
      {"failed include stays failed",
       {{"c.conf", "include missing.conf\ninclude inc.conf\n"},
        {"inc.conf", "verbose\n"}},
       {"read", "c.conf", "-"},
       "",
       "prog:c.conf:1: Error opening configuration file 'missing.conf': No such file or "
       "directory\n",
       1},
      {"file that includes itself",
       {{"self.conf", "verbose\ninclude self.conf\n"}},
       {"read", "self.conf", "-"},
       "",
       "prog:self.conf:2: include nested too deeply in configuration file\n",
       1},
      // Reading on after the innermost include would repeat the cycle for
      // every further include line, which doubles the work at each level.
      {"file that includes itself twice",
       {{"self.conf", "include self.conf\ninclude self.conf\nverbose\n"}},
       {"read", "self.conf", "-"},
       "",
       "prog:self.conf:1: include nested too deeply in configuration file\n",
       1},
      {"two files that include each other",
       {{"a.conf", "include b.conf\n"}, {"b.conf", "\ninclude a.conf\n"}},
       {"read", "a.conf", "-"},
       "",
       "prog:a.conf:1: include nested too deeply in configuration file\n",
       1},
  });
}

// Lines are read whole, whatever their length: around the first size of the
// line buffer (2048 bytes with the line break), far past it, and in the build
// whose buffer starts at two bytes, so that it grows on almost every line.
TEST_F(ConfigParser, LinesOfAnyLengthReadWhole) {
  const std::string ok = "result 0\nfile:\n";
  std::vector<file_case> cases;
  // "name=" and the value: lines of 2,047, 2,048, 2,049, 5,000 and 70,000
  // characters before the line break.
  for (std::size_t length : {2042u, 2043u, 2044u, 4995u, 69995u}) {
    const std::string value(length, 'a');
    const std::string read = "name [" + value + "] [" + value + "]\n";
    const std::string size = std::to_string(length + 5);
    cases.push_back(one_file("line of " + size, "verbose\nname=" + value + "\nsize 3\n",
                             ok + "verbose 1\nsize 3 [3]\n" + read));
    cases.push_back(one_file("line of " + size + " without line break",
                             "verbose\nname=" + value, ok + "verbose 1\n" + read));
    cases.push_back(one_file("comment of " + size, "#" + value + "\nverbose\n",
                             ok + "verbose 1\n"));
  }
  const std::string long_value(3000, 'a');
  // Read in pieces, the tail would pass for a line of its own.
  cases.push_back(one_file("tail that looks like an option",
                           "name=" + long_value + " verbose\n", "",
                           "prog:c.conf:1: malformed string in configuration file: 'verbose' "
                           "after the value of 'name'\n",
                           1));
  cases.push_back(one_file("error on a line after a long one",
                           "name=" + long_value + "\nsize 1 2\n", "",
                           "prog:c.conf:2: malformed string in configuration file: '2' after "
                           "the value of 'size'\n",
                           1));
  // A null byte ends the line's text; the rest of that line is not a line.
  cases.push_back(one_file("null byte in a long line",
                           std::string("name=ab\0", 8) + long_value + " verbose\nsize 3\n",
                           ok + "size 3 [3]\nname [ab] [ab]\n"));
  check(cases);
}

TEST_F(ConfigParser, FileAfterCommandLineAddsToTheStruct) {
  const files inputs = {{"c.conf", "size 2\ntag y\nname=file\nverbose\n"}};
  const std::vector<std::string> command_line = {"--size=1", "--tag=x", "--name=cl"};
  const std::string parsed =
      "command line:\nsize 1 [1]\nname [cl] [cl]\ntag [x] [x]\nresult 0\nfile:\n"
      "verbose 1\n";
  auto args = [&](const std::string &flags) {
    std::vector<std::string> a = {"read", "c.conf", flags};
    a.insert(a.end(), command_line.begin(), command_line.end());
    return a;
  };
  check({
      {"earlier values kept", inputs, args("-"),
       parsed + "size 1 [1]\nname [cl] [cl]\ntag [x] [x]\ntag [y] [y]\n", "", 0},
      {"earlier values overridden", inputs, args("o"),
       parsed + "size 2 [2]\nname [file] [file]\ntag [x] [x]\ntag [y] [y]\n", "", 0},
  });
}

TEST_F(ConfigParser, SavedFileReadsBackTheSameStruct) {
  const std::string values =
      "verbose 1\nsize 16 [0x10]\nname [it's  here] [it's  here]\nx-ray 7 [7]\n"
      "tag [one] [one]\ntag [two] [two]\ntag [three] [three]\n"
      "color [green] [gr]\nforce 1\nmust [] []\n";
  check({
      {"every kind of option",
       {},
       {"save", "saved.conf", "--verbose", "--size=0x10", "--name", "it's  here",
        "-x", "7", "-t", "one", "-t", "two,three", "--color=gr", "-f", "--must="},
       "parsed:\n" + values + "save 0\nread 0\nread back:\n" + values, "", 0},
      {"nothing given",
       {},
       {"save", "saved.conf"},
       "parsed:\nsave 0\nread 0\nread back:\n", "", 0},
  });
}

}  // namespace
