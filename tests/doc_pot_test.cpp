// argloom-doc --pot: the PO template of a translatable program. Its set of
// texts is the one xgettext finds in the generated source with the keywords
// the manual gives (an independent extractor), it reads as a PO file for
// msgfmt, and for one description it is the hand-checked fixture.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "doc_harness.h"
#include "harness.h"

namespace {

const char *const xgettext_keywords[] = {"--keyword=_", "--keyword=N_", "--keyword=P_:1,2"};

// The msgid (and msgid_plural, after a null character) of every entry of a
// PO file but its header.
std::set<std::string> msgids_of(const std::string &po) {
  std::set<std::string> ids;
  std::string current, *target = nullptr, id, plural;
  auto finish = [&] {
    if (!id.empty()) ids.insert(plural.empty() ? id : id + '\0' + plural);
    id.clear();
    plural.clear();
    target = nullptr;
  };
  auto unquoted = [](const std::string &text) {
    std::string value;
    const std::size_t first = text.find('"'), last = text.rfind('"');
    for (std::size_t i = first + 1; i < last; ++i) {
      if (text[i] != '\\') {
        value += text[i];
        continue;
      }
      const char c = text[++i];
      if (c == 'n') value += '\n';
      else if (c == 't') value += '\t';
      else if (c >= '0' && c <= '7') {
        int code = 0;
        for (int k = 0; k < 3 && text[i] >= '0' && text[i] <= '7'; ++k) code = code * 8 + (text[i++] - '0');
        --i;
        value += static_cast<char>(code);
      } else value += c;
    }
    return value;
  };
  std::size_t start = 0;
  while (start < po.size()) {
    std::size_t end = po.find('\n', start);
    if (end == std::string::npos) end = po.size();
    const std::string line = po.substr(start, end - start);
    start = end + 1;
    if (line.rfind("msgid_plural ", 0) == 0) {
      plural = unquoted(line);
      target = &plural;
    } else if (line.rfind("msgid ", 0) == 0) {
      finish();
      id = unquoted(line);
      target = &id;
    } else if (line.rfind("msgstr", 0) == 0) {
      target = nullptr;
    } else if (!line.empty() && line[0] == '"' && target) {
      *target += unquoted(line);
    }
  }
  finish();
  return ids;
}

std::string shown(const std::set<std::string> &ids) {
  std::string text;
  for (const std::string &id : ids) text += "[" + id + "]\n";
  return text;
}

struct pot_case {
  std::string name;
  std::string loom;
  std::vector<std::string> options;  // given to both argloom and argloom-doc
};

// The texts of the template are those xgettext extracts from the source
// argloom generates with --gettext, for descriptions with every kind of
// help text and for each part of the parser the template can hold.
TEST(DocPot, SameTextsAsXgettextFindsInTheSource) {
  if (!doc_harness::have("xgettext")) GTEST_SKIP() << "xgettext is not installed";
  const std::vector<pot_case> cases = {
      {"translated program", "fixtures/translation/fruit.loom", {}},
      {"sections, groups, modes, hidden options and details", "fixtures/help/sections.loom", {}},
      {"environment variables", "fixtures/help/environment.loom", {}},
      {"own usage text", "fixtures/help/usage_text.loom", {}},
      {"version text", "fixtures/init/version.loom", {}},
      {"UTF-8 texts", "fixtures/help/utf8.loom", {}},
      {"every part", "fixtures/strict/rich.loom",
       {"--conf-parser", "--string-parser", "--include-getopt", "--helpful-errors"}},
      {"commands: aliases, details, inputs, own usage, hidden", "../examples/track/track.loom",
       {"--helpful-errors"}},
      {"commands three deep, groups and modes in commands", "fixtures/commands/deep.loom",
       {"--conf-parser", "--include-getopt"}},
  };
  for (const pot_case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = harness::fresh_dir("doc_pot");
    const std::string loom = harness::test_path(c.loom);
    std::vector<std::string> generation = c.options;
    generation.push_back("--gettext");
    harness::run_result generated = harness::generate(dir, loom, generation);
    ASSERT_EQ(0, generated.status) << generated.err;
    std::vector<std::string> extract = {"xgettext", "--from-code=UTF-8", "--output=-"};
    extract.insert(extract.end(), std::begin(xgettext_keywords), std::end(xgettext_keywords));
    extract.push_back("cmdline.c");
    harness::run_result extracted = harness::run(extract, "", dir);
    ASSERT_EQ(0, extracted.status) << extracted.err;

    std::vector<std::string> args = {"--pot", "--input", loom};
    args.insert(args.end(), c.options.begin(), c.options.end());
    harness::run_result pot = doc_harness::run_doc(args);
    ASSERT_EQ(0, pot.status) << pot.err;
    EXPECT_EQ("", pot.err);
    const std::set<std::string> found = msgids_of(extracted.out), written = msgids_of(pot.out);
    EXPECT_GT(found.size(), 5u) << extracted.out;
    EXPECT_EQ(shown(found), shown(written));

    // msgfmt reads it as a PO file, with its checks of formats and header.
    if (doc_harness::have("msgfmt")) {
      harness::write_file(dir + "/texts.pot", pot.out);
      harness::run_result checked =
          harness::run({"msgfmt", "--check-format", "--check-domain", "--output-file=/dev/null",
                        "texts.pot"}, "", dir);
      EXPECT_EQ(0, checked.status) << checked.err;
    }
  }
}

// The template of a description, checked by hand: its header and the
// description's texts, which come first; the texts of the generated parser
// after them are those the comparison with xgettext checks.
TEST(DocPot, TemplateOfADescription) {
  struct template_case {
    const char *loom, *pot;
    std::vector<std::string> words;  // among the parser's texts, each once
  };
  const std::vector<template_case> cases = {
      {"fruit.loom", "fruit.pot",
       {"Group: %s", "off", "possible values=", "default=", "Usage: ", "INT", "STRING",
        "[OPTIONS]...",
        "%s: %d option of group %s was given. At most one is required%s.\\n"}},
      {"orchard.loom", "orchard.pot",
       {"Commands:", "Global options:", "[OPTIONS]...", "[COMMAND [ARGS]...]", "Usage: "}},
  };
  for (const template_case &c : cases) {
    SCOPED_TRACE(c.loom);
    harness::run_result pot = doc_harness::run_doc({"--pot", "--input", c.loom}, "",
                                                   harness::test_path("fixtures/translation"));
    ASSERT_EQ(0, pot.status) << pot.err;
    EXPECT_EQ("", pot.err);
    const std::size_t parser_texts = pot.out.find("\n#. a text of the generated parser\n");
    ASSERT_NE(std::string::npos, parser_texts) << pot.out;
    EXPECT_EQ(harness::read_file(harness::test_path(std::string("fixtures/translation/") + c.pot)),
              pot.out.substr(0, parser_texts + 1));
    for (const std::string &word : c.words) {
      const std::string entry = "\nmsgid \"" + word + "\"\n";
      EXPECT_NE(std::string::npos, pot.out.find(entry, parser_texts)) << word;
      EXPECT_EQ(pot.out.find(entry), pot.out.rfind(entry)) << word;
    }
  }
  // A message is translated as a whole sentence, not by its pieces.
  harness::run_result fruit = doc_harness::run_doc({"--pot", "--input", "fruit.loom"}, "",
                                                   harness::test_path("fixtures/translation"));
  for (const char *piece : {"One", "At most one", "Group"})
    EXPECT_EQ(std::string::npos, fruit.out.find("\nmsgid \"" + std::string(piece) + "\"\n"))
        << piece;
  // The texts with the command's path in them are formats.
  harness::run_result pot = doc_harness::run_doc({"--pot", "--input", "orchard.loom"}, "",
                                                 harness::test_path("fixtures/translation"));
  for (const char *format : {"Run '%s COMMAND --help' for the help of a command.",
                             "Options of '%s':"})
    EXPECT_NE(std::string::npos,
              pot.out.find("#, c-format\nmsgid \"" + std::string(format) + "\"\n"))
        << format;
}

}  // namespace
