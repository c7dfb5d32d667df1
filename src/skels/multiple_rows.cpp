/*
 * Writes the C code that keeps the values of multiple options while a parse runs and hands them to
 * the struct after the option loop. generate_multiple_table writes the table and
 * generate_multiple_rows the code that indexes it, so the table's text has to come first. In the
 * generated code a parse lists the rows it meets in used_rows; update_multiple_options walks that
 * list to move the slots' arrays into the struct, and free_multiple_slots walks it to discard
 * them. The members values, strings, default_rows and optional_defaults decide which parts are
 * written and have to agree with the rows of the table.
 */
#include "multiple_rows.h"

// The literal C text below reads these columns by name, as in row->given or row->size, so a column
// renamed here has to be renamed there too. The first three hold offsets that are added to the
// struct's address.
multiple_rows_gen_class::multiple_rows_gen_class()
    : rows("multiple_row", "multiple_rows",
           {{"arg", "size_t", ""},
            {"orig", "size_t", ""},
            {"given", "size_t", ""},
            {"size", "size_t", ""},
            {"type", "arg_kind", ""}}) {}

void multiple_rows_gen_class::generate_multiple_table(std::ostream &stream,
                                                      unsigned int indent) {
  write_fixed(stream, R"(/* Where the values of each multiple option go once the parse is over, and
   what the release frees: the offsets of its array, original texts and
   counter in the struct, and the size and type of one value. */
)", indent);
  rows.generate_struct(stream, indent);
  write_fixed(stream, "\n", indent);
  rows.generate_rows(stream, indent);
  write_fixed(stream, "\n", indent);
}

void multiple_rows_gen_class::generate_multiple_rows(std::ostream &stream,
                                                     unsigned int indent) {
  // The helpers are written ahead of their callers: update_multiple_options calls multiple_default
  // and free_multiple_slot, and free_multiple_slots calls the latter as well.
  if (!default_rows.empty()) write_defaults(stream, indent);
  // Only the rows given in a parse cost it anything after the option loop.
  write_fixed(stream, R"(/* What a parse collects for the multiple options: the rows given so far,
   in the order first given, and the values of each in its slot. */
struct multiple_collection
{
)", indent);
  // The slots are not cleared as a whole. store_option zeroes a slot at the first occurrence of
  // its option, so a slot whose row is not in used_rows holds nothing that may be read or freed.
  if (values)
    write_fixed(stream, R"(  struct multiple_slot slots[sizeof (multiple_rows) / sizeof (multiple_rows[0])];
)", indent);
  // One element per row is enough for used_rows, because store_option enters a row while its count
  // in this parse is still zero and not on later occurrences.
  write_fixed(stream, R"(  unsigned int used_rows[sizeof (multiple_rows) / sizeof (multiple_rows[0])];
  unsigned int used;
};

)", indent);
  if (values) write_free_slot(stream, indent);
  write_update(stream, indent);
  if (values) write_free(stream, indent);
}

