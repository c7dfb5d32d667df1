// Multiple-occurrence options: the value union and temporary list, the
// functions that free their arrays, split comma-separated lists, check the
// occurrence bounds and move collected values into the struct.
#include "c_source.h"

namespace {

struct member_line {
  bool c_source_gen_class::*in_use;
  const char *text;
};

enum class type_case { grow, move, store_default };

// The pieces of the multiple-option section; they read only the switches of
// the source template they are written for.
class multiple_text : public gen_class {
 public:
  multiple_text(const c_source_gen_class &source, std::ostream &stream,
                unsigned int indent)
      : source(source), stream(stream), indent(indent) {}

  void generic_value();
  void list_and_node();
  void free_multiple_field();
  void free_multiple_string_field();
  void token_functions();
  void check_occurrences();
  void update_multiple_temp();
  void free_list();
  void update_multiple_arg();

 private:
  void fixed(const char *text) { write_fixed(stream, text, indent); }
  void type_cases(type_case which);

  const c_source_gen_class &source;
  std::ostream &stream;
  unsigned int indent;
};

}  // namespace

void c_source_gen_class::write_multiple_declarations(std::ostream &stream,
                                                     unsigned int indent) {
  if (!multiple_token_functions) return;
  multiple_text text(*this, stream, indent);
  text.generic_value();
  text.list_and_node();
  if (!multiple_options_all_string) text.free_multiple_field();
  if (multiple_options_string) text.free_multiple_string_field();
}

void multiple_text::list_and_node() {
  fixed(R"(/** @brief holds temporary values for multiple options */
struct generic_list
{
  union generic_value arg;
  char *orig;
  struct generic_list *next;
};

/**
 * @brief add a node at the head of the list
 */
static void
add_node(struct generic_list **list)
{
  struct generic_list *new_node = (struct generic_list *) malloc (sizeof (struct generic_list));
  new_node->next = *list;
  *list = new_node;
  /* an occurrence without argument stores nothing: its value must read as 0
     also for types wider than a pointer */
  memset (&(new_node->arg), 0, sizeof (union generic_value));
  new_node->arg.string_arg = 0;
  new_node->orig = 0;
}

)");
}

void multiple_text::generic_value() {
  fixed(R"(/** @brief generic value variable */
union generic_value {
)");
  if (source.has_arg_int || source.has_arg_enum) fixed("  int int_arg;\n");
  static const member_line members[] = {
      {&c_source_gen_class::has_arg_short, "  short short_arg;\n"},
      {&c_source_gen_class::has_arg_long, "  long long_arg;\n"},
      {&c_source_gen_class::has_arg_float, "  float float_arg;\n"},
      {&c_source_gen_class::has_arg_double, "  double double_arg;\n"},
      {&c_source_gen_class::has_arg_longdouble,
       "  long double longdouble_arg;\n"},
      {&c_source_gen_class::has_arg_longlong,
       R"(#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
  long long int longlong_arg;
#else
  long longlong_arg;
#endif
)"},
  };
  for (const member_line &member : members)
    if (source.*member.in_use) fixed(member.text);
  fixed(R"(  char *string_arg;
  const char *default_string_arg;
};

)");
}

void multiple_text::free_multiple_field() {
  fixed(R"(/**
 * @brief frees the values of a multiple option of a non-string type and
 * their original texts
 * @param len the number of values
 * @param arg the array of values; the passed arg parameter is NOT set to 0
 * by this function, the caller must do that
 * @param orig the address of the array of original texts, set to 0
 */
static void
free_multiple_field(unsigned int len, void *arg, char ***orig)
{
  unsigned int i;
  if (arg) {
    for (i = 0; i < len; ++i)
      {
        free_string_field (&((*orig)[i]));
      }

    free (arg);
    free (*orig);
    *orig = 0;
  }
}

)");
}

void multiple_text::free_multiple_string_field() {
  fixed(R"(static void
free_multiple_string_field(unsigned int len, char ***arg, char ***orig)
{
  unsigned int i;
  if (*arg) {
    for (i = 0; i < len; ++i)
      {
        free_string_field (&((*arg)[i]));
        free_string_field (&((*orig)[i]));
      }
    /* a default string held by an option that was not given */
    free_string_field (&((*arg)[0]));

    free (*arg);
    *arg = 0;
    free (*orig);
    *orig = 0;
  }
}

)");
}

