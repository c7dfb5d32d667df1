// Descriptions whose option, group and value names spell the identifiers the
// generated code uses for itself (its helpers, its temporary lists, its type
// enumeration): every promised build compiles them, and the programs work.
// Struct names are tags: those spelt like a function, a variable or a field
// compile and are accepted; those that meet a tag, a macro or a C++ type name
// would not compile and are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "harness.h"
#include "show_batch.h"

namespace {

// Joined in front of each inline description below, so package and version are in the description
// and no -DPACKAGE or -DVERSION has to come from the build. The std::string(head) around it is
// needed: two plain character pointers cannot be added with +.
const char *const head = "package \"prog\"\nversion \"1.0\"\n";

// All rows go to the harness in one call, with every build that promised_builds() returns. A new
// clash is therefore covered by adding a row, with the switches that bring the clashing code into
// the source, rather than by another test.
TEST(GeneratedNames, NamesOfTheGeneratedCodeCompile) {
  // Each row holds a label, the description and the tool's switches. Append new rows at the end:
  // rows count from 0, so the second is p1x, and a row put before it would make it p2x. Its option
  // p1x would then no longer meet the parser's name, and nothing here would report that.
  const std::vector<harness::described_parser> parsers = {
      {"multiple options named like locals and helpers",
       std::string(head) +
           "option \"free\" f \"x\" string multiple optional\n"
           "option \"list\" l \"x\" int multiple optional\n"
           "option \"temp\" - \"x\" string multiple optional\n"
           "option \"token\" - \"x\" double multiple optional\n"
           "option \"tmp\" - \"x\" int multiple optional\n"
           "option \"generic\" - \"x\" string multiple optional\n"
           "option \"given\" - \"x\" multiple optional\n"
           "option \"NULL\" - \"x\" string multiple optional\n"
           "option \"values\" - \"x\" string values=\"a\",\"b\" multiple optional\n",
       {"--conf-parser", "--string-parser"}},
      {"values that complete the names of helpers",
       std::string(head) +
           "option \"update-multiple\" - \"x\" enum values=\"temp\",\"arg\" optional\n"
           "option \"get-multiple\" - \"x\" enum values=\"token\",\"token-next\" optional\n"
           "option \"p1x\" - \"the parser's own name\" enum values=\"type\",\"kind\" optional\n"
           "option \"possible\" - \"x\" string values=\"x\" multiple optional\n"
           "option \"Arg2\" - \"x\" enum values=\"Type\",\"NULL\",\"list\" optional\n"
           "option \"type\" - \"x\" enum values=\"arg\",\"values\",\"NULL\" optional\n",
       {"--include-getopt", "--conf-parser"}},
      {"multiple options named like the collecting code and its locals",
       std::string(head) +
           "option \"collected\" - \"x\" string default=\"a\" multiple optional\n"
           "option \"slot\" - \"x\" int default=\"1\" multiple optional\n"
           "option \"row\" - \"x\" enum values=\"value\",\"used\" default=\"used\" multiple optional\n"
           "option \"multiple\" - \"x\" enum values=\"rows\",\"default\",\"slot\" optional\n"
           "option \"used\" - \"x\" multiple optional\n"
           "option \"base\" - \"x\" double multiple optional\n",
       {"--conf-parser", "--include-getopt"}},
      {"groups whose reset would meet a constant or a list",
       std::string(head) +
           "defgroup \"x_arg_y\"\n"
           "groupoption \"ga\" - \"x\" group=\"x_arg_y\"\n"
           "defgroup \"g_list\"\n"
           "groupoption \"gb\" - \"x\" string group=\"g_list\"\n"
           "option \"reset-group-x\" - \"x\" enum values=\"y\" optional\n"
           "option \"reset-group-g\" - \"x\" string multiple optional\n"
           "option \"scan-start\" ? \"x\" int optional\n"
           "option \"c\" - \"x\" int optional\n"
           "option \"found\" - \"x\" int optional\n",
       {"--string-parser"}},
  };
  // The batch names the parser of row i p<i>x: the second row's option p1x
  // with the value "type" spells the parser's name and the word of a type.
  harness::check_programs_print_show_output(harness::fresh_dir("generated_names"), parsers,
                                            harness::promised_builds());
}

// Goes beyond compiling: the parsed results must be right too. Short and long spellings feed one
// list in command-line order, so -f a --free=b prints a;b;. With nothing given, update and reset
// print -1; -u arg turns the first into 1 and -r y the second into 0/1. After --tmp 3 the line
// shows tmp=1, not the value 3.
TEST(GeneratedNames, OptionsNamedLikeTheLocalsParse) {
  harness::check_program(
      "generated_names_free", "fixtures/names/free.loom", {}, "fixtures/names/free.c",
      {
          {"nothing given", {}, "free= list= tmp=0 update=-1 reset=-1/0\n", "", 0},
          {"every option", {"-f", "a", "--free=b", "-l", "1", "--list", "2", "--tmp", "3",
                            "-u", "arg", "-r", "y"},
           "free=a;b; list=1;2; tmp=1 update=1 reset=0/1\n", "", 0},
      });
}

// The builds a struct name must pass: the promised ones, the GNU dialects
// that gcc and g++ use by default, and clang++.
std::vector<harness::build> tag_builds() {
  std::vector<harness::build> builds = harness::promised_builds();
  for (const char *compiler : {"gcc", "g++", "clang++"}) {
    harness::build how;
    how.compiler = compiler;
    how.standard = std::string(compiler) == "gcc" ? "gnu17" : compiler[0] == 'g' ? "gnu++17"
                                                                                   : "c++11";
    if (how.compiler != "gcc") how.extra_flags = {"-x", "c++"};
    builds.push_back(how);
  }
  return builds;
}

// The enum option's type and constants are the header's own names: parsers
// that share a program tell theirs apart by `suffix`.
std::string tagged_loom(const std::string &suffix = "") {
  return "package \"prog\"\nversion \"1.0\"\n"
         "option \"name\" n \"x\" string multiple optional\n"
         "option \"count\" c \"x\" int optional\n"
         "option \"color" + suffix + "\" - \"x\" enum values=\"red\",\"blue\" optional\n"
         "option \"ratio\" - \"x\" double optional env=\"PROG_RATIO\"\n"
         "defgroup \"how\"\ngroupoption \"copy\" - \"x\" group=\"how\"\n";
}

TEST(GeneratedNames, StructNamesSpeltLikeOrdinaryIdentifiersCompile) {
  // args_info is the parameter of every generated function, and the others
  // are the library's functions and variables, the struct's fields and the
  // generated code's locals; the last shares the function's name.
  const char *const names[] = {"args_info", "printf", "free",  "optarg", "inputs",
                               "help_given", "i",     "div",   "abs",    "package_name",
                               "additional_error"};
  std::vector<harness::described_parser> parsers;
  for (const char *name : names) {
    harness::described_parser parser{std::string("struct ") + name,
                                     tagged_loom(std::to_string(parsers.size())),
                                     {"--conf-parser", "--string-parser"}};
    parser.struct_name = name;
    parsers.push_back(parser);
  }
  harness::described_parser same{"struct named as the function",
                                 tagged_loom(std::to_string(parsers.size())),
                                 {"--include-getopt"}};
  same.function_name = same.struct_name = "parse_options";
  parsers.push_back(same);
  harness::check_programs_print_show_output(harness::fresh_dir("generated_names_tags"), parsers,
                                            tag_builds());
}

// The compilers' answer: the builds that stop with an error on `sources`.
std::vector<std::string> failing_builds(const std::string &dir,
                                        const std::vector<std::string> &sources) {
  std::vector<std::string> failed;
  for (const harness::build &how : tag_builds()) {
    std::vector<std::string> argv{how.compiler, "-std=" + how.standard, "-fsyntax-only", "-I",
                                  dir};
    argv.insert(argv.end(), how.extra_flags.begin(), how.extra_flags.end());
    argv.insert(argv.end(), sources.begin(), sources.end());
    if (harness::run(argv).status != 0) failed.push_back(how.compiler + " -std=" + how.standard);
  }
  return failed;
}

void replace_all(std::string &text, const std::string &from, const std::string &to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

TEST(GeneratedNames, RefusedStructNamesWouldNotCompile) {
  for (const harness::build &how : tag_builds())
    if (harness::run({"sh", "-c", "command -v " + how.compiler}).status != 0)
      GTEST_SKIP() << how.compiler << " is not installed";
  const std::string dir = harness::fresh_dir("generated_names_refused");
  harness::write_file(dir + "/d.loom", tagged_loom());
  // What argloom would have written: the files of a stand-in name, the
  // stand-in replaced by the refused name.
  const std::string stand_in = "standInQs";
  ASSERT_EQ(0, harness::argloom({"-i", dir + "/d.loom", "--output-dir", dir, "-a", stand_in,
                                 "-F", "stand", "--conf-parser", "--string-parser"})
                   .status);
  const std::string header = harness::read_file(dir + "/stand.h");
  const std::string source = harness::read_file(dir + "/stand.c");
  // Tags of the generated code, of the headers it includes, macros of the
  // header (its guard and version, the C library's), C++ type names and the
  // namespace std, a name the C library keeps.
  const char *const refused[] = {"option",   "stat",     "line_list",     "arg_kind",
                                 "FILE",     "size_t",   "errno",         "EOF",
                                 "std",      "timeval",  "uint",          "unix",
                                 "EACCES",   "_IO_FILE", "enum_color",    "STAND_H",
                                 "CMDLINE_PARSER_VERSION", "cmdline_parser_params"};
  for (const std::string name : refused) {
    const harness::run_result r =
        harness::argloom({"-i", dir + "/d.loom", "--output-dir", dir, "-a", name, "-F", "stand",
                          "--conf-parser", "--string-parser"});
    EXPECT_EQ(1, r.status) << name;
    EXPECT_FALSE(r.err.empty()) << name;
    EXPECT_EQ(header, harness::read_file(dir + "/stand.h")) << name << ": a file was written";
    std::string as_header = header, as_source = source;
    replace_all(as_header, stand_in, name);
    replace_all(as_source, stand_in, name);
    const std::string sub = dir + "/" + name;
    std::filesystem::create_directories(sub);
    harness::write_file(sub + "/stand.h", as_header);
    harness::write_file(sub + "/stand.c", as_source);
    harness::write_file(sub + "/main.c",
                        "#include \"stand.h\"\nint main (int argc, char **argv)\n{\n  struct " +
                            name + " s;\n  int r = cmdline_parser (argc, argv, &s);\n"
                            "  cmdline_parser_free (&s);\n  return r;\n}\n");
    EXPECT_FALSE(failing_builds(sub, {sub + "/main.c", sub + "/stand.c"}).empty())
        << "the struct name " << name << " is refused, but every build compiles it";
  }
}

std::set<std::string> identifiers_of(const std::string &text) {
  static const std::regex identifier(R"(\b[A-Za-z_][A-Za-z_0-9]*\b)");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), identifier), end; it != end; ++it)
    found.insert(it->str());
  return found;
}

