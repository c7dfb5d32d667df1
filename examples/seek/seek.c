/* seek: prints the lines of files that contain a text.

   The parser was generated with --no-handle-error, so it never ends the
   program: every parse returns, and seek decides the exit status itself.
   Settings are read in two passes: the command line first, then the
   configuration file named by --config, told neither to initialise the
   struct nor to override what the command line already set. */
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include "seek_cmd.h"

enum { FOUND = 0, NOT_FOUND = 1, TROUBLE = 2 };

/* Where `text` occurs in `line`, or NULL. */
static const char *find(const char *line, const char *text, int ignore_case) {
  size_t length = strlen(text);
  for (; *line; ++line) {
    size_t i = 0;
    while (i < length && line[i] &&
           (ignore_case ? tolower((unsigned char)line[i]) == tolower((unsigned char)text[i])
                        : line[i] == text[i]))
      ++i;
    if (i == length) return line;
  }
  return length == 0 ? line : NULL;
}

static void print_line(const char *line, const struct seek_args *args, const char *text) {
  const char *at = find(line, text, args->ignore_case_flag);
  if (strcmp(args->color_arg, "always") != 0 || at == NULL || *text == '\0') {
    fputs(line, stdout);
    return;
  }
  printf("%.*s\033[1m%.*s\033[0m%s", (int)(at - line), line, (int)strlen(text), at,
         at + strlen(text));
}

/* Prints the selected lines of one stream; returns how many there were. */
static long seek_stream(FILE *in, const char *name, const struct seek_args *args,
                        const char *text, int show_name) {
  char line[4096];
  long number = 0, selected = 0;
  while (fgets(line, sizeof line, in) != NULL) {
    ++number;
    if ((find(line, text, args->ignore_case_flag) != NULL) == (args->invert_flag != 0))
      continue;
    ++selected;
    if (!args->count_flag) {
      if (show_name) printf("%s:", name);
      if (args->line_number_flag) printf("%ld:", number);
      print_line(line, args, text);
    }
    if (args->max_count_given && selected >= args->max_count_arg) break;
  }
  if (args->count_flag) {
    if (show_name) printf("%s:", name);
    printf("%ld\n", selected);
  }
  return selected;
}

static int trouble(struct seek_args *args) {
  fprintf(stderr, "Run seek --help to see the list of options.\n");
  seek_parser_free(args);
  return TROUBLE;
}

int main(int argc, char **argv) {
  struct seek_args args;
  const char *text;
  long selected = 0;
  int status = NOT_FOUND;
  unsigned i;

  if (seek_parser(argc, argv, &args) != 0) return trouble(&args);
  if (args.config_given) {
    struct seek_parser_params params;
    seek_parser_params_init(&params);
    params.initialize = 0;
    params.override = 0;
    if (seek_parser_config_file(args.config_arg, &args, &params) != 0) return trouble(&args);
  }
  if (args.inputs_num == 0) {
    fprintf(stderr, "seek: no text to look for\n");
    return trouble(&args);
  }

  text = args.inputs[0];
  if (args.inputs_num == 1) selected = seek_stream(stdin, "(standard input)", &args, text, 0);
  for (i = 1; i < args.inputs_num; ++i) {
    FILE *in = fopen(args.inputs[i], "r");
    if (in == NULL) {
      fprintf(stderr, "seek: cannot read %s\n", args.inputs[i]);
      status = TROUBLE;
      continue;
    }
    selected += seek_stream(in, args.inputs[i], &args, text, args.inputs_num > 2);
    fclose(in);
  }
  if (status != TROUBLE) status = selected > 0 ? FOUND : NOT_FOUND;
  seek_parser_free(&args);
  return status;
}
