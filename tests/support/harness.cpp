/*
 * Generates parsers, compiles them with a driver and runs the programs, comparing output, messages
 * and exit status with what a test expects. check_program takes a description through fresh_dir,
 * generate and build_program, runs each case on each build, and then hands the same folder to
 * check_portable_builds; the valgrind variant follows the same path with a single build. Child
 * processes all go through spawn, which keeps their streams in files named after the current
 * process, so runs in one process have to follow one another. A failed generation or build ends
 * the check at once, while a differing case is reported and the next one still runs.
 */
#include "harness.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

// POSIX leaves this declaration to the program. It stands outside the namespace so that it names
// the C library's variable.
extern char **environ;

namespace harness {

namespace fs = std::filesystem;

// Reads bytes unchanged, without translating line ends. A file that cannot be opened gives an
// empty string rather than an error.
std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces earlier content, and throws when the file cannot be opened, so a test does not go on
// with a missing input.
void write_file(const std::string &path, const std::string &content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path);
}

const std::string &argloom_path() {
  static const std::string path = ARGLOOM_BIN;
  return path;
}
const std::string &tests_dir() {
  static const std::string path = TESTS_DIR;
  return path;
}
const std::string &source_dir() {
  static const std::string path = SOURCE_DIR;
  return path;
}
bool sanitize_generated() { return SANITIZE_GENERATED; }
// The gcc c99 build is sanitized in every configuration and the others only when the build tree
// asks for it. With the switch off, clang with c11 gives false and gcc with c99 gives true.
bool sanitized_build(const std::string &compiler, const std::string &standard) {
  return sanitize_generated() || (compiler == "gcc" && standard == "c99");
}

// Below a folder named after the running test, because ctest runs tests in
// parallel and two of them may ask for the same name.
std::string fresh_dir(const std::string &name) {
  // A parameterized test has slashes in its names, which become folders: the row "sections" of
  // ProgramHelpTable works below Cases/ProgramHelpTable.MatchesTheShowOutput/sections.
  fs::path dir = fs::path(WORK_DIR);
  // Outside a running test there is no test info, and the folder then lies directly below
  // WORK_DIR.
  if (const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info())
    dir /= std::string(test->test_suite_name()) + "." + test->name();
  dir /= name;
  // Files of an earlier run are removed first; otherwise a generator that wrote nothing could pass
  // with the old source.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

static run_result spawn(const std::string &path, const std::vector<std::string> &argv,
                        const std::string &input, const std::string &cwd,
                        const std::vector<std::string> &environment);

// The first element is both the program to start and the name it sees as argv[0], so argv must not
// be empty.
run_result run(const std::vector<std::string> &argv, const std::string &input,
               const std::string &cwd, const std::vector<std::string> &environment) {
  return spawn(argv[0], argv, input, cwd, environment);
}

// Separates the file to run from argv[0]. Binaries carry names such as prog-gcc-c99, yet their
// messages begin with "prog:" as the expected texts do.
run_result run_program(const std::string &path, const std::string &argv0,
                       const std::vector<std::string> &args, const std::string &input,
                       const std::string &cwd, const std::vector<std::string> &environment) {
  std::vector<std::string> argv{argv0};
  argv.insert(argv.end(), args.begin(), args.end());
  return spawn(path, argv, input, cwd, environment);
}

// The inherited environment without the variables that `extra` sets, then
// `extra`.
static std::vector<std::string> environment_with(const std::vector<std::string> &extra) {
  // Inherited entries are dropped when their name is set again, because with two entries of one
  // name the program could read the inherited one. An inherited A=1 together with an extra A=2
  // leaves just A=2.
  std::vector<std::string> result;
  for (char **entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const std::string &set : extra)
      replaced = replaced || set.substr(0, set.find('=')) == name;
    if (!replaced) result.push_back(text);
  }
  result.insert(result.end(), extra.begin(), extra.end());
  return result;
}

