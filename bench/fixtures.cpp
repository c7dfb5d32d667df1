// Writes, for each option count given, the description `options_N.loom` and
// `baseline_N.c`: a hand-written style getopt_long loop over the same options,
// --help and --version first as a generated parser has them, that makes the
// conversions a generated parser makes (defaults set, strings copied, numbers
// converted and checked, enum values matched, multiple occurrences collected)
// and frees what it stored. Beside them `rich_N.loom`, the same options with
// groups, modes, details and hidden options, and its loop `baseline_rich_N.c`.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "description.h"

namespace {

std::string field(int index) { return "o" + std::to_string(index); }

// What the help text shows of each kind: the argument's name and the note
// after the description.
const char *const argument_names[bench::kind_count] = {"",     "=STRING", "=INT",  "=DOUBLE",
                                                       "=LONG", "=ENUM",  "=INT",  "=STRING"};
const char *const help_notes[bench::kind_count] = {
    "  (default=off)", "", "  (default=`3')", "", "",
    "  (possible values=\\\"always\\\", \\\"never\\\", \\\"auto\\\" default=`auto')", "", ""};

std::string help_line(const std::string &left, std::size_t width, const std::string &text) {
  return "  \"  " + left + std::string(width - left.size() + 2, ' ') + text + "\",\n";
}

// The loop fills a caller's struct through a pointer and frees it in a
// function of its own, as a program's parse_options() usually does, and a
// refused value ends it through one flag in the loop's condition. Both keep
// compile time in proportion to the options. With the struct local to the
// looping function, every field became a value carried around the loop and
// merged after the switch: clang -O2 took over 6 minutes at 1,000 options
// (nearly all in its SLP vectorizer) against 0.56 s at 100. With a return
// in each case, clang's loop rotation took 10 of the 15 s at 3,000.
//
// For the rich description the loop also keeps a counter per group and per
// mode, checks them after the loop in two short loops, and its help holds
// the details.
std::string baseline_source(int count, bool rich) {
  const std::string name = (rich ? "baseline_rich_" : "baseline_") + std::to_string(count);
  std::string fields, defaults, table, shorts = "hV", cases, frees;
  std::vector<std::string> help_left{"-h, --help", "-V, --version"};
  std::vector<std::string> help_text{"Print help and exit", "Print version and exit"};
  std::vector<std::string> details;
  for (int i = 0; i < count; ++i) {
    const std::string f = field(i);
    const char letter = bench::short_letter(i);
    const int kind = i % bench::kind_count;
    const bool has_arg = kind != 0;
    const std::string value = letter != '-' ? std::string("'") + letter + "'"
                                            : std::to_string(256 + i);
    table += "  {\"" + f + "\", " + (has_arg ? "required_argument" : "no_argument") + ", 0, " +
             value + "},\n";
    if (letter != '-') shorts += std::string(1, letter) + (has_arg ? ":" : "");
    help_left.push_back((letter != '-' ? std::string("-") + letter + ", " : "    ") + "--" + f +
                        argument_names[kind]);
    help_text.push_back("option " + std::to_string(i) + " of the benchmark" + help_notes[kind]);
    cases += "    case " + value + ":\n";
    details.emplace_back(rich && i % bench::rich_details_period == 0
                             ? "details of option " + std::to_string(i) +
                                   ", a longer text that only the detailed help shows"
                             : "");
    const int group = i / bench::rich_group_size;
    const int mode = (i - bench::rich_groups * bench::rich_group_size) / bench::rich_mode_size;
    if (rich && group < bench::rich_groups)
      cases += "      ++v->group_counts[" + std::to_string(group) + "];\n";
    else if (rich && mode < bench::rich_modes)
      cases += "      ++v->mode_counts[" + std::to_string(mode) + "];\n";
    switch (kind) {
      case 0:
        fields += "  int " + f + ";\n";
        cases += "      v->" + f + " = !v->" + f + ";\n";
        break;
      case 1:
        fields += "  char *" + f + ";\n";
        cases += "      free(v->" + f + ");\n      v->" + f + " = copy(optarg);\n";
        frees += "  free(v->" + f + ");\n";
        break;
      case 2: case 4:
        fields += "  long " + f + ";\n";
        if (kind == 2) defaults += "  ." + f + " = 3,\n";
        cases += "      failed = to_long(optarg, &v->" + f + ");\n";
        break;
      case 3:
        fields += "  double " + f + ";\n";
        cases += "      failed = to_double(optarg, &v->" + f + ");\n";
        break;
      case 5:
        fields += "  int " + f + ";\n";
        defaults += "  ." + f + " = 2,\n";
        cases += "      failed = (v->" + f + " = enum_index(optarg)) < 0;\n";
        break;
      case 6:
        fields += "  struct longs " + f + ";\n";
        cases += "      failed = push_long(&v->" + f + ", optarg);\n";
        frees += "  free(v->" + f + ".items);\n";
        break;
      default:
        fields += "  struct strings " + f + ";\n";
        cases += "      failed = push_string(&v->" + f + ", optarg);\n";
        frees += "  free_strings(&v->" + f + ");\n";
        break;
    }
    cases += "      break;\n";
  }
  std::size_t width = 0;
  for (const std::string &left : help_left) width = std::max(width, left.size());
  if (defaults.empty()) defaults = "  0\n";
  std::string help;
  for (std::size_t i = 0; i < help_left.size(); ++i) {
    help += help_line(help_left[i], width, help_text[i]);
    if (i >= 2 && !details[i - 2].empty()) help += "  \"  " + details[i - 2] + "\",\n";
  }
  std::string checks;
  if (rich) {
    fields += "  int group_counts[" + std::to_string(bench::rich_groups) + "];\n";
    fields += "  int mode_counts[" + std::to_string(bench::rich_modes) + "];\n";
    checks = R"c(  for (i = 0; i < (int) (sizeof v->group_counts / sizeof v->group_counts[0]); ++i)
    if (v->group_counts[i] > 1 || (i % 2 == 0 && v->group_counts[i] == 0)) {
      fprintf(stderr, "%d options of group g%d were given\n", v->group_counts[i], i);
      failed = 1;
    }
  for (i = 0; i < (int) (sizeof v->mode_counts / sizeof v->mode_counts[0]); ++i)
    for (c = i + 1; c < (int) (sizeof v->mode_counts / sizeof v->mode_counts[0]); ++c)
      if (v->mode_counts[i] && v->mode_counts[c]) {
        fprintf(stderr, "modes m%d and m%d conflict\n", i, c);
        failed = 1;
      }
)c";
  }
  return R"c(#include <getopt.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct longs { long *items; size_t count, room; };
struct strings { char **items; size_t count, room; };

static char *copy(const char *text) {
  size_t size = strlen(text) + 1;
  char *result = malloc(size);
  if (result) memcpy(result, text, size);
  return result;
}

static int to_long(const char *text, long *out) {
  char *end;
  *out = strtol(text, &end, 0);
  return *end != '\0';
}

static int to_double(const char *text, double *out) {
  char *end;
  *out = strtod(text, &end);
  return *end != '\0';
}

static int enum_index(const char *text) {
  static const char *values[] = {"always", "never", "auto", 0};
  int i;
  for (i = 0; values[i]; ++i)
    if (strcmp(values[i], text) == 0) return i;
  return -1;
}

static int grow(void **items, size_t *room, size_t size) {
  size_t new_room = *room ? 2 * *room : 4;
  void *grown = realloc(*items, new_room * size);
  if (!grown) return 1;
  *items = grown;
  *room = new_room;
  return 0;
}

static int push_long(struct longs *list, const char *text) {
  if (list->count == list->room && grow((void **)&list->items, &list->room, sizeof(long)))
    return 1;
  return to_long(text, &list->items[list->count++]);
}

static int push_string(struct strings *list, const char *text) {
  if (list->count == list->room && grow((void **)&list->items, &list->room, sizeof(char *)))
    return 1;
  list->items[list->count++] = copy(text);
  return 0;
}

static void free_strings(struct strings *list) {
  size_t i;
  for (i = 0; i < list->count; ++i) free(list->items[i]);
  free(list->items);
}

struct values {
)c" + fields + R"c(};

static const struct values defaults = {
)c" + defaults + R"c(};

static const char *const help[] = {
  "bench 1.0",
  "",
  "Usage: bench [OPTIONS]...",
  "",
)c" + help + R"c(  0
};

static const struct option long_options[] = {
  {"help", no_argument, 0, 'h'},
  {"version", no_argument, 0, 'V'},
)c" + table + R"c(  {0, 0, 0, 0}
};

int )c" + name + R"c(_parse(int argc, char **argv, struct values *v);
void )c" + name + R"c(_free(struct values *v);
int )c" + name + R"c(_run(int argc, char **argv);

/* Stops at the first refused option; the caller frees what was stored. */
int )c" + name + R"c(_parse(int argc, char **argv, struct values *v) {
  int c, i, failed = 0;
  *v = defaults;
  optind = 0;
  while (!failed && (c = getopt_long(argc, argv, ")c" + shorts + R"c(", long_options, 0)) != -1) {
    switch (c) {
    case 'h':
      for (i = 0; help[i]; ++i) puts(help[i]);
      exit(EXIT_SUCCESS);
    case 'V':
      puts("bench 1.0");
      exit(EXIT_SUCCESS);
)c" + cases + R"c(    default:
      failed = 1;
    }
  }
)c" + checks + R"c(  return failed;
}

void )c" + name + R"c(_free(struct values *v) {
)c" + frees + R"c(}

int )c" + name + R"c(_run(int argc, char **argv) {
  struct values v;
  int status = )c" + name + R"c(_parse(argc, argv, &v);
  )c" + name + R"c(_free(&v);
  return status;
}
)c";
}

bool write(const std::string &path, const std::string &text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: bench_fixtures DIR COUNT...\n");
    return 1;
  }
  const std::string dir = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int count = std::atoi(argv[i]);
    const std::string n = std::to_string(count);
    if (!write(dir + "/options_" + n + ".loom", bench::option_description(count)) ||
        !write(dir + "/baseline_" + n + ".c", baseline_source(count, false)) ||
        !write(dir + "/rich_" + n + ".loom", bench::rich_description(count)) ||
        !write(dir + "/baseline_rich_" + n + ".c", baseline_source(count, true))) {
      std::fprintf(stderr, "bench_fixtures: cannot write into %s\n", dir.c_str());
      return 1;
    }
  }
  return 0;
}