void c_source_gen_class::write_multiple_token_functions(std::ostream &stream,
                                                        unsigned int indent) {
  multiple_text text(*this, stream, indent);
  if (multiple_token_functions) text.token_functions();
  if (multiple_options) text.check_occurrences();
}

void multiple_text::token_functions() {
  fixed(R"(static char *
get_multiple_token(const char *arg)
{
  size_t span, len, i, j;
  char *token;

  if (!arg)
    return 0;

  /* the value ends at the first comma that no backslash escapes */
  for (span = 0; arg[span]; ++span)
    if (arg[span] == ',' && (span == 0 || arg[span - 1] != '\\'))
      break;

  /* an escaped comma loses its backslash */
  len = 0;
  for (i = 0; i < span; ++i)
    if (!(arg[i] == '\\' && arg[i + 1] == ','))
      ++len;

  token = (char *) malloc (len + 1);
  for (i = 0, j = 0; i < span; ++i)
    if (!(arg[i] == '\\' && arg[i + 1] == ','))
      token[j++] = arg[i];
  token[j] = '\0';

  return token;
}

static const char *
get_multiple_token_next(const char *arg)
{
  const char *comma;

  if (!arg)
    return 0;

  comma = strchr (arg, ',');
  while (comma && comma != arg && comma[-1] == '\\')
    comma = strchr (comma + 1, ',');

  /* a trailing comma adds no value */
  if (!comma || comma[1] == '\0')
    return 0;

  return comma + 1;
}

)");
}

void multiple_text::check_occurrences() {
  fixed(R"(static int
check_multiple_option_occurrences(const char *prog_name, unsigned int option_given, unsigned int min, unsigned int max, const char *option_desc, const char *additional_error);

int
check_multiple_option_occurrences(const char *prog_name, unsigned int option_given, unsigned int min, unsigned int max, const char *option_desc, const char *additional_error)
{
  int error_occurred = 0;

  if (!additional_error)
    additional_error = "";
  if (option_given && (min > 0 || max > 0))
    {
      if (min > 0 && max > 0)
        {
          if (min == max)
            {
              /* exact number of occurrences */
              if (option_given != min)
                {
                  fprintf (stderr, "%s: %s option occurrences must be %u%s\n",
                    prog_name, option_desc, min, additional_error);
                  error_occurred = 1;
                }
            }
          else if (option_given < min || option_given > max)
            {
              /* range of occurrences */
              fprintf (stderr, "%s: %s option occurrences must be between %u and %u%s\n",
                prog_name, option_desc, min, max, additional_error);
              error_occurred = 1;
            }
        }
      else if (min > 0)
        {
          if (option_given < min)
            {
              fprintf (stderr, "%s: %s option occurrences must be at least %u%s\n",
                prog_name, option_desc, min, additional_error);
              error_occurred = 1;
            }
        }
      else if (option_given > max)
        {
          fprintf (stderr, "%s: %s option occurrences must be at most %u%s\n",
            prog_name, option_desc, max, additional_error);
          error_occurred = 1;
        }
    }

  return error_occurred;
}

)");
}

void c_source_gen_class::write_multiple_update_functions(std::ostream &stream,
                                                         unsigned int indent) {
  if (!multiple_token_functions) return;
  multiple_text text(*this, stream, indent);
  text.update_multiple_temp();
  text.free_list();
  text.update_multiple_arg();
}

void multiple_text::update_multiple_temp() {
  fixed(R"(/**
 * @brief store information about a multiple option in a temporary list
 * @param list where to (temporarily) store multiple options
 */
static
int update_multiple_temp(struct generic_list **list,
               unsigned int *prev_given, const char *val,
               const char *possible_values[], const char *default_value,
               arg_kind arg_type,
               const char *long_opt, char short_opt,
               const char *additional_error)
{
  char *multi_token;
  const char *multi_next;

  if (arg_type == ARG_NO) {
    (*prev_given)++;
    return 0;
  }

  multi_token = get_multiple_token (val);
  multi_next = get_multiple_token_next (val);

  while (1)
    {
      add_node (list);
      if (update_arg ((void *)&((*list)->arg), &((*list)->orig), 0,
          prev_given, multi_token, possible_values, default_value,
          arg_type, 0, 1, 1, 1, long_opt, short_opt, additional_error)) {
        /* a rejected value is not owned by its node */
        if (multi_token) free (multi_token);
        return 1;
      }

      if (!multi_next)
        break;
      multi_token = get_multiple_token (multi_next);
      multi_next = get_multiple_token_next (multi_next);
    }

  return 0;
}

)");
}

