// Runs every benchmark with interleaved repetitions and prints a table that
// leads with ratios measured in the same run (the machine is shared and
// noisy, so absolute times are given only beside them).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "description.h"
#include "model/registry.h"
#include "reader/parser.h"
#include "reader/scanner.h"

extern "C" {
// The argv-shaped entry points here share one signature, so each can be passed to parse_argv as an
// argv_parser. They return 0 when the input was accepted; any other result ends the whole program
// through fail.
int p16_bench_argv(int argc, char **argv);
int p100_bench_argv(int argc, char **argv);
int p1000_bench_argv(int argc, char **argv);
int p100e_bench_argv(int argc, char **argv);
int p100h_bench_argv(int argc, char **argv);
int p16_bench_config(const char *file_name);
int p16_bench_string(const char *line);
int baseline_16_run(int argc, char **argv);
int baseline_100_run(int argc, char **argv);
int baseline_1000_run(int argc, char **argv);
int pcmd_bench_argv(int argc, char **argv);
int commands_loop_run(int argc, char **argv);
}

// Handed to posix_spawnp so that the children run with this process's environment, PATH included.
extern char **environ;

namespace {

using argv_parser = int (*)(int, char **);

// mkdir in main creates just the last component of this path, so its parent must exist. Every
// scratch file goes below this directory.
const std::string work_dir = BENCH_WORK_DIR;

// Does not return, and callers rely on that: file_size, for example, goes on to use the result of
// stat. Since the table is printed after the last benchmark, a failure also means that no table
// appears.
void fail(const std::string &message) {
  std::fprintf(stderr, "argloom_bench: %s\n", message.c_str());
  std::exit(1);
}

// The one check after flush covers opening and writing too, because a stream that failed earlier
// stays in the failed state.
void write_file(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out.flush()) fail("cannot write " + path);
}

long file_size(const std::string &path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) fail("cannot find " + path);
  return static_cast<long>(info.st_size);
}

// An argument vector that stays valid while the benchmark runs.
struct arguments {
  // Owns the characters that pointers refers to, so it must not change once the constructor is
  // done.
  std::vector<std::string> words;
  // Points into the strings of words. Moving the struct keeps the pointers valid, since the
  // strings stay where they are in the vector's buffer; a copy would still point into the source's
  // strings. Pass a temporary or move it.
  std::vector<char *> pointers;

  explicit arguments(std::vector<std::string> given) : words(std::move(given)) {
    for (std::string &word : words) pointers.push_back(&word[0]);
    // The closing null pointer that argv[argc] must hold; posix_spawnp finds the end of the
    // arguments by it. count() leaves it out.
    pointers.push_back(nullptr);
  }
  int count() const { return static_cast<int>(words.size()); }
  // Every iteration gets this same array, so an order changed by a parser would carry over to the
  // next iteration.
  char **vector() { return pointers.data(); }
};

// About ten options of every kind, some given twice.
arguments typical_command_line() {
  // The 14 words carry ten options: -a, --o1 to --o5, and --o6 and --o7 twice each. Values come
  // both after an equals sign and as a word of their own.
  return arguments({"prog", "-a", "--o1=hello", "--o2", "42", "--o3=2.5", "--o4=123456",
                    "--o5=never", "--o6=1", "--o6=2", "--o7", "x", "--o7", "y"});
}

// Global options before and after the word of one of ten commands, its
// options of every kind (a text, a number, a list) and two inputs.
arguments command_line() {
  // With the hand-written loop this gives command 2 (commit), verbose 2 from the -v on each side
  // of the command word, count 3, the tags x and y, and the inputs one.c and two.c. The message
  // has to be there, because commit is refused without it.
  return arguments({"prog", "-v", "-C", "/tmp/repo", "commit", "-m", "a message",
                    "--author=someone", "-a", "--count=3", "-t", "x", "-t", "y", "-v", "one.c",
                    "two.c"});
}

// The program name comes first, so 1000 repetitions make a vector of 1001 words.
arguments repeated_option(int times, const std::string &word = "--o6=5") {
  std::vector<std::string> words{"prog"};
  words.insert(words.end(), times, word);
  return arguments(std::move(words));
}

