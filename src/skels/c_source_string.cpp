/*
 * Writes the part of the generated C that parses a command line held in one string. The written
 * functions form a chain: _string supplies default flags to _string2, which packs its flags into
 * params for _string_ext. That one has _create_argv split the string, hands the argv to _internal,
 * then frees the array and the word list. The words belong to the list and the array only points
 * at them, so both must last until _internal has returned.
 */
#include "c_source.h"

// The string parser: splits a command line held in one string at blanks and
// tabs and parses the words like a real command line.
void c_source_gen_class::write_string_parser(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, R"c(static unsigned int
)c", indent);
  generate_string(names.parser_name, stream, indent);
  // Copies of the words are collected with cmd_list_add while argc counts them; the list is then
  // read newest first, so the array is filled from its end. With prog_name "prog" and the line " a
  // b", argc goes 1, 2, 3 and the array becomes prog, a, b, 0. Trailing blanks add no word, as p
  // then stands on the terminator. A failed allocation leaves *argv_ptr null, which is how the
  // caller tells it from an empty line.
  write_fixed(stream, R"c(_create_argv (const char *cmdline_, char ***argv_ptr, const char *prog_name)
{
  char *cmdline, *p;
  size_t n = 0, j;
  unsigned int argc = 0, i;

  if (prog_name)
    {
      if (!cmd_list_add (argloom_strdup (prog_name)))
        return 0;
      argc = 1;
    }

  cmdline = argloom_strdup (cmdline_);
  if (cmdline_ && !cmdline)
    return 0;
  p = cmdline;
  /* blanks before the first word separate nothing */
  if (p)
    p += strspn (p, " \t");

  while (p && *p)
    {
      n = strcspn (p, " \t");
      ++argc;
      /* a word followed by a separator; a rest without separator is taken
         whole */
      if (n && p[n] != '\0')
        {
          p[n] = '\0';
          if (!cmd_list_add (argloom_strdup (p)))
            {
              free (cmdline);
              return 0;
            }
          p += n + 1;
          j = strspn (p, " \t");
          p += j;
        }
      else
        {
          if (!cmd_list_add (argloom_strdup (p)))
            {
              free (cmdline);
              return 0;
            }
          break;
        }
    }

  *argv_ptr = (char **) malloc ((argc + 1) * sizeof (char *));
  if (!*argv_ptr)
    {
      free (cmdline);
      return 0;
    }
  cmd_line_list_tmp = cmd_line_list;
  for (i = argc; i > 0; --i)
    {
      (*argv_ptr)[i - 1] = cmd_line_list_tmp->string_arg;
      cmd_line_list_tmp = cmd_line_list_tmp->next;
    }

  (*argv_ptr)[argc] = 0;

  free (cmdline);
  return argc;
}

int
)c", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"c(_string (const char *cmdline, struct )c", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"c( *args_info, const char *prog_name)
{
  return )c", indent);
  generate_string(names.parser_name, stream, indent + 2);
  write_fixed(stream, R"c(_string2 (cmdline, args_info, prog_name, 0, 1, 1);
}

int
)c", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"c(_string2 (const char *cmdline, struct )c", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"c( *args_info, const char *prog_name,
    int override, int initialize, int check_required)
)c", indent);
  // The next text goes on with _string_ext and &params, so this must open the body, set up params
  // and end at the parser name.
  write_params_from_flags(stream, indent);
  write_fixed(stream, R"c(_string_ext (cmdline, args_info, prog_name, &params);
}

int
)c", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"c(_string_ext (const char *cmdline, struct )c", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"c( *args_info, const char *prog_name,
    struct )c", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"c(_params *params)
{
  char **argv_ptr = 0;
  int result;
  unsigned int argc;

  argc = )c", indent);
  generate_string(names.parser_name, stream, indent + 2);
  write_fixed(stream, R"c(_create_argv (cmdline, &argv_ptr, prog_name);

  if (argv_ptr)
    result =
      )c", indent);
  generate_string(names.parser_name, stream, indent + 6);
  write_fixed(stream, R"c(_internal ((int) argc, argv_ptr, args_info, params, 0);
  else
    {
      /* nothing is parsed: the struct must still be valid to be freed */
      fprintf (stderr, "%s: out of memory\n", )c", indent);
  generate_string(names.package_var_name, stream, indent + 6);
  write_fixed(stream, R"c();
      if (params->initialize)
        )c", indent);
  generate_string(names.parser_name, stream, indent + 8);
  // free_cmd_list runs on both paths, since a failed split can leave words in the list.
  write_fixed(stream, R"c(_init (args_info);
      result = EXIT_FAILURE;
    }

  if (argv_ptr)
    {
      free (argv_ptr);
    }

  free_cmd_list ();

  )c", indent);
  generate_string(final_exit, stream, indent + 2);
  write_fixed(stream, R"c(
}

)c", indent);
}
