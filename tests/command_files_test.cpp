// Configuration files of programs with commands, compiled and run: the
// example of examples/track and the description three levels deep of
// fixtures/commands/deep.loom, each with a driver of fixtures/command_files
// that reads a file alone, or after a command line, and prints the fields
// parsed. Every table runs with the C library's getopt_long and with the
// embedded one, built by gcc and clang as C99 and C11 and by g++ as C++, with
// the sanitizers as the harness gives them, and once under valgrind.
//
// Every expected text below was written by hand from the rules of the manual
// (the sections of a configuration file, the messages about a file's lines
// and those of the checks after the options); the files are written by each
// test from the texts in its table.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace {

using harness::environment_case;

// Paths are relative to the tests' folder, so the example is reached through `..`. Each
// description is paired with one driver below. A test must not mix the pairs, since the drivers
// print fields of their own description.
const std::string deep_loom = "fixtures/commands/deep.loom";
const std::string deep_driver = "fixtures/command_files/deep_files.c";
const std::string track_loom = "../examples/track/track.loom";
const std::string track_driver = "fixtures/command_files/track_files.c";

// One build variant of the same description. The tests loop over these, so a table of expected
// texts has to hold for both without change.
struct getopt_variant {
  // Ends the program's name and marks the trace, so a failure tells which variant it came from.
  const char *name;
  // Extra generator options. An empty list leaves getopt_long to the C library.
  std::vector<std::string> args;
};
const getopt_variant getopts[] = {{"system", {}}, {"embedded", {"--include-getopt"}}};

// Builds the generator's options: --conf-parser first, then the test's own, then the variant's.
// For example, --helpful-errors with the embedded variant gives --conf-parser --helpful-errors
// --include-getopt. The list is taken by value, so callers can pass a braced list and the shared
// variants stay unchanged.
std::vector<std::string> with(std::vector<std::string> args, const getopt_variant &g) {
  args.insert(args.begin(), "--conf-parser");
  // args.end() is asked for again after the insertion above, which may have moved the elements. An
  // iterator kept from before it would not be valid.
  args.insert(args.end(), g.args.begin(), g.args.end());
  return args;
}

// The harness's default setup with the C++ build switched on. Tests that pass no setup keep the
// defaults.
harness::program_setup as_cplusplus_too() {
  harness::program_setup setup;
  setup.cplusplus = true;
  return setup;
}

// One run: the files it needs (name, text), the driver's arguments, in which
// FILE stands for the folder of the files, and what it prints. In the texts
// FILE stands for that folder too.
struct file_case {
  // Handed on to the harness as the label of the run. It plays no part in file names.
  std::string name;
  // The name is relative to the test's folder. An include line in the text needs the FILE mark,
  // because the program under test is given real paths.
  std::vector<std::pair<std::string, std::string>> files;
  // NAME=value strings for this run. They are passed on as they stand, without replacing FILE.
  std::vector<std::string> environment;
  // The first word picks what the driver does. `file` reads the file alone, `after` reads it after
  // the command line that follows the file's name, and `save` takes the file, two output files and
  // then a command line.
  std::vector<std::string> args;
  std::string out;
  // Rows that fail expect the whole message here and an empty `out`, so a driver that printed
  // fields before failing would not pass.
  std::string err;
  int status = 0;
};

// Replaces the four letters FILE and keeps the slash: with the folder /t/confs, `FILE/a.conf`
// becomes `/t/confs/a.conf`. A text without `FILE/` comes back unchanged. The folder's own path
// must not bring in another `FILE/`, as the search would find it again.
std::string in_folder(std::string text, const std::string &folder) {
  // The search starts over from the beginning after each replacement, so a message that names two
  // files, such as the one for inner2.conf and outer2.conf, gets both paths.
  for (std::size_t at; (at = text.find("FILE/")) != std::string::npos;)
    text.replace(at, 4, folder);
  return text;
}

