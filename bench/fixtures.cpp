// Writes, for each option count given, the description `options_N.loom` and
// `baseline_N.c`: a hand-written style getopt_long loop over the same options
// that makes the conversions a generated parser makes (strings copied,
// numbers converted and checked, enum values matched, multiple occurrences
// collected) and frees what it stored.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "description.h"

namespace {

std::string field(int index) { return "o" + std::to_string(index); }

std::string baseline_source(int count) {
  const std::string run = "baseline_" + std::to_string(count) + "_run";
  std::string fields, table, shorts, cases, frees;
  for (int i = 0; i < count; ++i) {
    const std::string f = field(i);
    const char letter = bench::short_letter(i);
    const int kind = i % bench::kind_count;
    const bool has_arg = kind != 0;
    const std::string value = letter != '-' ? std::string("'") + letter + "'"
                                            : std::to_string(256 + i);
    table += "    {\"" + f + "\", " + (has_arg ? "required_argument" : "no_argument") +
             ", 0, " + value + "},\n";
    if (letter != '-') shorts += std::string(1, letter) + (has_arg ? ":" : "");
    cases += "      case " + value + ":\n";
    switch (kind) {
      case 0:
        fields += "  int " + f + ";\n";
        cases += "        v." + f + " = !v." + f + ";\n";
        break;
      case 1:
        fields += "  char *" + f + ";\n";
        cases += "        free(v." + f + ");\n        v." + f + " = copy(optarg);\n";
        frees += "  free(v." + f + ");\n";
        break;
      case 2: case 4:
        fields += "  long " + f + ";\n";
        cases += "        if (to_long(optarg, &v." + f + ")) goto failure;\n";
        break;
      case 3:
        fields += "  double " + f + ";\n";
        cases += "        if (to_double(optarg, &v." + f + ")) goto failure;\n";
        break;
      case 5:
        fields += "  int " + f + ";\n";
        cases += "        if ((v." + f + " = enum_index(optarg)) < 0) goto failure;\n";
        break;
      case 6:
        fields += "  struct longs " + f + ";\n";
        cases += "        if (push_long(&v." + f + ", optarg)) goto failure;\n";
        frees += "  free(v." + f + ".items);\n";
        break;
      default:
        fields += "  struct strings " + f + ";\n";
        cases += "        if (push_string(&v." + f + ", optarg)) goto failure;\n";
        frees += "  free_strings(&v." + f + ");\n";
        break;
    }
    cases += "        break;\n";
  }
  return R"c(#include <getopt.h>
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

static const struct option long_options[] = {
)c" + table + R"c(    {0, 0, 0, 0}
};

int )c" + run + R"c((int argc, char **argv) {
  struct values v;
  int status = 0, c;
  memset(&v, 0, sizeof v);
  optind = 0;
  while ((c = getopt_long(argc, argv, ")c" + shorts + R"c(", long_options, 0)) != -1) {
    switch (c) {
)c" + cases + R"c(      default:
        goto failure;
    }
  }
  goto done;
failure:
  status = 1;
done:
)c" + frees + R"c(  return status;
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
        !write(dir + "/baseline_" + n + ".c", baseline_source(count))) {
      std::fprintf(stderr, "bench_fixtures: cannot write into %s\n", dir.c_str());
      return 1;
    }
  }
  return 0;
}
