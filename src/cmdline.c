/*
 * The command line parser of argloom itself, written by hand with the
 * interface and the behaviour of the parser that argloom generates from
 * cmdline.loom (string parser on; help, version and errors left to the
 * caller).
 */

#ifdef HAVE_CONFIG_H
#include "config.h"
#endif

#include <getopt.h>
#include <stddef.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "cmdline.h"

const char *argloom_args_info_purpose = "This program generates a C function that uses getopt_long function\nto parse the command line options, validate them and fill a struct.";

const char *argloom_args_info_usage = "Usage: argloom [OPTIONS]...";

const char *argloom_args_info_description = "";

/* Ends with a null entry, which the loops below rely on. An entry of details must begin with two
   blanks and a line break, since init_help_array leaves such entries out of the short help; an
   option line also starts with blanks but differs in the third character. */
const char *argloom_args_info_detailed_help[] = {
  "  -h, --help                    Print help and exit",
  "      --detailed-help           Print help, including all details and hidden\n                                  options, and exit",
  "  -V, --version                 Print version and exit",
  "\nMain options:",
  "",
  "  -i, --input=filename          input file (default std input)",
  "  -f, --func-name=name          name of generated function\n                                  (default=`cmdline_parser')",
  "  -a, --arg-struct-name=name    name of generated args info struct\n                                  (default=`argloom_args_info')",
  "  -F, --file-name=name          name of generated file  (default=`cmdline')",
  "      --output-dir=path         output directory",
  "  \n  if this option is not specified, the files are generated in the current\n  directory.\n",
  "      --header-output-dir=path  header output directory",
  "      --src-output-dir=path     source output directory",
  "  -c, --c-extension=ext         extension of c file  (default=`c')",
  "  -H, --header-extension=ext    extension of header file  (default=`h')",
  "  -l, --long-help               long usage line in help",
  "  \n  The usage line will print all the options, e.g.,\n  \n  sample1 -iINT|--int-opt=INT [-h|--help]\n",
  "      --default-optional        by default, an option is considered optional if\n                                  not specified otherwise",
  "  -u, --unamed-opts[=STRING]    accept options without names (e.g., file\n                                  names)  (default=`FILES')",
  "\nThe parser generated is thought to be used to parse the command line\narguments. However, you can also generate parsers for configuration files, or\nstrings that contain the arguments to parse, by using the following two\noptions.\n",
  "  -C, --conf-parser             generate a config file parser",
  "  -S, --string-parser           generate a string parser (the string contains\n                                  the command line)",
  "\nAdditional options:",
  "  -G, --include-getopt          adds the code for getopt_long in the generated\n                                  C file",
  "  -n, --no-handle-help          do not handle --help|-h automatically",
  "  \n  If --no-handle-help is specified, the command line option --help|-h will\n  not be handled automatically, so the programmer will be able to print some\n  other information; then the function for printing the standard help output\n  can be used; this function is called <parser-name>_print_help.\n  \n  Notice that, although the programmer can handle --help|-h manually, the\n  parser will return after finding such option: the other command line\n  options, if any, will be ignored.  In case you want to have full control on\n  --help|-h, you should use --ho-help.\n",
  "      --no-help                 do not add --help|-h automatically",
  "  \n  With this option you can disable the automatic addition of options\n  --help|-h. The programmer will then be able to add this option in the input\n  file and handle it as he sees fit.  Notice that --no-help will also disable\n  the automatic options --detailed-help and --full-help.\n  \n  The programmer can still define options with short character h as he wants,\n  but he cannot define options help, unless he specifies --no-help (otherwise\n  an error will be printed).\n",
  "  -N, --no-handle-version       do not handle --version|-V automatically",
  "      --no-version              do not add --version|-V automatically",
  "  \n  See above the details about --no-handle-help and --no-help, respectively.\n",
  "  -e, --no-handle-error         do not exit on errors",
  "  \n  With this option, if the generated parser encounters an error (e.g., an\n  unknown option) it does not make the main program exit; instead, the parser\n  function returns a value different 0, and the main program can print a help\n  message.\n",
  "      --show-required[=STRING]  in the output of help will specify which\n                                  options are mandatory, by using the optional\n                                  passed string  (default=`(mandatory)')",
  "      --strict-hidden           completely hide hidden options",
  "  -g, --gen-version             put argloom version in the generated file\n                                  (default=on)",
  "      --set-package=STRING      set the package name (override package defined\n                                  in the .loom file)",
  "      --set-version=STRING      set the version number (override version\n                                  defined in the .loom file)",
  "      --show-help               show the output of --help instead of generating\n                                  code",
  "      --show-full-help          show the output of --full-help (i.e., including\n                                  hidden options) instead of generating code",
  "      --show-detailed-help      show the output of --detailed-help (i.e.,\n                                  including details and hidden options) instead\n                                  of generating code",
  "      --show-version            show the output of --version instead of\n                                  generating code",
  "\nPlease refer to the info manual for further explanations.",
  0
};

