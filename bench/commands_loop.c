/* A dispatch written by hand over getopt_long loops for the commands of
   commands.loom, as a program without a generated parser reads its command
   line: a loop over the global options up to the command word, the word
   compared with each command's name, then that command's loop (the global
   options accepted there too). It does the work the generated parser does
   for the benchmark's command line: defaults set, strings and inputs
   copied, numbers converted, values matched, lists collected, everything
   freed. */
#include <getopt.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Parses one command line into a struct of values and frees it again, returning 0 if it was
   accepted and 1 if not. parse zeroes the struct and fills it in two getopt_long passes, and
   release then frees it whether or not parsing succeeded, so each pointer must be null or owned at
   every exit. The index of the command word selects the option table, the short letters and the
   case in command_option. The passes share getopt's global state, so calls must not overlap. A
   list of strings owns its first count items, has space for room of them, and is empty when all
   zero. */
struct strings { char **items; size_t count, room; };

struct values {
  int verbose;
  char *directory;
  /* Index into names, or -1 until the command word has been matched. */
  int command;
  struct { int bare; char *branch; } init;
  struct { int force, dry_run; } add;
  struct { char *message, *author; int all; long count; struct strings tag; } commit;
  /* format is an index from format_index; 0 stands both for "short" and for an option not given. */
  struct { long max_count; int format; } log;
  struct { int short_form; } status;
  struct { int cached; long context; } diff;
  struct { int force; char *remote; } push;
  struct { int rebase; char *remote; } pull;
  struct { int delete_it; char *message; } tag;
  struct { int delete_it, list; } branch;
  struct strings inputs;
};

/* The caller owns the result, which is null when memory runs out. */
static char *copy(const char *text) {
  size_t size = strlen(text) + 1;
  char *result = malloc(size);
  if (result) memcpy(result, text, size);
  return result;
}

/* Returns 1 for a refused number, though *out is written even then. Base 0 also takes prefixes, so
   "0x10" gives 16 and "010" gives 8. */
static int to_long(const char *text, long *out) {
  char *end;
  *out = strtol(text, &end, 0);
  /* "3x" is refused because the end stops at the x. Empty text needs its own test, since the end
     then points at the terminator just as after a full number. */
  return *text == '\0' || *end != '\0';
}

static int push_string(struct strings *list, const char *text) {
  if (list->count == list->room) {
    /* The space grows 4, 8, 16 and so on, which keeps the copying done by realloc proportional to
       the number of items. */
    size_t room = list->room ? 2 * list->room : 4;
    /* Kept apart from list->items so that the old array is still owned by the list, and freed by
       release, if realloc fails. */
    char **grown = realloc(list->items, room * sizeof *grown);
    if (!grown) return 1;
    list->items = grown;
    list->room = room;
  }
  /* The count rises even when the copy fails; the null item left behind is harmless to free. */
  return (list->items[list->count++] = copy(text)) == NULL;
}

static void free_strings(struct strings *list) {
  size_t i;
  for (i = 0; i < list->count; ++i) free(list->items[i]);
  free(list->items);
}

/* Freeing the old value lets the last of several equal options win and lets an option replace a
   default from the heap. */
static void set_string(char **field, const char *text) {
  free(*field);
  *field = copy(text);
}

/* Starts above every character code, so that options without a short letter can't collide with a
   letter returned by getopt_long. */
enum { HELP = 256, VERSION, BRANCH, AUTHOR, COUNT, FORMAT, CACHED, REBASE };

#define GLOBAL_OPTIONS                                              \
  {"help", no_argument, 0, 'h'}, {"version", no_argument, 0, 'V'}, \
  {"verbose", no_argument, 0, 'v'}, {"directory", required_argument, 0, 'C'}

/* The order is shared with command_options, command_shorts and the cases of command_option:
   "commit" is 2 in all of them. */
static const char *const names[] = {"init", "add",  "commit", "log", "status",
                                    "diff", "push", "pull",   "tag", "branch"};

