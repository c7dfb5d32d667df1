/* The example program: parses its command line with the parser argloom
   generated from sample.loom and shows what it received. */
#include <stdio.h>

#include "cmdline.h"

int main(int argc, char **argv) {
  struct argloom_args_info args;

  /* On a bad command line the parser prints the error and exits. */
  cmdline_parser(argc, argv, &args);

  printf("output folder: %s\n", args.output_arg);
  printf("width: %d, quality: %d, format: %s\n", args.width_arg, args.quality_arg,
         args.format_arg);
  if (args.newer_given) printf("only pictures newer than %s\n", args.newer_arg);
  if (args.all_given) printf("every picture\n");
  printf("overwrite: %s, verbose: %s\n", args.overwrite_flag ? "yes" : "no",
         args.verbose_flag ? "yes" : "no");

  cmdline_parser_free(&args);
  return 0;
}
