#include "save_rows.h"

save_rows_gen_class::save_rows_gen_class()
    : rows("save_row", "save_rows",
           {{"given", "size_t", ""},
            {"orig", "size_t", ""},
            {"values", "const char **", ""},
            {"long_name", "const char *", ""},
            {"kind", "char", ""},
            {"initial", "char", "the initial state of a flag saved when changed"}}) {}

// A case is written only when some row needs it: the writers it calls exist
// only for the kinds of options that the description has.
void save_rows_gen_class::generate_save_rows(std::ostream &stream,
                                             unsigned int indent) {
  if (rows.empty()) {
    write_fixed(stream, R"(/* No option is saved: there is nothing to write or to check. */
static int
save_options (FILE *outfile, struct )", indent);
    generate_string(args_info, stream, indent);
    write_fixed(stream, R"( *args_info)
{
  FIX_UNUSED (outfile);
  FIX_UNUSED (args_info);
  return 0;
}

)", indent);
    return;
  }
  write_fixed(stream, R"(/* How a save writes each option, in description order: the offsets of its
   counter and of its original text (the texts of a multiple option, the
   field of a flag written only out of its initial state), its accepted
   values, its name and its kind of line. */
enum save_kind
{
  SAVE_NAME,     /* the name alone, when given */
  SAVE_CHANGED,  /* the name alone, when given and not in its initial state */
  SAVE_TEXT,     /* the name and the text, when given */
  SAVE_NAMES,    /* the name alone, as many times as given */
)", indent);
  write_fixed(stream,
              negatable ? "  SAVE_TEXTS,    /* the name and each text */\n"
                          "  SAVE_STATE     /* the name or its --no- form, as the flag is, when given */\n"
                        : "  SAVE_TEXTS     /* the name and each text */\n",
              indent);
  write_fixed(stream, R"(};

)", indent);
  rows.generate_struct(stream, indent);
  write_fixed(stream, "\n", indent);
  rows.generate_rows(stream, indent);
  write_fixed(stream, R"(
/* Writes every given option, or with no stream only checks that each
   one can be written; counts those that cannot. */
static int
save_options (FILE *outfile, struct )", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  char *base = (char *) args_info;
  const struct save_row *row;
  int i = 0;
)", indent);
  if (commands)
    write_fixed(stream, "  int section = 0;  /* the command of the section line written last */\n", indent);
  write_fixed(stream, R"(
  for (row = save_rows; row != save_rows + sizeof save_rows / sizeof save_rows[0]; ++row)
    {
      unsigned int given = *(unsigned int *) (void *) (base + row->given);

)", indent);
  // The rows are in description order, so the options of a command are
  // together, after the program's: each command with an option written gets
  // one section line, before that option.
  if (commands) {
    write_fixed(stream, "      if (given && row->command != section", indent);
    if (changed_flags)
      write_fixed(stream, R"(
          && (row->kind != SAVE_CHANGED
              || *(int *) (void *) (base + row->orig) != row->initial))", indent);
    write_fixed(stream, R"()
        {
          section = row->command;
          if (outfile)
            fprintf (outfile, "[%s]\n", command_paths[section]);
        }
)", indent);
  }
  write_fixed(stream, R"(      switch (row->kind)
        {
)", indent);
  if (single)
    write_fixed(stream, R"(        case SAVE_NAME:
          if (given)
            i += write_into_file (outfile, row->long_name, 0, 0);
          break;
        case SAVE_TEXT:
          if (given)
            i += write_into_file (outfile, row->long_name, *(char **) (void *) (base + row->orig),
                                 row->values);
          break;
)", indent);
  if (changed_flags)
    write_fixed(stream, R"(        case SAVE_CHANGED:
          if (given && *(int *) (void *) (base + row->orig) != row->initial)
            i += write_into_file (outfile, row->long_name, 0, 0);
          break;
)", indent);
  if (negatable)
    write_fixed(stream, R"(        case SAVE_STATE:
          if (given)
            i += write_into_file (outfile, (*(int *) (void *) (base + row->orig)
                                            ? row->long_name : row->no_name), 0, 0);
          break;
)", indent);
  if (multiple && separators)
    write_fixed(stream, R"(        case SAVE_NAMES:
          i += write_multiple_into_file (outfile, (int) given, row->long_name, 0, 0, 0);
          break;
        case SAVE_TEXTS:
          i += write_multiple_into_file (outfile, (int) given, row->long_name,
                                        *(char ***) (void *) (base + row->orig), row->values,
                                        row->separator);
          break;
)", indent);
  else if (multiple)
    write_fixed(stream, R"(        case SAVE_NAMES:
          i += write_multiple_into_file (outfile, (int) given, row->long_name, 0, 0);
          break;
        case SAVE_TEXTS:
          i += write_multiple_into_file (outfile, (int) given, row->long_name,
                                        *(char ***) (void *) (base + row->orig), row->values);
          break;
)", indent);
  write_fixed(stream, R"(        }
    }
  return i;
}

)", indent);
}
