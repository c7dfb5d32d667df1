/* Runs a command and writes to FILE its CPU seconds (user and system) and
   the largest resident set, in kilobytes, of it and the processes it waited
   for. The benchmark starts compilers through this small process because a
   process it starts itself inherits the benchmark's own resident set into
   that peak (several hundred megabytes by the time the compilations run).
   Usage: child_usage FILE COMMAND [ARGUMENT]... */
#include <stdio.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

static double seconds(struct timeval t) { return t.tv_sec + t.tv_usec / 1e6; }

int main(int argc, char **argv) {
  struct rusage usage;
  int status = 0;
  pid_t pid;
  FILE *out;
  if (argc < 3) {
    fprintf(stderr, "usage: child_usage FILE COMMAND [ARGUMENT]...\n");
    return 2;
  }
  pid = fork();
  if (pid < 0) {
    perror("child_usage: fork");
    return 2;
  }
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    perror(argv[2]);
    _exit(127);
  }
  if (wait4(pid, &status, 0, &usage) != pid) {
    perror("child_usage: wait4");
    return 2;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return 1;
  out = fopen(argv[1], "w");
  if (!out || fprintf(out, "%.6f %ld\n", seconds(usage.ru_utime) + seconds(usage.ru_stime),
                      usage.ru_maxrss) < 0 || fclose(out) != 0) {
    perror(argv[1]);
    return 2;
  }
  return 0;
}