// Output goes through temporary files so that neither pipe can fill up.
static run_result spawn(const std::string &path, const std::vector<std::string> &argv,
                        const std::string &input, const std::string &cwd,
                        const std::vector<std::string> &environment) {
  fs::create_directories(WORK_DIR);
  // The process id keeps test processes that run in parallel apart. Within one process the names
  // repeat from run to run, so the results have to be read before the next run starts.
  std::string base = (fs::path(WORK_DIR) / ("run." + std::to_string(getpid()) + ".")).string();
  std::string in_path = base + "in", out_path = base + "out", err_path = base + "err";
  // The input is a complete file before the child starts, so the child meets its end normally; an
  // empty string gives it an immediate end of file.
  write_file(in_path, input);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // File actions are carried out in the order they were added. The change of folder comes after
  // the three opens, so a relative stream path would still be resolved from the current directory.
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  // Holds pointers into argv, which outlives the call. posix_spawnp wants them without const and
  // closed by a null pointer.
  std::vector<char *> args;
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  // A relative program path is taken from the current directory, not `cwd`.
  std::string program = path.find('/') == std::string::npos || path[0] == '/'
                            ? path
                            : fs::absolute(path).string();
  // The strings have to stay alive and unchanged until the child is started, because envp only
  // points into them.
  std::vector<std::string> variables = environment_with(environment);
  std::vector<char *> envp;
  for (std::string &v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  // A name without a slash is searched for in PATH. The function returns an error number and does
  // not report through errno.
  int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);

  run_result result;
  // No child exists in this case, so there is nothing to wait for. The status keeps the value that
  // run_result starts with, and the message names the program as the caller gave it.
  if (spawned != 0) {
    result.err = "cannot run " + argv[0];
    return result;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gets 128 plus the signal's number, as in a shell: an abort, signal
  // 6, is seen as 134. A crash can thus be told from an ordinary exit with 1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = read_file(out_path);
  result.err = read_file(err_path);
  fs::remove(in_path);
  fs::remove(out_path);
  fs::remove(err_path);
  return result;
}

run_result argloom(const std::vector<std::string> &args, const std::string &input,
                   const std::string &cwd) {
  std::vector<std::string> argv{argloom_path()};
  argv.insert(argv.end(), args.begin(), args.end());
  return run(argv, input, cwd);
}

// Warnings are errors in every build, for the driver as well as for the generated source. The
// output folder is on the include path so that the driver finds the generated header.
run_result compile(const std::string &dir, const std::vector<std::string> &sources,
                   const std::string &binary, const build &how) {
  std::vector<std::string> argv{how.compiler, "-std=" + how.standard, "-Wall", "-Wextra",
                                "-Werror", "-g", "-I", dir};
  // Without recovery the first undefined behaviour ends the program with a failing status;
  // otherwise it would print a report and go on.
  if (how.sanitize)
    for (const char *flag : {"-fsanitize=address,undefined", "-fno-omit-frame-pointer",
                             "-fno-sanitize-recover=all"})
      argv.push_back(flag);
  // Extra flags come before the sources because an option such as "-x c++" affects only the files
  // named after it.
  argv.insert(argv.end(), how.extra_flags.begin(), how.extra_flags.end());
  argv.insert(argv.end(), sources.begin(), sources.end());
  argv.push_back("-o");
  argv.push_back((fs::path(dir) / binary).string());
  return run(argv);
}

// Leaves an absolute path alone, so a test can also pass a description or driver that it wrote
// into its own folder.
std::string test_path(const std::string &path) {
  if (!path.empty() && path[0] == '/') return path;
  return (fs::path(tests_dir()) / path).string();
}

// The caller's options follow the input and the output folder, which are always given.
run_result generate(const std::string &dir, const std::string &loom,
                    const std::vector<std::string> &argloom_args) {
  std::vector<std::string> args{"--input", test_path(loom), "--output-dir", dir};
  args.insert(args.end(), argloom_args.begin(), argloom_args.end());
  return argloom(args);
}

// The driver comes from the tests folder and the parser from the output folder, where file_base is
// the generated file's name without its ending. Both are compiled by one command and so get the
// same flags.
run_result build_program(const std::string &dir, const std::string &driver,
                         const std::string &binary, const build &how,
                         const std::string &file_base) {
  return compile(dir, {test_path(driver), (fs::path(dir) / (file_base + ".c")).string()},
                 binary, how);
}

// Writes the case as a command line, with the variables in front and each argument quoted, so that
// blanks and empty arguments can be seen in the failure message.
static std::string show_case(const environment_case &run, const run_result &r) {
  const program_case &c = run.run;
  std::string text = "case '" + c.name + "': ";
  for (const std::string &v : run.environment) text += v + " ";
  text += "prog";
  for (const std::string &a : c.args) text += " '" + a + "'";
  text += "\n--- expected stdout:\n" + c.out + "--- actual stdout:\n" + r.out;
  text += "--- expected stderr:\n" + c.err + "--- actual stderr:\n" + r.err;
  text += "--- expected status " + std::to_string(c.status) + ", actual " +
          std::to_string(r.status);
  return text;
}

// Gives each case an empty list of variables, so that the checks need to be written only once, for
// cases with an environment.
static std::vector<environment_case> without_environment(
    const std::vector<program_case> &cases) {
  std::vector<environment_case> runs;
  for (const program_case &c : cases) runs.push_back({{}, c});
  return runs;
}

void check_program(const std::string &name, const std::string &loom,
                   const std::vector<std::string> &argloom_args,
                   const std::string &driver, const std::vector<program_case> &cases,
                   const program_setup &setup) {
  // The converted list selects the overload for environment cases, which does the work.
  check_program(name, loom, argloom_args, driver, without_environment(cases), setup);
}

// Asks the shell once for each command and remembers the answer, negative ones too, for the life
// of the process.
bool installed(const std::string &command) {
  static std::map<std::string, bool> found;
  auto known = found.find(command);
  if (known != found.end()) return known->second;
  return found[command] = run({"sh", "-c", "command -v " + command}).status == 0;
}

// One prefix for every wine run of the build tree, made by the first test
// that needs it (tests run in parallel processes, hence the lock): making
// one takes seconds, a run in a ready one a tenth of a second.
static std::vector<std::string> wine_environment() {
  const fs::path prefix = fs::path(WORK_DIR) / "wine";
  // The second setting silences wine's own diagnostics, which would otherwise mix with the
  // program's standard error and spoil the comparison.
  const std::vector<std::string> environment = {"WINEPREFIX=" + prefix.string(),
                                                "WINEDEBUG=-all"};
  fs::create_directories(WORK_DIR);
  // The lock file lies beside the prefix and not inside it, because the prefix may be deleted
  // while the lock is held.
  const std::string lock = (fs::path(WORK_DIR) / "wine.lock").string();
  int fd = open(lock.c_str(), O_CREAT | O_RDWR, 0644);
  // Waits while another process makes the prefix; the checks below then find it finished. If the
  // lock file could not be opened, the work goes on without a lock.
  if (fd >= 0) flock(fd, LOCK_EX);
  // A prefix made on a full disk lacks the C runtime; every program in it
  // then fails.
  const fs::path runtime = prefix / "drive_c" / "windows" / "system32" / "msvcrt.dll";
  // The mark is written last, so a prefix whose making was interrupted has none and is made anew
  // from an empty folder.
  if (!fs::exists(prefix / "ready") || !fs::exists(runtime)) {
    fs::remove_all(prefix);
    // The command's own status is not looked at: the presence of the runtime decides whether the
    // prefix is marked as ready.
    run({"wineboot", "-i"}, "", "", environment);
    if (fs::exists(runtime)) write_file((prefix / "ready").string(), "");
  }
  if (fd >= 0) close(fd);
  return environment;
}

// A build beyond glibc and gcc: another C library, another compiler, or
// Windows (run under wine).
struct portable_build {
  // Part of the binary's name and of failure messages. The value "musl" is also compared below to
  // decide how messages are checked, so renaming it changes that check.
  std::string label;
  build how;
  bool windows = false;
};

// Those whose compiler is installed: musl and tcc for every table, and with
// the embedded getopt_long (the only one Windows has) mingw-w64 under wine.
// portability_test reports which are missing.
static std::vector<portable_build> portable_builds(bool embedded_getopt,
                                                   const program_setup &setup) {
  std::vector<portable_build> builds;
  // Only compiler and flags are set; the standard and the sanitizing stay as a new build has them.
  // A missing compiler means one build less and no failure.
  auto add = [&](const std::string &label, const std::string &compiler, bool windows) {
    if (!installed(compiler) || (windows && !installed("wine"))) return;
    portable_build b;
    b.label = label;
    b.how.compiler = compiler;
    b.how.extra_flags = setup.compile_flags;
    b.windows = windows;
    builds.push_back(b);
  };
  add("musl", "musl-gcc", false);
  add("tcc", "tcc", false);
  // Programs whose cases pass UTF-8 arguments are left out of the Windows build.
  if (embedded_getopt && !setup.utf8_arguments) add("mingw-w64", "x86_64-w64-mingw32-gcc", true);
  return builds;
}

// musl's getopt_long words its refusals otherwise than glibc's (values and
// statuses are the same): every line that is one of them, in the words of
// either, becomes one placeholder.
std::string getopt_messages_hidden(const std::string &text) {
  // Built once because constructing a regular expression is costly. The multiline flag lets ^ and
  // $ match at every line of the text, so each message is replaced by itself.
  static const std::regex refusal(
      "^([^ \n]*): (unrecognized option( '|: )|invalid option -- '|option requires an "
      "argument( -- '|: )|option does not take an argument: |option is ambiguous: |option "
      "'[^'\n]*' (requires an argument|doesn't allow an argument|is ambiguous))[^\n]*$",
      std::regex::multiline);
  // The program's name is kept and still compared: "prog: unrecognized option '--x'" becomes
  // "prog: (getopt_long's refusal)". Lines of any other form pass unchanged.
  return std::regex_replace(text, refusal, "$1: (getopt_long's refusal)");
}

// What a Windows program prints, as the same program prints it elsewhere:
// line ends without carriage returns, and argv[0] as given, not the path of
// the program that wine passes.
static std::string from_windows(std::string text, const std::string &windows_path,
                                const std::string &argv0) {
  // Only a carriage return directly before a line feed is removed; one elsewhere is the program's
  // own output and stays.
  for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;) text.erase(at, 1);
  // The search begins anew after each replacement, so argv0 must not contain the Windows path, or
  // the loop would not end.
  for (std::size_t at; (at = text.find(windows_path)) != std::string::npos;)
    text.replace(at, windows_path.size(), argv0);
  return text;
}