// Writes every row's files below one folder of the test and gives the rows
// with its path; two rows may share a file only with the same text.
std::vector<environment_case> written(const std::string &folder_name,
                                      const std::vector<file_case> &rows) {
  // Callers call this inside their loop over the variants, so the files are set up again for each
  // variant. That matters for the save rows, whose runs add output files to the same folder.
  const std::string folder = harness::fresh_dir(folder_name);
  std::vector<environment_case> cases;
  // The first text seen for each file name. It exists only to notice rows that disagree about a
  // file.
  std::map<std::string, std::string> texts;
  for (const file_case &row : rows) {
    for (const auto &file : row.files) {
      // emplace leaves an existing entry alone, so `known` points at the first text given for the
      // name. A new name compares equal to itself. A repeated one, like the track.conf of four
      // rows, must match the first.
      auto known = texts.emplace(file.first, file.second);
      // An EXPECT is used because an ASSERT can't return from a function that gives a value. On a
      // mismatch the test fails but the table is still built, with the later text left on disk.
      EXPECT_EQ(known.first->second, file.second) << file.first << " is written by two rows";
      // All files are on disk before the first program runs, because the rows are only collected
      // here. A later row would otherwise overwrite an earlier row's file unnoticed, which is what
      // the comparison above guards against.
      harness::write_file(folder + "/" + file.first, in_folder(file.second, folder));
    }
    std::vector<std::string> args;
    for (const std::string &arg : row.args) args.push_back(in_folder(arg, folder));
    // The environment stays outside and the rest goes into the nested run, in the order name,
    // arguments, output, error output, status. Both expected texts get the real folder because the
    // messages quote the file's path.
    cases.push_back({row.environment,
                     {row.name, args, in_folder(row.out, folder), in_folder(row.err, folder),
                      row.status}});
  }
  return cases;
}

