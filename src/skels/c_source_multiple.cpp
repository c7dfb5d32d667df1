// Multiple-occurrence options: the value union and temporary slot, the
// functions that free their arrays, split comma-separated lists, check the
// occurrence bounds and collect values into the slots; the table of
// multiple_rows moves them into the struct.
#include "c_source.h"

namespace {

// Pairs one switch of the source template with the union member text that it turns on. The pointer
// to member lets a loop test a different switch for each row instead of repeating an if statement
// per type.
struct member_line {
  bool c_source_gen_class::types_fields::*in_use;
  const char *text;
};

// The pieces of the multiple-option section; they read only the switches of
// the source template they are written for.
class multiple_text : public gen_class {
 public:
  // Keeps a reference to the source and the stream, copying neither, so both must outlive the
  // object. The writers below meet this by building it as a local from *this and their own stream
  // parameter.
  multiple_text(const c_source_gen_class &source, std::ostream &stream,
                unsigned int indent)
      : source(source), stream(stream), indent(indent) {}

  void generic_value();
  void slot_declaration();
  void free_multiple_field();
  void free_multiple_string_field();
  void token_functions();
  void separated_token_functions();
  void check_occurrences();
  void update_multiple_temp();

 private:
  const c_source_gen_class &source;
  std::ostream &stream;
  // Handed unchanged to every write call, so all pieces of the section share one indentation.
  unsigned int indent;
};

}  // namespace

// Emits the types first and then the functions that free arrays. The freeing functions call
// free_string_field, which has to be declared earlier in the generated file.
void c_source_gen_class::write_multiple_declarations(std::ostream &stream,
                                                     unsigned int indent) {
  if (!multiple.multiple_token_functions) return;
  multiple_text text(*this, stream, indent);
  text.generic_value();
  text.slot_declaration();
  // The two tests are independent: a parser with both string and non-string multiple options gets
  // both functions, while one whose multiple options are all strings skips this one.
  if (!multiple.multiple_options_all_string) text.free_multiple_field();
  if (multiple.multiple_options_string) text.free_multiple_string_field();
}

void multiple_text::slot_declaration() {
  // A slot keeps count <= room, and origs[i] belongs to the value at index i. The values are
  // untyped because one slot layout serves all option types; the element size comes with each
  // update call, so a slot must see the same size throughout a parse.
  write_fixed(stream, R"(/** @brief the values of a multiple option that a parse collects, in the
    order given, with their original texts */
struct multiple_slot
{
  void *values;
  char **origs;
  unsigned int count, room;
};

)", indent);
}

void multiple_text::generic_value() {
  write_fixed(stream, R"(/** @brief generic value variable */
union generic_value {
)", indent);
  // Int and enum options share int_arg. It is written here under a joint test because a row of the
  // table below can name only one switch, and two rows would declare the member twice.
  if (source.types.has_arg_int || source.types.has_arg_enum) write_fixed(stream, "  int int_arg;\n", indent);
  // Each row adds its member only when its switch is set. The long long row carries its own
  // preprocessor test, so the choice of type is made when the generated parser is compiled, not
  // when it is generated.
  static const member_line members[] = {
      {&c_source_gen_class::types_fields::has_arg_short, "  short short_arg;\n"},
      {&c_source_gen_class::types_fields::has_arg_long, "  long long_arg;\n"},
      {&c_source_gen_class::types_fields::has_arg_float, "  float float_arg;\n"},
      {&c_source_gen_class::types_fields::has_arg_double, "  double double_arg;\n"},
      {&c_source_gen_class::types_fields::has_arg_longdouble,
       "  long double longdouble_arg;\n"},
      {&c_source_gen_class::types_fields::has_arg_longlong,
       R"(#if defined (HAVE_LONG_LONG) || defined (HAVE_LONG_LONG_INT)
  long long int longlong_arg;
#else
  long longlong_arg;
#endif
)"},
  };
  for (const member_line &member : members)
    if (source.types.*member.in_use) write_fixed(stream, member.text, indent);
  // The string members depend on no switch, so the union has members even when no numeric type is
  // in use.
  write_fixed(stream, R"(  char *string_arg;
  const char *default_string_arg;
};

)", indent);
}

void multiple_text::free_multiple_field() {
  // The values hold no memory of their own here, so only the original texts are freed one by one.
  // With a null arg nothing is touched, *orig included; with a non-null arg, *orig must have at
  // least len entries.
  write_fixed(stream, R"(/**
 * @brief frees the values of a multiple option of a non-string type and
 * their original texts
 * @param len the number of values
 * @param arg the array of values; the passed arg parameter is NOT set to 0
 * by this function, the caller must do that
 * @param orig the address of the array of original texts, set to 0
 */
static void
free_multiple_field (unsigned int len, void *arg, char ***orig)
{
  unsigned int i;
  if (arg)
    {
      for (i = 0; i < len; ++i)
        {
          free_string_field (&((*orig)[i]));
        }

      free (arg);
      free (*orig);
      *orig = 0;
    }
}

)", indent);
}