static void check_portable_builds(const std::string &dir, const std::string &driver,
                                  const std::vector<environment_case> &cases,
                                  const program_setup &setup) {
  const std::string source = read_file((fs::path(dir) / (setup.file_base + ".c")).string());
  // The generated source itself shows whether it carries its own getopt_long; the caller does not
  // have to say so.
  const bool embedded = source.find("custom_getopt_long (") != std::string::npos;
  // A parser that words its own messages must print the same text with every C library, so only
  // the others get the looser comparison under musl.
  const bool own_messages = embedded || source.find("print_option_error") != std::string::npos;
  for (const portable_build &b : portable_builds(embedded, setup)) {
    const std::string binary = "prog-" + b.label + (b.windows ? ".exe" : "");
    run_result built = build_program(dir, driver, binary, b.how, setup.file_base);
    ASSERT_EQ(0, built.status) << b.label << " (" << b.how.compiler << " -std=" << b.how.standard
                               << "):\n" << built.err;
    const std::string path = (fs::path(dir) / binary).string();
    std::vector<std::string> wine;
    // Wine shows the root of the file system as drive Z:, so /w/prog.exe is reported as
    // Z:\w\prog.exe. This is the form in which the program's argv[0] appears in its messages.
    std::string windows_path = "Z:" + path;
    for (char &c : windows_path)
      if (c == '/') c = '\\';
    // Called only for a Windows build, because the first call may have to make the prefix.
    if (b.windows) wine = wine_environment();
    for (const environment_case &run_case : cases) {
      const program_case &c = run_case.run;
      run_result r;
      std::vector<std::string> environment = run_case.environment;
      const std::string cwd = setup.run_in_output_dir ? dir : "";
      if (b.windows) {
        environment.insert(environment.end(), wine.begin(), wine.end());
        std::vector<std::string> argv{"wine", path};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // Under load wine now and then drops a run or its output (its client
        // loses the server, or a stream arrives empty; tests run in
        // parallel). That is no program's doing: a run that differs is run
        // again, and a fault of the program differs every time.
        for (int attempt = 0; attempt < 3; ++attempt) {
          // The result of the last attempt stays in r, so a case that fails three times is
          // reported with its third output.
          r = run(argv, "", cwd, environment);
          r.out = from_windows(r.out, windows_path, "prog");
          r.err = from_windows(r.err, windows_path, "prog");
          if (r.out == c.out && r.err == c.err && r.status == c.status) break;
        }
      } else {
        r = run_program(path, "prog", c.args, "", cwd, environment);
      }
      std::string expected_err = c.err;
      // Both sides are rewritten, the expected text too, because the case holds glibc's wording.
      // Output and status are still compared exactly.
      if (b.label == "musl" && !own_messages) {
        expected_err = getopt_messages_hidden(expected_err);
        r.err = getopt_messages_hidden(r.err);
      }
      // The case is rebuilt with the rewritten message, so the failure shows the text that was
      // really compared.
      EXPECT_TRUE(r.out == c.out && r.err == expected_err && r.status == c.status)
          << b.label << " " << show_case({run_case.environment, {c.name, c.args, c.out,
                                                                  expected_err, c.status}},
                                         r);
    }
  }
}

