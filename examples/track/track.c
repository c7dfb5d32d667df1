/* track: keeps the history of a folder, one command at a time. This example
   stops short of the work: it prints what the command would do. The parser
   says which command was given (args.command) and holds each command's
   options in a member of its own (args.commit.message_arg,
   args.remote.add.inputs); the global options are read before and after the
   command word. */
#include <stdio.h>

#include "track_cmd.h"

/* The inputs of a command, one line each after `verb`. */
static void each(const char *verb, char **inputs, unsigned count) {
  unsigned i;
  for (i = 0; i < count; ++i) printf("%s %s\n", verb, inputs[i]);
}

static int run(const struct track_args *args) {
  switch (args->command) {
  case TRACK_PARSER_COMMAND_INIT:
    printf("create a%s repository, first branch %s\n", args->init.bare_given ? " bare" : "",
           args->init.branch_arg);
    return 0;
  case TRACK_PARSER_COMMAND_ADD:
    if (args->add.inputs_num == 0) {
      fprintf(stderr, "track: add: nothing given to add\n");
      return 1;
    }
    each(args->add.dry_run_given ? "would add" : "add", args->add.inputs, args->add.inputs_num);
    return 0;
  case TRACK_PARSER_COMMAND_COMMIT:
    printf("commit%s \"%s\"", args->commit.all_given ? " all changes" : "",
           args->commit.message_arg);
    if (args->commit.author_given) printf(" by %s", args->commit.author_arg);
    printf("\n");
    return 0;
  case TRACK_PARSER_COMMAND_LOG:
    if (args->log.max_count_given)
      printf("the last %d commits, %s\n", args->log.max_count_arg, args->log.format_arg);
    else
      printf("every commit, %s\n", args->log.format_arg);
    return 0;
  case TRACK_PARSER_COMMAND_REMOTE:
    /* The command with commands of its own, given alone, lists. */
    printf(args->remote.urls_given ? "origin https://example.org/track\n" : "origin\n");
    return 0;
  case TRACK_PARSER_COMMAND_REMOTE_ADD:
    if (args->remote.add.inputs_num != 2) {
      fprintf(stderr, "track: remote add: give a name and a URL\n");
      return 1;
    }
    printf("remote %s at %s%s\n", args->remote.add.inputs[0], args->remote.add.inputs[1],
           args->remote.add.fetch_given ? ", fetched" : "");
    return 0;
  case TRACK_PARSER_COMMAND_REMOTE_REMOVE:
    if (args->remote.remove.inputs_num == 0) {
      fprintf(stderr, "track: remote remove: give the name of a remote\n");
      return 1;
    }
    each("remove remote", args->remote.remove.inputs, args->remote.remove.inputs_num);
    return 0;
  case TRACK_PARSER_COMMAND_GC:
    printf("remove unreferenced objects%s\n", args->gc.prune_given ? ", the recent ones too" : "");
    return 0;
  case TRACK_PARSER_COMMAND_NONE:
    break;
  }
  /* Not reached: the parser requires a command. */
  return 1;
}

int main(int argc, char **argv) {
  struct track_args args;
  int status;

  track_parser(argc, argv, &args);
  /* The word as typed: an alias is shown as such. */
  if (args.verbose_given)
    printf("[%s in %s]\n", args.command_word, args.directory_given ? args.directory_arg : ".");
  status = run(&args);
  track_parser_free(&args);
  return status;
}
