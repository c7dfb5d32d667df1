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
  return write_option(outfile, opt, arg, values, 0);
}

)", indent);
  if (multiple_options)
    write_fixed(stream, R"(static int
write_multiple_into_file(FILE *outfile, int len, const char *opt, char **arg, const char *values[])
{
  int i;
  int unsaved = 0;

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
void c_source_gen_class::write_save_option(std::ostream &stream,
                                           unsigned int indent) {
  write_fixed(stream, R"(/* Writes one option line.  A value goes between the quote that it does not
   contain, and in a value of a multiple option every comma gets a backslash;
   a value that cannot read back the same is not written and counts 1. */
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
    found = check_possible_values(arg, values);
  if (found >= 0)
    fprintf(outfile, " # %s", values[found]);
)", indent);
  write_fixed(stream, R"(  fputc('\n', outfile);
  return 0;
}

)", indent);
}

// Write errors show at the latest when the stream is flushed, so the dump
// flushes it.
void c_source_gen_class::write_dump(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, "int\n", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_dump(FILE *outfile, struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  int i = 0; /* the values that cannot be saved */

  if (!outfile)
    {
      fprintf (stderr, "%s: cannot dump options to stream\n", )", indent);
  generate_string(package_var_name, stream, indent + 6);
  write_fixed(stream, R"();
      return EXIT_FAILURE;
    }

  )", indent);
  field_or_callback(file_save_loop,
                    &c_source_gen_class::generate_file_save_loop, stream,
                    indent + 2);
  write_fixed(stream, R"(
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

void c_source_gen_class::write_file_save(std::ostream &stream,
                                         unsigned int indent) {
  write_fixed(stream, "int\n", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_file_save(const char *filename, struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  FILE *outfile;
  int i = 0;

  outfile = fopen(filename, "w");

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
  if (fclose (outfile) != 0 && i == EXIT_SUCCESS)
    {
      fprintf (stderr, "%s: cannot write file: %s\n", )", indent);
  generate_string(package_var_name, stream, indent + 6);
  write_fixed(stream, R"(, filename);
      i = EXIT_FAILURE;
    }

  return i;
}

)", indent);
}
