/* Entry points around one generated parser, compiled once per parser with
   BENCH_PARSER (its function name) and BENCH_PARSER_HEADER set: generated
   headers cannot share a translation unit. */
#include <stdlib.h>

#include BENCH_PARSER_HEADER

#define JOIN2(a, b) a##b
#define JOIN(a, b) JOIN2(a, b)
#define CALL(suffix) JOIN(BENCH_PARSER, suffix)

int CALL(_bench_argv)(int argc, char **argv);
int CALL(_bench_argv)(int argc, char **argv) {
  struct JOIN(BENCH_PARSER, _args) args;
  int status = BENCH_PARSER(argc, argv, &args);
  CALL(_free)(&args);
  return status;
}

#ifdef BENCH_PARSER_READERS
int CALL(_bench_config)(const char *file_name);
int CALL(_bench_config)(const char *file_name) {
  struct JOIN(BENCH_PARSER, _args) args;
  struct JOIN(BENCH_PARSER, _params) *params = CALL(_params_create)();
  int status;
  CALL(_init)(&args);
  status = CALL(_config_file)(file_name, &args, params);
  CALL(_free)(&args);
  free(params);
  return status;
}

int CALL(_bench_string)(const char *line);
int CALL(_bench_string)(const char *line) {
  struct JOIN(BENCH_PARSER, _args) args;
  int status = CALL(_string)(line, &args, "prog");
  CALL(_free)(&args);
  return status;
}
#endif