// The defaults are C expressions of the options' types, not all of them
// constant (an infinity is read at run time), so code stores them.
void multiple_rows_gen_class::write_defaults(std::ostream &stream, unsigned int indent) {
  // The generated switch has no default label, so a row without a case leaves the value unset.
  // Every row in default_rows therefore needs its case in defaults.
  write_fixed(stream, R"(/* The rows of the multiple options that have a default. */
static const unsigned int multiple_default_rows[] = { )", indent);
  generate_string(default_rows, stream, indent);
  write_fixed(stream, R"( };

/* The default of the multiple option of a row. */
static void
multiple_default (unsigned int row, union generic_value *value)
{
  switch (row)
    {
)", indent);
  write_body_lines(defaults, stream, indent + 4);
  write_fixed(stream, "    }\n}\n\n", indent);
  // This has to follow multiple_default, which the function written here calls.
  if (optional_defaults) write_optional_default(stream, indent);
}

// update_arg stores nothing for a missing argument; an option with accepted
// values has the value its default matches stored by update_arg already.
void multiple_rows_gen_class::write_optional_default(std::ostream &stream,
                                                     unsigned int indent) {
  // The slot must already hold the occurrence, for the address is that of its last element: with a
  // count of 3 and a size of 4, the default goes to byte 8. A count of 0 would point before the
  // array.
  write_fixed(stream, R"(/* An occurrence without its optional argument takes the default, as the
   value the slot collected last; 1 when memory ran out. */
static int
store_multiple_default (unsigned int row, struct multiple_slot *slot,
                        const char *additional_error)
{
  union generic_value value;
  char *last = (char *) slot->values + (slot->count - 1) * multiple_rows[row].size;

  multiple_default (row, &value);
)", indent);
  // A string is duplicated because free_multiple_slot frees the strings of a slot one by one, and
  // a default expression is not the slot's to free. When the copy fails, the element is left null,
  // which free accepts. Other types are copied bytewise, which works because the members of a
  // union all start at its address.
  if (strings)
    write_fixed(stream, R"(  if (multiple_rows[row].type != ARG_STRING)
    memcpy (last, &value, multiple_rows[row].size);
  else if (!(*(char **) last = argloom_strdup (value.default_string_arg)))
    {
      fprintf (stderr, "%s: out of memory%s\n", package_name,
               (additional_error ? additional_error : ""));
      return 1;
    }
)", indent);
  else
    write_fixed(stream, R"(  FIX_UNUSED (additional_error);
  memcpy (last, &value, multiple_rows[row].size);
)", indent);
  write_fixed(stream, "  return 0;\n}\n\n", indent);
}

void multiple_rows_gen_class::write_update(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"(/**
 * @brief after the option loop, moves the values the parse collected into
 * the struct, after those of earlier parses, and adds the parse's counts to
 * the struct's; a default stands for no value at all
 * @return 1 when memory ran out (an option that could not take the values
 * of this parse keeps those it had)
 */
static int
update_multiple_options (struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, " *args_info, const struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *local_args_info,
                         struct multiple_collection *collected,
                         const char *additional_error)
{
  char *base = (char *) args_info;
  int error_occurred = 0;
  unsigned int k;
)", indent);
  // Options that only count allocate nothing.
  if (!values && default_rows.empty())
    write_fixed(stream, "  FIX_UNUSED (additional_error);\n", indent);
  // The struct's counter still has the count of earlier parses while the arrays are moved; it
  // tells whether the struct holds given values and where the new ones are to start.
  write_fixed(stream, R"(
  for (k = 0; k < collected->used; ++k)
    {
      const struct multiple_row *row = &multiple_rows[collected->used_rows[k]];
      unsigned int *given = (unsigned int *) (void *) (base + row->given);
)", indent);
  // A slot with a count of 0 belongs to an option that only counts, so its arrays are left alone
  // and just the counter below is raised.
  if (values) {
    // The array's pointer has the option's type: it is read and written whole.
    write_fixed(stream, R"(      struct multiple_slot *slot = &collected->slots[collected->used_rows[k]];

      if (slot->count)
        {
          char ***orig = (char ***) (void *) (base + row->orig);
          void *values;

          memcpy (&values, base + row->arg, sizeof values);
          if (!*given)
            {
              /* the struct takes the collected arrays, dropping a default it holds */
)", indent);
    // With a counter of 0 the struct's array can only be a default, which has a single element, so
    // one string is freed. Its original text is a null pointer and needs no free of its own.
    if (strings)
      write_fixed(stream, R"(              if (row->type == ARG_STRING && values)
                free (*(char **) values);
)", indent);
    // Ownership moves here. On a first parse the struct takes the slot's arrays as they are; later
    // ones are appended, and only the slot's emptied arrays are freed, since the strings now
    // belong to the struct. With 2 values held, 3 collected and a size of 4, the array grows to 20
    // bytes and the new values start at byte 8. The enlarged array is stored before the second
    // realloc, because the old pointer is no longer valid even if that one fails. The counter is
    // then unchanged, so the additional room goes unused.
    write_fixed(stream, R"(              free (values);
              free (*orig);
              values = slot->values;
              *orig = slot->origs;
            }
          else
            {
              void *bigger = realloc (values, (*given + slot->count) * row->size);
              char **origs = 0;

              if (bigger)
                {
                  values = bigger;
                  memcpy (base + row->arg, &values, sizeof values);
                  origs = (char **) realloc (*orig, (*given + slot->count) * sizeof (char *));
                }
              if (!origs)
                {
                  fprintf (stderr, "%s: out of memory%s\n", package_name,
                           (additional_error ? additional_error : ""));
                  free_multiple_slot (slot, row->type);
                  error_occurred = 1;
                  continue;
                }
              *orig = origs;
              memcpy ((char *) values + *given * row->size, slot->values,
                      slot->count * row->size);
              memcpy (*orig + *given, slot->origs, slot->count * sizeof (char *));
              free (slot->values);
              free (slot->origs);
            }
          memcpy (base + row->arg, &values, sizeof values);
        }
)", indent);
  }
  // The counter is raised last, as the code above uses its old value as an offset. The failure
  // path skips this line with continue, so the counter still matches the arrays.
  write_fixed(stream, R"(      *given += *(const unsigned int *) (const void *) ((const char *) local_args_info + row->given);
    }
)", indent);
  // This loop has to run after the counts are added: a nonzero counter, from this parse or an
  // earlier one, excludes the default. An array that is already there is an earlier default and is
  // kept, so repeated parses do not allocate it again.
  if (!default_rows.empty()) {
    // A row given in this parse has a count by now.
    write_fixed(stream, R"(
  for (k = 0; k < sizeof (multiple_default_rows) / sizeof (multiple_default_rows[0]); ++k)
    {
      const struct multiple_row *row = &multiple_rows[multiple_default_rows[k]];
      char ***orig = (char ***) (void *) (base + row->orig);
      void *values;

      if (*(unsigned int *) (void *) (base + row->given))
        continue;
      memcpy (&values, base + row->arg, sizeof values);
      if (!values)
        {
          union generic_value value;
          multiple_default (multiple_default_rows[k], &value);
          values = malloc (row->size);
          if (!values)
            {
              fprintf (stderr, "%s: out of memory%s\n", package_name,
                       (additional_error ? additional_error : ""));
              error_occurred = 1;
              continue;
            }
)", indent);
    // The struct needs its own copy of a default string, since the string is freed when a later
    // parse replaces the default.
    if (strings)
      write_fixed(stream, R"(          if (row->type != ARG_STRING)
            memcpy (values, &value, row->size);
          else if (!(*(char **) values = argloom_strdup (value.default_string_arg)))
            {
              fprintf (stderr, "%s: out of memory%s\n", package_name,
                       (additional_error ? additional_error : ""));
              error_occurred = 1;
            }
)", indent);
    else
      write_fixed(stream, "          memcpy (values, &value, row->size);\n", indent);
    // The array is stored even if copying the string failed, so that the struct owns it and its
    // null element. The original texts get one null entry to match the single default value, while
    // the counter stays 0.
    write_fixed(stream, R"(          memcpy (base + row->arg, &values, sizeof values);
        }
      if (!*orig)
        {
          *orig = (char **) malloc (sizeof (char *));
          if (*orig)
            (*orig)[0] = 0;
          else
            {
              fprintf (stderr, "%s: out of memory%s\n", package_name,
                       (additional_error ? additional_error : ""));
              error_occurred = 1;
            }
        }
    }
)", indent);
  }
  write_fixed(stream, "  return error_occurred;\n}\n\n", indent);
}

// The values of one slot, their texts and its arrays.
void multiple_rows_gen_class::write_free_slot(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"(/**
 * @brief frees what a slot collected, of options of the type given
 */
static void
free_multiple_slot (struct multiple_slot *slot, arg_kind type)
{
  unsigned int i;

)", indent);
  if (!strings) write_fixed(stream, "  FIX_UNUSED (type);\n", indent);
  write_fixed(stream, R"(  for (i = 0; i < slot->count; ++i)
    {
)", indent);
  // The type is that of the whole slot, so it settles for all elements whether they are pointers
  // to free or plain values.
  if (strings)
    write_fixed(stream, R"(      if (type == ARG_STRING)
        free (((char **) slot->values)[i]);
)", indent);
  // The slot itself is an element of the collection's array, so just what it points to is freed.
  write_fixed(stream, R"(      free (slot->origs[i]);
    }
  free (slot->values);
  free (slot->origs);
}

)", indent);
}

void multiple_rows_gen_class::write_free(std::ostream &stream, unsigned int indent) {
  // Going through used_rows rather than the whole table matters here, because the other slots were
  // not initialized in this parse.
  write_fixed(stream, R"(/**
 * @brief frees what a parse that fails or ends early collected
 */
static void
free_multiple_slots (struct multiple_collection *collected)
{
  unsigned int k;

  for (k = 0; k < collected->used; ++k)
    free_multiple_slot (&collected->slots[collected->used_rows[k]],
                        multiple_rows[collected->used_rows[k]].type);
}

)", indent);
}