// The last option of the 1000 (a multiple string, without short letter).
const char last_of_1000[] = "--o999=x";

// The largest resident set of the last run of each compiler benchmark, in
// kilobytes.
std::map<std::string, long> peak_kilobytes;

// CPU time (user and system) of one run of the program.
double child_cpu_seconds(const std::vector<std::string> &command) {
  arguments args(command);
  pid_t pid;
  // The result is an error number, with 0 for success. A program that can't be executed may
  // instead show up as a child that exits with 127, which the status check after wait4 catches.
  if (posix_spawnp(&pid, args.words[0].c_str(), nullptr, nullptr, args.vector(), environ) != 0)
    fail("cannot start " + args.words[0]);
  int status = 0;
  // wait4 fills this for this one child and the descendants it waited for, so the time of earlier
  // children need not be subtracted.
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    fail(args.words[0] + " failed");
  // Joins both parts of a timeval: 1 second and 250000 microseconds give 1.25.
  auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One compilation of a generated parser or of the loop written from the same
// options, with optimisation, as a build would make it; CPU time and peak
// memory as child_usage measures them.
void compilation(benchmark::State &state, const std::string &compiler,
                 const std::string &source, const std::string &name) {
  // The usage file carries the measurement back: child_usage writes one line to it with the CPU
  // seconds and the peak in kilobytes.
  const std::string gen = BENCH_GEN_DIR, usage = work_dir + "/usage.txt";
  const std::vector<std::string> command{CHILD_USAGE_BIN, usage, compiler, "-O2", "-c", "-I",
                                         gen, gen + "/" + source, "-o",
                                         work_dir + "/compiled.o"};
  // Declared outside the loop so that the value read there is still at hand when the peak is
  // recorded.
  long peak = 0;
  for (auto _ : state) {
    // The returned time is dropped because it includes child_usage itself; the compiler's own time
    // is read from the file. A failed compilation makes child_usage exit with 1, which ends the
    // program here.
    child_cpu_seconds(command);
    std::ifstream in(usage);
    double seconds = 0;
    if (!(in >> seconds >> peak)) fail("cannot read " + usage);
    state.SetIterationTime(seconds);
  }
  // Each repetition calls this function again, so the maximum spans all of them. The first call
  // compares with the 0 that operator[] inserts.
  peak_kilobytes[name] = std::max(peak_kilobytes[name], peak);
}

// Generation by the tool, and the floor: reading the same description and
// writing the same number of bytes.
void generation(benchmark::State &state, int options, bool floor) {
  const std::string n = std::to_string(options);
  const std::string dir = work_dir + "/gen_" + n;
  // The result is ignored because the directory exists from the second call on. If it could not be
  // created, write_file fails next.
  mkdir(dir.c_str(), 0755);
  const std::string input = dir + "/options.loom";
  write_file(input, bench::option_description(options, false));
  const std::vector<std::string> tool{ARGLOOM_BIN, "-i", input, "--output-dir", dir};
  // This run is not measured. It makes cmdline.h and cmdline.c exist, in the floor case too,
  // before file_size asks for their sizes.
  child_cpu_seconds(tool);
  // After the input come pairs of an output path and a byte count, taken from what the tool has
  // just written, so the floor follows any change in the tool's output size.
  const std::vector<std::string> writer{
      WRITE_FLOOR_BIN,     input, dir + "/floor.h", std::to_string(file_size(dir + "/cmdline.h")),
      dir + "/floor.c", std::to_string(file_size(dir + "/cmdline.c"))};
  // The CPU time of the child is reported as manual time, so the benchmark must be registered with
  // manual_time set; time spent waiting for the processor is not counted.
  for (auto _ : state) state.SetIterationTime(child_cpu_seconds(floor ? writer : tool));
}

// Reading a description in-process and releasing the model.
void reading(benchmark::State &state, const std::string &text) {
  // The text is built by the caller before this loop, so making it is not timed. Each iteration
  // hands the scanner the full text again and releases the model, so that one parse does not build
  // on the previous one.
  for (auto _ : state) {
    scanner_reset(text);
    if (yyparse() != 0) fail("a benchmark description was refused");
    argloom_free();
  }
}

// Takes the arguments by value so that they live as long as the loop. Building them is not timed,
// while everything the parser allocates and frees in a call is.
void parse_argv(benchmark::State &state, argv_parser parser, arguments args) {
  for (auto _ : state) {
    if (parser(args.count(), args.vector()) != 0) fail("a command line was refused");
  }
}

// The file is written once, before the timed loop. Its name contains the size, so the benchmarks
// of different sizes, whose repetitions are interleaved, do not overwrite each other's input.
void config_file(benchmark::State &state, int lines) {
  const std::string path = work_dir + "/lines_" + std::to_string(lines) + ".conf";
  std::string text;
  for (int i = 0; i < lines; ++i) text += "o6 = 5\n";
  write_file(path, text);
  for (auto _ : state) {
    if (p16_bench_config(path.c_str()) != 0) fail("a configuration file was refused");
  }
}

// Each token is followed by a space, the last one too: two tokens give "--o6=5 --o6=5 ".
void string_line(benchmark::State &state, int tokens) {
  std::string line;
  for (int i = 0; i < tokens; ++i) line += "--o6=5 ";
  for (auto _ : state) {
    if (p16_bench_string(line.c_str()) != 0) fail("a command-line string was refused");
  }
}

using benchmark_body = std::function<void(benchmark::State &)>;

// The body is captured by value because it runs long after register_all has returned. The unit
// does not affect the table, since the collector converts to seconds.
void add(const std::string &name, benchmark_body body, bool manual_time = false) {
  auto *registered = benchmark::RegisterBenchmark(
      name.c_str(), [body](benchmark::State &state) { body(state); });
  registered->Unit(benchmark::kMicrosecond);
  if (manual_time) registered->UseManualTime();
}

// Keep these ascending, as each row's exponent is taken against the row before. The last line of
// the generation table looks up max_options and a third of it by name, so both must stay in the
// list.
const int option_counts[] = {10, 100, 1000, bench::max_options / 3, bench::max_options};
// Shared by register_all and the table, which keeps the registered names and the names looked up
// the same.
const int repeat_counts[] = {1000, 10000, 100000, 1000000};
const int string_counts[] = {1000, 10000, 100000};
// The compilations: the generated parser and the loop of each description;
// "1000r" is the description of 1,000 options with groups, modes, details
// and hidden options.
struct compile_set {
  // The last part of the benchmark's name and the text in the options column of the table.
  const char *name;
  // Source files relative to BENCH_GEN_DIR.
  const char *generated, *loop;
};
const compile_set compile_sets[] = {{"100", "p100.c", "baseline_100.c"},
                                    {"1000", "p1000.c", "baseline_1000.c"},
                                    {"3000", "p3000.c", "baseline_3000.c"},
                                    {"1000r", "p1000r.c", "baseline_rich_1000.c"}};

// The most a generated parser may take against the loop: parse time on the
// typical command line and on the last option repeated, compile time and the
// compiler's peak memory.
const double typical_goal = 1.3, last_goal = 1.1, compile_goal = 1.0, memory_goal = 1.2;
// The goals are printed beside the ratios for the reader; a ratio above its goal does not change
// the exit status.
const double commands_goal = 1.3;

// The names built here are the keys the table looks up later. Change a name or a size in both
// places, or the table prints nan for it.
void register_all() {
  for (int n : option_counts) {
    add("generate/argloom/" + std::to_string(n),
        [n](benchmark::State &s) { generation(s, n, false); }, true);
    add("generate/floor/" + std::to_string(n),
        [n](benchmark::State &s) { generation(s, n, true); }, true);
  }
  // Both text benchmarks take their small size from max_pending_texts, and print() repeats the
  // same expression to find them.
  const int third_texts = bench::max_pending_texts / 3;
  for (int n : {third_texts, bench::max_pending_texts})
    add("read/pending-texts/" + std::to_string(n),
        [n](benchmark::State &s) { reading(s, bench::text_description(n, false)); });
  for (int n : {third_texts, bench::max_texts_after_option})
    add("read/texts-after/" + std::to_string(n),
        [n](benchmark::State &s) { reading(s, bench::text_description(n, true)); });
  for (int n : {bench::max_options / 3, bench::max_options})
    add("read/options/" + std::to_string(n),
        [n](benchmark::State &s) { reading(s, bench::option_description(n, false)); });
  // About a third of the large size and the large size itself, like the pairs above; print()
  // repeats these two numbers.
  for (int n : {33333, 100000})
    add("read/values/" + std::to_string(n),
        [n](benchmark::State &s) { reading(s, bench::values_description(n)); });
  // The size, then the generated parser and the loop to compare it with.
  const std::pair<int, std::pair<argv_parser, argv_parser>> sets[] = {
      {16, {p16_bench_argv, baseline_16_run}},
      {100, {p100_bench_argv, baseline_100_run}},
      {1000, {p1000_bench_argv, baseline_1000_run}}};
  for (const auto &set : sets) {
    const std::string n = std::to_string(set.first);
    // Copied out of the set so that the lambdas can capture plain function pointers by value.
    argv_parser generated = set.second.first, loop = set.second.second;
    add("typical/generated/" + n,
        [generated](benchmark::State &s) { parse_argv(s, generated, typical_command_line()); });
    add("typical/loop/" + n,
        [loop](benchmark::State &s) { parse_argv(s, loop, typical_command_line()); });
  }
  add("commands/generated",
      [](benchmark::State &s) { parse_argv(s, pcmd_bench_argv, command_line()); });
  add("commands/loop",
      [](benchmark::State &s) { parse_argv(s, commands_loop_run, command_line()); });
  add("last/generated/1000", [](benchmark::State &s) {
    parse_argv(s, p1000_bench_argv, repeated_option(100000, last_of_1000));
  });
  add("last/loop/1000", [](benchmark::State &s) {
    parse_argv(s, baseline_1000_run, repeated_option(100000, last_of_1000));
  });
  // Two compilers, four descriptions and two sides make 16 benchmarks.
  for (const char *compiler : {"gcc", "clang"})
    for (const compile_set &set : compile_sets)
      for (const char *side : {"generated", "loop"}) {
        const std::string name = std::string("compile/") + compiler + "/" + side + "/" + set.name;
        // Converted to std::string because == on two character pointers would compare addresses
        // instead of text.
        const std::string source = std::string(side) == "generated" ? set.generated : set.loop;
        auto *registered = benchmark::RegisterBenchmark(
            name.c_str(), [compiler, source, name](benchmark::State &state) {
              compilation(state, compiler, source, name);
            });
        // A compilation is long enough to time by itself, so one iteration is fixed and the
        // minimum time does not apply. Three repetitions, set here in place of the general
        // default, still give a median.
        registered->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
      }
  for (int n : repeat_counts)
    add("repeat/argv/" + std::to_string(n),
        [n](benchmark::State &s) { parse_argv(s, p16_bench_argv, repeated_option(n)); });
  for (int n : repeat_counts)
    add("repeat/config/" + std::to_string(n), [n](benchmark::State &s) { config_file(s, n); });
  for (int n : string_counts)
    add("repeat/string/" + std::to_string(n), [n](benchmark::State &s) { string_line(s, n); });
  // p100_bench_argv is the reference both here and in the helpful group. It is registered under
  // separate names, so a filter on either group still measures both sides of its ratios.
  add("getopt/libc/typical",
      [](benchmark::State &s) { parse_argv(s, p100_bench_argv, typical_command_line()); });
  add("getopt/embedded/typical",
      [](benchmark::State &s) { parse_argv(s, p100e_bench_argv, typical_command_line()); });
  add("getopt/libc/10000",
      [](benchmark::State &s) { parse_argv(s, p100_bench_argv, repeated_option(10000)); });
  add("getopt/embedded/10000",
      [](benchmark::State &s) { parse_argv(s, p100e_bench_argv, repeated_option(10000)); });
  add("helpful/with/typical",
      [](benchmark::State &s) { parse_argv(s, p100h_bench_argv, typical_command_line()); });
  add("helpful/without/typical",
      [](benchmark::State &s) { parse_argv(s, p100_bench_argv, typical_command_line()); });
  add("helpful/with/10000",
      [](benchmark::State &s) { parse_argv(s, p100h_bench_argv, repeated_option(10000)); });
  add("helpful/without/10000",
      [](benchmark::State &s) { parse_argv(s, p100_bench_argv, repeated_option(10000)); });
}

// Keeps the median of the repetitions (the single run without repetitions)
// of each benchmark, in seconds per iteration.
class collector : public benchmark::BenchmarkReporter {
 public:
  // Sorted by name, which table::has depends on for its prefix search.
  std::map<std::string, double> seconds;

  // Returning true lets the benchmarks run; nothing is printed about the machine.
  bool ReportContext(const Context &) override { return true; }
  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      // The name as registered, without the suffixes the library adds for settings such as
      // iterations, repeats or manual time, so that it matches the table's keys.
      const std::string &name = run.run_name.function_name;
      // With five repetitions the first run is stored, the other four are skipped, and the median
      // then replaces the first. Without repetitions no median arrives and the single run stays.
      if (!median && (run.run_type != Run::RT_Iteration || seconds.count(name))) continue;
      // For manual timing the real-time figure holds what SetIterationTime was given; the CPU
      // figure would be this process's own, which hardly works while a child runs.
      const double time = run.run_name.time_type == "manual_time" ? run.GetAdjustedRealTime()
                                                                  : run.GetAdjustedCPUTime();
      // The multiplier is the number of units in a second: 250 microseconds divided by 1e6 gives
      // 0.00025.
      seconds[name] = time / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }
};

