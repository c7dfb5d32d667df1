/* The entries that the fuzz targets call in a generated parser. The same
   driver is compiled once for each generated parser, so every entry exists
   once with the C library's getopt_long (libc_parser_) and once with the
   embedded one (own_parser_). Each returns, in a new string, what a series
   of parses left behind: results, saved options and unnamed inputs.
   `choice` picks the parameters of the parses bit by bit. The words entry
   runs one series of parses either over the argument vector (when `string`
   is null) or over the string, so that the two can be compared. */
#ifndef FUZZ_HARNESS_H
#define FUZZ_HARNESS_H

#ifdef __cplusplus
extern "C" {
#endif

#define DECLARE_HARNESS(prefix)                                              \
  char *prefix##_argv_parses(int argc, char **argv, unsigned choice);        \
  char *prefix##_config_parses(const char *filename, unsigned choice);       \
  char *prefix##_string_parses(int count, char **strings, unsigned choice);  \
  char *prefix##_words_parses(int argc, char **argv, const char *string,     \
                              unsigned choice);

DECLARE_HARNESS(libc_parser)
DECLARE_HARNESS(own_parser)

#ifdef __cplusplus
}
#endif

#endif