// Appends b to a copy of a. Tables joined for one call of `written` share its folder, so a file
// name used in both must have the same text in both.
std::vector<file_case> joined(std::vector<file_case> a, const std::vector<file_case> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// ---------------------------------------------------------------------------
// deep.loom: sections at every level, the checks, the file errors.

const std::string none = "command NONE '(null)'\n";

// Rows for the plain messages. Problems found while reading a line start with `deep:file:line:`,
// while those of the later checks start with `deep:` alone and name the file only at the end. For
// example, a third `count` is reported without a line number, because the bounds 1 to 2 are
// checked once everything has been read.
std::vector<file_case> deep_rows() {
  return {
      {"global lines only, as a file without sections always read",
       {{"global.conf", "# settings\nverbose\nname = \"a b\"\n"}}, {}, {"file", "FILE/global.conf"},
       none + "verbose 1\nname a b\n", "", 0},
      {"an alias selects a command at its own level only",
       {{"levels.conf",
         "verbose\n[a]\nalpha=4\n[two]\n# the level of a b is named by its alias alone: an error\n"}},
       {}, {"file", "FILE/levels.conf"}, "",
       "deep:FILE/levels.conf:4: section '[two]' names no command in configuration file\n", 1},
      {"a path of aliases and names, blanks around and between the words",
       {{"path.conf", "[a]\nalpha=4\n[ one   two\ttri ]   # a b c\nG g\ncount=1\nc 2\n"
                      "[a b]\nbeta = \"x y\"\n"}},
       {}, {"file", "FILE/path.conf"},
       none + "a.alpha 4\na.b.beta x y\na.b.c.gamma g\na.b.c.count 1 2\n", "", 0},
      {"a section before any global line; a global option and a parent's inside a section",
       {{"first.conf", "[a b]\nverbose\nalpha=2\nbeta=b\n[a b d]\ndelta\nv\n"}}, {},
       {"file", "FILE/first.conf"}, none + "verbose 2\na.alpha 2\na.b.beta b\na.b.d.delta 1\n", "",
       0},
      {"a byte order mark and CR LF line ends",
       {{"crlf.conf", "\xEF\xBB\xBF[a]\r\nalpha=4\r\n[a b]  \r\nbeta=\"x y\"\r\n\r\n# end\r\n"}},
       {}, {"file", "FILE/crlf.conf"}, none + "a.alpha 4\na.b.beta x y\n", "", 0},
      {"the hidden command, a section without lines and one that only comments",
       {{"hidden.conf", "[list]\n[secret]\n# nothing here\n[secret]\nzeta\n"}}, {},
       {"file", "FILE/hidden.conf"}, none + "secret.zeta 0\n", "", 0},
      {"groups and modes of a section's command count as on the command line",
       {{"group.conf", "[a b c]\njson\nquick\n[list]\ndesc\n"}}, {}, {"file", "FILE/group.conf"},
       none + "a.b.c.json\na.b.c.format_group_counter 1\na.b.c.quick\na.b.c.fast_mode_counter 1\n"
              "list.desc\nlist.order_group_counter 1\n",
       "", 0},
      {"the command line's command stays; the file fills the command given and others",
       {{"after.conf", "verbose\n[a b c]\nG g\n[list]\nasc\n"}}, {},
       {"after", "FILE/after.conf", "a", "b", "c", "i1"},
       "command A_B_C 'c'\nverbose 1\na.b.c.gamma g\na.b.c inputs i1\nlist.asc\n"
       "list.order_group_counter 1\n",
       "", 0},
      {"the command line wins over the file, the file over nothing",
       {{"wins.conf", "[a]\nalpha=1\n[a b]\nbeta=file\n"}}, {},
       {"after", "FILE/wins.conf", "a", "-A", "9"}, "command A 'a'\na.alpha 9\na.b.beta file\n",
       "", 0},
      {"a variable is read by the command line, before the file, which keeps it",
       {{"env.conf", "[a b]\nbeta=file\n"}}, {"DEEP_BETA=env"}, {"after", "FILE/env.conf", "a", "b"},
       "command A_B 'b'\na.b.beta env\n", "", 0},
      {"a section line does not give its command: the file alone has none",
       {{"alone.conf", "[a b c]\nG g\n"}}, {}, {"file", "FILE/alone.conf"},
       none + "a.b.c.gamma g\n", "", 0},
      {"an included file starts at the global level; the section goes on after it",
       {{"outer.conf", "[a b]\ninclude FILE/inner.conf\nbeta=x\n"},
        {"inner.conf", "verbose\n[list]\nasc\n"}},
       {}, {"file", "FILE/outer.conf"},
       none + "verbose 1\na.b.beta x\nlist.asc\nlist.order_group_counter 1\n", "", 0},
      {"an included file does not inherit the section of its include line",
       {{"outer2.conf", "[a]\ninclude FILE/inner2.conf\n"}, {"inner2.conf", "alpha=1\n"}}, {},
       {"file", "FILE/outer2.conf"}, "",
       "deep:FILE/inner2.conf:1: unrecognized option `--alpha' in configuration file "
       "FILE/outer2.conf\n",
       1},
      {"an unknown top-level section",
       {{"unknown.conf", "verbose\n[nothing]\nalpha=1\n"}}, {}, {"file", "FILE/unknown.conf"}, "",
       "deep:FILE/unknown.conf:2: section '[nothing]' names no command in configuration file\n",
       1},
      {"an unknown nested section, as written",
       {{"nested.conf", "[a]\n[ a  x ]\n"}}, {}, {"file", "FILE/nested.conf"}, "",
       "deep:FILE/nested.conf:2: section '[ a  x ]' names no command in configuration file\n", 1},
      {"a section below a leaf", {{"leaf.conf", "[list asc]\n"}}, {}, {"file", "FILE/leaf.conf"},
       "", "deep:FILE/leaf.conf:1: section '[list asc]' names no command in configuration file\n",
       1},
      {"an empty section", {{"empty.conf", "verbose\n[ ]\n"}}, {}, {"file", "FILE/empty.conf"}, "",
       "deep:FILE/empty.conf:2: section '[ ]' names no command in configuration file\n", 1},
      {"an unterminated section line", {{"open.conf", "verbose\n\n[a b\nbeta=x\n"}}, {},
       {"file", "FILE/open.conf"}, "",
       "deep:FILE/open.conf:3: unterminated section line in configuration file\n", 1},
      {"text after the bracket",
       {{"after-bracket.conf", "[a] # level one\nalpha=1\n[a b] beta=x\n"}}, {},
       {"file", "FILE/after-bracket.conf"}, "",
       "deep:FILE/after-bracket.conf:3: malformed section line in configuration file: 'beta=x' "
       "after ']'\n",
       1},
      {"an option of a command below the section's",
       {{"child.conf", "[a]\nbeta=x\n"}}, {}, {"file", "FILE/child.conf"}, "",
       "deep:FILE/child.conf:2: unrecognized option `--beta' in configuration file "
       "FILE/child.conf\n",
       1},
      {"an option of another command",
       {{"other.conf", "[a b c]\nG g\n[list]\ngamma=g\n"}}, {}, {"file", "FILE/other.conf"}, "",
       "deep:FILE/other.conf:4: unrecognized option `--gamma' in configuration file "
       "FILE/other.conf\n",
       1},
      {"an option's argument is on its line, not the next section's",
       {{"argument.conf", "[a b]\nbeta\n[a]\nalpha=1\n"}}, {}, {"file", "FILE/argument.conf"}, "",
       "deep:FILE/argument.conf:2: option `--beta' requires an argument in configuration file "
       "FILE/argument.conf\n",
       1},
      {"a value checked by its type",
       {{"type.conf", "[a]\nalpha=many\n"}}, {}, {"file", "FILE/type.conf"}, "",
       "deep:FILE/type.conf:2: invalid numeric value: many in configuration file "
       "FILE/type.conf\n",
       1},
      {"an option given twice, in two sections of its command",
       {{"twice.conf", "[a]\nalpha=1\n[a b]\nbeta=x\n[one]\nalpha=2\n"}}, {},
       {"file", "FILE/twice.conf"}, "",
       "deep:FILE/twice.conf:6: `--alpha' (`-A') option given more than once in configuration "
       "file FILE/twice.conf\n",
       1},
      {"two options of a section's group",
       {{"two-of-group.conf", "[a b c]\njson\nxml\n"}}, {}, {"file", "FILE/two-of-group.conf"}, "",
       "deep: 2 options of group format were given. At most one is required in configuration "
       "file FILE/two-of-group.conf.\n",
       1},
      {"options of two modes of a section's command",
       {{"modes.conf", "[a b c]\nquick\ncareful\n"}}, {}, {"file", "FILE/modes.conf"}, "",
       "deep: option --quick conflicts with option --careful in configuration file "
       "FILE/modes.conf\n",
       1},
      {"the bounds of an option given in a section of a command not given",
       {{"bounds.conf", "[a b c]\ncount=1\ncount=2\ncount=3\n"}}, {},
       {"after", "FILE/bounds.conf", "list", "--asc"}, "",
       "deep: '--count' ('-c') option occurrences must be between 1 and 2 in configuration file "
       "FILE/bounds.conf\n",
       1},
      {"the dependency of an option given in a section of a command not given",
       {{"depends.conf", "[a b c]\nlimit=5\n"}}, {}, {"after", "FILE/depends.conf", "list", "--asc"},
       "",
       "deep: '--limit' ('-l') option depends on option 'count' in configuration file "
       "FILE/depends.conf\n",
       1},
      {"a required option of the command given, missing from the command line and the file",
       {{"required.conf", "[a b c]\ncount=1\n"}}, {},
       {"after", "FILE/required.conf", "a", "b", "c"}, "",
       "deep: '--gamma' ('-G') option required in configuration file FILE/required.conf\n", 1},
      {"a section of a command not given needs none of its required options",
       {{"not-required.conf", "[a b c]\ncount=1\n"}}, {},
       {"after", "FILE/not-required.conf", "a", "b", "d"},
       "command A_B_D 'd'\na.b.c.count 1\n", "", 0},
  };
}

TEST(CommandFiles, DeepSections) {
  // Files and expected texts are built again for each variant, while the rows themselves are the
  // same.
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // The variant is part of the program's name, which keeps the two builds apart:
    // command_files_deep_system and command_files_deep_embedded. The explicit std::string is
    // needed because two C strings can't be added.
    harness::check_program(std::string("command_files_deep_") + g.name, deep_loom, with({}, g),
                           deep_driver, written("confs", deep_rows()), as_cplusplus_too());
  }
}

