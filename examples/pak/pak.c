/* pak: puts files into an archive. This example stops short of writing the
   archive: it prints what it would store. The parser collects the values of
   options given several times into arrays (-x .o -x .a, or -x .o,.a) and
   checks their bounds; the archive and file names are unnamed arguments. */
#include <stdio.h>
#include <string.h>

#include "cmdline.h"

static int ends_with(const char *name, const char *suffix) {
  size_t n = strlen(name), s = strlen(suffix);
  return n >= s && strcmp(name + n - s, suffix) == 0;
}

/* The first exclusion that matches `name`, or NULL. */
static const char *excluded(const struct argloom_args_info *args, const char *name) {
  unsigned i;
  for (i = 0; i < args->exclude_given; ++i)
    if (ends_with(name, args->exclude_arg[i])) return args->exclude_arg[i];
  return NULL;
}

int main(int argc, char **argv) {
  struct argloom_args_info args;
  unsigned i, added = 0, skipped = 0;

  cmdline_parser(argc, argv, &args);
  if (args.inputs_num < 2) {
    fprintf(stderr, "pak: give an archive and at least one file\n");
    cmdline_parser_free(&args);
    return 1;
  }
  if (args.level_arg < 0 || args.level_arg > 9) {
    fprintf(stderr, "pak: the level is from 0 to 9, not %d\n", args.level_arg);
    cmdline_parser_free(&args);
    return 1;
  }

  printf("%s: %s archive, level %d", args.inputs[0], args.format_arg, args.level_arg);
  for (i = 0; i < args.tag_given; ++i) printf("%s%s", i == 0 ? ", tags " : " ", args.tag_arg[i]);
  printf("\n");
  for (i = 1; i < args.inputs_num; ++i) {
    const char *suffix = excluded(&args, args.inputs[i]);
    if (suffix == NULL) {
      ++added;
      if (args.verbose_given >= 1) printf("add %s\n", args.inputs[i]);
    } else {
      ++skipped;
      if (args.verbose_given >= 2) printf("leave out %s (%s)\n", args.inputs[i], suffix);
    }
  }
  printf("%u added, %u left out\n", added, skipped);
  cmdline_parser_free(&args);
  return 0;
}