class table {
 public:
  explicit table(const std::map<std::string, double> &seconds) : seconds_(seconds) {}

  // A section whose benchmarks a filter left out is not printed.
  void print() const {
    std::printf("\nargloom benchmarks: median CPU time of interleaved repetitions\n");
    // One benchmark with the prefix is enough to show a section; the rows whose benchmarks did not
    // run then print nan.
    if (has("generate/")) {
      std::printf("\nGeneration: argloom run against a process that reads the description and"
                  " writes the same bytes\n");
      std::printf("%10s %14s %10s %12s %12s\n", "options", "argloom/floor", "exponent",
                  "argloom ms", "floor ms");
      print_generation();
    }
    if (has("read/")) {
      std::printf("\nReading and releasing descriptions in-process\n");
      std::printf("%-16s %8s %12s %10s %12s\n", "description", "size", "vs third", "exponent",
                  "ms");
      print_reading("pending texts", "read/pending-texts/", bench::max_pending_texts / 3,
                    bench::max_pending_texts);
      print_reading("texts after", "read/texts-after/", bench::max_pending_texts / 3,
                    bench::max_texts_after_option);
      print_reading("options", "read/options/", bench::max_options / 3, bench::max_options);
      print_reading("accepted values", "read/values/", 33333, 100000);
    }
    if (has("typical/") || has("last/")) {
      std::printf("\nTypical command line (10 options of mixed kinds) parsed and freed\n");
      std::printf("%10s %16s %6s %14s %10s\n", "options", "generated/loop", "goal",
                  "generated us", "loop us");
      // These sizes must match the sets in register_all.
      for (int n : {16, 100, 1000}) {
        const std::string s = std::to_string(n);
        const double generated = get("typical/generated/" + s), loop = get("typical/loop/" + s);
        std::printf("%10d %16.2f %6.2f %14.2f %10.2f\n", n, generated / loop, typical_goal,
                    generated * 1e6, loop * 1e6);
      }
      // These times are scaled to milliseconds although they stand in the microsecond columns,
      // hence the note at the end of the row.
      const double generated = get("last/generated/1000"), loop = get("last/loop/1000");
      std::printf("%10s %16.2f %6.2f %14.2f %10.2f  (last of 1000 given 10^5 times, ms)\n",
                  "last", generated / loop, last_goal, generated * 1e3, loop * 1e3);
    }
    if (has("commands/")) {
      std::printf("\nTen commands: a typical command line parsed and freed, against a dispatch"
                  " over getopt_long loops\n");
      std::printf("%10s %16s %6s %14s %10s\n", "commands", "generated/loop", "goal",
                  "generated us", "loop us");
      const double generated = get("commands/generated"), loop = get("commands/loop");
      std::printf("%10d %16.2f %6.2f %14.2f %10.2f\n", 10, generated / loop, commands_goal,
                  generated * 1e6, loop * 1e6);
    }
    if (has("compile/")) {
      std::printf("\nCompilation with -O2: generated parser against the loop (CPU time, and the"
                  " compiler's peak memory)\n");
      std::printf("%-8s %8s %12s %6s %12s %6s %12s %12s %12s\n", "compiler", "options",
                  "time ratio", "goal", "memory ratio", "goal", "generated s", "loop s",
                  "generated MB");
      for (const char *compiler : {"gcc", "clang"})
        for (const compile_set &set : compile_sets) {
          const std::string key = std::string("compile/") + compiler + "/";
          const std::string s = set.name;
          // Both this map and peak_kilobytes are keyed by the full benchmark name, so the same
          // string finds the time and the memory.
          const double generated = get(key + "generated/" + s), loop = get(key + "loop/" + s);
          const double generated_kb = peak(key + "generated/" + s);
          const double loop_kb = peak(key + "loop/" + s);
          std::printf("%-8s %8s %12.2f %6.2f %12.2f %6.2f %12.2f %12.2f %12.0f\n", compiler,
                      set.name, generated / loop, compile_goal, generated_kb / loop_kb,
                      memory_goal, generated, loop, generated_kb / 1024);
        }
    }
    if (has("repeat/")) {
      std::printf("\nMany items through a generated parser\n");
      std::printf("%-26s %9s %12s %10s\n", "input", "items", "ns per item", "exponent");
      print_items("option given N times", "repeat/argv/", repeat_counts);
      print_items("configuration file lines", "repeat/config/", repeat_counts);
      print_items("string tokens", "repeat/string/", string_counts);
    }
    if (has("getopt/")) {
      std::printf("\nEmbedded getopt_long against the C library's (100 options)\n");
      std::printf("%-26s %16s %12s %10s\n", "argument vector", "embedded/libc", "embedded us",
                  "libc us");
      print_getopt("typical command line", "typical");
      print_getopt("option given 10^4 times", "10000");
    }
    if (has("helpful/")) {
      std::printf("\nA successful parse with --helpful-errors against one without (100"
                  " options)\n");
      std::printf("%-26s %16s %12s %10s\n", "argument vector", "with/without", "with us",
                  "without us");
      print_helpful("typical command line", "typical");
      print_helpful("option given 10^4 times", "10000");
    }
  }

