// Dump and file save: the recorded options written back out, one occurrence
// per line, in the syntax the configuration-file parser reads.
#include "c_source.h"

void c_source_gen_class::write_save_functions(std::ostream &stream,
                                              unsigned int indent) {
  if (files.saved_single_options || files.saved_multiple_options) write_save_option(stream, indent);
  if (files.saved_single_options)
    write_fixed(stream, R"(static int
write_into_file (FILE *outfile, const char *opt, const char *arg, const char *values[])
{
  if (unsaved_name (opt))
    return 1;
  return write_option (outfile, opt, arg, values, 0);
}

)", indent);
  if (files.saved_multiple_options) {
    write_fixed(stream,
                multiple.has_separators
                    ? "static int\n"
                      "write_multiple_into_file (FILE *outfile, int len, const char *opt, char **arg,\n"
                      "                          const char *values[], char separator)\n"
                    : "static int\n"
                      "write_multiple_into_file (FILE *outfile, int len, const char *opt, char **arg, const char *values[])\n",
                indent);
    write_fixed(stream, R"({
  int i;
  int unsaved = 0;

  if (len > 0 && unsaved_name (opt))
    return 1;
  for (i = 0; i < len; ++i)
)", indent);
    write_fixed(stream,
                multiple.has_separators
                    ? "    unsaved += write_option (outfile, opt, (arg ? arg[i] : 0), values, separator);\n"
                    : "    unsaved += write_option (outfile, opt, (arg ? arg[i] : 0), values, 1);\n",
                indent);
    write_fixed(stream, R"(  return unsaved;
}

)", indent);
  }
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
  // With commands a line starting with '[' is a section line.
  if (has_commands)
    write_fixed(stream, R"(/* Whether the reader would take a line starting with the name opt for a
   comment, a section line, an include line or a shorter name; says so when
   it would. */
static int
unsaved_name (const char *opt)
{
  if (opt[0] != '#' && opt[0] != '[' && strcmp (opt, "include") && !strpbrk (opt, " \t\r\n=")
)", indent);
  else
    write_fixed(stream, R"(/* Whether the reader would take a line starting with the name opt for a
   comment, an include line or a shorter name; says so when it would. */
static int
unsaved_name (const char *opt)
{
  if (opt[0] != '#' && strcmp (opt, "include") && !strpbrk (opt, " \t\r\n=")
)", indent);
  write_fixed(stream, R"(      && strncmp (opt, "\xEF\xBB\xBF", 3))
    return 0;
  fprintf (stderr, "%s: cannot save `--%s': a configuration file cannot hold its name\n",
           )", indent);
  generate_string(names.package_var_name, stream, indent + 10);
  write_fixed(stream, R"(, opt);
  return 1;
}

/* Writes one option line, or with no stream only checks it.  A value goes
   between the quote that it does not contain, and in a value of a multiple
)", indent);
  write_fixed(stream,
              multiple.has_separators
                  ? "   option every character list_value that splits its values gets a\n"
                    "   backslash; a value that cannot read back the same is not written and\n"
                    "   counts 1. */\n"
                  : "   option every comma gets a backslash; a value that cannot read back the\n"
                    "   same is not written and counts 1. */\n",
              indent);
  write_fixed(stream, R"(static int
write_option (FILE *outfile, const char *opt, const char *arg, const char *values[], int list_value)
{
)", indent);
  if (check_possible_values) write_fixed(stream, "  int found = -1;\n", indent);
  write_fixed(stream, R"(  const char *problem = 0;
  const char *c;
  char quote;
)", indent);
  if (!check_possible_values) write_fixed(stream, "  FIX_UNUSED (values);\n", indent);
  write_fixed(stream, R"(
  if (!arg)
    {
      if (outfile)
        fprintf (outfile, "%s\n", opt);
      return 0;
    }
  if (strchr (arg, '"') && strchr (arg, '\''))
    problem = "both kinds of quotes";
  else if (strchr (arg, '\n'))
    problem = "a line break";
  if (problem)
    {
      fprintf (stderr, "%s: cannot save the value of `--%s': it contains %s\n",
               )", indent);
  generate_string(names.package_var_name, stream, indent + 15);
  write_fixed(stream, R"(, opt, problem);
      return 1;
    }
  if (!outfile)
    return 0;

  quote = (strchr (arg, '"') ? '\'' : '"');
  fprintf (outfile, "%s=%c", opt, quote);
  for (c = arg; *c; ++c)
    {
)", indent);
  write_fixed(stream,
              multiple.has_separators ? "      if (list_value && *c == list_value)\n"
                                      : "      if (list_value && *c == ',')\n",
              indent);
  write_fixed(stream, R"(        fputc ('\\', outfile);
      fputc (*c, outfile);
    }
  fputc (quote, outfile);
)", indent);
  if (check_possible_values)
    write_fixed(stream, R"(  if (values)
    found = check_possible_value (arg, values);
  if (found >= 0)
    {
      fputs (" # ", outfile);
      /* a line break in the comment would start a line of its own */
      for (c = values[found]; *c; ++c)
        {
          if (*c == '\n' || *c == '\r')
            fputs (*c == '\n' ? "\\n" : "\\r", outfile);
          else
            fputc (*c, outfile);
        }
    }
)", indent);
  write_fixed(stream, R"(  fputc ('\n', outfile);
  return 0;
}

)", indent);
}

// Write errors show at the latest when the stream is flushed, so the dump
// flushes it. The same statements with no stream check every option first,
// so that a save that cannot write them all writes nothing.
void c_source_gen_class::write_dump(std::ostream &stream, unsigned int indent) {
  parts->generate_save_rows(stream, indent);
  write_fixed(stream, R"(/* Writes the options into the stream and flushes it; a save names its file
   in the message about a write error. */
static int
dump_options (FILE *outfile, struct )", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( *args_info, const char *filename)
{
  int i = save_options (outfile, args_info); /* the options that cannot be saved */

  if (fflush (outfile) != 0 || ferror (outfile))
    {
      if (filename)
        fprintf (stderr, "%s: cannot write options to stream: %s\n", )", indent);
  generate_string(names.package_var_name, stream, indent + 8);
  write_fixed(stream, R"(, filename);
      else
        fprintf (stderr, "%s: cannot write options to stream\n", )", indent);
  generate_string(names.package_var_name, stream, indent + 8);
  write_fixed(stream, R"();
      return EXIT_FAILURE;
    }
  return (i ? EXIT_FAILURE : EXIT_SUCCESS);
}

int
)", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_dump (FILE *outfile, struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  if (!outfile)
    {
      fprintf (stderr, "%s: cannot dump options to stream\n", )", indent);
  generate_string(names.package_var_name, stream, indent + 6);
  write_fixed(stream, R"();
      return EXIT_FAILURE;
    }
  return dump_options (outfile, args_info, 0);
}

)", indent);
}

// A save writes the whole file or none: the options go into a new file beside
// the old one, which takes the old one's place only once complete. The new
// file gets the permissions that writing over the old one would have kept, or
// that a new file gets; a save that fopen could not write fails as before.
// What is not a plain file (a device, a pipe) is written in place. A symbolic
// link stays: the file it leads to is the one replaced, or created.
void c_source_gen_class::write_file_save(std::ostream &stream,
                                         unsigned int indent) {
  write_fixed(stream, R"(/* defined at the end of the file */
static char *
save_target (const char *filename);

#ifndef S_ISREG
#define S_ISREG(mode) (((mode) & S_IFMT) == S_IFREG)
#endif

#ifdef _WIN32
/* <windows.h> would define macros such as near and small over the names of
   the fields */
#ifdef __cplusplus
extern "C"
#endif
__declspec (dllimport) int __stdcall MoveFileExA (const char *from, const char *to,
                                                  unsigned long flags);
#endif

/* Puts the file from in the place of the file to. rename does not replace a
   file on Windows; MoveFileExA does (1: MOVEFILE_REPLACE_EXISTING). */
static int
replace_file (const char *from, const char *to)
{
#ifdef _WIN32
  return (MoveFileExA (from, to, 1) ? 0 : -1);
#else
  return rename (from, to);
#endif
}

/* Creates a file beside filename that no other file had the name of; its
   name is returned in *temp, which the caller frees. */
static FILE *
create_save_file (const char *filename, char **temp)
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
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_file_save (const char *filename, struct ", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  FILE *outfile = 0;
  char *target, *temp = 0;
  const char *path;
  struct stat old;
  int existing, plain, writable = 1, i;

  if (save_options (0, args_info))
    return EXIT_FAILURE;

  target = save_target (filename);
  path = (target ? target : filename);
  existing = (stat (path, &old) == 0);
  plain = (target && (!existing || S_ISREG (old.st_mode)));
  /* a file that fopen may not write is not replaced either */
  if (existing && plain)
    {
      outfile = fopen (path, "a");
      writable = (outfile != 0);
      if (outfile)
        fclose (outfile);
      outfile = 0;
    }
  if (plain && writable)
    outfile = create_save_file (path, &temp);
  if (outfile && existing)
    chmod (temp, old.st_mode & 0777);
  if (!outfile)
    {
      free (temp);
      temp = 0;
      outfile = fopen (path, "w");
    }
  if (!outfile)
    {
      fprintf (stderr, "%s: cannot open file for writing: %s\n", )", indent);
  generate_string(names.package_var_name, stream, indent + 6);
  write_fixed(stream, R"(, filename);
      free (target);
      return EXIT_FAILURE;
    }

  i = dump_options (outfile, args_info, filename);
  if ((fclose (outfile) != 0 || (temp && i == EXIT_SUCCESS && replace_file (temp, path) != 0))
      && i == EXIT_SUCCESS)
    {
      fprintf (stderr, "%s: cannot write file: %s\n", )", indent);
  generate_string(names.package_var_name, stream, indent + 6);
  write_fixed(stream, R"(, filename);
      i = EXIT_FAILURE;
    }
  /* an incomplete file would read as a good one */
  if (i != EXIT_SUCCESS && plain)
    remove (temp ? temp : path);
  free (temp);
  free (target);

  return i;
}

)", indent);
}

// Links are followed by their text, so that the new file goes beside the
// file they lead to; where the file reached that way is not the one that
// opening the path reaches (a link the system resolves by itself, such as a
// descriptor's), the path is written in place. Without the POSIX functions a
// link cannot be told from a file. The parse function of an embedded getopt_long
// has its own variables of the names that <unistd.h> declares, so these
// functions come after it, at the end of the file.
void c_source_gen_class::write_save_target(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"(/* after the parse function, whose scanner may have variables of the names
   that <unistd.h> gives the C library's getopt */
#ifndef _WIN32
#include <unistd.h>
#endif

/* whether the system tells a symbolic link from the file it leads to */
#if defined (S_ISLNK) && defined (_POSIX_VERSION) && _POSIX_VERSION >= 200112L
#define SAVE_FOLLOWS_LINKS 1

/* The text of the symbolic link path, or 0. */
static char *
link_text (const char *path)
{
  char *text = 0;
  size_t room;
  ssize_t got;

  for (room = 128; ; room *= 2)
    {
      free (text);
      if (!(text = (char *) malloc (room)))
        return 0;
      got = readlink (path, text, room);
      if (got < 0)
        break;
      if ((size_t) got < room)
        {
          text[got] = '\0';
          return text;
        }
    }
  free (text);
  return 0;
}

/* Where the symbolic link path leads, a relative target read from the
   folder of the link, or 0; frees path. */
static char *
follow_link (char *path)
{
  char *text = link_text (path), *joined = 0, *slash = strrchr (path, '/');
  size_t folder = (slash ? (size_t) (slash - path) + 1 : 0);

  if (text && text[0] == '/')
    folder = 0;
  if (text && (joined = (char *) malloc (folder + strlen (text) + 1)))
    {
      memcpy (joined, path, folder);
      strcpy (joined + folder, text);
    }
  free (text);
  free (path);
  return joined;
}
#endif

/* The file that a save to filename writes: filename, or the one that the
   symbolic links it names lead to; 0 when filename is to be written in
   place. The caller frees it. */
static char *
save_target (const char *filename)
{
  char *path = (char *) malloc (strlen (filename) + 1);
#ifdef SAVE_FOLLOWS_LINKS
  struct stat link, reached;
  int links, exists;
#endif

  if (!path)
    return 0;
  strcpy (path, filename);
#ifdef SAVE_FOLLOWS_LINKS
  /* as many links as the system follows, and never round a cycle */
  for (links = 0; path && lstat (path, &link) == 0 && S_ISLNK (link.st_mode); ++links)
    {
      if (links == 40)
        {
          free (path);
          return 0;
        }
      path = follow_link (path);
    }
  if (!path)
    return 0;
  exists = (stat (filename, &reached) == 0);
  if (exists != (lstat (path, &link) == 0)
      || (exists && (link.st_dev != reached.st_dev || link.st_ino != reached.st_ino)))
    {
      free (path);
      return 0;
    }
#endif
  return path;
}

)", indent);
}
