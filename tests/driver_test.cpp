// The tool's command line and the phases of a run: help and version, command
// line errors, the input file, the args statement, show output and the
// generator's parameters.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "argloom.h"
#include "harness.h"

namespace {

// Runs the argloom program with chosen arguments and standard input and checks its output, error
// text, exit status or generated files. Calls go through run_tool; one test instead calls
// output_formatted_string in the test process and captures what it prints. Tables hold the cases,
// and the case name goes into the failure message because several runs share one loop. The
// expected texts are compared whole, as a prefix or as a part, depending on how much of the output
// a test fixes.
const char *const try_help = "Try 'argloom --help' for more information.\n";
// The version number also stands in tool_help_start and in the header line GenVersionIsAToggle
// looks for, so a new version changes all three. It is compared as a prefix, which leaves the text
// after this line unchecked.
const char *const tool_version = "Kelvo argloom 2.22.6\n";
// Only the start of the help, up to --file-name. Options listed after that can change without
// touching this text, but a change of wording, column or line break before it makes each help case
// fail.
const char *const tool_help_start =
    "Kelvo argloom 2.22.6\n"
    "\n"
    "This program generates a C function that uses getopt_long function\n"
    "to parse the command line options, validate them and fill a struct.\n"
    "\n"
    "Usage: argloom [OPTIONS]...\n"
    "\n"
    "  -h, --help                    Print help and exit\n"
    "      --detailed-help           Print help, including all details and hidden\n"
    "                                  options, and exit\n"
    "  -V, --version                 Print version and exit\n"
    "\n"
    "Main options:\n"
    "\n"
    "  -i, --input=filename          input file (default std input)\n"
    "  -f, --func-name=name          name of generated function\n"
    "                                  (default=`cmdline_parser')\n"
    "  -a, --arg-struct-name=name    name of generated args info struct\n"
    "                                  (default=`argloom_args_info')\n"
    "  -F, --file-name=name          name of generated file  (default=`cmdline')\n";

// An empty cwd selects one directory that is created on the first such call and then shared by
// later ones. A test that reads generated files therefore passes its own directory, or it could
// read files left by another run. Empty input is an empty description, which the tool accepts.
harness::run_result run_tool(const std::vector<std::string> &args, const std::string &input = "",
                             const std::string &cwd = "") {
  // Nothing is generated outside the test's own directories.
  static const std::string default_dir = harness::fresh_dir("driver_run");
  return harness::run_program(harness::argloom_path(), "argloom", args, input,
                              cwd.empty() ? default_dir : cwd);
}

// A text shorter than start gives false without an exception, because compare cuts its length to
// what is there: \"p\" against \"p 1\" compares unequal. An empty start matches everything.
bool starts_with(const std::string &text, const std::string &start) {
  return text.compare(0, start.size(), start) == 0;
}

// An empty part is found in any text, so an expected text left empty in a table would check
// nothing.
bool contains(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// The standard input is deliberately not a valid description. Status 0 and an empty error text
// therefore show that help and version end the run before the input is parsed.
TEST(Driver, HelpAndVersionEndTheRun) {
  struct help_case {
    const char *name;
    std::vector<std::string> args;
    bool version;   // else help
    // Read for help cases only, since the loop goes on to the next case after checking a version.
    bool detailed;  // details are shown
  };
  // Options are examined from left to right and the first help or version option ends the run. So
  // \"-V --help\" prints the version, \"--help --version\" the help, and the errors after --help
  // (an unknown option, a repeated -g) are not reported. The nonexistent input file shows the same
  // for opening the input.
  const std::vector<help_case> cases = {
      {"help", {"--help"}, false, false},
      {"short help", {"-h"}, false, false},
      {"unknown option after help is not examined", {"--help", "--bogus", "-g", "-g"}, false,
       false},
      {"detailed help", {"--detailed-help"}, false, true},
      {"version", {"--version"}, true, false},
      {"short version", {"-V", "--help"}, true, false},
      {"the first of help and version decides", {"--help", "--version"}, false, false},
      {"help before the input is read", {"-i", "/nonexistent.loom", "--help"}, false, false},
  };
  for (const help_case &c : cases) {
    harness::run_result result = run_tool(c.args, "@@@ not a description");
    EXPECT_EQ(0, result.status) << c.name;
    EXPECT_EQ("", result.err) << c.name;
    if (c.version) {
      EXPECT_TRUE(starts_with(result.out, tool_version)) << c.name << "\n" << result.out;
      EXPECT_FALSE(contains(result.out, "Usage:")) << c.name;
      continue;
    }
    EXPECT_TRUE(starts_with(result.out, tool_help_start)) << c.name << "\n" << result.out;
    EXPECT_TRUE(contains(result.out, "\nMain options:\n")) << c.name;
    EXPECT_TRUE(contains(result.out, "\nAdditional options:\n")) << c.name;
    EXPECT_TRUE(contains(result.out,
                         "\nThe manual, with the description language, the generated API and "
                         "recipes, is\nshare/doc/argloom/manual.md below the prefix argloom is "
                         "installed in.\n\n"))
        << c.name << ": the closing text and then the maintainer line";
    // The phrase belongs to the details of an option, so it must appear with --detailed-help and
    // be absent from the plain help; comparing with c.detailed checks both directions.
    EXPECT_EQ(c.detailed, contains(result.out, "if this option is not specified")) << c.name;
  }
}

// err is the complete error text, not a part of it. It is a std::string because the cases build it
// by joining messages with try_help.
struct error_case {
  const char *name;
  std::vector<std::string> args;
  std::string err;
  int status;
};

// The tool's parser is generated with --helpful-errors: its messages name
// the option, suggest close long names and end with the line naming --help.
TEST(Driver, CommandLineErrors) {
  // The status tells the kinds of failure apart: 1 for errors the tool reports itself, 2 for a
  // read error inside the flex scanner. The last case reaches the scanner because a directory can
  // be opened but not read. The case with --bogus before --help is the counterpart of the one in
  // HelpAndVersionEndTheRun: here the error comes first and wins.
  const std::vector<error_case> cases = {
      {"unknown long option", {"--bogus"},
       "argloom: unrecognized option '--bogus'\n" + std::string(try_help), 1},
      {"misspelt long option", {"--unnamed-opts"},
       "argloom: unrecognized option '--unnamed-opts'\n"
       "argloom: did you mean '--unamed-opts'?\n" + std::string(try_help), 1},
      {"unknown short option", {"-x"}, "argloom: invalid option '-x'\n" + std::string(try_help),
       1},
      {"unknown option before help", {"--bogus", "--help"},
       "argloom: unrecognized option '--bogus'\n" + std::string(try_help), 1},
      {"missing argument", {"--input"},
       "argloom: option '--input' ('-i') requires an argument\n" + std::string(try_help), 1},
      {"missing short argument", {"-i"},
       "argloom: option '--input' ('-i') requires an argument\n" + std::string(try_help), 1},
      {"repeated flag", {"-g", "--gen-version"},
       "argloom: '--gen-version' ('-g') option given more than once\n" +
           std::string(try_help), 1},
      {"repeated option without short letter", {"--show-help", "--show-help"},
       "argloom: '--show-help' option given more than once\n" + std::string(try_help), 1},
      {"repeated string option", {"-F", "a", "--file-name=b"},
       "argloom: '--file-name' ('-F') option given more than once\n" +
           std::string(try_help), 1},
      {"input file that cannot be opened", {"--input=/nonexistent/x.loom"},
       "Error opening input file: /nonexistent/x.loom: No such file or directory\n", 1},
      {"input that cannot be read", {"--input=/"}, "input in flex scanner failed\n", 2},
  };
  for (const error_case &c : cases) {
    harness::run_result result = run_tool(c.args);
    // Only the scanner and file errors lack the try_help line; comparing the whole text also
    // catches a hint added to them or a second message.
    EXPECT_EQ(c.err, result.err) << c.name;
    EXPECT_EQ("", result.out) << c.name;
    EXPECT_EQ(c.status, result.status) << c.name;
  }
}

TEST(Driver, ArgsStatementErrors) {
  // Each case belongs to the statement with the same index below, so the two lists must keep the
  // same order and length. The parser's own message and hint come first, then the line that places
  // the error in the input file.
  const std::vector<error_case> cases = {
      {"unknown option", {},
       "argloom: unrecognized option '--bogus'\n" + std::string(try_help) +
           "Error in the args specification of the input_file.\n", 1},
      {"repeated within the statement", {},
       "argloom: '--gen-version' ('-g') option given more than once\n" +
           std::string(try_help) + "Error in the args specification of the input_file.\n", 1},
  };
  // The two spaces in the second statement must not produce an empty argument: the expected error
  // is the repetition, just as for two options on the command line.
  const char *const statements[] = {"args \"--bogus\"", "args \"-g  --gen-version\""};
  for (std::size_t i = 0; i < cases.size(); ++i) {
    harness::run_result result = run_tool(cases[i].args, statements[i]);
    EXPECT_EQ(cases[i].err, result.err) << cases[i].name;
    EXPECT_EQ(cases[i].status, result.status) << cases[i].name;
  }
}

// description is sent as standard input. How strictly out is compared depends on the test: whole
// in ShowVersionAndItsRequirements, as a prefix in ShowHelpFrame and as a part in
// OptionalArgumentsTakeTheirDefaults, which does not look at err.
struct show_case {
  const char *name;
  std::string description;
  std::vector<std::string> args;
  std::string out;
  std::string err;
  int status;
};

// Package and version have three sources, and the later one wins: description, command line, args
// statement. With version \"1\" in the description, --set-version=5 on the command line and
// --set-version=9 in args, the line is \"p 9\". When both are missing, the package is the one
// reported.
TEST(Driver, ShowVersionAndItsRequirements) {
  const std::string defined = "package \"p\"\nversion \"1\"\n";
  const std::vector<show_case> cases = {
      {"version line", defined, {"--show-version"}, "p 1\n", "", 0},
      {"version wins over help", defined, {"--show-help", "--show-version"}, "p 1\n", "", 0},
      {"no package", "version \"1\"", {"--show-help"}, "",
       "package not defined; please specify it with --set-package\n", 1},
      {"no package for full help", "", {"--show-full-help"}, "",
       "package not defined; please specify it with --set-package\n", 1},
      {"no package for detailed help", "", {"--show-detailed-help"}, "",
       "package not defined; please specify it with --set-package\n", 1},
      {"no version", "package \"p\"", {"--show-help"}, "",
       "version not defined; please specify it with --set-version\n", 1},
      {"no version for the version line", "package \"p\"", {"--show-version"}, "",
       "version not defined; please specify it with --set-version\n", 1},
      {"set from the command line", "", {"--show-version", "--set-package=q", "--set-version=3"},
       "q 3\n", "", 0},
      {"command line replaces the description", defined, {"--show-version", "--set-package=q"},
       "q 1\n", "", 0},
      {"args replaces the description", defined + "args \"--set-package=z\"",
       {"--show-version"}, "z 1\n", "", 0},
      {"args replaces the command line", defined + "args \"--set-version=9\"",
       {"--show-version", "--set-version=5"}, "p 9\n", "", 0},
      {"show option given in the args statement", defined + "args \"--show-version\"", {},
       "p 1\n", "", 0},
  };
  for (const show_case &c : cases) {
    harness::run_result result = run_tool(c.args, c.description);
    EXPECT_EQ(c.out, result.out) << c.name;
    EXPECT_EQ(c.err, result.err) << c.name;
    EXPECT_EQ(c.status, result.status) << c.name;
  }
}

TEST(Driver, ShowHelpFrame) {
  // The expected texts end at the first option, so they fix each blank line between the parts and
  // an absent part may leave none behind. The descriptions give their own usage text, which keeps
  // the generated usage line out of the comparison. An escaped quote or line break in a
  // description is printed decoded.
  const std::vector<show_case> cases = {
      {"all texts",
       "package \"p\" version \"1\" purpose \"Purp\\\"ose\" usage \"custom use\" "
       "description \"Desc\"",
       {"--show-help"}, "p 1\n\nPurp\"ose\n\nUsage: custom use\n\nDesc\n\n  -h, --help", "",
       0},
      {"no purpose and no description", "package \"p\" version \"1\" usage \"u\"",
       {"--show-help"}, "p 1\n\nUsage: u\n\n  -h, --help", "", 0},
      // The generated program skips empty texts with their line breaks; the
      // show output is the same text.
      {"empty purpose and description", "package \"p\" version \"1\" purpose \"\" usage \"u\" "
       "description \"\"",
       {"--show-help"}, "p 1\n\nUsage: u\n\n  -h, --help", "", 0},
      {"line breaks in texts", "package \"p\" version \"1\" purpose \"a\\nb\" usage \"u\"",
       {"--show-detailed-help"}, "p 1\n\na\nb\n\nUsage: u\n\n  -h, --help", "", 0},
  };
  for (const show_case &c : cases) {
    harness::run_result result = run_tool(c.args, c.description);
    EXPECT_TRUE(starts_with(result.out, c.out)) << c.name << "\n" << result.out;
    EXPECT_EQ(c.err, result.err) << c.name;
    EXPECT_EQ(c.status, result.status) << c.name;
  }
}

// The three options form steps: plain help shows neither hidden options nor details, full help
// adds the hidden option, and detailed help adds both. One option that is hidden and has details
// is enough to tell them apart.
TEST(Driver, ShowHelpPassesFullAndDetailed) {
  const std::string description =
      "package \"p\" version \"1\"\n"
      "option \"secret\" s \"hidden one\" hidden optional details=\"the details\"\n";
  struct visibility_case {
    const char *option;
    bool hidden_shown;
    bool details_shown;
  };
  const visibility_case cases[] = {
      {"--show-help", false, false},
      {"--show-full-help", true, false},
      {"--show-detailed-help", true, true},
  };
  for (const visibility_case &c : cases) {
    harness::run_result result = run_tool({c.option}, description);
    EXPECT_EQ(0, result.status) << c.option;
    EXPECT_EQ(c.hidden_shown, contains(result.out, "--secret")) << c.option;
    EXPECT_EQ(c.details_shown, contains(result.out, "the details")) << c.option;
  }
}

TEST(Driver, GeneratorReceivesTheToolOptions) {
  // An own directory, because the generated files are read back from it below.
  std::string dir = harness::fresh_dir("driver_generator_options");
  // Mixes short and long options, separate and attached arguments, and one option from the args
  // statement, so that the recorded command line further down has something of each to keep.
  harness::run_result result =
      run_tool({"-F", "foo", "--header-extension=hh", "-c", "cc", "--func-name=my_parse",
                "-a", "my_struct", "-u"},
               "args \"--long-help\"\noption \"level\" l \"the level\" int optional\n", dir);
  // Checked before the status: EXPECT goes on after a failure, so the error text is reported even
  // when the ASSERT then ends the test.
  EXPECT_EQ("", result.err);
  ASSERT_EQ(0, result.status);
  std::string header = harness::read_file(dir + "/foo.hh");
  std::string source = harness::read_file(dir + "/foo.cc");
  EXPECT_TRUE(contains(header, "struct my_struct")) << header;
  EXPECT_TRUE(contains(header, "int my_parse (int argc, char **argv,"));
  EXPECT_TRUE(contains(header, "inputs_num")) << "unnamed options are collected";
  // The generated source records the arguments as they were typed, followed by the args text. The
  // spelling and order here must match the call above exactly.
  EXPECT_TRUE(contains(source, "argloom -F foo --header-extension=hh -c cc "
                               "--func-name=my_parse -a my_struct -u --long-help"))
      << "the command line and the args text";
}

TEST(Driver, OutputDirectories) {
  std::string dir = harness::fresh_dir("driver_output_dirs");
  // Both directories exist before the run, so the test covers where the files go and not whether
  // the tool would create a missing directory.
  harness::run_result made = harness::run({"mkdir", "-p", dir + "/inc", dir + "/src"});
  ASSERT_EQ(0, made.status);
  harness::run_result result = run_tool({"--header-output-dir=" + dir + "/inc", "--src-output-dir=" + dir + "/src"},
                    "option \"a\" - \"d\" optional", dir);
  EXPECT_EQ("", result.err);
  EXPECT_EQ(0, result.status);
  // A missing file reads as empty text, so text in both files shows that header and source each
  // went to their own directory.
  EXPECT_FALSE(harness::read_file(dir + "/inc/cmdline.h").empty());
  EXPECT_FALSE(harness::read_file(dir + "/src/cmdline.c").empty());
}

TEST(Driver, OptionalArgumentsTakeTheirDefaults) {
  // The option is not marked optional, which makes it a required one; without that there would be
  // no marker for --show-required to print.
  const std::string description =
      "package \"p\" version \"1\"\noption \"level\" l \"the level\" int\n";
  // Each option is tried without and with its argument: FILES becomes ARGS, and (mandatory)
  // becomes (req). The long forms attach the argument with an equals sign, as getopt_long needs
  // for an optional argument; a separate word would not be taken as its value.
  const show_case cases[] = {
      {"unnamed options without argument", description, {"--show-help", "-u"},
       "Usage: p [OPTIONS]... [FILES]...\n", "", 0},
      {"unnamed options with argument", description, {"--show-help", "--unamed-opts=ARGS"},
       "Usage: p [OPTIONS]... [ARGS]...\n", "", 0},
      {"required marker without argument", description, {"--show-help", "--show-required"},
       "the level (mandatory)\n", "", 0},
      {"required marker with argument", description, {"--show-help", "--show-required=(req)"},
       "the level (req)\n", "", 0},
  };
  for (const show_case &c : cases) {
    harness::run_result result = run_tool(c.args, c.description);
    EXPECT_TRUE(contains(result.out, c.out)) << c.name << "\n" << result.out;
    EXPECT_EQ(c.status, result.status) << c.name;
  }
}

// Each parse that contains the option flips the setting. One -g on the command line and one in
// args flip it twice, which brings the version back. This differs from two on the same command
// line or in the same statement, which are errors in the tests above.
TEST(Driver, GenVersionIsAToggle) {
  struct toggle_case {
    const char *name;
    std::vector<std::string> args;
    std::string description;
    bool version_mentioned;
  };
  const toggle_case cases[] = {
      {"on by default", {}, "", true},
      {"off after one occurrence", {"-g"}, "", false},
      {"off from the args statement", {}, "args \"--gen-version\"", false},
      {"toggled twice by command line and args", {"-g"}, "args \"-g\"", true},
  };
  for (const toggle_case &c : cases) {
    // Requested for each case, so that a cmdline.c written by the previous one cannot answer for
    // this one.
    std::string dir = harness::fresh_dir("driver_gen_version");
    harness::run_result result = run_tool(c.args, c.description, dir);
    ASSERT_EQ(0, result.status) << c.name << "\n" << result.err;
    std::string source = harness::read_file(dir + "/cmdline.c");
    EXPECT_EQ(c.version_mentioned,
              contains(source, "  File autogenerated by argloom version 2.22.6\n"))
        << c.name;
  }
}

// Expected texts written from the C rules for escapes in string literals.
TEST(Driver, FormattedOutputUndoesCEscapes) {
  // The C++ literals double each backslash: the first input is a, backslash, n, b. Escapes are
  // decoded once from left to right, so an escaped backslash followed by n stays a backslash and
  // an n. Octal 101 is 64 + 1 = 65, the letter A, and hexadecimal 42 is 66, B. A lone backslash at
  // the end is kept, a null character ends the text, and a line break follows in each case, even
  // for empty text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a\\nb", "a\nb\n"},
      {"say \\\"hi\\\"", "say \"hi\"\n"},
      {"tab \\t decoded", "tab \t decoded\n"},
      {"ends with \\", "ends with \\\n"},
      {"\\\\n", "\\n\n"},
      {"octal \\101 hex \\x42 \\?", "octal A hex B ?\n"},
      {"cut\\0here", "cut\n"},
      {"", "\n"},
  };
  for (const auto &c : cases) {
    // Googletest allows one capture of standard output at a time, so each capture must be ended by
    // GetCapturedStdout before the next round starts one.
    testing::internal::CaptureStdout();
    output_formatted_string(c.first);
    EXPECT_EQ(c.second, testing::internal::GetCapturedStdout()) << c.first;
  }
}

TEST(Driver, ToolParserIsGeneratedFromItsDescription) {
  std::string dir = harness::fresh_dir("driver_bootstrap");
  std::string sources = harness::source_dir() + "/src/";
  // The description is copied so that the run can name it as plain cmdline.loom. Generated sources
  // record the command line, and a path to the source tree in it would make the comparison fail.
  harness::write_file(dir + "/cmdline.loom", harness::read_file(sources + "cmdline.loom"));
  // These options and their order must be those used for the files in src, since they shape the
  // parser and are also recorded in it.
  harness::run_result result =
      run_tool({"--input=cmdline.loom", "--string-parser", "--no-handle-help",
                "--no-handle-version", "--no-handle-error", "--helpful-errors"},
               "", dir);
  EXPECT_EQ("", result.err);
  ASSERT_EQ(0, result.status);
  for (const char *file : {"cmdline.h", "cmdline.c"}) {
    // Two missing files would compare equal.
    ASSERT_FALSE(harness::read_file(dir + "/" + file).empty()) << file << " not generated";
    // Comparing inside EXPECT_TRUE keeps a failure to the message below instead of printing both
    // files in full.
    EXPECT_TRUE(harness::read_file(sources + file) == harness::read_file(dir + "/" + file))
        << "src/" << file << " differs from what src/cmdline.loom gives now; regenerate it "
        << "as that file's first comment says (the new one is in " << dir << ")";
  }
}

}  // namespace
