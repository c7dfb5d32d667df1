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
