/*
 * Writes the C code by which a generated parser reads command words: a tree of commands held in
 * parallel arrays, the help of each command, and the step that moves the scan from one command to
 * the next. The code comes out in pieces of fixed text with the class's strings and flags between
 * them. Command numbers index the arrays directly, 0 being the program itself. In the generated
 * file the tree has to come first, then the help, then the scan, since the later functions call
 * the earlier ones and C needs them declared before use.
 */
#include "command_scan.h"

// The order of the elements in parents and paths has to be that of the command constants, because
// the generated code uses a command's number as its index in both arrays.
void command_scan_gen_class::generate_tree(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"c(/* The command above each command, in the order of the commands' constants
   (-1 above the program). */
static const int command_parents[] = { )c", indent);
  generate_string(parents, stream, indent);
  write_fixed(stream, R"c( };

/* The words of each command, as a save names it. */
static const char *const command_paths[] = {
)c", indent);
  generate_string(paths, stream, indent);
  write_fixed(stream, "};\n\n", indent);
  // Walks up the parents until it meets the command or falls off the top at -1. With parents { -1,
  // 0, 0, 1 }, command 3 lies in the path of 1 (3, then 1) but not of 2 (3, 1, 0, -1). It is
  // written only when called, as an unused static function draws compiler warnings.
  if (in_path_used)
    write_fixed(stream, R"c(/* Whether the command given is the command or one below it. */
static int
command_in_path (int given, int command)
{
  for (; given >= 0; given = command_parents[given])
    if (given == command)
      return 1;
  return 0;
}

)c", indent);
  // Without rows the table would have an empty initializer, which C before C23 does not allow, so
  // the table and the function that loops over it are both left out.
  if (inputs_rows.empty()) return;
  write_fixed(stream, R"c(/* Where the unnamed arguments of each command that takes them go: the
   offsets of the array and of its length. */
static const size_t command_inputs[][2] = {
)c", indent);
  generate_string(inputs_rows, stream, indent);
  write_fixed(stream, "};\n\nstatic void\nfree_command_inputs (struct ", indent);
  generate_string(args_info, stream, indent);
  // The count is read only where the array is not null, and the pointer is cleared after the
  // release, so a second call skips that array.
  write_fixed(stream, R"c( *args_info)
{
  char *base = (char *) args_info;
  size_t i;
  unsigned int k;

  for (i = 0; i < sizeof command_inputs / sizeof *command_inputs; ++i)
    {
      char ***inputs = (char ***) (void *) (base + command_inputs[i][0]);
      unsigned int *count = (unsigned int *) (void *) (base + command_inputs[i][1]);
      if (!*inputs)
        continue;
      for (k = 0; k < *count; ++k)
        free ((*inputs)[k]);
      free (*inputs);
      *inputs = 0;
    }
}

)c", indent);
}

// Has to follow the help arrays, which hold the command_usages table it reads. A row with its own
// usage text is translated as a whole and ends the function early; otherwise the line is put
// together from parts, so that the fixed phrases are translated one by one.
void command_scan_gen_class::write_translated_usage(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"c(/* Prints the usage line of a command, translated and wrapped. */
static void
print_command_usage (int command)
{
  const struct command_usage *row = &command_usages[command];
  const char *usage = _("Usage: ");
  const unsigned int usage_width = help_width (usage, strlen (usage));
  const char *parts[6];
  size_t count = 0;

  fputs (usage, stdout);
  if (row->own)
    {
      help_wrap (_(row->own), usage_width, usage_width + 2);
      putchar ('\n');
      return;
    }
  fputs ()c", indent);
  generate_string(usage_package, stream, indent);
  // A row with both inputs and commands fills exactly the 6 elements of parts: path, space,
  // options, inputs, space, commands. One more part needs a larger array. No space is added before
  // row->inputs, so that text has to bring its own.
  write_fixed(stream, R"c(, stdout);
  parts[count++] = row->path;
  parts[count++] = " ";
  parts[count++] = _("[OPTIONS]...");
  if (row->inputs)
    parts[count++] = row->inputs;
  if (row->commands)
    {
      parts[count++] = " ";
      parts[count++] = _("[COMMAND [ARGS]...]");
    }
  help_wrap_parts (parts, count, usage_width + )c", indent);
  // The expression lands without parentheses after "usage_width + ", so one with an operator that
  // binds less tightly than + has to bring its own.
  generate_string(usage_package_width, stream, indent);
  write_fixed(stream, R"c(,
                   usage_width + 2);
  putchar ('\n');
}

)c", indent);
}

// The generated function splits on command 0, which is passed on to the program's own print
// functions, so element 0 of the per-command tables is not read here. Other commands start from
// their plain help, and variants 1 and 2 replace it only where such tables exist.
void command_scan_gen_class::generate_help(std::ostream &stream, unsigned int indent) {
  generate_string(help_arrays, stream, indent);
  if (translated) write_translated_usage(stream, indent);
  write_fixed(stream, R"c(/* Prints the help of a command: variant 1 with hidden options, 2 with
   details too; the program's own for no command. */
static void
print_command_help_text (int command, int variant)
{
)c", indent);
  // The type follows the form of the help tables: lists of numbers for translated help,
  // null-terminated lists of strings otherwise. The variable's name changes with it and has to
  // match the one chosen for the assignments below.
  write_fixed(stream, translated ? "  const int *lines;\n" : "  const char **line;\n", indent);
  write_fixed(stream, R"c(
  if (command == 0)
    {
      if (variant == 0)
        )c", indent);
  generate_string(parser_name, stream, indent + 8);
  write_fixed(stream, "_print_help ();\n", indent);
  if (has_hidden) {
    write_fixed(stream, "      else if (variant == 1)\n        ", indent);
    generate_string(parser_name, stream, indent + 8);
    write_fixed(stream, "_print_full_help ();\n", indent);
  }
  // A plain else, so it has to stay the last branch of the chain, after the test for variant 1.
  if (has_details) {
    write_fixed(stream, "      else\n        ", indent);
    generate_string(parser_name, stream, indent + 8);
    write_fixed(stream, "_print_detailed_help ();\n", indent);
  }
  const char *name = translated ? "lines" : "line";
  write_fixed(stream, "      return;\n    }\n  ", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, " = command_help[command];\n", indent);
  if (has_hidden) {
    write_fixed(stream, "  if (variant == 1)\n    ", indent);
    generate_string(name, stream, indent);
    write_fixed(stream, " = command_full_help[command];\n", indent);
  }
  if (has_details) {
    write_fixed(stream, "  if (variant == 2)\n    ", indent);
    generate_string(name, stream, indent);
    write_fixed(stream, " = command_detailed_help[command];\n", indent);
  }
  if (translated)
    write_fixed(stream, R"c(  print_command_usage (command);
  print_help_lines (lines);
}
)c", indent);
  else
    write_fixed(stream, R"c(  for (; *line; ++line)
    printf ("%s\n", *line);
}
)c", indent);
  write_fixed(stream, R"c(
void
)c", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_print_command_help (", indent);
  generate_string(enum_name, stream, indent);
  write_fixed(stream, R"c( command)
{
  print_command_help_text ((int) command, 0);
}

)c", indent);
}

// The tables come first because find_command takes the size of command_rows, which needs the
// complete array. The messages come before the step that calls them.
void command_scan_gen_class::generate_scan(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"c(/* What the scanner takes after the words of each command, in the order of
   the commands' constants: its options and those of the commands above it
   (a '+' first stops the scan at the first word, which may be a command),
   and the words that select it. */
)c", indent);
  generate_string(tables, stream, indent);
  write_fixed(stream, R"c(
/* The value of an option of a command for the short letter that the
   scanner returned, or the letter itself for an option of the program. */
static int
command_option_value (int command, int c)
{
  switch (command)
    {
)c", indent);
  // The cases land inside the switch on the command; whatever leaves that switch by a break
  // reaches the return of c unchanged.
  generate_string(letter_cases, stream, indent + 4);
  // find_command starts at 1, as the program itself is no command word, and expects a null after
  // the last alias. It sets matched before it compares, so after a result of -1 matched may hold
  // the name of some other command and must not be used.
  write_fixed(stream, R"c(    default:
      break;
    }
  return c;
}

/* The command that a word selects below parent, or -1: names and aliases
   match exactly. The table's copy of the word goes to matched, as it lives
   longer than the words of a string or a file. */
static int
find_command (int parent, const char *word, const char **matched)
{
  int i;
  const char *const *alias;

  for (i = 1; i < (int) (sizeof command_rows / sizeof *command_rows); ++i)
    {
      if (command_parents[i] != parent)
        continue;
      *matched = command_rows[i].name;
      if (!strcmp (*matched, word))
        return i;
      for (alias = command_rows[i].aliases; *alias; ++alias)
        if (!strcmp (*alias, word))
          {
            *matched = *alias;
            return i;
          }
    }
  return -1;
}

/* The state of a scan over the words of the command line: the scanner reads
   the words from base on, base holding the program name in place of the
   command word read last. */
struct command_scan
{
  int base;
  int command;  /* the command whose options are read */
  int permute;  /* 1: the words left are no command, the scanner permutes */
};

)c", indent);
  write_messages(stream, indent);
  write_step(stream, indent);
}