void multiple_text::free_list() {
  fixed(R"(/**
 * @brief free the passed list (including possible string argument)
 */
static
void free_nodes(struct generic_list *list, short string_arg)
{
  struct generic_list *tmp;
  while (list)
    {
      tmp = list;
      if (string_arg && list->arg.string_arg)
        free (list->arg.string_arg);
      if (list->orig)
        free (list->orig);
      list = list->next;
      free (tmp);
    }
}

)");
}

void multiple_text::update_multiple_arg() {
  fixed(R"(/**
 * @brief updates a multiple option starting from the passed list
 */
static
void update_multiple_arg(void *field, char ***orig_field,
               unsigned int field_given, unsigned int prev_given, union generic_value *default_value,
               arg_kind arg_type,
               struct generic_list *list)
{
  unsigned int i;
  struct generic_list *tmp;

  if (prev_given && list) {
)");
  if (source.multiple_options_string)
    fixed(R"(    /* new values take the place of a default string */
    if (!field_given && arg_type == ARG_STRING && *((char ***)field))
      free_string_field (&((*((char ***)field))[0]));
)");
  fixed(R"(    *orig_field = (char **) realloc (*orig_field, (field_given + prev_given) * sizeof (char *));

    switch (arg_type) {
)");
  type_cases(type_case::grow);
  fixed(R"(    default:
      break;
    }

    for (i = prev_given; i > 0; --i)
      {
        tmp = list;

        switch (arg_type) {
)");
  type_cases(type_case::move);
  fixed(R"(        default:
          break;
        }
        (*orig_field) [i - 1 + field_given] = list->orig;
        list = list->next;
        free (tmp);
      }
  } else if (default_value && !field_given) {
    switch (arg_type) {
)");
  type_cases(type_case::store_default);
  fixed(R"(    default:
      break;
    }
    if (!(*orig_field)) {
      *orig_field = (char **) malloc (sizeof (char *));
      (*orig_field)[0] = 0;
    }
  }
}

)");
}

namespace {

// Per argument type in use: the case that grows the value array, the case
// that moves one node's value into it, and the case that stores the default.
struct type_case_text {
  bool c_source_gen_class::*in_use;
  const char *grow;
  const char *move;
  const char *store_default;
};

const type_case_text type_case_table[] = {
    {&c_source_gen_class::has_arg_int,
     R"(    case ARG_INT:
      *((int **)field) = (int *)realloc (*((int **)field), (field_given + prev_given) * sizeof (int)); break;
)",
     R"(        case ARG_INT:
          (*((int **)field))[i - 1 + field_given] = tmp->arg.int_arg; break;
)",
     R"(    case ARG_INT:
      if (! *((int **)field)) {
        *((int **)field) = (int *)malloc (sizeof (int));
        (*((int **)field))[0] = default_value->int_arg;
      }
      break;
)"},
    {&c_source_gen_class::has_arg_short,
     R"(    case ARG_SHORT:
      *((short **)field) = (short *)realloc (*((short **)field), (field_given + prev_given) * sizeof (short)); break;
)",
     R"(        case ARG_SHORT:
          (*((short **)field))[i - 1 + field_given] = tmp->arg.short_arg; break;
)",
     R"(    case ARG_SHORT:
      if (! *((short **)field)) {
        *((short **)field) = (short *)malloc (sizeof (short));
        (*((short **)field))[0] = default_value->short_arg;
      }
      break;
)"},
    {&c_source_gen_class::has_arg_long,
     R"(    case ARG_LONG:
      *((long **)field) = (long *)realloc (*((long **)field), (field_given + prev_given) * sizeof (long)); break;
)",
     R"(        case ARG_LONG:
          (*((long **)field))[i - 1 + field_given] = tmp->arg.long_arg; break;
)",
     R"(    case ARG_LONG:
      if (! *((long **)field)) {
        *((long **)field) = (long *)malloc (sizeof (long));
        (*((long **)field))[0] = default_value->long_arg;
      }
      break;
)"},
    {&c_source_gen_class::has_arg_float,
     R"(    case ARG_FLOAT:
      *((float **)field) = (float *)realloc (*((float **)field), (field_given + prev_given) * sizeof (float)); break;
)",
     R"(        case ARG_FLOAT:
          (*((float **)field))[i - 1 + field_given] = tmp->arg.float_arg; break;
)",
     R"(    case ARG_FLOAT:
      if (! *((float **)field)) {
        *((float **)field) = (float *)malloc (sizeof (float));
        (*((float **)field))[0] = default_value->float_arg;
      }
      break;
)"},
    {&c_source_gen_class::has_arg_double,
     R"(    case ARG_DOUBLE:
      *((double **)field) = (double *)realloc (*((double **)field), (field_given + prev_given) * sizeof (double)); break;
)",
     R"(        case ARG_DOUBLE:
          (*((double **)field))[i - 1 + field_given] = tmp->arg.double_arg; break;
)",
     R"(    case ARG_DOUBLE:
      if (! *((double **)field)) {
        *((double **)field) = (double *)malloc (sizeof (double));
        (*((double **)field))[0] = default_value->double_arg;
      }
      break;
)"},
    {&c_source_gen_class::has_arg_longdouble,
     R"(    case ARG_LONGDOUBLE:
      *((long double **)field) = (long double *)realloc (*((long double **)field), (field_given + prev_given) * sizeof (long double)); break;
)",
     R"(        case ARG_LONGDOUBLE:
          (*((long double **)field))[i - 1 + field_given] = tmp->arg.longdouble_arg; break;
)",
     R"(    case ARG_LONGDOUBLE:
      if (! *((long double **)field)) {
        *((long double **)field) = (long double *)malloc (sizeof (long double));
        (*((long double **)field))[0] = default_value->longdouble_arg;
      }
      break;
)"},
    {&c_source_gen_class::has_arg_longlong,
     R"(    case ARG_LONGLONG:
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
      *((long long int **)field) = (long long int *)realloc (*((long long int **)field), (field_given + prev_given) * sizeof (long long int)); break;
#else
      *((long **)field) = (long *)realloc (*((long **)field), (field_given + prev_given) * sizeof (long)); break;
#endif
)",
     R"(        case ARG_LONGLONG:
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
          (*((long long int **)field))[i - 1 + field_given] = tmp->arg.longlong_arg; break;
