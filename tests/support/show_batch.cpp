/*
 * Generates a parser from each description, links them all into one program per build and compares
 * what that program prints with what argloom prints for the same description. The expected text is
 * collected once, while generating, and reused for every build. A parser's index in the input
 * vector ties everything together: default names, the case in the generated main, the argv[0] that
 * selects it and the slot holding its expected output. Generation has to finish for all parsers
 * before main.c is written and compiled, since main.c includes every generated header.
 */
#include "show_batch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harness {

namespace {

// Pairs an option of the generated program with the tool option that must print the same text.
struct variant {
  const char *program_option;
  const char *show_option;
  const char *print_function;  // its declaration tells the variant exists
};

// The row number also indexes shown and present in generated_parser, whose size 4 and the loops up
// to 4 must follow any change in the number of rows.
const variant variants[] = {
    {"--help", "--show-help", "_print_help"},
    {"--full-help", "--show-full-help", "_print_full_help"},
    {"--detailed-help", "--show-detailed-help", "_print_detailed_help"},
    {"--version", "--show-version", "_print_version"},
};

// The x keeps the names of one parser from being the start of another's
// (p1 and its p12 against p12).
std::string index_name(const char *stem, std::size_t i) {
  return stem + std::to_string(i) + "x";
}

std::string or_default(const std::string &name, const char *stem, std::size_t i) {
  return name.empty() ? index_name(stem, i) : name;
}

// The tool's options, the generated main, the header lookup and the source list all take their
// names from this function and the two after it, so they agree on defaults and on given names
// alike.
std::string function_of(const described_parser &parser, std::size_t i) {
  return or_default(parser.function_name, "p", i);
}
std::string struct_of(const described_parser &parser, std::size_t i) {
  return or_default(parser.struct_name, "a", i);
}
std::string file_of(const described_parser &parser, std::size_t i) {
  return or_default(parser.file_name, "f", i);
}

// Parser i runs when the program's first argument (its argv[0]) is i.
std::string dispatching_main(const std::vector<described_parser> &parsers) {
  const std::size_t count = parsers.size();
  std::string text = "#include <stdlib.h>\n";
  for (std::size_t i = 0; i < count; ++i)
    text += "#include \"" + file_of(parsers[i], i) + ".h\"\n";
  // atoi turns text that is no number into 0, which selects parser 0; a number without a case
  // falls out of the switch and returns 2.
  text += "\nint main(int argc, char **argv) {\n  if (argc < 1) return 2;\n"
          "  switch (atoi(argv[0])) {\n";
  for (std::size_t i = 0; i < count; ++i) {
    const std::string p = function_of(parsers[i], i), a = struct_of(parsers[i], i);
    // For i = 2 with default names this declares struct a2x s, calls p2x and then p2x_free. The
    // braces give each case its own s, and a failed parse returns 1 without calling the free
    // function.
    text += "  case " + std::to_string(i) + ": {\n    struct " + a + " s;\n    if (" + p +
            " (argc, argv, &s) != 0) return 1;\n    " + p + "_free (&s);\n    return 0;\n  }\n";
  }
  text += "  }\n  return 2;\n}\n";
  return text;
}

struct generated_parser {
  bool ok = false;
  std::string shown[4];
  // Starts all false, so a variant counts as present only once its declaration was found.
  bool present[4] = {};
  std::vector<std::string> command_help;  // shown, one per command path
};

// The words of a command path, then --help.
std::vector<std::string> help_words(const std::string &path) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // Splits at single blanks: "remote add" gives "remote", "add" and then "--help". Two blanks in a
  // row would yield an empty word.
  for (std::size_t blank; (blank = path.find(' ', start)) != std::string::npos; start = blank + 1)
    words.push_back(path.substr(start, blank - start));
  words.push_back(path.substr(start));
  words.push_back("--help");
  return words;
}

generated_parser generate_one(const std::string &dir, std::size_t i,
                              const described_parser &parser) {
  generated_parser result;
  const std::string loom = dir + "/" + index_name("d", i) + ".loom";
  write_file(loom, parser.loom);
  std::vector<std::string> args{"--input", loom, "--output-dir", dir, "-f", function_of(parser, i),
                                "-a", struct_of(parser, i), "-F", file_of(parser, i)};
  args.insert(args.end(), parser.args.begin(), parser.args.end());
  const run_result generated = argloom(args);
  EXPECT_EQ(0, generated.status) << parser.name << ": generation failed\n"
                                  << generated.err << "--- description:\n" << parser.loom;
  // EXPECT_EQ does not leave the function, so this return does; ok stays false and the caller
  // builds nothing.
  if (generated.status != 0) return result;
  const std::string header = read_file(dir + "/" + file_of(parser, i) + ".h");
  for (int v = 0; v < 4; ++v) {
    // With function name p1x the first row looks for "p1x_print_help(void);". The show option is
    // run below even when the declaration is absent, and must still succeed.
    result.present[v] =
        header.find(function_of(parser, i) + variants[v].print_function + "(void);") !=
        std::string::npos;
    std::vector<std::string> show{"--input", loom, variants[v].show_option};
    show.insert(show.end(), parser.args.begin(), parser.args.end());
    const run_result shown = argloom(show);
    EXPECT_EQ(0, shown.status) << parser.name << " " << variants[v].show_option << "\n"
                               << shown.err;
    result.shown[v] = shown.out;
  }
  for (const std::string &path : parser.commands) {
    // Joined with "=" so that a path containing blanks stays a single argument.
    std::vector<std::string> show{"--input", loom, "--show-command-help=" + path};
    show.insert(show.end(), parser.args.begin(), parser.args.end());
    const run_result shown = argloom(show);
    EXPECT_EQ(0, shown.status) << parser.name << " --show-command-help=" << path << "\n"
                               << shown.err;
    // Stored even when the command failed, which keeps the positions equal to those in
    // parser.commands.
    result.command_help.push_back(shown.out);
  }
  result.ok = true;
  return result;
}