void check_program(const std::string &name, const std::string &loom,
                   const std::vector<std::string> &argloom_args,
                   const std::string &driver, const std::vector<environment_case> &cases,
                   const program_setup &setup) {
  std::string dir = fresh_dir(name);
  run_result generated = generate(dir, loom, argloom_args);
  // ASSERT returns from this function only, so a test that calls it continues after the call.
  ASSERT_EQ(0, generated.status) << generated.err;
  std::vector<build> builds;
  for (const char *compiler : {"gcc", "clang"}) {
    for (const char *standard : {"c99", "c11"}) {
      build how;
      how.compiler = compiler;
      how.standard = standard;
      // Decided for each build separately, so with the switch off the same cases run both with and
      // without the sanitizers.
      how.sanitize = sanitized_build(compiler, standard);
      how.extra_flags = setup.compile_flags;
      builds.push_back(how);
    }
  }
  // Only for tests that ask for it: driver and generated source are then both compiled as C++,
  // which the driver has to allow.
  if (setup.cplusplus) {
    build how;
    how.compiler = "g++";
    how.standard = "c++11";
    how.sanitize = sanitized_build(how.compiler, how.standard);
    how.extra_flags = setup.compile_flags;
    how.extra_flags.insert(how.extra_flags.end(), {"-x", "c++"});
    builds.push_back(how);
  }
  for (const build &how : builds) {
    // Compiler and standard in the name, such as prog-clang-c11, keep the binaries of all builds
    // side by side in the one folder.
    std::string binary = "prog-" + how.compiler + "-" + how.standard;
    run_result built = build_program(dir, driver, binary, how, setup.file_base);
    ASSERT_EQ(0, built.status) << how.compiler << " -std=" << how.standard << ":\n"
                               << built.err;
    for (const environment_case &run : cases) {
      const program_case &c = run.run;
      // Standard input is empty. The program runs in the output folder only on request, for cases
      // that name files there by relative paths; otherwise it keeps the current directory.
      run_result r = run_program((fs::path(dir) / binary).string(), "prog", c.args, "",
                                 setup.run_in_output_dir ? dir : "", run.environment);
      EXPECT_TRUE(r.out == c.out && r.err == c.err && r.status == c.status)
          << how.compiler << " -std=" << how.standard << " " << show_case(run, r);
    }
  }
  // Comes last and uses the source already generated, so these builds test the very same file.
  check_portable_builds(dir, driver, cases, setup);
}

