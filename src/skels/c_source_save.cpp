// Dump and file save: the recorded options written back out, one occurrence
// per line, in the syntax the configuration-file parser reads.
#include "c_source.h"

void c_source_gen_class::write_save_functions(std::ostream &stream,
                                              unsigned int indent) {
  if (check_possible_values)
    write_fixed(stream, R"(static void
write_into_file(FILE *outfile, const char *opt, const char *arg, const char *values[])
{
  int found = -1;
  if (arg) {
    if (values) {
      found = check_possible_values(arg, values);
    }
    if (found >= 0)
      fprintf(outfile, "%s=\"%s\" # %s\n", opt, arg, values[found]);
    else
      fprintf(outfile, "%s=\"%s\"\n", opt, arg);
  } else {
    fprintf(outfile, "%s\n", opt);
  }
}

)", indent);
  else
    write_fixed(stream, R"(static void
write_into_file(FILE *outfile, const char *opt, const char *arg, const char *values[])
{
  FIX_UNUSED (values);
  if (arg) {
    fprintf(outfile, "%s=\"%s\"\n", opt, arg);
  } else {
    fprintf(outfile, "%s\n", opt);
  }
}

)", indent);
  if (multiple_options)
    write_fixed(stream, R"(static void
write_multiple_into_file(FILE *outfile, int len, const char *opt, char **arg, const char *values[])
{
  int i;

  for (i = 0; i < len; ++i)
    write_into_file(outfile, opt, (arg ? arg[i] : 0), values);
}

)", indent);
  write_fixed(stream, "int\n", indent);
  generate_string(parser_name, stream, indent);
  write_fixed(stream, "_dump(FILE *outfile, struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  int i = 0;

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
  i = EXIT_SUCCESS;
  return i;
}

int
)", indent);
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
  fclose (outfile);

  return i;
}

)", indent);
}
