/* served: a file server that listens on a TCP port or on a local socket.
   This example stops where the serving would begin: it prints the settings
   it would serve with. The parser handles errors itself (it prints them and
   exits with status 1), including options of the two modes given together;
   it carries its own getopt_long (--include-getopt). */
#include <stdio.h>

#include "served_cmd.h"

int main(int argc, char **argv) {
  struct served_args args;

  served_parser(argc, argv, &args);
  if (args.tcp_mode_counter) {
    printf("serving %s on %s:%d", args.root_arg, args.bind_arg, args.port_arg);
  } else if (args.local_mode_counter) {
    /* strtol with base 0 reads a leading 0 as octal: 0600 is rw------- */
    printf("serving %s on %s (permissions %o)", args.root_arg, args.socket_arg,
           (unsigned)args.permissions_arg);
  } else {
    fprintf(stderr, "served: give --port or --socket\n");
    served_parser_free(&args);
    return 1;
  }
  printf(" with %d workers, logging %s\n", args.workers_arg, args.log_level_arg);
  served_parser_free(&args);
  return 0;
}