// The parser's own messages about the words of a file, with helpful errors.
std::vector<file_case> deep_helpful_rows() {
  // Here the messages quote the option as a whole word, `'--limit=3'` rather than the option's
  // name alone, and may add its short form. Several file names also occur in deep_rows with other
  // texts, so the two tables can't go into one call of `written`.
  return {
      {"an option of another command",
       {{"other.conf", "[a b c]\nG g\n[list]\nlimit=3\n"}}, {}, {"file", "FILE/other.conf"}, "",
       "deep:FILE/other.conf:4: unrecognized option '--limit=3' in configuration file "
       "FILE/other.conf\n",
       1},
      {"an option's argument is on its line, not the next section's",
       {{"argument.conf", "[a b]\nbeta\n[a]\nalpha=1\n"}}, {}, {"file", "FILE/argument.conf"}, "",
       "deep:FILE/argument.conf:2: option '--beta' ('-B') requires an argument in configuration "
       "file FILE/argument.conf\n",
       1},
      {"an unknown section", {{"unknown.conf", "[a]\n[a y]\n"}}, {}, {"file", "FILE/unknown.conf"},
       "", "deep:FILE/unknown.conf:2: section '[a y]' names no command in configuration file\n",
       1},
      {"sections read as without helpful errors",
       {{"path.conf", "[one two tri]\nG g\n[a]\nv\n"}}, {}, {"file", "FILE/path.conf"},
       none + "verbose 1\na.b.c.gamma g\n", "", 0},
  };
}