/* The help lines are the detailed ones without the details, which are the
   lines that start with a blank line. */
#define MAX_HELP_LINES 64
/* Filled by init_help_array. At most 63 lines may be kept, because the null entry needs a place
   too and the fill loop does not check the size. */
const char *argloom_args_info_help[MAX_HELP_LINES];

static void
init_help_array (void)
{
  int line, kept = 0;
  for (line = 0; argloom_args_info_detailed_help[line]; ++line)
    if (strncmp (argloom_args_info_detailed_help[line], "  \n", 3) != 0)
      argloom_args_info_help[kept++] = argloom_args_info_detailed_help[line];
  argloom_args_info_help[kept] = 0;
}

enum option_kind { KIND_NO_ARG, KIND_STRING, KIND_FLAG };

/* One row per option drives initialization, parsing and release, so these need no code of their
   own for an ordinary option. The offsets let generic code reach the named members of
   argloom_args_info. */
struct option_spec
{
  const char *long_name;
  char short_name;           /* '-' for none */
  enum option_kind kind;
  int argoptional;
  const char *default_value; /* string options */
  size_t given;              /* offsets into struct argloom_args_info */
  size_t arg;
  size_t orig;
};

#define FIELD(name) offsetof (struct argloom_args_info, name)
/* Pastes the member name: help becomes help_given. The zeros for arg and orig are also a valid
   offset, that of the first member, so code must test for KIND_STRING before using them. */