void multiple_text::free_multiple_string_field() {
  // Element 0 is freed once more after the loop because len is 0 for an option that was not given,
  // yet its array may hold a default. So a non-null *arg needs at least one element, and
  // free_string_field must leave a freed pointer at 0, or with len > 0 element 0 would be freed
  // twice.
  write_fixed(stream, R"(static void
free_multiple_string_field (unsigned int len, char ***arg, char ***orig)
{
  unsigned int i;
  if (*arg)
    {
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

)", indent);
}

// The two switches are tested separately: the occurrence check goes out for multiple options even
// when no token functions are needed.
void c_source_gen_class::write_multiple_token_functions(std::ostream &stream,
                                                        unsigned int indent) {
  multiple_text text(*this, stream, indent);
  if (multiple.multiple_token_functions) text.token_functions();
  if (multiple.multiple_options) text.check_occurrences();
}

void multiple_text::token_functions() {
  // Just one of the two variants is written. They have the same function names but different
  // parameters, so the calls written in update_multiple_temp must test the same switch.
  if (source.multiple.has_separators) {
    separated_token_functions();
    return;
  }
  // The two functions must agree on where a value ends. For a\,b,c the scan skips the escaped
  // comma and stops at index 4; the copy drops the backslash and gives a,b, and the second
  // function returns a pointer to c. An empty value between two commas is kept as an empty string.
  // The token is allocated, whereas the next pointer points into arg.
  write_fixed(stream, R"(static char *
get_multiple_token (const char *arg)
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
  if (!token)
    return 0;
  for (i = 0, j = 0; i < span; ++i)
    if (!(arg[i] == '\\' && arg[i + 1] == ','))
      token[j++] = arg[i];
  token[j] = '\0';

  return token;
}

static const char *
get_multiple_token_next (const char *arg)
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

)", indent);
}

// The same with the separator of the option; with none (0), an occurrence
// is one value, backslashes and all.
void multiple_text::separated_token_functions() {
  // A separator of 0 equals the terminating null, which explains the extra tests. Without them a
  // value ending in a backslash would lose it, since the character after it matches the separator,
  // and strchr would find the terminator, so that next[1] would be read past the end of the
  // string.
  write_fixed(stream, R"(static char *
get_multiple_token (const char *arg, char separator)
{
  size_t span, len, i, j;
  char *token;

  if (!arg)
    return 0;

  /* the value ends at the first separator that no backslash escapes */
  for (span = 0; arg[span]; ++span)
    if (arg[span] == separator && (span == 0 || arg[span - 1] != '\\'))
      break;

  /* an escaped separator loses its backslash */
  len = 0;
  for (i = 0; i < span; ++i)
    if (!(separator && arg[i] == '\\' && arg[i + 1] == separator))
      ++len;

  token = (char *) malloc (len + 1);
  if (!token)
    return 0;
  for (i = 0, j = 0; i < span; ++i)
    if (!(separator && arg[i] == '\\' && arg[i + 1] == separator))
      token[j++] = arg[i];
  token[j] = '\0';

  return token;
}

static const char *
get_multiple_token_next (const char *arg, char separator)
{
  const char *next;

  if (!arg || !separator)
    return 0;

  next = strchr (arg, separator);
  while (next && next != arg && next[-1] == '\\')
    next = strchr (next + 1, separator);

  /* a trailing separator adds no value */
  if (!next || next[1] == '\0')
    return 0;

  return next + 1;
}

)", indent);
}

void multiple_text::check_occurrences() {
  // A bound of 0 means no bound on that side, and an option that was not given passes whatever min
  // says. With min 2 and max 4, five occurrences print the range message and return 1; with min 0
  // and max 3, only the last branch applies. The function reports and returns the error without
  // ending the parse itself.
  write_fixed(stream, R"(static int
check_multiple_option_occurrences (const char *prog_name, unsigned int option_given,
                                   unsigned int min, unsigned int max,
                                   const char *option_desc, const char *additional_error)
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

)", indent);
}

void c_source_gen_class::write_multiple_update_functions(std::ostream &stream,
                                                         unsigned int indent) {
  // The update function calls the token functions, so write_multiple_token_functions has to write
  // its text earlier in the generated file.
  if (multiple.multiple_token_functions) {
    multiple_text text(*this, stream, indent);
    text.update_multiple_temp();
  }
  if (multiple.multiple_options)
    parts->generate_multiple_rows(stream, indent);
}

void multiple_text::update_multiple_temp() {
  write_fixed(stream, R"(/**
 * @brief store the values of an occurrence of a multiple option after those
 * its slot holds
 * @param slot where the values of this parse are collected
 * @param size the size of one value
 */
static int
update_multiple_temp (struct multiple_slot *slot, size_t size,
                      unsigned int *prev_given, const char *val,
                      const char *possible_values[], const char *default_value,
                      arg_kind arg_type,
)", indent);
  // Decides three things that must stay in step: the separator parameter here and the two pairs of
  // token calls below.
  const bool separators = source.multiple.has_separators;
  // The optional parameters stand between arg_type and long_opt in the order decimal, range,
  // separator. Generated callers must pass exactly those that the switches turn on, in this order.
  if (source.types.decimal_numbers) write_fixed(stream, "                      int decimal,\n", indent);
  if (source.types.has_ranges)
    write_fixed(stream, "                      const struct range_row *range,\n", indent);
  if (separators) write_fixed(stream, "                      char separator,\n", indent);
  write_fixed(stream, R"(                      const char *long_opt, char short_opt,
                      const char *additional_error)
{
  char *multi_token;
  const char *multi_next;
  char *value;
)", indent);
  // An option without argument is only counted: the slot stays untouched, so its count and
  // *prev_given can differ.
  write_fixed(stream, R"(
  if (arg_type == ARG_NO)
    {
      (*prev_given)++;
      return 0;
    }

)", indent);
  write_fixed(stream,
              separators ? "  multi_token = get_multiple_token (val, separator);\n"
                           "  multi_next = get_multiple_token_next (val, separator);\n"
                         : "  multi_token = get_multiple_token (val);\n"
                           "  multi_next = get_multiple_token_next (val);\n",
              indent);
  // A null token with a non-null val can only mean that malloc failed; a null val is an occurrence
  // without argument. Room grows 0, 4, 8 and so on. The new values pointer is stored before origs
  // is resized because realloc has already released the old block, and room changes only once both
  // arrays have grown. The address of value is taken after that, since growing may move the array.
  write_fixed(stream, R"(
  while (1)
    {
      if (!multi_token && val)
        {
          fprintf (stderr, "%s: out of memory%s\n", package_name,
                   (additional_error ? additional_error : ""));
          return 1;
        }
      if (slot->count == slot->room)
        {
          /* a slot that cannot grow keeps what it holds, and the parse fails */
          unsigned int room = slot->room ? 2 * slot->room : 4;
          void *values = realloc (slot->values, room * size);
          char **origs = 0;

          if (values)
            {
              slot->values = values;
              origs = (char **) realloc (slot->origs, room * sizeof (char *));
            }
          if (!origs)
            {
              fprintf (stderr, "%s: out of memory%s\n", package_name,
                       (additional_error ? additional_error : ""));
              if (multi_token) free (multi_token);
              return 1;
            }
          slot->origs = origs;
          slot->room = room;
        }
      value = (char *) slot->values + slot->count * size;
      /* an occurrence without argument stores nothing: its value must read as 0
         also for types wider than a pointer */
      memset (value, 0, size);
      slot->origs[slot->count] = 0;
      if (update_arg ((void *) value, &slot->origs[slot->count], 0,
                      prev_given, multi_token, possible_values, default_value,
)", indent);
  // The call to update_arg has to match its optional parameters. With both switches on, the
  // arguments read arg_type, decimal, range, 0, 1, 1, 1; with neither, 0 follows arg_type
  // directly. The separator is not passed on, since the token is already split.
  if (source.types.decimal_numbers || source.types.has_ranges) {
    std::string line = "                      arg_type, ";
    if (source.types.decimal_numbers) line += "decimal, ";
    if (source.types.has_ranges) line += "range, ";
    generate_string(line + "0, 1, 1, 1, long_opt, short_opt,", stream, indent);
    write_fixed(stream, "\n                      additional_error))\n", indent);
  } else {
    write_fixed(stream, "                      arg_type, 0, 1, 1, 1, long_opt, short_opt, additional_error))\n",
                indent);
  }
  // Count goes up only after update_arg succeeds, so a failed call leaves the slot with just the
  // values accepted before it, including earlier ones from the same list. On success the token is
  // not freed here.
  write_fixed(stream, R"(        {
          /* a rejected value is not counted, so its text is not owned */
          if (multi_token) free (multi_token);
          return 1;
        }
      slot->count++;

      if (!multi_next)
        break;
)", indent);
  // The token must be read before multi_next moves on, because both calls start from the same
  // position; swapped, every second value would be skipped.
  write_fixed(stream,
              separators ? "      multi_token = get_multiple_token (multi_next, separator);\n"
                           "      multi_next = get_multiple_token_next (multi_next, separator);\n"
                         : "      multi_token = get_multiple_token (multi_next);\n"
                           "      multi_next = get_multiple_token_next (multi_next);\n",
              indent);
  write_fixed(stream, R"(    }

  return 0;
}

)", indent);
}
