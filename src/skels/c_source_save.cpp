// Dump and file save: the recorded options written back out, one occurrence
// per line, in the syntax the configuration-file parser reads.
#include "c_source.h"

void c_source_gen_class::write_save_functions(std::ostream &stream,
                                              unsigned int indent) {
  write_save_option(stream, indent);
  if (single_options)
    write_fixed(stream, R"(static int
write_into_file(FILE *outfile, const char *opt, const char *arg, const char *values[])
{
  if (unsaved_name(opt))
    return 1;
  return write_option(outfile, opt, arg, values, 0);
}

)", indent);
  if (multiple_options)
    write_fixed(stream, R"(static int
write_multiple_into_file(FILE *outfile, int len, const char *opt, char **arg, const char *values[])
{
  int i;
  int unsaved = 0;

  if (len > 0 && unsaved_name(opt))
    return 1;
  for (i = 0; i < len; ++i)
    unsaved += write_option(outfile, opt, (arg ? arg[i] : 0), values, 1);
  return unsaved;
}

)", indent);
  write_dump(stream, indent);
  write_file_save(stream, indent);
}

// The reader takes a quoted value up to the next quote of the same kind and
// splits a value of a multiple option at every comma without a backslash
// before it; a value is written so that it reads back the same, or not at all.
// A name that the reader would take as a comment, as an include line or as
// cut short at a blank or '=' cannot be written at all.
void c_source_gen_class::write_save_option(std::ostream &stream,
                                           unsigned int indent) {
  write_fixed(stream, R"(/* Whether the reader would take a line starting with the name opt for a
   comment, an include line or a shorter name; says so when it would. */
static int
unsaved_name(const char *opt)
{
  if (opt[0] != '#' && strcmp(opt, "include") && !strpbrk(opt, " \t\r\n=")
      && strncmp(opt, "\xEF\xBB\xBF", 3))
    return 0;
  fprintf(stderr, "%s: cannot save `--%s': a configuration file cannot hold its name\n",
          )", indent);
  generate_string(package_var_name, stream, indent + 10);
  write_fixed(stream, R"(, opt);
  return 1;
}

/* Writes one option line, or with no stream only checks it.  A value goes
   between the quote that it does not contain, and in a value of a multiple
   option every comma gets a backslash; a value that cannot read back the
   same is not written and counts 1. */
static int
write_option(FILE *outfile, const char *opt, const char *arg, const char *values[], int list_value)
{
)", indent);
  if (check_possible_values) write_fixed(stream, "  int found = -1;\n", indent);
  write_fixed(stream, R"(  const char *problem = 0;
  const char *c;
  char quote;
)", indent);
  if (!check_possible_values) write_fixed(stream, "  FIX_UNUSED (values);\n", indent);
  write_fixed(stream, R"(
  if (!arg) {
    if (outfile)
      fprintf(outfile, "%s\n", opt);
    return 0;
  }
  if (strchr(arg, '"') && strchr(arg, '\''))
    problem = "both kinds of quotes";
  else if (strchr(arg, '\n'))
    problem = "a line break";
  if (problem) {
    fprintf(stderr, "%s: cannot save the value of `--%s': it contains %s\n",
            )", indent);
  generate_string(package_var_name, stream, indent + 12);
  write_fixed(stream, R"(, opt, problem);
    return 1;
  }
  if (!outfile)
    return 0;

  quote = (strchr(arg, '"') ? '\'' : '"');
  fprintf(outfile, "%s=%c", opt, quote);
  for (c = arg; *c; ++c) {
    if (list_value && *c == ',')
      fputc('\\', outfile);
    fputc(*c, outfile);
  }
  fputc(quote, outfile);
)", indent);
  if (check_possible_values)
    write_fixed(stream, R"(  if (values)
    found = check_possible_value(arg, values);
  if (found >= 0) {
    fputs(" # ", outfile);
    /* a line break in the comment would start a line of its own */
    for (c = values[found]; *c; ++c) {
      if (*c == '\n' || *c == '\r')
        fputs(*c == '\n' ? "\\n" : "\\r", outfile);
      else
        fputc(*c, outfile);
    }
  }
)", indent);
  write_fixed(stream, R"(  fputc('\n', outfile);
  return 0;
}

)", indent);
}

// Write errors show at the latest when the stream is flushed, so the dump
// flushes it. The same statements with no stream check every option first,
// so that a save that cannot write them all writes nothing.
void c_source_gen_class::write_dump(std::ostream &stream, unsigned int indent) {
  field_or_callback(save_rows, &c_source_gen_class::generate_save_rows, stream,
                    indent);
  write_fixed(stream, R"(int
)", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_dump(FILE *outfile, struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  int i; /* the options that cannot be saved */

  if (!outfile)
    {
      fprintf (stderr, "%s: cannot dump options to stream\n", )", indent);
  generate_string(package_var_name, stream, indent + 6);
  write_fixed(stream, R"();
      return EXIT_FAILURE;
    }

  i = save_options (outfile, args_info);
  if (fflush (outfile) != 0 || ferror (outfile))
    {
      fprintf (stderr, "%s: cannot write options to stream\n", )", indent);
  generate_string(package_var_name, stream, indent + 6);
  write_fixed(stream, R"();
      return EXIT_FAILURE;
    }
  return (i ? EXIT_FAILURE : EXIT_SUCCESS);
}

)", indent);
}

// A save writes the whole file or none: the options go into a new file beside
// the old one, which takes the old one's place only once complete. The new
// file gets the permissions that writing over the old one would have kept, or
// that a new file gets; a save that fopen could not write fails as before.
// What is not a plain file (a device, a pipe) is written in place.
void c_source_gen_class::write_file_save(std::ostream &stream,
                                         unsigned int indent) {
  write_fixed(stream, R"(/* Creates a file beside filename that no other file had the name of; its
   name is returned in *temp, which the caller frees. */
static FILE *
create_save_file(const char *filename, char **temp)
{
  FILE *file = 0;
  int n;

  *temp = (char *) malloc (strlen (filename) + 8);
  for (n = 0; *temp && !file && n < 100; ++n)
    {
      sprintf (*temp, "%s.tmp%d", filename, n);
      file = fopen (*temp, "wx");
    }
  return file;
}

int
)", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_file_save(const char *filename, struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  FILE *outfile = 0;
  char *temp = 0;
  struct stat old;
  int existing, plain, writable = 1, i;

  if (save_options (0, args_info))
    return EXIT_FAILURE;

  existing = (stat (filename, &old) == 0);
  plain = (!existing || S_ISREG (old.st_mode));
  /* a file that fopen may not write is not replaced either */
  if (existing && plain)
    {
      outfile = fopen (filename, "a");
      writable = (outfile != 0);
      if (outfile)
        fclose (outfile);
      outfile = 0;
    }
  if (plain && writable)
    outfile = create_save_file (filename, &temp);
  if (outfile && existing)
    chmod (temp, old.st_mode & 0777);
  if (!outfile)
    {
      free (temp);
      temp = 0;
      outfile = fopen (filename, "w");
    }
  if (!outfile)
    {
      fprintf (stderr, "%s: cannot open file for writing: %s\n", )", indent);
  generate_string(package_var_name, stream, indent + 6);
  write_fixed(stream, R"(, filename);
      return EXIT_FAILURE;
    }

  i = )", indent);
  generate_string(parser_name, stream, indent + 2);
  write_fixed(stream, R"(_dump(outfile, args_info);
  if ((fclose (outfile) != 0 || (temp && i == EXIT_SUCCESS && rename (temp, filename) != 0))
      && i == EXIT_SUCCESS)
    {
      fprintf (stderr, "%s: cannot write file: %s\n", )", indent);
  generate_string(package_var_name, stream, indent + 6);
  write_fixed(stream, R"(, filename);
      i = EXIT_FAILURE;
    }
  /* an incomplete file would read as a good one */
  if (i != EXIT_SUCCESS && plain)
    remove (temp ? temp : filename);
  free (temp);

  return i;
}

)", indent);
}