 private:
  // A reference, so the collector's map must outlive the table; in main it does.
  const std::map<std::string, double> &seconds_;

  // Reads the map that compilation() fills, so it gives numbers after the benchmarks have run and
  // nan for those left out.
  static double peak(const std::string &name) {
    auto found = peak_kilobytes.find(name);
    return found == peak_kilobytes.end() ? NAN : static_cast<double>(found->second);
  }

  // lower_bound gives the first key not less than the prefix, and keys that start with the prefix
  // sort directly from there. If that one key does not start with it, no key does.
  bool has(const std::string &prefix) const {
    auto found = seconds_.lower_bound(prefix);
    return found != seconds_.end() && found->first.compare(0, prefix.size(), prefix) == 0;
  }

  // NAN passes through the ratios and logarithms, so a missing benchmark shows as nan instead of a
  // plausible number.
  double get(const std::string &name) const {
    auto found = seconds_.find(name);
    return found == seconds_.end() ? NAN : found->second;
  }
  // The power of the size by which the time grows: from 1000 to 10000 items, ten times the time
  // gives 1 and a hundred times gives 2. The sizes must be positive and differ.
  static double exponent(double t1, double t2, double n1, double n2) {
    return std::log(t2 / t1) / std::log(n2 / n1);
  }

  void print_generation() const {
    // Zero marks the first row, which has no smaller size to compare with and prints a dash.
    int previous = 0;
    for (int n : option_counts) {
      const std::string s = std::to_string(n);
      const double tool = get("generate/argloom/" + s), floor = get("generate/floor/" + s);
      if (previous == 0) {
        std::printf("%10d %14.2f %10s %12.2f %12.2f\n", n, tool / floor, "-", tool * 1e3,
                    floor * 1e3);
      } else {
        const double before = get("generate/argloom/" + std::to_string(previous));
        std::printf("%10d %14.2f %10.2f %12.2f %12.2f\n", n, tool / floor,
                    exponent(before, tool, previous, n), tool * 1e3, floor * 1e3);
      }
      previous = n;
    }
    // Time proportional to the number of options would give about 3 here.
    std::printf("%10s %14.2f  (the largest against a third of it)\n", "max/third",
                get("generate/argloom/" + std::to_string(bench::max_options)) /
                    get("generate/argloom/" + std::to_string(bench::max_options / 3)));
  }

