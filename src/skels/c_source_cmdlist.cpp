#include "c_source.h"

// The list of words collected by the configuration-file and string parsers,
// newest first, the function that adds a word and the one that empties it.
void c_source_gen_class::write_cmd_list(std::ostream &stream,
                                        unsigned int indent) {
  write_fixed(stream, R"(struct line_list
{
  char *string_arg;
  struct line_list *next;
};

static struct line_list *cmd_line_list = 0;
static struct line_list *cmd_line_list_tmp = 0;

/* Puts `word`, a copy that the list then owns, in front of the list; 0 when
   memory ran out, for the copy or for its place in the list. */
static int
cmd_list_add (char *word)
{
  struct line_list *line;

  if (!word)
    return 0;
  line = (struct line_list *) malloc (sizeof (struct line_list));
  if (!line)
    {
      free (word);
      return 0;
    }
  line->string_arg = word;
  line->next = cmd_line_list;
  cmd_line_list = line;
  return 1;
}

static void
free_cmd_list (void)
{
  /* free the list of a previous call */
  if (cmd_line_list)
    {
      while (cmd_line_list)
        {
          cmd_line_list_tmp = cmd_line_list;
          cmd_line_list = cmd_line_list->next;
          free (cmd_line_list_tmp->string_arg);
          free (cmd_line_list_tmp);
        }
    }
}

)", indent);
}

// The body of a deprecated entry up to the call it hands over to: a params
// record filled from the flags it takes, without the ambiguity check and
// with error messages on.
void c_source_gen_class::write_params_from_flags(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, R"c({
  struct )c", indent);
  generate_string(names.parser_name, stream, indent + 2);
  write_fixed(stream, R"c(_params params;

  params.override = override;
  params.initialize = initialize;
  params.check_required = check_required;
  params.check_ambiguity = 0;
  params.print_errors = 1;

  return )c", indent);
  generate_string(names.parser_name, stream, indent + 2);
}