#else
          (*((long **)field))[i - 1 + field_given] = tmp->arg.longlong_arg; break;
#endif
)",
     R"(    case ARG_LONGLONG:
#if defined(HAVE_LONG_LONG) || defined(HAVE_LONG_LONG_INT)
      if (! *((long long int **)field)) {
        *((long long int **)field) = (long long int *)malloc (sizeof (long long int));
        (*((long long int **)field))[0] = default_value->longlong_arg;
      }
#else
      if (! *((long **)field)) {
        *((long **)field) = (long *)malloc (sizeof (long));
        (*((long **)field))[0] = default_value->longlong_arg;
      }
#endif
      break;
)"},
    {&c_source_gen_class::has_arg_enum,
     R"(    case ARG_ENUM:
      *((int **)field) = (int *)realloc (*((int **)field), (field_given + prev_given) * sizeof (int)); break;
)",
     R"(        case ARG_ENUM:
          (*((int **)field))[i - 1 + field_given] = tmp->arg.int_arg; break;
)",
     R"(    case ARG_ENUM:
      if (! *((int **)field)) {
        *((int **)field) = (int *)malloc (sizeof (int));
        (*((int **)field))[0] = default_value->int_arg;
      }
      break;
)"},
    {&c_source_gen_class::has_arg_string,
     R"(    case ARG_STRING:
      *((char ***)field) = (char **)realloc (*((char ***)field), (field_given + prev_given) * sizeof (char *)); break;
)",
     R"(        case ARG_STRING:
          (*((char ***)field))[i - 1 + field_given] = tmp->arg.string_arg; break;
)",
     R"(    case ARG_STRING:
      if (! *((char ***)field)) {
        *((char ***)field) = (char **)malloc (sizeof (char *));
        (*((char ***)field))[0] = argloom_strdup (default_value->default_string_arg);
      }
      break;
)"},
};

}  // namespace

void multiple_text::type_cases(type_case which) {
  for (const type_case_text &row : type_case_table) {
    if (!(source.*row.in_use)) continue;
    switch (which) {
      case type_case::grow: fixed(row.grow); break;
      case type_case::move: fixed(row.move); break;
      case type_case::store_default: fixed(row.store_default); break;
    }
  }
}
