// Source section of a translatable program: the macros every text it shows
// goes through.
#include "c_source.h"

// A program that translates defines _, N_ and P_ itself before this point
// (in config.h, say) to look texts up its own way. Otherwise they are looked
// up in the domain where <libintl.h> is there: ENABLE_NLS decides when the
// program defines it (autoconf's config.h does), else the header's presence;
// without it the texts are shown as they are, so the program still builds
// where the C library has no gettext.
void c_source_gen_class::write_translation_macros(std::ostream &stream, unsigned int indent) {
  const std::string &prefix = translation.macro_prefix;
  // A program can choose the domain by defining the macro first. translation.domain is copied as
  // the macro's body, so it must already be a C expression, such as a quoted literal.
  write_fixed(stream, "#ifndef ", indent);
  generate_string(prefix, stream, indent);
  write_fixed(stream, "_TEXT_DOMAIN\n#define ", indent);
  generate_string(prefix, stream, indent);
  write_fixed(stream, "_TEXT_DOMAIN ", indent);
  generate_string(translation.domain, stream, indent);
  write_fixed(stream, R"(
#endif

#if defined (ENABLE_NLS)
#if ENABLE_NLS
#define )", indent);
  generate_string(prefix, stream, indent);
  // The header test is nested instead of joined with && because a preprocessor without
  // __has_include could not parse the call even after a false defined. An ENABLE_NLS defined as 0
  // ends the choice in the first branch, so the header is then not looked for.
  write_fixed(stream, R"(_NLS 1
#endif
#elif defined (__has_include)
#if __has_include (<libintl.h>)
#define )", indent);
  generate_string(prefix, stream, indent);
  write_fixed(stream, R"(_NLS 1
#endif
#endif

#ifdef )", indent);
  generate_string(prefix, stream, indent);
  write_fixed(stream, R"(_NLS
#include <libintl.h>
#endif

#ifndef _
#ifdef )", indent);
  generate_string(prefix, stream, indent);
  write_fixed(stream, R"(_NLS
#define _(text) dgettext ()", indent);
  generate_string(prefix, stream, indent);
  // N_ adds no parentheses, so that its literal can still initialise a char array or be joined
  // with a neighbouring literal.
  write_fixed(stream, R"(_TEXT_DOMAIN, text)
#else
#define _(text) (text)
#endif
#endif

/* marks a text of a table, translated where it is shown */
#ifndef N_
#define N_(text) text
#endif

/* a message that names a count */
#ifndef P_
#ifdef )", indent);
  generate_string(prefix, stream, indent);
  write_fixed(stream, R"(_NLS
#define P_(singular, plural, count) dngettext ()", indent);
  generate_string(prefix, stream, indent);
  // dngettext takes its count as unsigned long, hence the cast. Without gettext only 1 selects the
  // singular, so 0 prints the plural.
  write_fixed(stream, R"(_TEXT_DOMAIN, singular, plural, (unsigned long) (count))
#else
#define P_(singular, plural, count) ((count) == 1 ? (singular) : (plural))
#endif
#endif

)", indent);
}

// The columns are counted as the generator counts them for the English
// lines, so that untranslated the lines break where they always did: a
// double quote, a backslash and a control character count two, as they are
// written in the description.
void c_source_gen_class::write_help_wrapping(std::ostream &stream, unsigned int indent) {
  // The functions are written in the order of their calls: help_wrap measures with help_width,
  // which decodes with help_character and looks code points up with help_in_ranges. They have no
  // prototypes, so this order must stay, and this text must come before the parts printer, which
  // uses them.
  write_fixed(stream, R"(/* Code points of the characters that take two columns and of the combining
   marks, which take none: first and last of each range. */
static const unsigned long help_wide[][2] = {
)", indent);
  // Written unchanged as the table's rows, so each entry must be a pair of code points, both
  // inclusive, as help_in_ranges tests with >= and <=.
  generate_string(translation.wide_ranges, stream, indent + 2);
  write_fixed(stream, R"(};

static const unsigned long help_combining[][2] = {
)", indent);
  generate_string(translation.combining_ranges, stream, indent + 2);
  // help_character returns 0 for ASCII too, so help_width counts such bytes one at a time, as it
  // does stray bytes. For C3 A9 the mask 0x7F >> 2 keeps 3, and 3 << 6 | 0x29 gives 0xE9. The
  // table smallest rejects overlong forms. In help_wrap, from column 75 with indent 10, "abc defg"
  // brings abc to 78; the blank and defg would reach 83, so defg starts a new line and column
  // becomes 14. A word wider than the line runs past it.
  write_fixed(stream, R"(};

static int
help_in_ranges (const unsigned long (*ranges)[2], size_t count, unsigned long code)
{
  size_t i;

  for (i = 0; i < count; ++i)
    if (code >= ranges[i][0] && code <= ranges[i][1])
      return 1;
  return 0;
}

/* The length of the UTF-8 character at `text', with its code point in
   `code'; 0 where the bytes form no character. */
static size_t
help_character (const unsigned char *text, size_t room, unsigned long *code)
{
  static const unsigned long smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
  const size_t length = (text[0] >= 0xF0 && text[0] <= 0xF4) ? 4
                        : (text[0] >= 0xE0 && text[0] <= 0xEF) ? 3
                        : (text[0] >= 0xC2 && text[0] <= 0xDF) ? 2 : 0;
  size_t i;

  if (length == 0 || length > room)
    return 0;
  *code = (unsigned long) (text[0] & (0x7F >> length));
  for (i = 1; i < length; ++i)
    {
      if ((text[i] & 0xC0) != 0x80)
        return 0;
      *code = (*code << 6) | (unsigned long) (text[i] & 0x3F);
    }
  if (*code < smallest[length] || (*code >= 0xD800 && *code <= 0xDFFF) || *code > 0x10FFFF)
    return 0;
  return length;
}

/* The columns of the first `length' bytes of `text'. */
static unsigned int
help_width (const char *text, size_t length)
{
  const unsigned char *at = (const unsigned char *) text;
  const unsigned char *end = at + length;
  unsigned int width = 0;

  while (at < end)
    {
      unsigned long code = 0;
      const size_t size = help_character (at, (size_t) (end - at), &code);

      if (size == 0)
        {
          width += (*at < 0x20 || *at == '"' || *at == '\\') ? 2u : 1u;
          ++at;
          continue;
        }
      at += size;
      if (help_in_ranges (help_combining, sizeof help_combining / sizeof help_combining[0], code))
        continue;
      width += help_in_ranges (help_wide, sizeof help_wide / sizeof help_wide[0], code) ? 2u : 1u;
    }
  return width;
}

/* Prints `text' as if it started at `column', words that would pass the
   79th column starting a new line indented by `indent' blanks; a word is
   never split, and a line break in the text starts an indented line. */
static void
help_wrap (const char *text, unsigned int column, unsigned int indent)
{
  const char *at = text;

  while (*at)
    {
      const char *start = at;
      const char *word;

      if (*at == '\n')
        {
          while (*at == '\n')
            {
              putchar ('\n');
              ++at;
            }
          if (*at)
            {
              printf ("%*s", (int) indent, "");
              column = indent;
            }
          continue;
        }
      while (*at == ' ')
        ++at;
      word = at;
      while (*at && *at != ' ' && *at != '\n')
        ++at;
      column += help_width (start, (size_t) (at - start));
      if (column > 79)
        {
          /* the blanks before the word stay at the end of the line, but
             for blanks that end the text */
          if (word < at)
            start = word;
          printf ("\n%*s", (int) indent, "");
          column = indent + help_width (start, (size_t) (at - start));
        }
      fwrite (start, 1, (size_t) (at - start), stdout);
    }
}

/* A translated text of a table: the empty text stays empty, as it would
   otherwise give the translation's header. */
static const char *
help_translated (const char *text)
{
  return *text ? _(text) : text;
}

)", indent);
}

void c_source_gen_class::write_help_parts_printer(std::ostream &stream, unsigned int indent) {
  // help_wrap_parts joins the parts first because a word can span several of them: "(", "default="
  // and "5" must stay together. print_with_argument replaces %s by hand, so a translation is not
  // used as a printf format and its other percent signs print as they are. In print_help_parts,
  // gettext returns the very pointer it was given when it finds no translation, so an equal
  // pointer means that the stored type_width holds; otherwise the translated type is measured.
  write_fixed(stream, R"c(/* Prints the parts one after the other, wrapped as one text. */
static void
help_wrap_parts (const char *const *parts, size_t count, unsigned int column,
                 unsigned int indent)
{
  size_t length = 1;
  size_t i;
  char *text;

  for (i = 0; i < count; ++i)
    length += strlen (parts[i]);
  text = (char *) malloc (length);
  if (!text)
    {
      /* unwrapped rather than not at all */
      for (i = 0; i < count; ++i)
        fputs (parts[i], stdout);
      return;
    }
  length = 0;
  for (i = 0; i < count; ++i)
    {
      const size_t size = strlen (parts[i]);

      memcpy (text + length, parts[i], size);
      length += size;
    }
  text[length] = '\0';
  help_wrap (text, column, indent);
  free (text);
}

/* Prints a translated text with `argument' in place of its %s. */
static void
print_with_argument (const char *text, const char *argument)
{
  const char *at = strstr (text, "%s");

  if (!at)
    {
      fputs (text, stdout);
      return;
    }
  fwrite (text, 1, (size_t) (at - text), stdout);
  fputs (argument, stdout);
  fputs (at + 2, stdout);
}

/* Prints one help line, translated, without its line break. */
static void
print_help_parts (const struct help_parts *line)
{
  const char *parts[17];
  size_t count = 0;
  const int has_default = line->default_value || line->flag_state;
  const int has_notes = line->values || line->range || has_default || line->variable;

  fputs (line->lead, stdout);
  if (line->type)
    {
      const char *type = _(line->type);
      const unsigned int width =
        line->lead_width
        + (type == line->type ? line->type_width : help_width (type, strlen (type)));

      printf ("%s%s", type, line->lead_end);
      if (width < line->column)
        printf ("%*s", (int) (line->column - width), "");
      else
        printf ("\n%*s", 32, "");
    }
)c", indent);
  // This branch returns before any notes are gathered, so a line with an argument shows only its
  // text after the lead and type.
  if (translation.arguments)
    write_fixed(stream, R"c(  if (line->argument)
    {
      /* unwrapped, as its English line is */
      print_with_argument (_(line->text), line->argument);
      return;
    }
)c", indent);
  // The 17 parts are all used when every piece is present: text, suffix, opening, two for values,
  // three each for range, default and variable, closing, and two for required. One more piece
  // needs a larger array. A blank goes before a note only if an earlier one was written, so values
  // a,b with default a give (possible values=a,b default=a). A line without a heading needs a
  // non-null text, since help_translated reads its first character. print_help_lines stops at any
  // negative number.
  write_fixed(stream, R"c(  if (line->heading)
    {
      print_with_argument (_(line->heading), _(line->name));
      if (!line->text)
        return;
      fputs ("\n  ", stdout);
    }
  parts[count++] = help_translated (line->text);
  if (line->suffix)
    parts[count++] = line->suffix;
  if (has_notes)
    parts[count++] = "  (";
  if (line->values)
    {
      parts[count++] = _("possible values=");
      parts[count++] = line->values;
    }
  if (line->range)
    {
      if (line->values)
        parts[count++] = " ";
      parts[count++] = _("range=");
      parts[count++] = line->range;
    }
  if (has_default)
    {
      if (line->values || line->range)
        parts[count++] = " ";
      parts[count++] = _("default=");
      parts[count++] = line->flag_state ? _(line->flag_state) : line->default_value;
    }
  if (line->variable)
    {
      if (line->values || line->range || has_default)
        parts[count++] = " ";
      parts[count++] = _("env: ");
      parts[count++] = line->variable;
    }
  if (has_notes)
    parts[count++] = ")";
  if (line->required)
    {
      parts[count++] = " ";
      parts[count++] = _(line->required);
    }
  help_wrap_parts (parts, count, line->column, line->indent);
}

/* Prints the lines of one help, a list of rows of help_parts_table ended by
   -1. */
static void
print_help_lines (const int *lines)
{
  for (; *lines >= 0; ++lines)
    {
      print_help_parts (&help_parts_table[*lines]);
      putchar ('\n');
    }
}

)c", indent);
}

// The rest of the version function, from the version line on.
void c_source_gen_class::write_translated_versiontext(std::ostream &stream, unsigned int indent) {
  // An empty text must not reach _, as gettext would answer it with the catalogue's header. The
  // text is pasted into the call, so it must be a C string expression.
  if (!translation.versiontext.empty()) {
    write_fixed(stream, R"(
  printf ("\n");
  help_wrap (_()", indent);
    generate_string(translation.versiontext, stream, indent);
    write_fixed(stream, R"(), 0, 0);
  printf ("\n");
)", indent);
  }
  write_fixed(stream, R"(}

)", indent);
}

// The written code reads usage_width and, for the generated lines, package_width, both declared by
// write_translated_help_common. The two functions choose by usage_text.empty(), and these tests
// must agree or the generated C would not compile.
void c_source_gen_class::write_translated_usage(std::ostream &stream, unsigned int indent) {
  if (!translation.usage_text.empty()) {
    write_fixed(stream, "  help_wrap (_(", indent);
    generate_string(translation.usage_text, stream, indent);
    write_fixed(stream, "), usage_width, 0);\n", indent);
    return;
  }
  const std::string &package = names.package_var_name;
  write_fixed(stream, "  fputs (", indent);
  generate_string(package, stream, indent);
  write_fixed(stream, R"(, stdout);
  {
    const char *const parts[] = { )", indent);
  // At least one usage line must exist when usage_text is empty. Each is pasted between braces as
  // the array's initialiser, so it must be a comma-separated list of string expressions.
  generate_string(translation.usage_lines.front(), stream, indent);
  // The text starts behind the package name and continues two columns past the usage word: with
  // "Usage: " of 7 columns and a name of 4, it starts at column 11 and wraps to column 9.
  write_fixed(stream, R"( };

    help_wrap_parts (parts, sizeof parts / sizeof parts[0], usage_width + package_width,
                     usage_width + 2);
  }
)", indent);
  // Each further line gets its own block, so that or_text, or_width and parts can be declared
  // again. The width is measured after translation, so wrapped lines align with the word really
  // printed.
  for (std::size_t i = 1; i < translation.usage_lines.size(); ++i) {
    write_fixed(stream, R"(  {
    const char *or_text = _("  or : ");
    const unsigned int or_width = help_width (or_text, strlen (or_text));
    const char *const parts[] = { )", indent);
    generate_string(translation.usage_lines[i], stream, indent);
    write_fixed(stream, R"( };

    printf ("\n%s%s", or_text, )", indent);
    generate_string(package, stream, indent);
    write_fixed(stream, R"();
    help_wrap_parts (parts, sizeof parts / sizeof parts[0], or_width + package_width,
                     or_width + 2);
  }
)", indent);
  }
}

void c_source_gen_class::write_translated_help_common(std::ostream &stream, unsigned int indent) {
  // The help functions call this static function, so it has to be written before them. The usage
  // word is measured at run time because its width depends on the language.
  write_fixed(stream, R"(static void
print_help_common (void)
{
  const char *usage = _("Usage: ");
  const unsigned int usage_width = help_width (usage, strlen (usage));
)", indent);
  if (translation.usage_text.empty()) {
    write_fixed(stream, "  const unsigned int package_width = help_width (", indent);
    generate_string(names.package_var_name, stream, indent);
    write_fixed(stream, ", strlen (", indent);
    generate_string(names.package_var_name, stream, indent);
    write_fixed(stream, "));\n", indent);
  }
  write_fixed(stream, "\n  ", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, "_print_version ();\n", indent);
  if (!translation.purpose.empty()) {
    write_fixed(stream, R"(
  printf ("\n");
  help_wrap (_()", indent);
    generate_string(translation.purpose, stream, indent);
    write_fixed(stream, R"(), 0, 0);
  printf ("\n");
)", indent);
  }
  // The output line is left open here, as the usage goes on behind the word at column usage_width;
  // the text written after the call ends it.
  write_fixed(stream, R"(
  printf ("\n%s", usage);
)", indent);
  write_translated_usage(stream, indent);
  write_fixed(stream, R"(  printf ("\n");

  printf ("\n");
)", indent);
  if (!translation.description.empty()) {
    write_fixed(stream, R"(
  help_wrap (_()", indent);
    generate_string(translation.description, stream, indent);
    write_fixed(stream, R"(), 0, 0);
  printf ("\n\n");
)", indent);
  }
  write_fixed(stream, R"(}

)", indent);
}

// Several help functions can share print_help_common and differ only in their rows: list_suffix
// picks the array whose name begins with help_lines_of, which must end with a negative number.
// That array, print_help_common and print_help_lines must be declared earlier in the generated C.
void c_source_gen_class::write_translated_help_function(std::ostream &stream, unsigned int indent,
                                                        const char *function_suffix,
                                                        const char *list_suffix) {
  write_fixed(stream, R"(void
)", indent);
  generate_string(names.parser_name, stream, indent);
  generate_string(function_suffix, stream, indent);
  write_fixed(stream, R"( (void)
{
  print_help_common ();
  print_help_lines (help_lines_of)", indent);
  generate_string(list_suffix, stream, indent);
  write_fixed(stream, R"();
}

)", indent);
}
