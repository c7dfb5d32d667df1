/* Parses the command line of the benchmark of ten commands a given number of
   times, by the generated parser or by the dispatch written by hand, for a
   count of the instructions of one parse that the machine's load does not
   disturb (instructions.sh runs it under callgrind). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int pcmd_bench_argv(int argc, char **argv);
int commands_loop_run(int argc, char **argv);

/* The words of command_line() in bench_main.cpp. */
static const char *const words[] = {
    "prog", "-v", "-C", "/tmp/repo", "commit", "-m", "a message", "--author=someone", "-a",
    "--count=3", "-t", "x", "-t", "y", "-v", "one.c", "two.c"};

int main(int argc, char **argv) {
  enum { count = sizeof words / sizeof *words };
  char *vector[count + 1];
  int (*parse)(int, char **);
  long times, i;
  size_t k;

  if (argc != 3 || (strcmp(argv[1], "generated") != 0 && strcmp(argv[1], "loop") != 0)) {
    fprintf(stderr, "usage: parse_repeat generated|loop TIMES\n");
    return 2;
  }
  parse = strcmp(argv[1], "generated") == 0 ? pcmd_bench_argv : commands_loop_run;
  times = strtol(argv[2], NULL, 10);
  for (k = 0; k < count; ++k) {
    size_t size = strlen(words[k]) + 1;
    if (!(vector[k] = malloc(size))) return 1;
    memcpy(vector[k], words[k], size);
  }
  vector[count] = NULL;
  for (i = 0; i < times; ++i)
    if (parse(count, vector) != 0) {
      fprintf(stderr, "parse_repeat: the command line was refused\n");
      return 1;
    }
  for (k = 0; k < count; ++k) free(vector[k]);
  return 0;
}
