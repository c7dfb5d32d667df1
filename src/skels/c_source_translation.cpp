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
  write_fixed(stream, R"(_TEXT_DOMAIN, singular, plural, count)
#else
#define P_(singular, plural, count) ((count) == 1 ? (singular) : (plural))
#endif
#endif

)", indent);
}
