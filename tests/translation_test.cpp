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

// The program built with the catalog of a hand-written French translation:
// run in that locale it prints the translated help and messages laid out as
// written by hand; in the C locale, or where the catalog is not found, it
// prints today's English.
TEST(Translation, TranslatedProgram) {
  const std::string dir = harness::fresh_dir("translated_program");
  std::string why_not;
  const std::string locales = french_locale(dir, why_not);
  if (locales.empty()) GTEST_SKIP() << why_not;
  const std::string fixtures = harness::test_path("fixtures/translation/");
  harness::run_result catalog =
      harness::run({"mkdir", "-p", dir + "/messages/fr/LC_MESSAGES"});
  ASSERT_EQ(0, catalog.status) << catalog.err;
  catalog = harness::run({"msgfmt", "--check", "-o", dir + "/messages/fr/LC_MESSAGES/fruit.mo",
                          fixtures + "fr.po"});
  ASSERT_EQ(0, catalog.status) << catalog.err;

  const std::string translated_help = harness::read_file(fixtures + "translated_help.txt");
  const std::string english_help = harness::read_file(fixtures + "english_help.txt");
  const std::vector<std::string> french = {"LOCPATH=" + locales, "LC_ALL=fr_FR.UTF-8",
                                           "LANGUAGE=", "FRUIT_LOCALEDIR=" + dir + "/messages"};
  const std::vector<std::string> c_locale = {"LOCPATH=" + locales, "LC_ALL=C", "LANGUAGE=",
                                             "FRUIT_LOCALEDIR=" + dir + "/messages"};
  const std::vector<std::string> no_catalog = {"LOCPATH=" + locales, "LC_ALL=fr_FR.UTF-8",
                                               "LANGUAGE=", "FRUIT_LOCALEDIR=" + dir};
  struct translated_case {
    const char *name;
    std::vector<std::string> environment;
    std::vector<std::string> args;
    std::string out, err;
    int status;
  };
  const std::vector<translated_case> cases = {
      {"help", french, {"--help"}, translated_help, "", 0},
      {"a plural message", french, {"-b", "-x"}, "",
       "prog : 2 options du groupe basket ont été données. Une au plus est requise.\n", 1},
      {"a message with its value", french, {"--size=abc"}, "",
       "prog: valeur numérique non valable : abc\n", 1},
      {"help in the C locale", c_locale, {"--help"}, english_help, "", 0},
      {"the message in the C locale", c_locale, {"-b", "-x"}, "",
       "prog: 2 options of group basket were given. At most one is required.\n", 1},
      {"help without the catalog", no_catalog, {"--help"}, english_help, "", 0},
  };
  for (const std::string &getopt : {std::string(), std::string("--include-getopt")}) {
    std::vector<std::string> options = {"--gettext"};
    if (!getopt.empty()) options.push_back(getopt);
    const std::string build_dir = dir + "/build" + getopt;
    harness::run({"mkdir", "-p", build_dir});
    harness::run_result generated =
        harness::generate(build_dir, "fixtures/translation/fruit.loom", options);
    ASSERT_EQ(0, generated.status) << generated.err;
    struct variant {
      const char *compiler, *standard;
      std::vector<std::string> flags;
    };
    const std::vector<variant> builds = {
        {"gcc", "c99", {}}, {"gcc", "c11", {}}, {"clang", "c99", {}}, {"clang", "c11", {}},
        {"g++", "c++11", {"-x", "c++"}}};
    for (const variant &b : builds) {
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
