/* One driver for a generated parser, compiled with PARSER set to its
   function name and PARSER_HEADER to its header. */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "harness.h"
#include PARSER_HEADER

#define CAT2(a, b) a##b
#define CAT(a, b) CAT2(a, b)
#define FN(suffix) CAT(PARSER, suffix)

typedef struct CAT(PARSER, _info) info_t;
typedef struct CAT(PARSER, _params) params_t;

struct transcript {
  FILE *out;
  char *text;
  size_t size;
};

static void start(struct transcript *t) {
  t->text = 0;
  t->size = 0;
  t->out = open_memstream(&t->text, &t->size);
  if (!t->out) abort();
}

static char *finish(struct transcript *t) {
  fclose(t->out);
  return t->text;
}

/* The result of one parse, what saving the struct writes, the unnamed
   inputs and the required check. */
static void record(struct transcript *t, const char *entry, int status, info_t *info) {
  unsigned int i;
  fprintf(t->out, "%s: %d\n", entry, status);
  if (FN(_dump)(t->out, info) != 0) fprintf(t->out, "dump failed\n");
  for (i = 0; i < info->inputs_num; ++i) fprintf(t->out, "input: %s\n", info->inputs[i]);
  fprintf(t->out, "required: %d\n", FN(_required)(info, "prog"));
}

/* What saving writes, in a new string; null when some value cannot be saved. */
static char *saved_text(info_t *info) {
  struct transcript t;
  start(&t);
  if (FN(_dump)(t.out, info) != 0) {
    free(finish(&t));
    return 0;
  }
  return finish(&t);
}

static char saved_path[] = "/tmp/argloom-fuzz-save-XXXXXX";

static void remove_saved(void) { remove(saved_path); }

/* Options saved and read back as a configuration file are saved the same
   again (into one file per process). */
static void check_save_and_reload(info_t *info) {
  static int have_path = 0;
  char *first = saved_text(info);
  char *second;
  info_t reloaded;
  FILE *file;
  /* A help or version option ends the parse that reads it back. */
  if (!first || info->help_given || info->version_given || info->full_help_given ||
      info->detailed_help_given) {
    free(first);
    return;
  }
  if (!have_path) {
    int fd = mkstemp(saved_path);
    if (fd < 0) abort();
    close(fd);
    atexit(remove_saved);
    have_path = 1;
  }
  file = fopen(saved_path, "w");
  if (!file) abort();
  fputs(first, file);
  fclose(file);
  if (FN(_configfile)(saved_path, &reloaded, 0, 1, 1) != 0) {
    fprintf(stderr, "saved options do not read back:\n%s", first);
    abort();
  }
  second = saved_text(&reloaded);
  if (!second || strcmp(first, second) != 0) {
    fprintf(stderr, "saved options read back differ:\n--- saved:\n%s--- saved again:\n%s", first,
            second ? second : "(cannot be saved)\n");
    abort();
  }
  free(first);
  free(second);
  FN(_free)(&reloaded);
}

/* getopt_long permutes the vector it is given, so each parse gets its own. */
static char **copy_argv(int argc, char **argv) {
  char **copy = malloc((argc + 1) * sizeof *copy);
  if (!copy) abort();
  memcpy(copy, argv, (argc + 1) * sizeof *copy);
  return copy;
}

static void set_params(params_t *params, unsigned bits, int initialize) {
  FN(_params_init)(params);
  params->override = bits & 1;
  params->check_required = (bits >> 1) & 1;
  params->check_ambiguity = (bits >> 2) & 1;
  params->print_errors = (bits >> 3) & 1;
  params->initialize = initialize;
}

char *FN(_argv_parses)(int argc, char **argv, unsigned choice) {
  struct transcript t;
  info_t info;
  params_t params;
  char **copy;
  int status;
  start(&t);

  copy = copy_argv(argc, argv);
  status = PARSER(argc, copy, &info);
  record(&t, "plain", status, &info);
  if (status == 0) check_save_and_reload(&info);
  free(copy);
  FN(_free)(&info);

  set_params(&params, choice, 1);
  copy = copy_argv(argc, argv);
  record(&t, "ext", FN(_ext)(argc, copy, &info, &params), &info);
  free(copy);
  /* Again into the same struct, without initialising it. */
  set_params(&params, choice >> 4, 0);
  copy = copy_argv(argc, argv);
  record(&t, "ext again", FN(_ext)(argc, copy, &info, &params), &info);
  free(copy);
  copy = copy_argv(argc, argv);
  record(&t, "parser2", FN(2)(argc, copy, &info, 1, 0, 0), &info);
  free(copy);
  FN(_free)(&info);
  return finish(&t);
}

char *FN(_config_parses)(const char *filename, unsigned choice) {
  struct transcript t;
  info_t info;
  params_t params;
  int status;
  start(&t);

  status = FN(_configfile)(filename, &info, 0, 1, 1);
  record(&t, "configfile", status, &info);
  if (status == 0) check_save_and_reload(&info);
  FN(_free)(&info);

  set_params(&params, choice, 1);
  record(&t, "config_file", FN(_config_file)(filename, &info, &params), &info);
  set_params(&params, choice >> 4, 0);
  record(&t, "config_file again", FN(_config_file)(filename, &info, &params), &info);
  FN(_free)(&info);
  return finish(&t);
}

char *FN(_string_parses)(int count, char **strings, unsigned choice) {
  struct transcript t;
  info_t info;
  params_t params;
  /* Without a program name the first word of the string takes its place. */
  const char *prog_name = (choice >> 8) & 1 ? 0 : "prog";
  int i, status;
  start(&t);

  status = FN(_string)(strings[0], &info, prog_name);
  record(&t, "string", status, &info);
  if (status == 0) check_save_and_reload(&info);
  FN(_free)(&info);

  set_params(&params, choice, 1);
  record(&t, "string_ext", FN(_string_ext)(strings[0], &info, prog_name, &params), &info);
  /* The other strings go into the same struct. */
  set_params(&params, choice >> 4, 0);
  for (i = 1; i < count; ++i)
    record(&t, "string_ext again", FN(_string_ext)(strings[i], &info, prog_name, &params),
           &info);
  record(&t, "string2", FN(_string2)(strings[count - 1], &info, prog_name, 1, 0, 0), &info);
  FN(_free)(&info);
  return finish(&t);
}

/* The _ext entry, again into the same struct, then the deprecated entry:
   through the command-line entries, or through the string entries when
   `string` is given. */
char *FN(_words_parses)(int argc, char **argv, const char *string, unsigned choice) {
  struct transcript t;
  info_t info;
  params_t params;
  char **copy;
  int status;
  start(&t);

  set_params(&params, choice, 1);
  copy = string ? 0 : copy_argv(argc, argv);
  status = string ? FN(_string_ext)(string, &info, "prog", &params)
                  : FN(_ext)(argc, copy, &info, &params);
  record(&t, "first", status, &info);
  free(copy);
  set_params(&params, choice >> 4, 0);
  copy = string ? 0 : copy_argv(argc, argv);
  status = string ? FN(_string_ext)(string, &info, "prog", &params)
                  : FN(_ext)(argc, copy, &info, &params);
  record(&t, "again", status, &info);
  free(copy);
  copy = string ? 0 : copy_argv(argc, argv);
  status = string ? FN(_string2)(string, &info, "prog", 1, 0, 0)
                  : FN(2)(argc, copy, &info, 1, 0, 0);
  record(&t, "deprecated", status, &info);
  free(copy);
  FN(_free)(&info);
  return finish(&t);
}