static const struct option global_options[] = {GLOBAL_OPTIONS, {0, 0, 0, 0}};
static const struct option init_options[] = {
    GLOBAL_OPTIONS, {"bare", no_argument, 0, 'b'}, {"branch", required_argument, 0, BRANCH},
    {0, 0, 0, 0}};
static const struct option add_options[] = {
    GLOBAL_OPTIONS, {"force", no_argument, 0, 'f'}, {"dry-run", no_argument, 0, 'n'},
    {0, 0, 0, 0}};
static const struct option commit_options[] = {
    GLOBAL_OPTIONS, {"message", required_argument, 0, 'm'},
    {"author", required_argument, 0, AUTHOR}, {"all", no_argument, 0, 'a'},
    {"count", required_argument, 0, COUNT}, {"tag", required_argument, 0, 't'}, {0, 0, 0, 0}};
static const struct option log_options[] = {
    GLOBAL_OPTIONS, {"max-count", required_argument, 0, 'n'},
    {"format", required_argument, 0, FORMAT}, {0, 0, 0, 0}};
static const struct option status_options[] = {
    GLOBAL_OPTIONS, {"short", no_argument, 0, 's'}, {0, 0, 0, 0}};
static const struct option diff_options[] = {
    GLOBAL_OPTIONS, {"cached", no_argument, 0, CACHED}, {"context", required_argument, 0, 'U'},
    {0, 0, 0, 0}};
static const struct option push_options[] = {
    GLOBAL_OPTIONS, {"force", no_argument, 0, 'f'}, {"remote", required_argument, 0, 'r'},
    {0, 0, 0, 0}};
static const struct option pull_options[] = {
    GLOBAL_OPTIONS, {"rebase", no_argument, 0, REBASE}, {"remote", required_argument, 0, 'r'},
    {0, 0, 0, 0}};
static const struct option tag_options[] = {
    GLOBAL_OPTIONS, {"delete", no_argument, 0, 'd'}, {"message", required_argument, 0, 'm'},
    {0, 0, 0, 0}};
static const struct option branch_options[] = {
    GLOBAL_OPTIONS, {"delete", no_argument, 0, 'd'}, {"list", no_argument, 0, 'l'},
    {0, 0, 0, 0}};

static const struct option *const command_options[] = {
    init_options, add_options, commit_options, log_options,  status_options,
    diff_options, push_options, pull_options,  tag_options, branch_options};
/* A colon marks a letter that takes a value. Without a leading plus, getopt_long also finds
   options that stand after inputs and moves the inputs to the end. */
static const char *const command_shorts[] = {"hVvC:b", "hVvC:fn", "hVvC:m:at:", "hVvC:n:",
                                             "hVvC:s", "hVvC:U:", "hVvC:fr:",   "hVvC:r:",
                                             "hVvC:dm:", "hVvC:dl"};

/* Accepts a full name or an unambiguous prefix: "sh" gives 0, "x" gives -1. Empty text is a prefix
   of all three and gives -2. The caller refuses any negative result. */
static int format_index(const char *text) {
  static const char *const formats[] = {"short", "full", "oneline"};
  size_t length = strlen(text);
  int i, found = -1;
  for (i = 0; i < 3; ++i) {
    if (strcmp(formats[i], text) == 0) return i;
    if (strncmp(formats[i], text, length) == 0) found = found == -1 ? i : -2;
  }
  return found;
}

/* A global option, in either loop; 0 when `c` is none. */
static int global_option(struct values *v, int c) {
  /* Returns 1 when the option was taken, the opposite of command_option, where 1 means refused. */
  switch (c) {
  case 'v': ++v->verbose; return 1;
  case 'C': set_string(&v->directory, optarg); return 1;
  case 'h': case 'V': return 1;
  }
  return 0;
}

/* The command is tested before the letter because letters are reused: n is a dry run for add but
   takes a number for log. The question mark getopt_long returns for an unknown option matches no
   case and is refused. */
