// Shared helpers for tests that run argloom and the programs built from what
// it generates.
#ifndef ARGLOOM_TESTS_HARNESS_H
#define ARGLOOM_TESTS_HARNESS_H

#include <string>
#include <vector>

namespace harness {

struct run_result {
  std::string out;
  std::string err;
  int status = -1;  // exit status, or 128 + signal number
};

// Runs argv[0] (looked up in PATH when it has no slash) with the given
// standard input, in `cwd` when not empty, with the entries of `environment`
// ("NAME=VALUE") in place of any inherited variables of those names.
run_result run(const std::vector<std::string> &argv,
               const std::string &input = "", const std::string &cwd = "",
               const std::vector<std::string> &environment = {});

// Runs the built argloom with the given arguments.
run_result argloom(const std::vector<std::string> &args,
                   const std::string &input = "", const std::string &cwd = "");

std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &content);

// A fresh, empty directory for one test below the build tree.
std::string fresh_dir(const std::string &name);

// Absolute paths of the built tool, the tests folder and the source tree.
const std::string &argloom_path();
const std::string &tests_dir();
const std::string &source_dir();

struct build {
  std::string compiler = "gcc";
  std::string standard = "c99";  // passed as -std=
  bool sanitize = false;         // -fsanitize=address,undefined
  std::vector<std::string> extra_flags;
};

// True when the tests were configured for a sanitizer build, so generated
// code should be built with the sanitizers too.
bool sanitize_generated();

// Whether a program built from generated code with `compiler` as `standard`
// gets the sanitizers: every build in a sanitizer configuration, and the gcc
// C99 build in every configuration, so that a leak or a bad access in
// generated code fails the tests whatever the build variant.
bool sanitized_build(const std::string &compiler, const std::string &standard);

// Compiles the C sources (with -Wall -Wextra -Werror, include path `dir`)
// into `dir`/`binary`; the result's err holds the compiler's messages.
run_result compile(const std::string &dir, const std::vector<std::string> &sources,
                   const std::string &binary, const build &how = build());

// Runs the program at `path` with argv[0] set to `argv0` and then `args`.
run_result run_program(const std::string &path, const std::string &argv0,
                       const std::vector<std::string> &args,
                       const std::string &input = "", const std::string &cwd = "",
                       const std::vector<std::string> &environment = {});

// One run of a generated program: its arguments after argv[0] ("prog") and
// the expected standard output, standard error and exit status.
struct program_case {
  std::string name;
  std::vector<std::string> args;
  std::string out;
  std::string err;
  int status = 0;
};

// A run that also gets the variables of `environment` ("NAME=VALUE").
struct environment_case {
  std::vector<std::string> environment;
  program_case run;
};

// Generates a parser from the description `loom` with the extra tool options
// `argloom_args` into a fresh directory named `name` (files cmdline.h and
// cmdline.c unless the options say otherwise), builds it together with the C
// driver `driver` with gcc and clang as C99 and C11, and on request with g++
// as C++11 (warnings are errors; with the sanitizers as sanitized_build
// says), and checks every case against
// every build; then, where their compilers are installed, builds with musl
// and with tcc and, when the parser embeds getopt_long, a Windows build with
// mingw-w64 run under wine, and checks the same cases (getopt_long's own
// refusals may be worded otherwise with musl). Paths are relative to the tests folder unless
// absolute. Reports failures through GoogleTest.
struct program_setup {
  std::string file_base = "cmdline";  // base name of the generated files
  bool run_in_output_dir = false;     // run the program with `dir` as cwd
  std::vector<std::string> compile_flags;  // added to every build
  bool cplusplus = false;  // also built by g++ as C++11, the driver included
  // The arguments hold UTF-8, which the argv of a Windows program gets in its
  // ANSI code page: no mingw-w64 build.
  bool utf8_arguments = false;
};
void check_program(const std::string &name, const std::string &loom,
                   const std::vector<std::string> &argloom_args,
                   const std::string &driver,
                   const std::vector<program_case> &cases,
                   const program_setup &setup = program_setup());
void check_program(const std::string &name, const std::string &loom,
                   const std::vector<std::string> &argloom_args,
                   const std::string &driver,
                   const std::vector<environment_case> &cases,
                   const program_setup &setup = program_setup());

// The same steps one at a time: generate into `dir` (returns argloom's result)
// and build one variant.
run_result generate(const std::string &dir, const std::string &loom,
                    const std::vector<std::string> &argloom_args);
run_result build_program(const std::string &dir, const std::string &driver,
                         const std::string &binary, const build &how,
                         const std::string &file_base = "cmdline");

// The same cases, the program built without sanitizers (whatever the build
// variant, so that the leak check does not depend on it) and run as ./prog
// in `dir` under valgrind with its leak check: any valgrind error fails the
// case, and expected messages starting with "prog:" start with "./prog:".
// Reports a skip when valgrind is missing; call it last in a test.
void check_program_under_valgrind(const std::string &name, const std::string &loom,
                                  const std::vector<std::string> &argloom_args,
                                  const std::string &driver,
                                  const std::vector<program_case> &cases,
                                  const program_setup &setup = program_setup());
void check_program_under_valgrind(const std::string &name, const std::string &loom,
                                  const std::vector<std::string> &argloom_args,
                                  const std::string &driver,
                                  const std::vector<environment_case> &cases,
                                  const program_setup &setup = program_setup());

// Whether `command` is found on PATH.
bool installed(const std::string &command);

// `text` with each line that is a refusal of the C library's getopt_long, in
// glibc's or musl's words, replaced by one placeholder.
std::string getopt_messages_hidden(const std::string &text);

// Resolves a path relative to the tests folder.
std::string test_path(const std::string &path);

}  // namespace harness

#endif