TEST(CommandFiles, DeepSectionsWithHelpfulErrors) {
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // --helpful-errors changes the wording of the messages, hence a build and a table of its own.
    // The last row of the table checks that a successful read prints the same as without it.
    harness::check_program(std::string("command_files_helpful_") + g.name, deep_loom,
                           with({"--helpful-errors"}, g), deep_driver,
                           written("confs", deep_helpful_rows()), as_cplusplus_too());
  }
}

// A save of options of several commands, read back into a fresh struct and
// saved again: the same fields (the command aside, which no file gives) and
// the same text.
std::vector<file_case> deep_save_rows() {
  // The expected fields are cut in two here. On the first print `a.b.c inputs i1` stands between
  // the parts, and on the second it is missing, since a file holds options and no inputs.
  const std::string fields =
      "verbose 1\na.alpha 3\na.b.c.gamma g\na.b.c.count 1\n";
  // These come from the file alone, for commands outside the path given. They must survive the
  // save although the command line never named their commands.
  const std::string others = "a.b.d.delta 1\nlist.asc\nlist.order_group_counter 1\nsecret.zeta 0\n";
  // The sections come in the order of the description, not of the file read: `[a b d]` is written
  // before `[list]`, although several.conf has it last. There is no `[a b]`, as none of its own
  // options was given, and values are written in quotes even when they are numbers.
  const std::string saved =
      "saved:\nverbose\n[a]\nalpha=\"3\"\n[a b c]\ngamma=\"g\"\ncount=\"1\"\n[a b d]\ndelta\n"
      "[list]\nasc\n[secret]\nzeta\n";
  // Each row prints the fields twice and then the two saved files, so `saved + saved` demands that
  // both are identical. The command is A_B_C on the first print and NONE after reading back. The
  // output files have different names in each row because the rows share a folder.
  return {
      {"three levels, a leaf elsewhere, flags and the hidden command",
       {{"several.conf", "[a]\nalpha=3\n[list]\nasc\n[secret]\nzeta\n[a b d]\ndelta\n"}}, {},
       {"save", "FILE/several.conf", "FILE/out1.conf", "FILE/out2.conf", "-v", "a", "b", "c", "-G",
        "g", "-c", "1", "i1"},
       "command A_B_C 'c'\n" + fields + "a.b.c inputs i1\n" + others + "read back:\n" + none +
           fields + others + saved + saved,
       "", 0},
      {"commands of the path without options given get no line",
       {{"no-options.conf", "[a b]\n# nothing\n"}}, {},
       {"save", "FILE/no-options.conf", "FILE/out3.conf", "FILE/out4.conf", "a", "b", "c", "-G", "g"},
       "command A_B_C 'c'\na.b.c.gamma g\nread back:\n" + none +
           "a.b.c.gamma g\nsaved:\n[a b c]\ngamma=\"g\"\nsaved:\n[a b c]\ngamma=\"g\"\n",
       "", 0},
  };
}