#define NO_ARG(long_name, short_name, var) \
  { long_name, short_name, KIND_NO_ARG, 0, 0, FIELD (var##_given), 0, 0 }
#define STRING_ARG(long_name, short_name, var, optional, def) \
  { long_name, short_name, KIND_STRING, optional, def, FIELD (var##_given), \
    FIELD (var##_arg), FIELD (var##_orig) }

/* The position of a row is its option index. The first three rows must stay first because of the
   index constants below, and the short letters must agree with the string passed to getopt_long.
   Defaults must agree with the help text, which is written separately. */
static const struct option_spec option_specs[] = {
  NO_ARG ("help", 'h', help),
  NO_ARG ("detailed-help", '-', detailed_help),
  NO_ARG ("version", 'V', version),
  STRING_ARG ("input", 'i', input, 0, 0),
  STRING_ARG ("func-name", 'f', func_name, 0, "cmdline_parser"),
  STRING_ARG ("arg-struct-name", 'a', arg_struct_name, 0, "argloom_args_info"),
  STRING_ARG ("file-name", 'F', file_name, 0, "cmdline"),
  STRING_ARG ("output-dir", '-', output_dir, 0, 0),
  STRING_ARG ("header-output-dir", '-', header_output_dir, 0, 0),
  STRING_ARG ("src-output-dir", '-', src_output_dir, 0, 0),
  STRING_ARG ("c-extension", 'c', c_extension, 0, "c"),
  STRING_ARG ("header-extension", 'H', header_extension, 0, "h"),
  NO_ARG ("long-help", 'l', long_help),
  NO_ARG ("default-optional", '-', default_optional),
  STRING_ARG ("unamed-opts", 'u', unamed_opts, 1, "FILES"),
  NO_ARG ("conf-parser", 'C', conf_parser),
  NO_ARG ("string-parser", 'S', string_parser),
  NO_ARG ("include-getopt", 'G', include_getopt),
  NO_ARG ("no-handle-help", 'n', no_handle_help),
  NO_ARG ("no-help", '-', no_help),
  NO_ARG ("no-handle-version", 'N', no_handle_version),
  NO_ARG ("no-version", '-', no_version),
  NO_ARG ("no-handle-error", 'e', no_handle_error),
  STRING_ARG ("show-required", '-', show_required, 1, "(mandatory)"),
  NO_ARG ("strict-hidden", '-', strict_hidden),
  { "gen-version", 'g', KIND_FLAG, 0, 0, FIELD (gen_version_given), 0, 0 },
  STRING_ARG ("set-package", '-', set_package, 0, 0),
  STRING_ARG ("set-version", '-', set_version, 0, 0),
  NO_ARG ("show-help", '-', show_help),
  NO_ARG ("show-full-help", '-', show_full_help),
  NO_ARG ("show-detailed-help", '-', show_detailed_help),
  NO_ARG ("show-version", '-', show_version),
};

#define OPTION_COUNT ((int) (sizeof option_specs / sizeof option_specs[0]))
#define HELP_INDEX 0
#define DETAILED_HELP_INDEX 1
#define VERSION_INDEX 2

/* Gives null for a null source or when memory runs out; otherwise the caller owns the copy.
   update_option relies on the first case to record that no value was given. */
static char *
argloom_strdup (const char *s)
{
  char *result = 0;
  if (!s)
    return result;
  result = (char *) malloc (strlen (s) + 1);
  if (result == (char *) 0)
    return (char *) 0;
  strcpy (result, s);
  return result;
}

static unsigned int *
given_field (struct argloom_args_info *args_info, int index)
{
  return (unsigned int *) ((char *) args_info + option_specs[index].given);
}

static char **
string_field (struct argloom_args_info *args_info, size_t offset)
{
  return (char **) ((char *) args_info + offset);
}

static void
free_string_field (char **field)
{
  /* Resetting the pointer keeps a later release or replacement of the same field from freeing it
     twice. */
  if (*field) {
    free (*field);
    *field = 0;
  }
}

void
cmdline_parser_params_init (struct cmdline_parser_params *params)
{
  if (params) {
    params->override = 0;
    params->initialize = 1;
    params->check_required = 1;
    params->check_ambiguity = 0;
    params->print_errors = 1;
  }
}

void
cmdline_parser_init (struct argloom_args_info *args_info)
{
  int i;
  init_help_array ();
  /* Old contents are overwritten, not released, so a structure that already owns strings must go
     through cmdline_parser_free first. */
  memset (args_info, 0, sizeof *args_info);
  for (i = 0; i < OPTION_COUNT; ++i) {
    const struct option_spec *spec = &option_specs[i];
    /* Defaults are copied to the heap so that update_option and cmdline_parser_free can free a
       field without knowing where its value came from. */
    if (spec->kind == KIND_STRING && spec->default_value)
      *string_field (args_info, spec->arg) = argloom_strdup (spec->default_value);
  }
  /* On by default; a single -g turns it off in update_option. */
  args_info->gen_version_flag = 1;
}

void
cmdline_parser_free (struct argloom_args_info *args_info)
{
  int i;
  for (i = 0; i < OPTION_COUNT; ++i) {
    const struct option_spec *spec = &option_specs[i];
    if (spec->kind != KIND_STRING)
      continue;
    free_string_field (string_field (args_info, spec->arg));
    free_string_field (string_field (args_info, spec->orig));
  }
  /* Leaves null pointers and zero counts, so a second call frees nothing, but the defaults are
     gone until cmdline_parser_init runs. */
  memset (args_info, 0, sizeof *args_info);
}

static void
print_help_common (void)
{
  cmdline_parser_print_version ();
  printf ("\n%s\n", argloom_args_info_purpose);
  printf ("\n%s\n\n", argloom_args_info_usage);
}

void
cmdline_parser_print_version (void)
{
  printf ("%s %s\n",
          (strlen (CMDLINE_PARSER_PACKAGE_NAME) ? CMDLINE_PARSER_PACKAGE_NAME : CMDLINE_PARSER_PACKAGE),
          CMDLINE_PARSER_VERSION);
}

void
cmdline_parser_print_help (void)
{
  int i = 0;
  /* Built here again because help may be printed without an earlier call of cmdline_parser_init. */
  init_help_array ();
  print_help_common ();
  while (argloom_args_info_help[i])
    printf ("%s\n", argloom_args_info_help[i++]);
}

void
cmdline_parser_print_detailed_help (void)
{
  int i = 0;
  print_help_common ();
  while (argloom_args_info_detailed_help[i])
    printf ("%s\n", argloom_args_info_detailed_help[i++]);
}

/* Borrowed from argv[0] for the messages of update_option. It holds only during a parse:
   cmdline_parser_string2 frees its words when the parse ends. */
static const char *package_name = 0;

static int
index_of_value (int value)
{
  int i;
  /* Undoes the numbering of fill_long_options, where an option without a letter returns 1000 plus
     its index: --output-dir is row 7, so 1007 gives 7, while 'f' is found by the search as row 4.
     The '?' of a bad option matches no row and gives -1. */
  if (value >= 1000)
    return value - 1000;
  for (i = 0; i < OPTION_COUNT; ++i)
    if (option_specs[i].short_name == value)
      return i;
  return -1;
}

/* Stores one occurrence; 1 after reporting a repetition within this parse. */
static int
update_option (struct argloom_args_info *args_info, int index,
               unsigned int *given_here, const char *value,
               const struct cmdline_parser_params *params)
{
  const struct option_spec *spec = &option_specs[index];
  unsigned int *given = given_field (args_info, index);

  /* given_here covers this parse alone, while *given lives on across parses. So an option from the
     command line may appear again in the args statement, but twice within one of them is an error;
     check_ambiguity forbids both. */
  if (given_here[index] || (params->check_ambiguity && *given)) {
    if (spec->short_name != '-')
      fprintf (stderr, "%s: `--%s' (`-%c') option given more than once%s\n",
               package_name, spec->long_name, spec->short_name, "");
    else
      fprintf (stderr, "%s: `--%s' option given more than once%s\n",
               package_name, spec->long_name, "");
    return 1;
  }
  /* Marked before the test below, so that a repetition is reported even when the earlier value is
     kept. */
  given_here[index] = 1;
  /* A value from an earlier parse is kept unless overriding. */
  if (*given && !params->override)
    return 0;
  ++*given;
  if (spec->kind == KIND_FLAG) {
    args_info->gen_version_flag = !args_info->gen_version_flag;
  } else if (spec->kind == KIND_STRING) {
    /* An optional argument that is absent leaves value null: -u stores "FILES" as arg and null as
       orig, while -uDOCS stores "DOCS" in both. A null orig thus tells that the default was used. */
    const char *stored = value ? value : spec->default_value;
    char **arg = string_field (args_info, spec->arg);
    char **orig = string_field (args_info, spec->orig);
    free_string_field (arg);
    *arg = argloom_strdup (stored);
    free_string_field (orig);
    *orig = argloom_strdup (value);
  }
  return 0;
}

static void
fill_long_options (struct option *long_options)
{
  int i;
  for (i = 0; i < OPTION_COUNT; ++i) {
    const struct option_spec *spec = &option_specs[i];
    long_options[i].name = spec->long_name;
    long_options[i].has_arg = spec->kind != KIND_STRING ? no_argument
      : spec->argoptional ? optional_argument : required_argument;
    /* With a null flag, getopt_long returns val instead of storing it. */
    long_options[i].flag = 0;
    /* Values from 1000 up cannot clash with a character, so index_of_value can tell the two forms
       apart. */
    long_options[i].val = spec->short_name != '-' ? spec->short_name : 1000 + i;
  }
  /* getopt_long finds the end of the table by an entry of zeros, hence the extra element in the
     caller's array. */
  memset (&long_options[OPTION_COUNT], 0, sizeof long_options[OPTION_COUNT]);
}

static int
cmdline_parser_internal (int argc, char **argv, struct argloom_args_info *args_info,
                         struct cmdline_parser_params *params)
{
  struct option long_options[OPTION_COUNT + 1];
  unsigned int given_here[OPTION_COUNT];
  int c;

  package_name = argv[0];
  memset (given_here, 0, sizeof given_here);
  fill_long_options (long_options);
  /* Skipped for the args statement, whose values are added to those from the command line. */
  if (params->initialize)
    cmdline_parser_init (args_info);

  optarg = 0;
  /* Zero makes the GNU getopt_long start afresh. A run with an args statement parses twice, and
     without this the second parse would go on from the position left by the first. */
  optind = 0;
  opterr = params->print_errors;
  optopt = '?';

  /* One colon marks a required argument, two an optional one, which must be attached to the letter
     as in -uDOCS. The letters repeat the table: a new short option has to be added in both places. */
  while ((c = getopt_long (argc, argv, "hVi:f:a:F:c:H:lu::CSGnNeg",
                           long_options, 0)) != -1) {
    int index = index_of_value (c);
    if (index < 0)
      return EXIT_FAILURE;
    /* Options read before this one stay stored, and those after it are not looked at. The raised
       count is what tells the caller which of the three was found. */
    if (index == HELP_INDEX || index == DETAILED_HELP_INDEX || index == VERSION_INDEX) {
      /* Left to the caller: the parse stops here. */
      ++*given_field (args_info, index);
      return EXIT_SUCCESS;
    }
    if (update_option (args_info, index, given_here, optarg, params))
      return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

int
cmdline_parser (int argc, char **argv, struct argloom_args_info *args_info)
{
  struct cmdline_parser_params params;
  cmdline_parser_params_init (&params);
  return cmdline_parser_ext (argc, argv, args_info, &params);
}

int
cmdline_parser_ext (int argc, char **argv, struct argloom_args_info *args_info,
                    struct cmdline_parser_params *params)
{
  return cmdline_parser_internal (argc, argv, args_info, params);
}

/* Splits at blanks and tabs; a text that begins with one is a single word. */
static unsigned int
create_argv (const char *cmdline_, char ***argv_ptr, const char *prog_name)
{
  /* Builds an argv array of heap copies, with prog_name first if given; the caller frees the words
     and the array. With prog_name "argloom", the text "-f a -l" gives four words and a null entry.
     Quotes have no special meaning. */
  unsigned int count = 0, capacity = 8;
  char **words = (char **) malloc (capacity * sizeof (char *));
  char *copy = argloom_strdup (cmdline_);
  char *cursor = copy;

  if (prog_name)
    words[count++] = argloom_strdup (prog_name);
  while (cursor && *cursor) {
    size_t length = strcspn (cursor, " \t");
    /* Room is needed for the next word and the closing null: with 8 places, the array grows to 16
       once 7 words are stored. */
    if (count + 2 > capacity) {
      capacity *= 2;
      words = (char **) realloc (words, capacity * sizeof (char *));
    }
    /* True when a separator follows the word. For the last word, or at a leading blank, the other
       branch takes the rest as one word and stops. */
    if (length && length < strlen (cursor)) {
      cursor[length] = '\0';
      words[count++] = argloom_strdup (cursor);
      cursor += length + 1;
      cursor += strspn (cursor, " \t");
    } else {
      words[count++] = argloom_strdup (cursor);
      break;
    }
  }
  words[count] = 0;
  /* Each word has its own copy, so the working text can go. */
  free (copy);
  *argv_ptr = words;
  return count;
}

int
cmdline_parser_string2 (const char *cmdline, struct argloom_args_info *args_info,
                        const char *prog_name,
                        int override, int initialize, int check_required)
{
  struct cmdline_parser_params params;
  char **argv = 0;
  unsigned int argc, i;
  int result;

  params.override = override;
  params.initialize = initialize;
  params.check_required = check_required;
  params.check_ambiguity = 0;
  params.print_errors = 1;

  /* getopt_long starts at argv[1], so prog_name fills the place it skips; with a null prog_name
     the first word of the text would be skipped instead. */
  argc = create_argv (cmdline, &argv, prog_name);
  result = cmdline_parser_internal ((int) argc, argv, args_info, &params);
  /* update_option stored copies, so the words can be released now. getopt_long may have reordered
     them, which does not matter since the loop covers all argc entries. */
  for (i = 0; i < argc; ++i)
    free (argv[i]);
  free (argv);
  return result;
}