void check_program_under_valgrind(const std::string &name, const std::string &loom,
                                  const std::vector<std::string> &argloom_args,
                                  const std::string &driver,
                                  const std::vector<program_case> &cases,
                                  const program_setup &setup) {
  check_program_under_valgrind(name, loom, argloom_args, driver, without_environment(cases),
                               setup);
}

void check_program_under_valgrind(const std::string &name, const std::string &loom,
                                  const std::vector<std::string> &argloom_args,
                                  const std::string &driver,
                                  const std::vector<environment_case> &cases,
                                  const program_setup &setup) {
  // Comes before any work, so a machine without valgrind reports the test as skipped and generates
  // nothing.
  if (run({"valgrind", "--version"}).status != 0) GTEST_SKIP() << "valgrind is not installed";
  std::string dir = fresh_dir(name);
  run_result generated = generate(dir, loom, argloom_args);
  ASSERT_EQ(0, generated.status) << generated.err;
  // A single build with the defaults of build for compiler, standard and sanitizing; only the
  // flags come from the setup.
  build how;
  how.extra_flags = setup.compile_flags;
  run_result built = build_program(dir, driver, "prog", how, setup.file_base);
  ASSERT_EQ(0, built.status) << built.err;
  for (const environment_case &run_case : cases) {
    // A copy, because its expected messages are rewritten below.
    program_case c = run_case.run;
    // valgrind passes the program's name as given, so it runs ./prog in its
    // folder and the program's messages start with that name.
    std::vector<std::string> argv{"valgrind", "-q", "--leak-check=full",
                                  "--errors-for-leak-kinds=definite,indirect,possible",
                                  "--error-exitcode=99", "--", "./prog"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    run_result r = run(argv, "", dir, run_case.environment);
    std::string err;
    std::istringstream lines(c.err);
    // Rewrites lines such as "prog: bad value" to "./prog: bad value" and leaves others alone.
    // Each line is given a line break, so expected messages have to end with one; an empty text
    // stays empty.
    for (std::string line; std::getline(lines, line);)
      err += (line.compare(0, 5, "prog:") == 0 ? "./" : "") + line + "\n";
    c.err = err;
    EXPECT_TRUE(r.out == c.out && r.err == c.err && r.status == c.status)
        << "valgrind " << show_case({run_case.environment, c}, r);
  }
}

}  // namespace harness