TEST(CommandFiles, DeepSaveReadBackAndSavedAgain) {
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // The save rows need no generator option beyond those of the reading tests: --conf-parser
    // alone is added to the variant's.
    harness::check_program(std::string("command_files_save_") + g.name, deep_loom, with({}, g),
                           deep_driver, written("confs", deep_save_rows()), as_cplusplus_too());
  }
}

// A flag given in its initial state is not saved, so its command gets no
// section line either: that line would read back as a section without options
// and the next save would not write it.
TEST(CommandFiles, FlagInItsInitialStateWritesNoSection) {
  // These rows need no files, so they are written directly as the harness's cases. With
  // FLAGS_FAST=0 the flag counts as given, yet its value is the initial one and nothing is saved.
  // In the second row `[run]` appears only because of `name`. With FLAGS_FAST=1 the flag has
  // changed, so both the section and `fast` are written.
  const std::vector<environment_case> cases = {
      {{"FLAGS_FAST=0"}, {"given off by its variable", {"run"}, "fast=0 given=1\n", "", 0}},
      {{"FLAGS_FAST=0"},
       {"beside another option of the command", {"run", "-n", "x"}, "fast=0 given=1\n[run]\nname=\"x\"\n",
        "", 0}},
      {{"FLAGS_FAST=1"}, {"given on by its variable", {"-v", "run"}, "fast=1 given=1\nverbose\n[run]\nfast\n",
        "", 0}},
  };
  // Built once with no extra generator options, so --conf-parser is absent and only the saving
  // side is tested.
  harness::check_program("command_files_flags", "fixtures/command_files/flags.loom", {},
                         "fixtures/command_files/flags.c", cases);
}

// valgrind runs the program as ./prog; the messages about files start with
// the package, which stays.
TEST(CommandFiles, NothingLeaksUnderValgrind) {
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // The failing rows are included on purpose: leaving in the middle of a file must release as
    // much as a complete read does. Both tables go into one program, which works because none of
    // their file names clash.
    harness::check_program_under_valgrind(std::string("command_files_valgrind_") + g.name,
                                          deep_loom, with({}, g), deep_driver,
                                          written("confs", joined(deep_rows(), deep_save_rows())));
  }
}

// ---------------------------------------------------------------------------
// The example track: a file as its users would keep one.

const std::string track_conf =
    "# track's settings\n"
    "directory = /srv/repo\n"
    "verbose\n"
    "\n"
    "[commit]\n"
    "author = \"A. U. Thor\"\n"
    "all\n"
    "\n"
    "[remote add]   # every new remote is fetched\n"
    "fetch\n"
    "[remote]\n"
    "urls\n"
    "[log]\n"
    "format=one    # oneline\n"
    "max-count 20\n";

// track.conf after the command line -C /srv remote add -u -f: the directory
// of the command line, the counts of both, every command's options.
const std::string saved_fields =
    "directory /srv\nverbose 1\ncommit.author A. U. Thor\ncommit.all\nlog.max_count 20\n"
    "log.format oneline one\nremote.urls\nremote.add.fetch\n";