// print_command_try exists only with try_line, so each call to it is written under the same flag.
void command_scan_gen_class::write_messages(std::ostream &stream, unsigned int indent) {
  if (try_line)
    write_fixed(stream, R"c(/* Whether a message about a word has printed its Try line already. */
static int command_try_printed = 0;

/* The line saying where to look after a message about the words of a
   command. */
static void
print_command_try (int command)
{
  if (command)
    fprintf (stderr, "Try '%s %s --help' for more information.\n", package_name,
             command_paths[command]);
  else
    fprintf (stderr, "Try '%s --help' for more information.\n", package_name);
  command_try_printed = 1;
}

)c", indent);
  // The first pass finds the smallest distance and counts the names that share it; the second
  // prints them. The count has to be known beforehand to put " or " before the last name: three
  // ties give 'a', 'b' or 'c'. A best distance still at (size_t) -1 prints nothing.
  if (helpful_errors)
    write_fixed(stream, R"c(/* Suggests the visible commands below parent whose names or aliases are
   closest to an unknown word, if any. */
static void
print_command_suggestions (int parent, const char *word)
{
  size_t best = (size_t) -1;
  size_t length = strlen (word);
  int count = 0, printed = 0;
  int pass, i, j;

  for (pass = 0; pass < 2; ++pass)
    for (i = 1; i < (int) (sizeof command_rows / sizeof *command_rows); ++i)
      {
        if (command_parents[i] != parent || command_rows[i].hidden)
          continue;
        /* the name, then each alias */
        for (j = -1; j < 0 || command_rows[i].aliases[j]; ++j)
          {
            const char *name = (j < 0 ? command_rows[i].name : command_rows[i].aliases[j]);
            size_t distance = option_distance (word, length, name);
            if (pass == 0 && distance < best)
              {
                best = distance;
                count = 0;
              }
            if (pass == 0 && distance == best)
              ++count;
            if (pass == 1 && best != (size_t) -1 && distance == best)
              {
                if (!printed)
                  fprintf (stderr, "%s: did you mean", package_name);
                ++printed;
                fprintf (stderr, "%s'%s'",
                         (printed == 1 ? " " : (printed == count ? " or " : ", ")), name);
              }
          }
      }
  if (printed)
    fprintf (stderr, "?\n");
}

)c", indent);
  // Whether the command has commands below it decides between "is not a command" and "unexpected
  // argument". The early return also silences the suggestions and the Try line, which are written
  // after it.
  write_fixed(stream, R"c(/* A word that is no command where one is due, or that the command read
   does not take. */
static void
print_word_error (int command, const char *word, int print_errors, const char *additional_error)
{
  const char *suffix = (additional_error ? additional_error : "");

  if (!print_errors)
    return;
  if (command_rows[command].commands && command == 0)
    fprintf (stderr, "%s: '%s' is not a command%s\n", package_name, word, suffix);
  else if (command_rows[command].commands)
    fprintf (stderr, "%s: '%s' is not a '%s' command%s\n", package_name, word,
             command_paths[command], suffix);
  else if (command == 0)
    fprintf (stderr, "%s: unexpected argument '%s'%s\n", package_name, word, suffix);
  else
    fprintf (stderr, "%s: unexpected argument '%s' for command '%s'%s\n", package_name, word,
             command_paths[command], suffix);
)c", indent);
  if (helpful_errors)
    write_fixed(stream, R"c(  if (command_rows[command].commands)
    print_command_suggestions (command, word);
)c", indent);
  if (try_line) write_fixed(stream, "  print_command_try (command);\n", indent);
  write_fixed(stream, "}\n\n", indent);
}

// store_command_inputs frees the earlier inputs before it copies the new ones, so a second store
// replaces rather than adds. When a copy fails at index k the count is set to k, so a later
// release frees just the strings that exist.
void command_scan_gen_class::write_step(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"c(/* Copies the words from first on as the inputs of the command; 1 when
   memory ran out. */
static int
store_command_inputs (struct )c", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"c( *args_info, int command, char **words, int count)
{
  char *base = (char *) args_info;
  char ***inputs = (char ***) (void *) (base + command_rows[command].inputs);
  unsigned int *inputs_num = (unsigned int *) (void *) (base + command_rows[command].inputs_num);
  unsigned int k;

  if (*inputs)
    {
      for (k = 0; k < *inputs_num; ++k)
        free ((*inputs)[k]);
      free (*inputs);
      *inputs = 0;
    }
  *inputs_num = 0;
  if (count <= 0)
    return 0;
  *inputs = (char **) malloc ((size_t) count * sizeof (char *));
  if (!*inputs)
    return 1;
  for (k = 0; k < (unsigned int) count; ++k)
    if (!((*inputs)[k] = argloom_strdup (words[k])))
      {
        *inputs_num = k;
        return 1;
      }
  *inputs_num = (unsigned int) count;
  return 0;
}

)c", indent);
  // Each word is looked up below the one before it, so "help remote add" finds remote below the
  // program and then add below remote; "help" alone leaves command at 0 and prints the program's
  // help. An unknown word is reported against the last command found.
  if (help_word) {
    write_fixed(stream, R"c(/* The word help, then the words of a command: prints that command's help
   and ends the program; -1 after a message about a word that is none. */
static int
help_word (char **words, int at, int count, int print_errors, const char *additional_error)
{
  int command = 0, next;
  const char *matched;

  for (; at < count; ++at, command = next)
    if ((next = find_command (command, words[at], &matched)) < 0)
      {
        print_word_error (command, words[at], print_errors, additional_error);
        return -1;
      }
  print_command_help_text (command, 0);
  exit (standard_output_status ());
  return 0;  /* not reached */
}

)c", indent);
  }
  write_fixed(stream, R"c(/* After the scanner has stopped at stop, having started its last step at
   start: a word that selects a command of the command read restarts the
   scan after it; otherwise the words left are the command's inputs. A
   command is missing only where the required checks run, and never from
   the words of a file. 1: scan on, 0: done, -1: failure after a message. */
static int
command_step (struct )c", indent);
  generate_string(args_info, stream, indent);
  // The scanner counts from base, so base + stop is the index in words. A "--" is recognized by a
  // last step that moved on by exactly one word; what follows it is then never looked up as a
  // command.
  write_fixed(stream, R"c( *args_info, struct command_scan *scan, char **words,
              int count, int stop, int start, int print_errors,
              int check_required, const char *additional_error)
{
  const struct command_row *row = &command_rows[scan->command];
  int at = scan->base + stop;
  int ended = (stop == start + 1 && !strcmp (words[scan->base + start], "--"));
  int next;
  const char *matched;

)c", indent);
  // The parameter is read only in the block written for a required command; this keeps compilers
  // from warning when that block is absent.
  if (!required) write_fixed(stream, "  FIX_UNUSED (check_required);\n", indent);
  write_fixed(stream, R"c(  if (row->commands && !scan->permute && !ended && at < count)
    {
      next = find_command (scan->command, words[at], &matched);
)c", indent);
  // Tried only after the lookup has failed, so a real command named help wins, and only before any
  // command has been read.
  if (help_word)
    write_fixed(stream, R"c(      if (next < 0 && scan->command == 0 && !strcmp (words[at], "help"))
        return help_word (words, at + 1, count, print_errors, additional_error);
)c", indent);
  write_fixed(stream, R"c(      if (next >= 0)
        {
          scan->command = next;
          args_info->command = ()c", indent);
  generate_string(enum_name, stream, indent + 10);
  // The program name is copied over the command word to serve as element 0 of the next scan. For
  // "prog -v add -n", at is 2: words[2] becomes prog, base becomes 2, and the next scan starts at
  // -n. In the inputs case the word itself must be read again, so base goes one lower; at - 1
  // stays in range because the scanner stops at 1 or later.
  write_fixed(stream, R"c() next;
          args_info->command_word = matched;
          words[at] = words[0];
          scan->base = at;
          return 1;
        }
      if (row->inputs)
        {
          /* the words left are the command's: read them again, options
             included, as a command without commands is read */
          scan->permute = 1;
          words[at - 1] = words[0];
          scan->base = at - 1;
          return 1;
        }
      print_word_error (scan->command, words[at], print_errors, additional_error);
      return -1;
    }
  if (at < count && !row->inputs)
    {
      print_word_error (scan->command, words[at], print_errors, additional_error);
      return -1;
    }
)c", indent);
  // Comes after the test for unexpected words, so a stray word gets its own message instead of
  // "missing command". A scan with an additional_error text skips this check.
  if (required) {
    write_fixed(stream, R"c(  if (scan->command == 0 && check_required && !additional_error)
    {
      if (print_errors)
        {
          fprintf (stderr, "%s: missing command%s\n", package_name,
                   (additional_error ? additional_error : ""));
)c", indent);
    if (try_line) write_fixed(stream, "          print_command_try (0);\n", indent);
    write_fixed(stream, R"c(        }
      return -1;
    }
)c", indent);
  }
  // Reached only by a command that takes inputs, as an inputs offset of 0 has been turned away
  // above; the array can therefore not be the struct's first member. This message does not depend
  // on print_errors.
  write_fixed(stream, R"c(  if (at < count && store_command_inputs (args_info, scan->command, words + at, count - at))
    {
      fprintf (stderr, "%s: out of memory%s\n", package_name,
               (additional_error ? additional_error : ""));
      return -1;
    }
  return 0;
}

)c", indent);
}
