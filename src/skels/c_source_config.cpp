#include "c_source.h"

// The configuration-file parser: the reader that turns each line of a file
// into one command-line word, and the two entries that parse those words.
void c_source_gen_class::write_config_parser(std::ostream &stream,
                                             unsigned int indent) {
  // The include depth is bounded so that a cycle of includes ends with a
  // message instead of exhausting the process; an over-long line is refused
  // rather than read in pieces that would each pass for a line.
  write_fixed(stream, R"c(#ifndef CONFIG_FILE_LINE_SIZE
#define CONFIG_FILE_LINE_SIZE 2048
#endif
#define ADDITIONAL_ERROR " in configuration file "

#define CONFIG_FILE_LINE_BUFFER_SIZE (CONFIG_FILE_LINE_SIZE+3)
/* 3 is for "--" and "=" */

/* how deeply "include" lines may nest, so that a cycle of includes ends */
#ifndef CONFIG_FILE_INCLUDE_DEPTH
#define CONFIG_FILE_INCLUDE_DEPTH 32
#endif

static int
_)c", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"c(_configfile (const char *filename, int *my_argc)
{
  static int include_depth = 0;
  static int include_too_deep = 0;
  FILE* file;
  char my_argv[CONFIG_FILE_LINE_BUFFER_SIZE+1];
  char linebuf[CONFIG_FILE_LINE_SIZE];
  int line_num = 0;
  int result = 0, equal, long_name;
  int next_char;
  char *fopt, *farg;
  char *str_index;
  size_t len, next_token;
  char delimiter;

  if ((file = fopen(filename, "r")) == 0)
    {
      fprintf (stderr, "%s: Error opening configuration file '%s'\n",
               )c", indent);
  generate_string(package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename);
      return EXIT_FAILURE;
    }

  while ((fgets(linebuf, CONFIG_FILE_LINE_SIZE, file)) != 0)
    {
      ++line_num;
      my_argv[0] = '\0';
      len = strlen(linebuf);
      /* a line that does not fit the buffer is refused, not split */
      if (len == (size_t) (CONFIG_FILE_LINE_SIZE - 1) && linebuf[len - 1] != '\n')
        {
          next_char = getc (file);
          if (next_char != EOF && next_char != '\n')
            {
              fprintf (stderr, "%s:%s:%d: Line too long in configuration file\n",
                       )c", indent);
  generate_string(package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename, line_num);
              result = EXIT_FAILURE;
              break;
            }
        }

      /* skip leading blanks; ignore empty lines and comments */
      fopt = linebuf + strspn (linebuf, " \t\r\n");
      if (fopt[0] == '\0' || fopt[0] == '#')
        continue;

      farg = 0;
      equal = 0;
      /* the option name runs up to the first blank or '=' */
      next_token = strcspn (fopt, " \t\r\n=");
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
          if (*farg == '"' || *farg == '\'')
            {
              /* a quoted argument runs up to the same quote character */
              delimiter = *farg++;
              str_index = strchr (farg, delimiter);
              if (!str_index)
                {
                  fprintf (stderr,
                           "%s:%s:%d: unterminated string in configuration file\n",
                           )c", indent);
  generate_string(package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename, line_num);
                  result = EXIT_FAILURE;
                  break;
                }
            }
          else
            str_index = farg + strcspn (farg, " \t\r\n#'\"");

          /* only blanks and a comment may follow the argument */
          delimiter = *str_index;
          *str_index = '\0';
          if (delimiter != '\0' && delimiter != '#')
            {
              ++str_index;
              str_index += strspn (str_index, " \t\r\n");
              if (*str_index != '\0' && *str_index != '#')
                {
                  fprintf (stderr,
                           "%s:%s:%d: malformed string in configuration file\n",
                           )c", indent);
  generate_string(package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename, line_num);
                  result = EXIT_FAILURE;
                  break;
                }
            }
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
  generate_string(package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename, line_num);
                  include_too_deep = 1;
                  result = EXIT_FAILURE;
                  break;
                }
              ++include_depth;
              /* a failed include fails the including file too, whatever
                 the includes after it do */
              if (_)c", indent);
  generate_string(parser_name, stream, indent + 2);
  write_fixed(stream, R"c(_configfile (farg, my_argc) == EXIT_FAILURE)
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
  generate_string(package_var_name, stream, indent + 2);
  write_fixed(stream, R"c(, filename, line_num);
            }
          continue;
        }

      )c", indent);
  // A saved one-character long name must not read back as another option's
  // short letter.
  if (one_char_long_names.empty()) {
    write_fixed(stream, "long_name = (strlen (fopt) > 1);\n", indent);
  } else {
    write_fixed(stream, R"c(/* a one-character name is a long option's name when one has it */
      long_name = (strlen (fopt) > 1 || strchr (")c", indent);
    generate_string(one_char_long_names, stream, indent);
    write_fixed(stream, "\", fopt[0]) != 0);\n", indent);
  }
  write_fixed(stream, R"c(      strcat (my_argv, long_name ? "--" : "-");
      strcat (my_argv, fopt);
      if (long_name && ((farg && *farg) || equal))
        strcat (my_argv, "=");
      if (farg && *farg)
        strcat (my_argv, farg);

      ++(*my_argc);
      cmd_line_list_tmp = (struct line_list *) malloc (sizeof (struct line_list));
      cmd_line_list_tmp->next = cmd_line_list;
      cmd_line_list = cmd_line_list_tmp;
      cmd_line_list->string_arg = argloom_strdup (my_argv);
    } /* while */

  fclose(file);
  if (include_depth == 0)
    include_too_deep = 0;

  return result;
}

int
)c", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"c(_configfile (
    const char *filename,
    struct )c", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"c( *args_info,
    int override, int initialize, int check_required)
)c", indent);
  write_params_from_flags(stream, indent);
  write_fixed(stream, R"c(_config_file (filename, args_info, &params);
}

int
)c", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"c(_config_file (const char *filename,
    struct )c", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"c( *args_info,
    struct )c", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, R"c(_params *params)
{
  int i, result;
  int my_argc = 1;
  char **my_argv_arg;
  char *additional_error;

  /* store the program name */
  cmd_line_list_tmp = (struct line_list *) malloc (sizeof (struct line_list));
  cmd_line_list_tmp->next = cmd_line_list;
  cmd_line_list = cmd_line_list_tmp;
  cmd_line_list->string_arg = argloom_strdup ()c", indent);
  generate_string(package_var_name, stream, indent + 2);
  write_fixed(stream, R"c();

  result = _)c", indent);
  generate_string(parser_name, stream, indent + 2);
  write_fixed(stream, R"c(_configfile (filename, &my_argc);

  if (result != EXIT_FAILURE) {
    my_argv_arg = (char **) malloc((my_argc+1) * sizeof(char *));
    cmd_line_list_tmp = cmd_line_list;

    for (i = my_argc - 1; i >= 0; --i) {
      my_argv_arg[i] = cmd_line_list_tmp->string_arg;
      cmd_line_list_tmp = cmd_line_list_tmp->next;
    }

    my_argv_arg[my_argc] = 0;

    additional_error = (char *)malloc(strlen(filename) + strlen(ADDITIONAL_ERROR) + 1);
    strcpy (additional_error, ADDITIONAL_ERROR);
    strcat (additional_error, filename);
    result =
      )c", indent);
  generate_string(parser_name, stream, indent + 6);
  write_fixed(stream, R"c(_internal (my_argc, my_argv_arg, args_info,
                              params,
                              additional_error);

    free (additional_error);
    free (my_argv_arg);
  }
  else if (params->initialize)
    /* nothing was parsed: the struct must still be valid to be freed */
    )c", indent);
  generate_string(parser_name, stream, indent + 4);
  write_fixed(stream, R"c(_init (args_info);

  free_cmd_list();
  )c", indent);
  generate_string(final_exit, stream, indent + 2);
  write_fixed(stream, R"c(
}

)c", indent);
}