// Options follow the description's order, so max-count comes before format although the file had
// them the other way round. The value is saved as it was typed, `one`, with the accepted value it
// stands for in a comment. That keeps the text the same on the second save.
const std::string track_saved =
    "saved:\ndirectory=\"/srv\"\nverbose\n[commit]\nauthor=\"A. U. Thor\"\nall\n[log]\n"
    "max-count=\"20\"\nformat=\"one\" # oneline\n[remote]\nurls\n[remote add]\nfetch\n";

// Four rows share track_conf, so a change to that text has to be carried into the expected fields
// of each of them.
std::vector<file_case> track_rows() {
  // The same as saved_fields except for the directory, which is /srv/repo here because no command
  // line overrides it. `log.format` prints the accepted value and then the text typed for it.
  const std::string fields =
      "directory /srv/repo\nverbose 1\ncommit.author A. U. Thor\ncommit.all\n"
      "log.max_count 20\nlog.format oneline one\nremote.urls\nremote.add.fetch\n";
  // In the second row the file's `verbose` and the command line's `-v` add up to 2. In the save
  // row only the file has it, so it stays 1. That row also gives `-u` and `-f` while the file has
  // `urls` and `fetch`. This is no error, since an option counts as repeated only within one
  // source.
  return {
      {"the file alone", {{"track.conf", track_conf}}, {}, {"file", "FILE/track.conf"},
       none + fields, "", 0},
      {"after a command line giving the command and its required option; counts add up",
       {{"track.conf", track_conf}}, {}, {"after", "FILE/track.conf", "ci", "-m", "fix", "-v"},
       "command COMMIT 'ci'\ndirectory /srv/repo\nverbose 2\ncommit.message fix\n"
       "commit.author A. U. Thor\ncommit.all\nlog.max_count 20\nlog.format oneline one\n"
       "remote.urls\nremote.add.fetch\n",
       "", 0},
      {"the command given misses its required option in both",
       {{"track.conf", track_conf}}, {}, {"after", "FILE/track.conf", "commit"}, "",
       "track: '--message' ('-m') option required in configuration file FILE/track.conf\n", 1},
      {"by an alias, and the hidden command",
       {{"alias.conf", "[ci]\nmessage='say \"hi\"'\n[remote rm]\n[gc]\nprune\n"}}, {},
       {"file", "FILE/alias.conf"}, none + "commit.message say \"hi\"\ngc.prune\n", "", 0},
      {"a command's section with a value it does not accept",
       {{"format.conf", "[log]\nformat=long\n"}}, {}, {"file", "FILE/format.conf"}, "",
       "track:FILE/format.conf:2: invalid argument, \"long\", for option `--format' in "
       "configuration file FILE/format.conf\n",
       1},
      {"an unknown section", {{"comit.conf", "[comit]\nall\n"}}, {}, {"file", "FILE/comit.conf"},
       "", "track:FILE/comit.conf:1: section '[comit]' names no command in configuration file\n",
       1},
      {"a save of options of four commands, read back and saved again",
       {{"track.conf", track_conf}}, {},
       {"save", "FILE/track.conf", "FILE/out1.conf", "FILE/out2.conf", "-C", "/srv", "remote",
        "add", "-u", "-f", "origin", "https://example.org/x"},
       "command REMOTE_ADD 'add'\n" + saved_fields + "read back:\n" + none + saved_fields +
           track_saved + track_saved,
       "", 0},
      {"an option of another command",
       {{"init.conf", "[init]\nbare\nmessage=x\n"}}, {}, {"file", "FILE/init.conf"}, "",
       "track:FILE/init.conf:3: unrecognized option `--message' in configuration file "
       "FILE/init.conf\n",
       1},
  };
}

TEST(CommandFiles, TrackSections) {
  for (const getopt_variant &g : getopts) {
    SCOPED_TRACE(g.name);
    // Track has its own driver and its own description, so the messages here start with `track:`
    // instead of `deep:`.
    harness::check_program(std::string("command_files_track_") + g.name, track_loom, with({}, g),
                           track_driver, written("confs", track_rows()), as_cplusplus_too());
  }
}

}  // namespace
