/*
 * Writes the C code with which a generated parser reads its options from a configuration file. The
 * emitted reader turns each option line into one word, such as "--size=5", and pushes it on the
 * list behind cmd_list_add; the entry function then rebuilds an argument vector from that list and
 * passes it to the parser's _internal function. Each option word has its origin,
 * "program:file:line", stored behind its ending null, where the message code picks it up. With
 * commands, words that start with '[' split the vector into one run per section. The list and the
 * flags around it are static in the generated program, so a call has to finish with them before
 * the next one starts.
 */
#include "c_source.h"

// The configuration-file parser: the reader that turns each line of a file
// into one command-line word, the two entries that parse those words, and the
// messages about a word, which name its file and line.
void c_source_gen_class::write_config_parser(std::ostream &stream,
                                             unsigned int indent) {
  // The include depth is bounded so that a cycle of includes ends with a
  // message instead of exhausting the process. A line of any length is read
  // whole: whatever a save writes must read back, and a line read in pieces
  // would make each piece pass for a line.
  write_fixed(stream, R"c(/* the first size of the line buffer, which grows to hold any line */
#ifndef CONFIG_FILE_LINE_SIZE
#define CONFIG_FILE_LINE_SIZE 2048
#endif
#define ADDITIONAL_ERROR " in configuration file "

/* how deeply "include" lines may nest, so that a cycle of includes ends */
#ifndef CONFIG_FILE_INCLUDE_DEPTH
#define CONFIG_FILE_INCLUDE_DEPTH 32
#endif

/* Reads one whole line into *line, which grows as needed: 1 for a line,
   0 at the end of the file, -1 when the line does not fit in memory. */
static int
config_file_line (FILE *file, char **line, size_t *size)
{
  size_t length = 0, room;
  char *bigger;

  for (;;)
    {
      if (*size - length < 2)
        {
          room = *size ? *size * 2 : CONFIG_FILE_LINE_SIZE + 2;
          if (room < *size + 2 || !(bigger = (char *) realloc (*line, room)))
            return -1;
          *line = bigger;
          *size = room;
        }
      /* fgets takes an int */
      room = *size - length;
      if (room > 32767)
        room = 32767;
      /* fgets writes the end mark into the last byte only when it filled
         the room, so this tells a full room even past a null byte */
      (*line)[length + room - 1] = '\n';
      if (!fgets (*line + length, (int) room, file))
        {
          (*line)[length] = '\0';
          return length > 0;
        }
      if ((*line)[length + room - 1] != '\0' || (*line)[length + room - 2] == '\n')
        return 1;
      length += room - 1;
    }
}

/* A copy of the word followed, past its end, by "program:file:line"; the
   number is written by hand, sprintf would double the cost of a line. */
static char *
config_word_copy (const char *word, const char *filename, int line)
{
  size_t word_size = strlen (word) + 1, package = strlen ()c", indent);
  // The program's name is measured here and copied below through the same variable. The 16 spare
  // bytes cover two colons, the ending null and the digits of the line number, which are at most
  // 10 for a 32-bit int, so 13 of them are used at most.
  generate_string(names.package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(), file = strlen (filename);
  char *copy = (char *) malloc (word_size + package + file + 16), *end;
  char digits[12];
  int count = 0;

  if (!copy)
    return 0;
  memcpy (copy, word, word_size);
  end = copy + word_size;
  memcpy (end, )c", indent);
  generate_string(names.package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, package);
  end += package;
  *end++ = ':';
  memcpy (end, filename, file);
  end += file;
  *end++ = ':';
  do
    digits[count++] = (char) ('0' + line % 10);
  while ((line /= 10) > 0);
  while (count > 0)
    *end++ = digits[--count];
  *end = '\0';
  return copy;
}

/* Says why the configuration file could not be opened or read, as the
   system tells it; for an included file at the line that includes it. */
static void
config_file_failure (int reading, const char *filename,
                     const char *including_file, int including_line)
{
  const char *reason = strerror (errno);

  if (including_file)
    fprintf (stderr, reading
               ? "%s:%s:%d: Error reading configuration file '%s': %s\n"
               : "%s:%s:%d: Error opening configuration file '%s': %s\n",
             )c", indent);
  // The reason was taken from errno at the top of the function, before the printing calls that
  // could change it. This format needs three arguments for the place in front of the file's name,
  // which is why the two branches cannot share one call.
  generate_string(names.package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, including_file, including_line, filename, reason);
  else
    fprintf (stderr, reading
               ? "%s: Error reading configuration file '%s': %s\n"
               : "%s: Error opening configuration file '%s': %s\n",
             )c", indent);
  // A null including_file means that the caller named the file itself, so there is no line to
  // point at and the program's name alone leads the message.
  generate_string(names.package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename, reason);
}

)c", indent);
  // The section helpers must stand before the reader, which calls them. Without commands a line
  // that starts with '[' gets no special treatment and goes on as an option name.
  if (has_commands) write_config_section_line(stream, indent);
  write_fixed(stream, R"c(/* Reads the words of one configuration file; an included one names the
   file and line that include it. */
static int
)c", indent);
  // The reader calls itself for an include line, so the words of the included file enter the same
  // list between those of the lines around the include. my_argc goes up by one for each word
  // added; the entry function trusts it to match the length of the list.
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"c(_read_config_file (const char *filename, int *my_argc,
)c", indent);
  // The continuation is aligned under the first parameter.
  generate_string(std::string(names.parser_name.size() + 19, ' '), stream, indent);
  // The nested calls share the two static variables: include_depth counts the includes that are
  // open, and include_too_deep tells the enclosing calls to stop. The buffers belong to one call
  // each and start as null with size 0, so the first line allocates them and an empty file can
  // still free them.
  write_fixed(stream, R"c(const char *including_file, int including_line)
{
  static int include_depth = 0;
  static int include_too_deep = 0;
  FILE *file;
  char *linebuf = 0, *my_argv = 0;
  size_t linebuf_size = 0, my_argv_size = 0;
  int got;
  int line_num = 0;
  int result = 0, equal, long_name, quoted;
  char *fopt, *farg;
  char *str_index, *rest;
  size_t next_token;
  char delimiter;
)c", indent);
  // As a local variable, section survives an include: the including file goes on in the section it
  // was in. config_file_section is shared by all nested calls instead, and comparing the two tells
  // when a new section word is due.
  if (has_commands)
    write_fixed(stream, R"c(  int section = 0;  /* the command of the lines read; an included file
                       starts at the program's own options */
)c", indent);
  // The loop condition ends on 0 alone, so the -1 for a failed line has to be caught inside before
  // linebuf is used. The word buffer follows the size of the line buffer, not the length of the
  // line: name and value both come from the line, so the word can exceed it by no more than "--",
  // "=" and the null. It is allocated again only after the line buffer has grown.
  write_fixed(stream, R"c(
  if ((file = fopen (filename, "r")) == 0)
    {
      config_file_failure (0, filename, including_file, including_line);
      return EXIT_FAILURE;
    }

  while ((got = config_file_line (file, &linebuf, &linebuf_size)) != 0)
    {
      ++line_num;
      /* room for the line turned into a word: "--", "=" and the end */
      if (got > 0 && my_argv_size < linebuf_size + 3)
        {
          free (my_argv);
          my_argv_size = linebuf_size + 3;
          if (!(my_argv = (char *) malloc (my_argv_size)))
            got = -1;
        }
      if (got < 0)
        {
          fprintf (stderr, "%s:%s:%d: Line too long in configuration file\n",
                   )c", indent);
  // Both a line buffer that cannot grow and a word buffer that cannot be allocated end here. In
  // the second case my_argv is null, which free accepts after the loop.
  generate_string(names.package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename, line_num);
          result = EXIT_FAILURE;
          break;
        }
      fopt = linebuf;
      /* editors may start a file with a byte order mark */
      if (line_num == 1 && !strncmp (fopt, "\xEF\xBB\xBF", 3))
        fopt += 3;

      /* skip leading blanks; ignore empty lines and comments */
      fopt += strspn (fopt, " \t\r\n");
      if (fopt[0] == '\0' || fopt[0] == '#')
        continue;
)c", indent);
  // A section line adds no word by itself; it changes section, and the word follows with the next
  // option line. A section without options therefore leaves no trace in the vector.
  if (has_commands)
    write_fixed(stream, R"c(      if (fopt[0] == '[')
        {
          if ((section = config_file_section_line (fopt, filename, line_num)) < 0)
            {
              result = EXIT_FAILURE;
              break;
            }
          continue;
        }
)c", indent);
  // The line is split in place by writing nulls into it. For `name = "a b" # note`, next_token is
  // 4, the blank there becomes a null, the '=' behind it sets equal, and farg points to a b once
  // the closing quote is overwritten. farg stays null only when not even a line end follows the
  // name; otherwise it may point to an empty string, so later tests look at both the pointer and
  // its first character.
  write_fixed(stream, R"c(
      farg = 0;
      equal = 0;
      /* the option name runs up to the first blank or '=' */
      next_token = strcspn (fopt, " \t\r\n=");
      if (next_token == 0)
        {
          fprintf (stderr, "%s:%s:%d: missing option name in configuration file\n",
                   )c", indent);
  // Blank lines and comments are gone by now, so an empty name means that the line starts with
  // '=', as in "= 5".
  generate_string(names.package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename, line_num);
          result = EXIT_FAILURE;
          break;
        }
      if (fopt[next_token] != '\0')
        {
          equal = (fopt[next_token] == '=');
          fopt[next_token++] = '\0';
          str_index = fopt + next_token;
          str_index += strspn (str_index, " \t\r\n");
          /* the '=' may also come after blanks */
          if (!equal && *str_index == '=')
            {
              equal = 1;
              ++str_index;
              str_index += strspn (str_index, " \t\r\n");
            }

          farg = str_index;
          quoted = (*farg == '"' || *farg == '\'');
          if (quoted)
            {
              /* a quoted argument runs up to the same quote character */
              delimiter = *farg++;
              str_index = strchr (farg, delimiter);
              if (!str_index)
                {
                  fprintf (stderr,
                           "%s:%s:%d: unterminated string in configuration file\n",
                           )c", indent);
  // The search is for the character that opened the argument, so 'say "hi"' keeps its double
  // quotes. A backslash has no special meaning, and a value cannot contain the quote that encloses
  // it.
  generate_string(names.package_var_name, stream, indent + 2);
  // An unquoted argument ends at the first blank, '#' or quote. `width 10 # mm` gives 10, while
  // `width 10 20` is refused because rest then points to 20. The null that ends the argument is
  // written after this check, since for an unquoted argument it overwrites the character where the
  // check begins.
  write_fixed(stream, R"c(, filename, line_num);
                  result = EXIT_FAILURE;
                  break;
                }
            }
          else
            str_index = farg + strcspn (farg, " \t\r\n#'\"");

          /* only blanks and a comment may follow the argument and its
             closing quote */
          rest = str_index + (quoted ? 1 : 0);
          rest += strspn (rest, " \t\r\n");
          if (*rest != '\0' && *rest != '#')
            {
              fprintf (stderr,
                       "%s:%s:%d: malformed string in configuration file: '%.*s' after the value of '%s'\n",
                       )c", indent);
  generate_string(names.package_var_name, stream, indent + 2);
  // The name include is taken here and does not reach the parser as an option. The file name has
  // lost its quotes already, so it may contain blanks. It is passed to fopen as written, so a
  // relative name is looked up from the working directory and not from the folder of the including
  // file.
  write_fixed(stream, R"c(, filename, line_num,
                       (int) strcspn (rest, "\r\n"), rest, fopt);
              result = EXIT_FAILURE;
              break;
            }
          *str_index = '\0';
        }

      if (!strcmp (fopt, "include"))
        {
          if (farg && *farg)
            {
              if (include_depth >= CONFIG_FILE_INCLUDE_DEPTH)
                {
                  fprintf (stderr,
                           "%s:%s:%d: include nested too deeply in configuration file\n",
                           )c", indent);
  // The depth is tested before it is raised. It is 0 in the first file, and a file at depth 32 may
  // not include another, so with the default limit at most 33 files are open at once.
  generate_string(names.package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename, line_num);
                  include_too_deep = 1;
                  result = EXIT_FAILURE;
                  break;
                }
              ++include_depth;
              /* a failed include fails the including file too, whatever
                 the includes after it do */
              if ()c", indent);
  // farg points into this call's line buffer, which the nested call leaves alone because it has
  // its own. After an ordinary failure the loop reads on, so mistakes in later lines are reported
  // in the same run.
  generate_string(names.parser_name, stream, indent + 2);
  write_fixed(stream, R"c(_read_config_file (farg, my_argc, filename, line_num) == EXIT_FAILURE)
                result = EXIT_FAILURE;
              --include_depth;
              /* past the depth limit every file stops reading: going on
                 after the include could start the cycle again */
              if (include_too_deep)
                break;
            }
          else
            {
              fprintf (stderr, "%s:%s:%d: include requires a filename argument.\n",
                       )c", indent);
  generate_string(names.package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename, line_num);
            }
          continue;
        }

      )c", indent);
  // A saved one-character long name must not read back as another option's
  // short letter.
  if (files.one_char_long_names.empty()) {
    // Without such names the length alone decides: `v` becomes "-v" and `verbose` becomes
    // "--verbose".
    write_fixed(stream, "long_name = (strlen (fopt) > 1);\n", indent);
  } else {
    // The characters are placed in a string literal that the generated code searches at run time.
    // The name must not be empty here, because strchr would also find the literal's ending null;
    // the check for a missing option name has ruled that out.
    write_fixed(stream, R"c(/* a one-character name is a long option's name when one has it */
      long_name = (strlen (fopt) > 1 || strchr (")c", indent);
    generate_string(files.one_char_long_names, stream, indent);
    write_fixed(stream, "\", fopt[0]) != 0);\n", indent);
  }
  // A section word is added when the line's command differs from that of the last words written.
  // The lines `[add]`, `x 1` and `y 2` give "[add", "-x1" and "-y2", since the second option finds
  // the section already open. After an include that changed the section, the next line of the
  // including file opens its own again.
  if (has_commands) {
    // config_section_word returns 1 for failure, the opposite of cmd_list_add, which returns 1 for
    // success.
    write_fixed(stream, R"c(      if (section != config_file_section && config_section_word (section, my_argc))
        {
          fprintf (stderr, "%s: out of memory\n", )c", indent);
    generate_string(names.package_var_name, stream, indent + 10);
    write_fixed(stream, R"c();
          result = EXIT_FAILURE;
          break;
        }
)c", indent);
  }
  // A long option takes its argument after "=", a short one directly: `size 5` gives "--size=5"
  // and `s 5` gives "-s5". `size =` gives "--size=", an explicit empty argument, while `size`
  // alone gives "--size". Option and argument have to share one word, because the check after the
  // scanner treats an argument from the following word as missing.
  write_fixed(stream, R"c(      strcpy (my_argv, long_name ? "--" : "-");
      strcat (my_argv, fopt);
      if (long_name && ((farg && *farg) || equal))
        strcat (my_argv, "=");
      if (farg && *farg)
        strcat (my_argv, farg);

      if (!cmd_list_add (config_word_copy (my_argv, filename, line_num)))
        {
          fprintf (stderr, "%s: out of memory\n", )c", indent);
  // Both failures arrive here: cmd_list_add returns 0 for the null of a failed copy, and it frees
  // the copy itself when it has no memory for the list entry. Nothing is left to free at this
  // point.
  generate_string(names.package_var_name, stream, indent + 10);
  // got is 0 only if the loop ended because no more could be read; after a break it is 1 or -1, so
  // an error already reported gets no second message. The failure must be told before free and
  // fclose, which may change errno. The outermost call, back at depth 0, clears include_too_deep;
  // clearing it earlier would let the enclosing files read on.
  write_fixed(stream, R"c();
          result = EXIT_FAILURE;
          break;
        }
      ++(*my_argc);
    } /* while */

  /* a folder opens but cannot be read */
  if (got == 0 && ferror (file))
    {
      config_file_failure (1, filename, including_file, including_line);
      result = EXIT_FAILURE;
    }

  free (linebuf);
  free (my_argv);
  fclose (file);
  if (include_depth == 0)
    include_too_deep = 0;

  return result;
}

int
)c", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"c(_configfile (
    const char *filename,
    struct )c", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"c( *args_info,
    int override, int initialize, int check_required)
)c", indent);
  // The text written here opens the body, fills params and ends with "return" and the parser's
  // name. What follows only has to complete the name of the called function and close the body.
  write_params_from_flags(stream, indent);
  write_fixed(stream, R"c(_config_file (filename, args_info, &params);
}

int
)c", indent);
  // This entry holds the word list for the length of one call: it adds the program's name, lets
  // the reader add the rest, has the words parsed and empties the list before it returns. my_argc
  // starts at 1 to count the program's name.
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"c(_config_file (const char *filename,
    struct )c", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"c( *args_info,
    struct )c", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"c(_params *params)
{
  int i, result;
  int my_argc = 1;
  char **my_argv_arg;
  char *additional_error;

  )c", indent);
  // The value is left over from the previous file. Without the reset, a file whose first section
  // is the one that ended the last file would get no section word, and its options would pass for
  // the program's own.
  if (has_commands) write_fixed(stream, "config_file_section = 0;\n  ", indent);
  write_fixed(stream, R"c(/* store the program name */
  if (cmd_list_add (argloom_strdup ()c", indent);
  // The name becomes word 0, the place of argv[0]. It has to be a copy, because the list frees
  // each of its words.
  generate_string(names.package_var_name, stream, indent + 2);
  write_fixed(stream, R"c()))
    result = )c", indent);
  generate_string(names.parser_name, stream, indent + 4);
  write_fixed(stream, R"c(_read_config_file (filename, &my_argc, 0, 0);
  else
    {
      fprintf (stderr, "%s: out of memory\n", )c", indent);
  generate_string(names.package_var_name, stream, indent + 6);
  // The vector has one slot more than there are words, for the null that ends it. The message
  // suffix needs one byte besides its two texts, as ADDITIONAL_ERROR brings its own blanks.
  write_fixed(stream, R"c();
      result = EXIT_FAILURE;
    }

  if (result != EXIT_FAILURE)
    {
      my_argv_arg = (char **) malloc ((size_t) (my_argc+1) * sizeof (char *));
      additional_error = (char *) malloc (strlen (filename) + strlen (ADDITIONAL_ERROR) + 1);
      if (!my_argv_arg || !additional_error)
        {
          /* nothing is parsed: the struct must still be valid to be freed */
          fprintf (stderr, "%s: out of memory\n", )c", indent);
  generate_string(names.package_var_name, stream, indent + 10);
  write_fixed(stream, R"c();
          if (params->initialize)
            )c", indent);
  // When initialize is 0 the struct is left as the caller passed it, so values from an earlier
  // parse stay in place.
  generate_string(names.parser_name, stream, indent + 12);
  // The list is newest first, so the vector is filled from its last slot down: for the words p,
  // -a, -b the list runs -b, -a, p, and they land in slots 2, 1 and 0. A my_argc larger than the
  // list would lead this walk past its end. cmd_line_list itself stays at the head for
  // free_cmd_list.
  write_fixed(stream, R"c(_init (args_info);
          result = EXIT_FAILURE;
        }
      else
        {
          cmd_line_list_tmp = cmd_line_list;
          for (i = my_argc - 1; i >= 0; --i)
            {
              my_argv_arg[i] = cmd_line_list_tmp->string_arg;
              cmd_line_list_tmp = cmd_line_list_tmp->next;
            }
          my_argv_arg[my_argc] = 0;

          strcpy (additional_error, ADDITIONAL_ERROR);
          strcat (additional_error, filename);
          config_file_words = 1;
          result =
            )c", indent);
  // The flag is on for this call alone. If it stayed set, a command line parsed later would have
  // its messages start with whatever lies in memory behind its words.
  generate_string(names.parser_name, stream, indent + 12);
  // Only the array is freed here, since the words in it belong to the list. free accepts null, so
  // the branch in which one of the two allocations failed needs no test of its own.
  write_fixed(stream, R"c(_internal (my_argc, my_argv_arg, args_info,
                                    params,
                                    additional_error);
          config_file_words = 0;
        }
      free (additional_error);
      free (my_argv_arg);
    }
  else if (params->initialize)
    /* nothing was parsed: the struct must still be valid to be freed */
    )c", indent);
  // A reader that failed and a program name that could not be stored both lead here.
  generate_string(names.parser_name, stream, indent + 4);
  write_fixed(stream, R"c(_init (args_info);

  free_cmd_list ();
  )c", indent);
  // The final_exit text ends the function, so the list has to be released ahead of it.
  generate_string(final_exit, stream, indent + 2);
  write_fixed(stream, R"c(
}

)c", indent);
}

// Each word carries, past its end, the place it comes from; while the words of
// a file are parsed, messages start with that place instead of the program's
// name, and getopt_long's own messages, which cannot name the file, are
// replaced by the same texts followed by the file's name.
void c_source_gen_class::write_config_word_messages(std::ostream &stream,
                                                    unsigned int indent) {
  // This text must come before that of write_config_parser in the generated source: the entry
  // function there sets config_file_words and, with commands, the reader uses config_file_section,
  // and C wants both declared first.
  write_fixed(stream, R"c(/* set while the words of a configuration file are parsed; each word is
   followed, past its end, by "program:file:line" */
static int config_file_words = 0;

)c", indent);
  if (has_commands) write_config_section_words(stream, indent);
  // Helpful errors tell the scanner's refusals in their own words.
  if (diagnostics.helpful_errors) return;
  // The place is found by stepping over the word and its null. A word without a second '-' is a
  // short option, and letter says which. For a long one the table is searched again by prefix:
  // with verbose and version in it, "--ver" gives two matches and is ambiguous, while "--version"
  // stops the search at one. A single match means that the name was fine and the argument was not,
  // so an '=' in the word tells of an unwanted argument and its absence of a missing one.
  write_fixed(stream, R"c(/* Says why getopt_long refused a word of a configuration file, at the short
   option letter when the word is one. */
static void
config_word_error (const char *word, int letter, const struct option *options,
                   const char *additional_error)
{
  const char *place = word + strlen (word) + 1;
  const char *name = word + 2;
  const struct option *found = 0;
  size_t length;
  int matches = 0;

  if (!additional_error)
    additional_error = "";
  if (word[1] != '-')
    {
      while (options->name && options->val != letter)
        ++options;
      if (options->name)
        fprintf (stderr, "%s: option requires an argument -- %c%s\n",
                 place, letter, additional_error);
      else
        fprintf (stderr, "%s: invalid option -- %c%s\n", place, letter, additional_error);
      return;
    }
  length = strcspn (name, "=");
  for (; options->name; ++options)
    if (!strncmp (options->name, name, length))
      {
        found = options;
        /* an exact name is never ambiguous */
        if (strlen (options->name) == length)
          {
            matches = 1;
            break;
          }
        ++matches;
      }
  if (!matches)
    fprintf (stderr, "%s: unrecognized option `--%.*s'%s\n",
             place, (int) length, name, additional_error);
  else if (matches > 1)
    fprintf (stderr, "%s: option `--%.*s' is ambiguous%s\n",
             place, (int) length, name, additional_error);
  else if (name[length] == '=')
    fprintf (stderr, "%s: option `--%s' doesn't allow an argument%s\n",
             place, found->name, additional_error);
  else
    fprintf (stderr, "%s: option `--%s' requires an argument%s\n",
             place, found->name, additional_error);
}

)c", indent);
}

// The emitted lines must run before the scanner moves optind, as they note the index of the word
// about to be read. An optind of 0 asks getopt_long to start afresh, in which case the first word
// is number 1. The comparison with argc keeps the lookup inside the vector after the last word.
void c_source_gen_class::write_config_word_place(std::ostream &stream,
                                                 unsigned int indent) {
  // With commands the scanner reads from the section's word on.
  if (has_commands)
    write_fixed(stream, R"c(      /* messages about a word of a configuration file name its place */
      if (config_file_words && scan.base + (optind ? optind : 1) < argc)
        {
          config_word = scan.base + (optind ? optind : 1);
          package_name = argv[config_word] + strlen (argv[config_word]) + 1;
        }

)c", indent);
  else
    write_fixed(stream, R"c(      /* messages about a word of a configuration file name its place */
      if (config_file_words && (optind ? optind : 1) < argc)
        {
          config_word = (optind ? optind : 1);
          package_name = argv[config_word] + strlen (argv[config_word]) + 1;
        }

)c", indent);
}

// getopt_long takes a missing argument from the next word, which in a file is
// the next line.
void c_source_gen_class::write_config_word_argument_check(std::ostream &stream,
                                                          unsigned int indent) {
  // For a missing argument getopt_long returns the option as usual and points optarg at the start
  // of the next word, so comparing pointers reveals it. An argument from the same line, as in
  // "--size=5", points into the word itself. After the last word argv[config_word + 1] is the
  // closing null, which a set optarg cannot equal.
  write_fixed(stream, R"c(
      /* an option's argument is on its own line, never on the next one */
      if (config_file_words && c != -1 && c != '?' && optarg
          && optarg == argv[config_word + 1])
        {
          if (params->print_errors)
)c", indent);
  if (diagnostics.helpful_errors) {
    // option_index is of use for a long option only; for a short one print_missing_argument finds
    // the row through c.
    write_fixed(stream, R"c(            print_missing_argument (argv[config_word], c, option_index, ")c", indent);
    generate_string(getopt_string, stream, indent + 12);
    write_fixed(stream, R"c(",
                                    long_options, additional_error);
)c", indent);
  } else {
    write_fixed(stream, R"c(            config_word_error (argv[config_word], c, long_options, additional_error);
)c", indent);
  }
  // The jump stands outside the print_errors test, so the parse fails even when messages are
  // turned off.
  write_fixed(stream, R"c(          goto failure;
        }
)c", indent);
  // Unless '?' is an option's letter, it is getopt_long's refusal, which
  // helpful errors report in the switch.
  if (handle_question_mark && !diagnostics.helpful_errors)
    write_fixed(stream, R"c(      if (config_file_words && c == '?' && params->print_errors)
        config_word_error (argv[config_word], optopt, long_options, additional_error);
)c", indent);
}

// A section line of a file becomes one word, "[" and the command's path, in
// front of the first option word after it; the scanner reads each section's
// words on their own.
void c_source_gen_class::write_config_section_words(std::ostream &stream,
                                                    unsigned int indent) {
  // The reader starts each option word with "-" or "--", so a leading '[' can only be a section's
  // word. config_section_end returns first itself when that word is a section's, so a caller has
  // to start one past it to get the options. config_section_command skips entry 0 and returns 0
  // when nothing matches, the number that stands for the program's own options.
  write_fixed(stream, R"c(/* The command of the words of a configuration file that the reader wrote
   last, whose section a word of another command must open. */
static int config_file_section = 0;

/* Where the words of a file from first on end: at the next section's word,
   the only word of a file that does not start with '-'. */
static int
config_section_end (char **words, int first, int count)
{
  while (first < count && words[first][0] != '[')
    ++first;
  return first;
}

/* The command that a section's word names. */
static int
config_section_command (const char *word)
{
  int i;

  for (i = 1; i < (int) (sizeof command_paths / sizeof *command_paths); ++i)
    if (!strcmp (command_paths[i], word + 1))
      return i;
  return 0;
}

)c", indent);
}

// The section lines of a file: the words between the brackets name a
// command as the command line does, level by level, an alias or a hidden
// command included; blanks around and between them are free, so that a
// hand-written file need not match the save's single blanks.
void c_source_gen_class::write_config_section_line(std::ostream &stream,
                                                   unsigned int indent) {
  // Each word between the brackets is cut off by a temporary null and looked up below the command
  // found so far: for "[remote add]" first remote under 0, then add under the result. The
  // character is put back after each lookup, because the last message prints the whole text. A
  // negative result ends the loop. "[]" makes no lookup and leaves command at 0, which is refused
  // as well.
  write_fixed(stream, R"c(/* The command that the section line "[remote add]" names, or -1 after a
   message about the line. */
static int
config_file_section_line (char *line, const char *filename, int line_num)
{
  char *end = strchr (line, ']'), *rest, *word;
  size_t length;
  char saved;
  int command = 0;
  const char *matched;

  if (!end)
    {
      fprintf (stderr, "%s:%s:%d: unterminated section line in configuration file\n",
               )c", indent);
  generate_string(names.package_var_name, stream, indent + 15);
  write_fixed(stream, R"c(, filename, line_num);
      return -1;
    }
  /* only blanks and a comment may follow */
  rest = end + 1 + strspn (end + 1, " \t\r\n");
  if (*rest != '\0' && *rest != '#')
    {
      fprintf (stderr,
               "%s:%s:%d: malformed section line in configuration file: '%.*s' after ']'\n",
               )c", indent);
  generate_string(names.package_var_name, stream, indent + 15);
  write_fixed(stream, R"c(, filename, line_num, (int) strcspn (rest, "\r\n"), rest);
      return -1;
    }
  *end = '\0';
  for (word = line + 1 + strspn (line + 1, " \t"); *word && command >= 0;
       word += strspn (word, " \t"))
    {
      length = strcspn (word, " \t");
      saved = word[length];
      word[length] = '\0';
      command = find_command (command, word, &matched);
      word[length] = saved;
      word += length;
    }
  if (command <= 0)
    {
      fprintf (stderr, "%s:%s:%d: section '[%s]' names no command in configuration file\n",
               )c", indent);
  generate_string(names.package_var_name, stream, indent + 15);
  // The two extra bytes are for '[' and the null. Unlike the words of config_word_copy, this one
  // has no place stored behind it, so no message may look for one there. config_file_section
  // changes after the word has entered the list, and a word that could not be added has been freed
  // by cmd_list_add.
  write_fixed(stream, R"c(, filename, line_num, line + 1);
      return -1;
    }
  return command;
}

/* Adds the word that opens the section of the command, in front of the
   first option word of the section; 1 when memory ran out. */
static int
config_section_word (int section, int *my_argc)
{
  char *word = (char *) malloc (strlen (command_paths[section]) + 2);

  if (!word)
    return 1;
  word[0] = '[';
  strcpy (word + 1, command_paths[section]);
  if (!cmd_list_add (word))
    return 1;
  ++(*my_argc);
  config_file_section = section;
  return 0;
}

)c", indent);
}