// Every name that the generated files and the headers they include show a
// compiler, tried as a tag after them in every build: those that some build
// stops at are refused as struct names, the others accepted.
TEST(GeneratedNames, StructNamesAreRefusedExactlyWhereATagCannotTakeThem) {
  for (const harness::build &how : tag_builds())
    if (harness::run({"sh", "-c", "command -v " + how.compiler}).status != 0)
      GTEST_SKIP() << how.compiler << " is not installed";
  if (harness::sanitize_generated())
    GTEST_SKIP() << "runs in the plain build only (it checks argloom's answers, the same in "
                    "both)";
  const std::string dir = harness::fresh_dir("generated_names_every_tag");
  harness::write_file(dir + "/d.loom", tagged_loom());
  const std::vector<std::string> generate{"-i", dir + "/d.loom", "--output-dir", dir,
                                          "-f", "probeQf", "-a", "probeQs",
                                          "--conf-parser", "--string-parser", "--helpful-errors"};
  ASSERT_EQ(0, harness::argloom(generate).status);
  std::set<std::string> candidates = identifiers_of(harness::read_file(dir + "/cmdline.c") +
                                                    harness::read_file(dir + "/cmdline.h"));
  // What the headers declare, and (-dM) the macros they define.
  for (const char *mode : {"-std=c11", "-std=gnu17", "-x c++"})
    for (const char *output : {"-P", "-dM"}) {
      const harness::run_result expanded =
          harness::run({"sh", "-c", std::string("gcc -E ") + output + " " + mode + " -I " + dir +
                                        " " + dir + "/cmdline.c"});
      ASSERT_EQ(0, expanded.status) << expanded.err;
      const std::set<std::string> more = identifiers_of(expanded.out);
      candidates.insert(more.begin(), more.end());
    }
  std::vector<std::string> names;
  // Names that start with an underscore and a capital or a second
  // underscore are refused whether or not this C library declares them.
  for (const std::string &name : candidates)
    if (name.find("probeQ") == std::string::npos && name.find("PROBEQ") == std::string::npos &&
        !std::regex_match(name, std::regex("_[A-Z_].*")))
      names.push_back(name);
  ASSERT_GT(names.size(), 1000u);

  std::string tags = "#include \"cmdline.c\"\n";
  for (const std::string &name : names) tags += "struct " + name + " { int probeQm; };\n";
  harness::write_file(dir + "/tags.c", tags);
  std::set<std::string> refused;
  for (const harness::build &how : tag_builds()) {
    std::vector<std::string> argv{how.compiler, "-std=" + how.standard, "-fsyntax-only", "-w",
                                  how.compiler[0] == 'g' ? "-fmax-errors=0" : "-ferror-limit=0",
                                  "-I", dir};
    argv.insert(argv.end(), how.extra_flags.begin(), how.extra_flags.end());
    argv.push_back(dir + "/tags.c");
    const harness::run_result compiled = harness::run(argv);
    static const std::regex error_line(R"((?:^|\n)[^\n:]*tags\.c:(\d+):\d+: error)");
    for (std::sregex_iterator it(compiled.err.begin(), compiled.err.end(), error_line), end;
         it != end; ++it) {
      const std::size_t line = std::stoul((*it)[1]);
      ASSERT_GE(line, 2u) << compiled.err.substr(0, 2000);
      refused.insert(names.at(line - 2));
    }
  }
  ASSERT_GT(refused.size(), 300u);

  std::vector<std::string> wrongly_accepted, wrongly_refused;
  for (const std::string &name : names) {
    std::vector<std::string> args = generate;
    args[7] = name;
    const harness::run_result r = harness::argloom(args);
    if (refused.count(name) && r.status == 0) wrongly_accepted.push_back(name);
    // A struct name also gives identifiers ({struct}_help and the others),
    // which are compared with the generated code's identifiers, fields
    // included.
    const bool gives_identifier = r.err.find("argloom: the struct name '" + name + "' gives ") == 0;
    if (!refused.count(name) && r.status != 0 && !gives_identifier)
      wrongly_refused.push_back(name + ": " + r.err);
  }
  std::ostringstream report;
  for (const std::string &name : wrongly_accepted) report << " " << name;
  EXPECT_TRUE(wrongly_accepted.empty()) << "accepted, but some build fails:" << report.str();
  report.str("");
  for (const std::string &name : wrongly_refused) report << "\n" << name;
  EXPECT_TRUE(wrongly_refused.empty()) << "refused, but every build compiles:" << report.str();
}

}  // namespace