  // The smaller size is the unit of the ratio. With 2 ms at 1000 and 6 ms at 3000, the second row
  // shows 3.00 and an exponent of 1.00.
  void print_reading(const char *label, const std::string &prefix, int third, int max) const {
    const double small = get(prefix + std::to_string(third));
    const double large = get(prefix + std::to_string(max));
    std::printf("%-16s %8d %12s %10s %12.2f\n", label, third, "1.00", "-", small * 1e3);
    std::printf("%-16s %8d %12.2f %10.2f %12.2f\n", "", max, large / small,
                exponent(small, large, third, max), large * 1e3);
  }

  // The array is taken by reference and its length deduced, so that the lists of four and three
  // sizes both work in the range loop.
  template <std::size_t count>
  void print_items(const char *label, const std::string &prefix,
                   const int (&sizes)[count]) const {
    double previous_time = 0;
    int previous = 0;
    for (int n : sizes) {
      const double time = get(prefix + std::to_string(n));
      if (previous == 0) {
        // Seconds for the whole input become nanoseconds per item: 50 microseconds for 1000 items
        // print as 50.0.
        std::printf("%-26s %9d %12.1f %10s\n", label, n, time / n * 1e9, "-");
      } else {
        std::printf("%-26s %9d %12.1f %10.2f\n", "", n, time / n * 1e9,
                    exponent(previous_time, time, previous, n));
      }
      previous = n;
      previous_time = time;
    }
  }