std::string build_name(const build &how) {
  return how.compiler + " -std=" + how.standard;
}

}  // namespace

std::vector<build> promised_builds() {
  std::vector<build> builds;
  for (const char *compiler : {"gcc", "clang"})
    for (const char *standard : {"c99", "c11"}) {
      build how;
      how.compiler = compiler;
      how.standard = standard;
      builds.push_back(how);
    }
  build cxx;
  cxx.compiler = "g++";
  cxx.standard = "c++11";
  // The generated sources end in .c, so the language is stated outright.
  cxx.extra_flags = {"-x", "c++"};
  builds.push_back(cxx);
  // One setting for all five builds, unlike sanitized_build, which also turns the sanitizers on
  // for gcc C99 in a plain configuration.
  for (build &how : builds) how.sanitize = sanitize_generated();
  return builds;
}

void check_programs_print_show_output(const std::string &dir,
                                      const std::vector<described_parser> &parsers,
                                      const std::vector<build> &builds) {
  // Checked before anything is generated: one missing compiler skips the whole check, not just its
  // own build. The skip returns from this function only, so the caller carries on.
  for (const build &how : builds)
    if (run({"sh", "-c", "command -v " + how.compiler}).status != 0)
      GTEST_SKIP() << how.compiler << " is not installed";
  std::vector<generated_parser> generated;
  std::vector<std::string> sources{dir + "/main.c"};
  for (std::size_t i = 0; i < parsers.size(); ++i) {
    generated.push_back(generate_one(dir, i, parsers[i]));
    sources.push_back(dir + "/" + file_of(parsers[i], i) + ".c");
  }
  // Tested after the loop, so that one run reports every description that fails to generate.
  for (const generated_parser &parser : generated)
    ASSERT_TRUE(parser.ok) << "a description was not generated; nothing is built";
  write_file(dir + "/main.c", dispatching_main(parsers));

  for (std::size_t b = 0; b < builds.size(); ++b) {
    const std::string binary = index_name("prog", b);
    const run_result built = compile(dir, sources, binary, builds[b]);
    // A failed build ends the check, and later builds are not tried. The compiler's messages are
    // cut at 6000 characters.
    ASSERT_EQ(0, built.status) << build_name(builds[b]) << " in " << dir << ":\n"
                               << built.err.substr(0, 6000);
    for (std::size_t i = 0; i < parsers.size(); ++i) {
      for (int v = 0; v < 4; ++v) {
        if (!generated[i].present[v]) continue;
        // The index goes in as argv[0], where the generated main reads it: "3" reaches parser 3.
        const run_result printed =
            run_program(dir + "/" + binary, std::to_string(i), {variants[v].program_option});
        // One combined condition, so a mismatch in status, standard error or output gives a single
        // report with all three.
        EXPECT_TRUE(printed.status == 0 && printed.err.empty() &&
                    printed.out == generated[i].shown[v])
            << parsers[i].name << " (" << dir << "/" << index_name("d", i) << ".loom), "
            << build_name(builds[b]) << ", " << variants[v].program_option
            << "\n--- argloom " << variants[v].show_option << ":\n" << generated[i].shown[v]
            << "--- the program (status " << printed.status << "):\n" << printed.out
            << "--- its standard error:\n" << printed.err;
      }
      for (std::size_t c = 0; c < parsers[i].commands.size(); ++c) {
        const std::string &path = parsers[i].commands[c];
        const run_result printed =
            run_program(dir + "/" + binary, std::to_string(i), help_words(path));
        EXPECT_TRUE(printed.status == 0 && printed.err.empty() &&
                    printed.out == generated[i].command_help[c])
            << parsers[i].name << " (" << dir << "/" << index_name("d", i) << ".loom), "
            << build_name(builds[b]) << ", " << path << " --help"
            << "\n--- argloom --show-command-help:\n" << generated[i].command_help[c]
            << "--- the program (status " << printed.status << "):\n" << printed.out
            << "--- its standard error:\n" << printed.err;
      }
    }
  }
}

}  // namespace harness