static int command_option(struct values *v, int c) {
  switch (v->command) {
  case 0:
    if (c == 'b') v->init.bare = 1;
    else if (c == BRANCH) set_string(&v->init.branch, optarg);
    else return 1;
    return 0;
  case 1:
    if (c == 'f') v->add.force = 1;
    else if (c == 'n') v->add.dry_run = 1;
    else return 1;
    return 0;
  case 2:
    switch (c) {
    case 'm': set_string(&v->commit.message, optarg); return 0;
    case AUTHOR: set_string(&v->commit.author, optarg); return 0;
    case 'a': v->commit.all = 1; return 0;
    case COUNT: return to_long(optarg, &v->commit.count);
    case 't': return push_string(&v->commit.tag, optarg);
    }
    return 1;
  case 3:
    if (c == 'n') return to_long(optarg, &v->log.max_count);
    if (c == FORMAT) return (v->log.format = format_index(optarg)) < 0;
    return 1;
  case 4:
    if (c != 's') return 1;
    v->status.short_form = 1;
    return 0;
  case 5:
    if (c == CACHED) v->diff.cached = 1;
    else if (c == 'U') return to_long(optarg, &v->diff.context);
    else return 1;
    return 0;
  case 6:
    if (c == 'f') v->push.force = 1;
    else if (c == 'r') set_string(&v->push.remote, optarg);
    else return 1;
    return 0;
  case 7:
    if (c == REBASE) v->pull.rebase = 1;
    else if (c == 'r') set_string(&v->pull.remote, optarg);
    else return 1;
    return 0;
  case 8:
    if (c == 'd') v->tag.delete_it = 1;
    else if (c == 'm') set_string(&v->tag.message, optarg);
    else return 1;
    return 0;
  /* Stands for branch, index 9, as parse calls this with an index from 0 to 9. */
  default:
    if (c == 'd') v->branch.delete_it = 1;
    else if (c == 'l') v->branch.list = 1;
    else return 1;
    return 0;
  }
}

static int parse(int argc, char **argv, struct values *v) {
  int c, first, i;
  /* Must come before the first possible return, since release frees every pointer in the struct. */
  memset(v, 0, sizeof *v);
  /* Defaults are heap copies because set_string and release free them like given values. */
  v->init.branch = copy("main");
  v->commit.count = 1;
  v->diff.context = 3;
  v->push.remote = copy("origin");
  v->pull.remote = copy("origin");
  v->command = -1;
  opterr = 0;
  /* Zero makes the GNU getopt_long start afresh, which is needed because the position is global
     and left over from the previous parse. */
  optind = 0;
  /* The leading plus stops the scan at the first word that is no option, the command word. In the
     benchmark's line that is index 4. */
  while ((c = getopt_long(argc, argv, "+hVvC:", global_options, NULL)) != -1)
    if (!global_option(v, c)) return 1;
  if (optind >= argc) return 1;
  for (i = 0; i < 10 && v->command < 0; ++i)
    if (strcmp(argv[optind], names[i]) == 0) v->command = i;
  if (v->command < 0) return 1;
  first = optind;
  optind = 0;
  /* The vector is shifted so that the command word takes the place of the program name, which
     getopt_long skips. */
  while ((c = getopt_long(argc - first, argv + first, command_shorts[v->command],
                          command_options[v->command], NULL)) != -1)
    if (!global_option(v, c) && command_option(v, c)) return 1;
  /* optind counts from the command word, so first is added back: 4 + 11 = 15 is the index of one.c
     in the benchmark's line. */
  for (i = first + optind; i < argc; ++i)
    if (push_string(&v->inputs, argv[i])) return 1;
  /* A commit without a message is refused; the other commands have no required option. */
  return v->command == 2 && v->commit.message == NULL;
}

/* Pointers are not reset, so this may run once for each parse. */
static void release(struct values *v) {
  free(v->directory);
  free(v->init.branch);
  free(v->commit.message);
  free(v->commit.author);
  free_strings(&v->commit.tag);
  free(v->push.remote);
  free(v->pull.remote);
  free(v->tag.message);
  free_strings(&v->inputs);
}

int commands_loop_run(int argc, char **argv);
int commands_loop_run(int argc, char **argv) {
  struct values v;
  int failed = parse(argc, argv, &v);
  release(&v);
  return failed;
}