  void print_helpful(const char *label, const std::string &suffix) const {
    const double with = get("helpful/with/" + suffix), without = get("helpful/without/" + suffix);
    std::printf("%-26s %16.2f %12.2f %10.2f\n", label, with / without, with * 1e6,
                without * 1e6);
  }

  // A ratio above 1 means that the embedded getopt_long is the slower one.
  void print_getopt(const char *label, const std::string &suffix) const {
    const double embedded = get("getopt/embedded/" + suffix), libc = get("getopt/libc/" + suffix);
    std::printf("%-26s %16.2f %12.2f %10.2f\n", label, embedded / libc, embedded * 1e6,
                libc * 1e6);
  }
};

}  // namespace

int main(int argc, char **argv) {
  // Short interleaved repetitions keep the whole run to a few minutes and
  // let both sides of a ratio see the same load; the command line may
  // override each of these.
  std::vector<char *> args{argv[0]};
  // Named storage, because args keeps pointers into these strings until the library has read them.
  std::string defaults[] = {"--benchmark_repetitions=5",
                            "--benchmark_enable_random_interleaving=true",
                            "--benchmark_min_time=0.1"};
  for (std::string &option : defaults) args.push_back(&option[0]);
  // The user's arguments follow the defaults, and the library lets the later of two equal flags
  // win.
  for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
  int count = static_cast<int>(args.size());
  // Takes the flags it knows out of args and lowers count, so whatever is left besides the program
  // name is an error.
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  // An existing directory from an earlier run is fine, so the result is not checked.
  mkdir(work_dir.c_str(), 0755);
  register_all();
  collector results;
  // The collector replaces the library's own console output. The table has to wait until
  // everything has run, as interleaving mixes the repetitions of different benchmarks.
  benchmark::RunSpecifiedBenchmarks(&results);
  table(results.seconds).print();
  return 0;
}
