// Translatable generated programs (--gettext): the macros their texts go
// through, defined where the program has not, looked up with gettext where
// <libintl.h> is there and shown as they are where it is not. Untranslated,
// such a program prints what the same description prints without the option.
//
// The expected help texts are the hand-written fixtures of the help layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.h"

namespace {

using harness::program_case;

const char *const print_help_driver = "fixtures/help/print_help.c";

std::vector<program_case> sections_help_cases() {
  const std::string dir = harness::test_path("fixtures/help/");
  return {
      {"help", {"--help"}, harness::read_file(dir + "sections.help.out"), "", 0},
      {"full help", {"--full-help"}, harness::read_file(dir + "sections.full.out"), "", 0},
      {"detailed help", {"--detailed-help"}, harness::read_file(dir + "sections.detailed.out"), "",
       0},
  };
}

// The program builds, without a warning, where <libintl.h> is found (and
// where it is not: the mingw-w64 build), where ENABLE_NLS says not to use
// it, and where the program defines the macros itself.
TEST(Translation, BuildsWithAndWithoutGettext) {
  const std::string loom = "fixtures/help/sections.loom";
  struct variant {
    const char *name;
    std::vector<std::string> flags;
  };
  const std::vector<variant> variants = {
      {"translation_found", {}},
      {"translation_disabled", {"-DENABLE_NLS=0"}},
      {"translation_own_macros", {"-D_(text)=(text)", "-DN_(text)=text",
                                  "-DP_(one,many,count)=((count)==1?(one):(many))"}},
  };
  for (const variant &v : variants) {
    SCOPED_TRACE(v.name);
    harness::program_setup setup;
    setup.cplusplus = true;
    setup.compile_flags = v.flags;
    harness::check_program(v.name, loom, {"--gettext"}, print_help_driver, sections_help_cases(),
                           setup);
    harness::check_program(std::string(v.name) + "_getopt", loom,
                           {"--gettext=organize", "--include-getopt"}, print_help_driver,
                           sections_help_cases(), setup);
  }
}

// A program that translates with its own _ macro: every text of the help
// is translated, and each line is wrapped after, whatever the length and
// the width of its characters.
TEST(Translation, HelpLinesAreWrappedAfterTranslation) {
  harness::program_setup setup;
  setup.cplusplus = true;
  setup.compile_flags = {"-DHAVE_CONFIG_H", "-I" + harness::test_path("fixtures/translation")};
  const std::string translated =
      harness::read_file(harness::test_path("fixtures/translation/translated_help.txt"));
  harness::check_program("translation_own", "fixtures/translation/fruit.loom", {"--gettext"},
                         "fixtures/translation/own_translation.c",
                         {{"help", {"--help"}, translated, "", 0}}, setup);
}

// A French locale made with localedef into the test's folder (this system
// may have none), or "" after a skip message when it cannot be made.
std::string french_locale(const std::string &dir, std::string &why_not) {
  if (!harness::installed("localedef")) {
    why_not = "localedef is not installed";
    return "";
  }
  if (!harness::installed("msgfmt")) {
    why_not = "msgfmt is not installed";
    return "";
  }
  harness::run({"mkdir", "-p", dir + "/locale"});
  harness::run_result made =
      harness::run({"localedef", "-i", "fr_FR", "-f", "UTF-8", dir + "/locale/fr_FR.UTF-8"});
  if (made.status != 0 && made.status != 1) {
    why_not = "localedef cannot make fr_FR.UTF-8 (are the locale sources installed?): " + made.err;
    return "";
  }
  return dir + "/locale";
}

struct translated_case {
  const char *name;
  std::vector<std::string> environment;
  std::vector<std::string> args;
  std::string out, err;
  int status;
};

struct translated_build {
  const char *compiler, *standard;
  std::vector<std::string> flags;
};

// Where the cases run: the French locale with the catalog, the C locale,
// and the French locale where no catalog is found.
struct translated_environments {
  std::vector<std::string> french, c_locale, no_catalog;
};

// The French locale and the catalog of the hand-written translation, made
// in `dir`; false after a failure, or with `why_not` saying why this system
// cannot make the locale.
bool make_catalog(const std::string &dir, translated_environments &environments,
                  std::string &why_not) {
  const std::string locales = french_locale(dir, why_not);
  if (locales.empty()) return false;
  harness::run_result made = harness::run({"mkdir", "-p", dir + "/messages/fr/LC_MESSAGES"});
  if (made.status == 0)
    made = harness::run({"msgfmt", "--check", "-o", dir + "/messages/fr/LC_MESSAGES/fruit.mo",
                         harness::test_path("fixtures/translation/fr.po")});
  if (made.status != 0) {
    ADD_FAILURE() << "the catalog cannot be made: " << made.err;
    return false;
  }
  environments.french = {"LOCPATH=" + locales, "LC_ALL=fr_FR.UTF-8", "LANGUAGE=",
                         "FRUIT_LOCALEDIR=" + dir + "/messages"};
  environments.c_locale = {"LOCPATH=" + locales, "LC_ALL=C", "LANGUAGE=",
                           "FRUIT_LOCALEDIR=" + dir + "/messages"};
  environments.no_catalog = {"LOCPATH=" + locales, "LC_ALL=fr_FR.UTF-8", "LANGUAGE=",
                             "FRUIT_LOCALEDIR=" + dir};
  return true;
}

// The program of `loom` generated with `generation` and both getopts, built
// as each of `builds` says, run with the cases.
void check_translated(const std::string &dir, const std::string &loom,
                      const std::vector<std::string> &generation,
                      const std::vector<translated_build> &builds,
                      const std::vector<translated_case> &cases) {
  for (const std::string &getopt : {std::string(), std::string("--include-getopt")}) {
    std::vector<std::string> options = generation;
    if (!getopt.empty()) options.push_back(getopt);
    const std::string build_dir = dir + "/build" + getopt;
    harness::run({"mkdir", "-p", build_dir});
    harness::run_result generated = harness::generate(build_dir, loom, options);
    ASSERT_EQ(0, generated.status) << generated.err;
    for (const translated_build &b : builds) {
      SCOPED_TRACE(std::string(b.compiler) + " -std=" + b.standard + " " + getopt);
      harness::build how;
      how.compiler = b.compiler;
      how.standard = b.standard;
      how.extra_flags = b.flags;
      how.sanitize = harness::sanitized_build(how.compiler, how.standard);
      harness::run_result built = harness::build_program(
          build_dir, "fixtures/translation/translated.c", "prog", how);
      ASSERT_EQ(0, built.status) << built.err;
      for (const translated_case &c : cases) {
        harness::run_result r =
            harness::run_program(build_dir + "/prog", "prog", c.args, "", "", c.environment);
        EXPECT_EQ(c.out, r.out) << c.name;
        EXPECT_EQ(c.err, r.err) << c.name;
        EXPECT_EQ(c.status, r.status) << c.name;
      }
    }
  }
}

// The program built with the catalog of a hand-written French translation:
// run in that locale it prints the translated help and messages laid out as
// written by hand; in the C locale, or where the catalog is not found, it
// prints today's English.
TEST(Translation, TranslatedProgram) {
  const std::string dir = harness::fresh_dir("translated_program");
  translated_environments in;
  std::string why_not;
  if (!make_catalog(dir, in, why_not)) {
    if (!why_not.empty()) GTEST_SKIP() << why_not;
    return;
  }
  const std::string fixtures = harness::test_path("fixtures/translation/");
  const std::string translated_help = harness::read_file(fixtures + "translated_help.txt");
  const std::string english_help = harness::read_file(fixtures + "english_help.txt");
  const std::vector<translated_case> cases = {
      {"help", in.french, {"--help"}, translated_help, "", 0},
      {"a plural message", in.french, {"-b", "-x"}, "",
       "prog : 2 options du groupe panier ont été données. Une au plus est requise.\n", 1},
      {"a message with its value", in.french, {"--size=abc"}, "",
       "prog: valeur numérique non valable : abc\n", 1},
      {"a message whose parts the translation puts in another order", in.french,
       {"--color=blue"}, "", "prog : l'option `--color' (`-c') n'accepte pas la valeur « blue »\n",
       1},
      {"that message in the C locale", in.c_locale, {"--color=blue"}, "",
       "prog: invalid argument, \"blue\", for option `--color' (`-c')\n", 1},
      {"help in the C locale", in.c_locale, {"--help"}, english_help, "", 0},
      {"the message in the C locale", in.c_locale, {"-b", "-x"}, "",
       "prog: 2 options of group basket were given. At most one is required.\n", 1},
      {"help without the catalog", in.no_catalog, {"--help"}, english_help, "", 0},
  };
  check_translated(dir, "fixtures/translation/fruit.loom", {"--gettext"},
                   {{"gcc", "c99", {}}, {"gcc", "c11", {}}, {"clang", "c99", {}},
                    {"clang", "c11", {}}, {"g++", "c++11", {"-x", "c++"}}},
                   cases);
}

// A program with commands, translated by the same catalog: the list of
// commands, a command's help (usage line, description, details, options, its
// commands, the options of the commands above it and the global ones) and a
// message about a command word, laid out by hand.
TEST(Translation, TranslatedCommands) {
  const std::string dir = harness::fresh_dir("translated_commands");
  translated_environments in;
  std::string why_not;
  if (!make_catalog(dir, in, why_not)) {
    if (!why_not.empty()) GTEST_SKIP() << why_not;
    return;
  }
  const std::string french_help =
      "orchard 1.0\n"
      "\n"
      "Utilisation : orchard [OPTION]... COMMANDE [ARGUMENTS]...\n"
      "\n"
      "  -h, --help     Affiche l'aide et quitte\n"
      "  -V, --version  バージョンを表示して 終了する\n"
      "  -q, --quiet    ne rien dire\n"
      "\n"
      "Commandes :\n"
      "  pick   Cueille les fruits mûrs, un par un, sans abîmer les branches ni les\n"
      "           feuilles des arbres\n"
      "  prune  冬に木を剪定する\n"
      "\n"
      "Lancez « orchard COMMANDE --help » pour l'aide d'une commande.\n";
  const std::string french_global =
      "Options globales :\n"
      "  -h, --help     Affiche l'aide et quitte\n"
      "  -V, --version  バージョンを表示して 終了する\n"
      "  -q, --quiet    ne rien dire\n";
  const std::string french_pick =
      "Utilisation : orchard pick [OPTION]... [TREE]... [COMMANDE [ARGUMENTS]...]\n"
      "\n"
      "Cueille les fruits mûrs, un par un, sans abîmer les branches ni les feuilles\n"
      "des arbres\n"
      "\n"
      "Seuls les fruits qui se détachent au moindre contact sont cueillis, les autres\n"
      "attendent la semaine suivante.\n"
      "\n"
      "  -b, --basket=NOM   où vont les fruits\n"
      "\n"
      "Commandes :\n"
      "  late  Cueille le reste\n"
      "\n"
      "Lancez « orchard pick COMMANDE --help » pour l'aide d'une commande.\n"
      "\n" +
      french_global;
  const std::string french_late =
      "Utilisation : orchard pick late [OPTION]...\n"
      "\n"
      "Cueille le reste\n"
      "\n"
      "Options de « pick » :\n"
      "  -b, --basket=NOM   où vont les fruits\n"
      "\n" +
      french_global;
  const std::string english_pick =
      "Usage: orchard pick [OPTIONS]... [TREE]... [COMMAND [ARGS]...]\n"
      "\n"
      "Pick the ripe fruit\n"
      "\n"
      "Only the fruit that comes off at a touch is picked.\n"
      "\n"
      "  -b, --basket=NAME  where the fruit goes\n"
      "\n"
      "Commands:\n"
      "  late  Pick what is left\n"
      "\n"
      "Run 'orchard pick COMMAND --help' for the help of a command.\n"
      "\n"
      "Global options:\n"
      "  -h, --help     Print help and exit\n"
      "  -V, --version  Print version and exit\n"
      "  -q, --quiet    say nothing\n";
  const std::vector<translated_case> cases = {
      {"help", in.french, {"--help"}, french_help, "", 0},
      {"a command's help", in.french, {"pick", "--help"}, french_pick, "", 0},
      {"the help of a command below a command", in.french, {"help", "pick", "late"}, french_late,
       "", 0},
      {"an unknown command", in.french, {"pik"}, "",
       "prog : « pik » n'est pas une commande\n"
       "Essayez « prog --help » pour plus d'informations.\n",
       1},
      {"a command's help in the C locale", in.c_locale, {"pick", "--help"}, english_pick, "", 0},
      {"an unknown command in the C locale", in.c_locale, {"pik"}, "",
       "prog: 'pik' is not a command\nTry 'prog --help' for more information.\n", 1},
      {"a command's help without the catalog", in.no_catalog, {"pick", "--help"}, english_pick,
       "", 0},
  };
  check_translated(dir, "fixtures/translation/orchard.loom", {"--gettext=fruit"},
                   {{"gcc", "c99", {}}, {"clang", "c11", {}}}, cases);
}

// The help lines built when printed free what they take.
TEST(Translation, HelpLeaksNothingUnderValgrind) {
  harness::check_program_under_valgrind("translation_valgrind", "fixtures/help/sections.loom",
                                        {"--gettext"}, print_help_driver, sections_help_cases());
}

// The domain is the package's macro unless given, on the command line or in
// the args statement; an empty one could find no translation.
TEST(Translation, TextDomain) {
  const std::string dir = harness::fresh_dir("translation_domain");
  const std::string loom = dir + "/d.loom";
  const std::string macro = "#define CMDLINE_PARSER_TEXT_DOMAIN ";
  struct domain_case {
    const char *name;
    std::string loom;
    std::vector<std::string> args;
    std::string domain;  // what the macro stands for; empty for no macro
  };
  const std::string options = "package \"p\"\nversion \"1\"\n";
  const std::vector<domain_case> cases = {
      {"without the option", options, {}, ""},
      {"the package by default", options, {"--gettext"}, "CMDLINE_PARSER_PACKAGE"},
      {"given", options, {"--gettext=my-domain"}, "\"my-domain\""},
      {"in the args statement", options + "args \"--gettext=from-args\"\n", {}, "\"from-args\""},
      {"the args statement wins", options + "args \"--gettext=second\"\n", {"--gettext=first"},
       "\"second\""},
  };
  for (const domain_case &c : cases) {
    SCOPED_TRACE(c.name);
    harness::write_file(loom, c.loom);
    harness::run_result generated = harness::generate(dir, loom, c.args);
    ASSERT_EQ(0, generated.status) << generated.err;
    const std::string source = harness::read_file(dir + "/cmdline.c");
    const std::size_t at = source.find(macro);
    if (c.domain.empty()) {
      EXPECT_EQ(std::string::npos, at);
      EXPECT_EQ(std::string::npos, source.find("#define _("));
      continue;
    }
    ASSERT_NE(std::string::npos, at) << source;
    EXPECT_EQ(c.domain, source.substr(at + macro.size(), source.find('\n', at) - at - macro.size()));
  }

  harness::write_file(loom, options);
  harness::run_result refused = harness::argloom({"--gettext=", "-i", loom}, "", dir);
  EXPECT_EQ(1, refused.status);
  EXPECT_EQ("", refused.out);
  EXPECT_EQ("argloom: the domain of --gettext must not be empty\n", refused.err);
}

}  // namespace
