// Initial state of a generated parser's struct, its help pointers, and the
// release functions, checked by compiling and running small drivers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

const std::string values_loom = "fixtures/init/values.loom";
const std::string values_driver = "fixtures/init/values.c";

const std::string released_untouched_inputs =
    "released: str (null) orig (null) nostr (null) words (null) (null) "
    "ints (null) (null) inputs (null) num 5 given 0 0 0 inputs_num 0\n";

const std::string init_state =
    "str abc orig (null) given 0\n"
    "nostr (null) orig (null)\n"
    "num 5 orig (null) nonum orig (null)\n"
    "dbl 0.5 big 7\n"
    "on 1 off 0\n"
    "col dark-blue 1 nocol null 1\n"
    "words 0 [ ] min 2 max 4\n"
    "ints 0 [ ] min 0 max 3\n"
    "plain 0 inputs 0 [ ]\n" +
    released_untouched_inputs;

const std::vector<std::string> parse_args{"-s", "xyz", "--num=3", "-w", "a", "-w", "b",
                                          "-i", "1",  "-i",  "2",       "-p", "in1", "in2"};

const std::string parsed_state =
    "str xyz orig xyz given 1\n"
    "nostr (null) orig (null)\n"
    "num 3 orig 3 nonum orig (null)\n"
    "dbl 0.5 big 7\n"
    "on 1 off 0\n"
    "col dark-blue 1 nocol null 1\n"
    "words 2 [ a b ] min 2 max 4\n"
    "ints 2 [ 1 2 ] min 0 max 3\n"
    "plain 1 inputs 2 [ in1 in2 ]\n"
    // The inputs array is gone; its count is kept.
    "released: str (null) orig (null) nostr (null) words (null) (null) "
    "ints (null) (null) inputs (null) num 3 given 0 0 0 inputs_num 2\n";

// Defaults of every kind, bounds of multiple options, and what a release
// (done twice) gives back and resets.
TEST(InitRelease, InitialStateAndRelease) {
  harness::check_program("init_values", values_loom, {"--unamed-opts"}, values_driver,
                         {{"after init", {"init"}, init_state, "", 0},
                          {"after a parse", parse_args, parsed_state, "", 0}});
}

// A release under valgrind: nothing leaks, nothing is freed twice, also when
// the struct holds inputs, multiple values and copied defaults.
TEST(InitRelease, ReleaseLeavesNoLeakUnderValgrind) {
  if (harness::run({"sh", "-c", "command -v valgrind"}).status != 0)
    GTEST_SKIP() << "valgrind not installed";
  const std::string dir = harness::fresh_dir("init_valgrind");
  harness::run_result generated =
      harness::generate(dir, values_loom, {"--unamed-opts"});
  ASSERT_EQ(0, generated.status) << generated.err;
  harness::run_result built =
      harness::build_program(dir, values_driver, "prog", harness::build());
  ASSERT_EQ(0, built.status) << built.err;
  struct valgrind_case {
    std::string name;
    std::vector<std::string> args;
    std::string out;
  };
  const std::vector<valgrind_case> cases{
      {"init only", {"init"}, init_state},
      {"parsed", parse_args, parsed_state},
      {"only defaults", {"-w", "x", "-w", "y"},
       "str abc orig (null) given 0\n"
       "nostr (null) orig (null)\n"
       "num 5 orig (null) nonum orig (null)\n"
       "dbl 0.5 big 7\n"
       "on 1 off 0\n"
       "col dark-blue 1 nocol null 1\n"
       "words 2 [ x y ] min 2 max 4\n"
       "ints 0 [ ] min 0 max 3\n"
       "plain 0 inputs 0 [ ]\n" +
           released_untouched_inputs}};
  for (const valgrind_case &c : cases) {
    std::vector<std::string> argv{"valgrind", "-q", "--leak-check=full",
                                  "--error-exitcode=1", dir + "/prog"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    harness::run_result r = harness::run(argv);
    EXPECT_EQ(0, r.status) << c.name << "\n" << r.err;
    EXPECT_EQ(c.out, r.out) << c.name;
    EXPECT_EQ("", r.err) << c.name;
  }
}

// Each option's help pointer points at its own line in the most complete
// help array, past section headers and their descriptions, group and mode
// headers, texts and details. Hidden options that an array leaves out
// completely get a null pointer, and the options after them still find
// their own lines.
TEST(InitRelease, HelpPointersFindTheOptionsLines) {
  struct pointer_case {
    std::string name;
    std::string loom;
    std::vector<std::string> argloom_args;
    std::string out;
  };
  const std::vector<pointer_case> cases{
      {"detailed array with hidden option", "fixtures/init/help_index.loom", {},
       "help:   -h, --help           Print help and exit\n"
       "version:   -V, --version        Print version and exit\n"
       "alpha:   -a, --alpha          first\n"
       "beta:   -b, --beta           second\n"
       "gam:       --gam            third\n"
       "del:       --del            fourth\n"
       "eps:   -e, --eps            fifth\n"
       "zeta:   -z, --zeta           sixth\n"
       "eta:       --eta            seventh\n"},
      {"detailed array without hidden option", "fixtures/init/help_index.loom",
       {"--strict-hidden"},
       "help:   -h, --help           Print help and exit\n"
       "version:   -V, --version        Print version and exit\n"
       "alpha:   -a, --alpha          first\n"
       "beta:   -b, --beta           second\n"
       "gam:       --gam            third\n"
       "del:       --del            fourth\n"
       "eps:   -e, --eps            fifth\n"
       "zeta: (null)\n"
       "eta:       --eta            seventh\n"},
      {"full array", "fixtures/init/hidden_only.loom", {},
       "help:   -h, --help       Print help and exit\n"
       "alpha:   -a, --alpha      first\n"
       "beta:   -b, --beta       second\n"
       "gamma:   -g, --gamma      third\n"},
      {"plain array without hidden options", "fixtures/init/hidden_only.loom",
       {"--strict-hidden"},
       "help:   -h, --help     Print help and exit\n"
       "alpha: (null)\n"
       "beta: (null)\n"
       "gamma:   -g, --gamma    third\n"},
      // A hidden option opens the first section: the full array holds the
      // section header before its group header, the plain array only the
      // group header, and the section header comes with the next option.
      // The plain array holds no header at all for a section whose only
      // option is hidden.
      {"full array, hidden options open sections",
       "fixtures/init/hidden_section.loom", {},
       "help:   -h, --help       Print help and exit\n"
       "version:   -V, --version    Print version and exit\n"
       "quiet:   -q, --quiet      be quiet\n"
       "loud:   -l, --loud       be loud\n"
       "secret:   -s, --secret     kept secret\n"
       "final:   -f, --final      the end\n"},
      {"plain array, hidden options open sections",
       "fixtures/init/hidden_section.loom", {"--strict-hidden"},
       "help:   -h, --help     Print help and exit\n"
       "version:   -V, --version  Print version and exit\n"
       "quiet: (null)\n"
       "loud:   -l, --loud     be loud\n"
       "secret: (null)\n"
       "final:   -f, --final    the end\n"},
      // The details of a hidden option are no line of the detailed array
      // under strict hiding, so the options after it keep their lines.
      {"detailed array, details of a hidden option", "fixtures/init/hidden_details.loom",
       {},
       "alpha:   -a, --alpha          first\n"
       "secret:   -s, --secret         kept secret\n"
       "omega:   -o, --omega          last\n"},
      {"detailed array without the details of a hidden option",
       "fixtures/init/hidden_details.loom", {"--strict-hidden"},
       "alpha:   -a, --alpha          first\n"
       "secret: (null)\n"
       "omega:   -o, --omega          last\n"},
  };
  for (const pointer_case &c : cases) {
    SCOPED_TRACE(c.name);
    const std::string driver = c.loom.substr(0, c.loom.size() - 5) + ".c";
    harness::check_program("init_pointers", c.loom, c.argloom_args, driver,
                           {{c.name, {}, c.out, "", 0}});
  }
}

// Where the generated text itself is the contract: the init function copies
// the initial struct, then fills the help arrays built at run time, only
// those the help needs.
TEST(InitRelease, InitCopiesTheInitialStructThenFillsTheArrays) {
  struct text_case {
    std::string name;
    std::string loom;
    std::string body;
  };
  const std::string heading =
      "void\ncmdline_parser_init (struct argloom_args_info *args_info)\n{\n"
      "  *args_info = initial_args_info;\n";
  const std::vector<text_case> cases{
      {"no derived arrays", "fixtures/init/version.loom", heading + "}\n"},
      {"help derived from full help", "fixtures/init/hidden_only.loom",
       heading + "  init_help_array ();\n}\n"},
      {"both derived from detailed help", "fixtures/init/help_index.loom",
       heading + "  init_full_help_array ();\n  init_help_array ();\n}\n"},
  };
  for (const text_case &c : cases) {
    const std::string dir = harness::fresh_dir("init_text");
    harness::run_result generated = harness::generate(dir, c.loom, {});
    ASSERT_EQ(0, generated.status) << c.name << "\n" << generated.err;
    const std::string source = harness::read_file(dir + "/cmdline.c");
    EXPECT_NE(std::string::npos, source.find(c.body))
        << c.name << ": no\n" << c.body << "\nin\n" << source;
  }
}

// The counters are one run of fields (two around the unnamed options'
// fields): options, then groups and modes each in name order. The initial
// struct's rows follow the header's fields, and a default string is copied
// by the init function.
TEST(InitRelease, ClearAndInitText) {
  struct text_case {
    std::vector<std::string> argloom_args;
    std::vector<std::string> pieces;
  };
  const std::string clear_head =
      "static void\nclear_given (struct argloom_args_info *args_info)\n{\n";
  const std::string rows =
      "  /* tag_arg */ NULL, /* tag_orig */ NULL, /* tag_min */ 0, /* tag_max */ 0, "
      "/* tag_help */ \"";
  const std::string name_row = "  /* name_arg */ NULL, /* name_orig */ NULL, /* name_help */ \"";
  const std::string level_row = "  /* level_arg */ 0, /* level_orig */ NULL, /* level_help */ \"";
  const std::string init_body =
      "{\n  *args_info = initial_args_info;\n"
      "  args_info->name_arg = argloom_strdup (\"anon\");\n}\n";
  const std::vector<text_case> cases{
      {{},
       {clear_head +
            "  memset (&args_info->help_given, 0, offsetof (struct argloom_args_info, "
            "z_mode_counter)\n"
            "          + sizeof (args_info->z_mode_counter) - offsetof (struct "
            "argloom_args_info, help_given));\n}\n",
        rows, name_row, level_row,
        "  /* counts */\n  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,\n};\n", init_body}},
      {{"--unamed-opts"},
       {clear_head +
            "  memset (&args_info->help_given, 0, offsetof (struct argloom_args_info, "
            "level_given)\n"
            "          + sizeof (args_info->level_given) - offsetof (struct "
            "argloom_args_info, help_given));\n"
            "  memset (&args_info->a_grp_group_counter, 0, offsetof (struct "
            "argloom_args_info, z_mode_counter)\n"
            "          + sizeof (args_info->z_mode_counter) - offsetof (struct "
            "argloom_args_info, a_grp_group_counter));\n}\n",
        rows, name_row, level_row,
        "  /* counts */\n  0, 0, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0,\n};\n", init_body}},
  };
  for (const text_case &c : cases) {
    const std::string dir = harness::fresh_dir("init_clear_text");
    harness::run_result generated =
        harness::generate(dir, "fixtures/init/stray_bytes.loom", c.argloom_args);
    ASSERT_EQ(0, generated.status) << generated.err;
    const std::string source = harness::read_file(dir + "/cmdline.c");
    for (const std::string &piece : c.pieces)
      EXPECT_NE(std::string::npos, source.find(piece)) << "no\n" << piece << "\nin\n" << source;
  }
}

// A struct full of stray bytes: init clears every counter and release
// clears them again, with the unnamed options' fields between them or not.
TEST(InitRelease, CountersAreClearedAroundTheInputs) {
  const std::string counters_driver = "fixtures/init/stray_bytes.c";
  const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0\n";
  // A number without default starts at 0.
  const std::string fields = "tag (null) (null) min 0 max 0, name anon (null), level 0\n";
  harness::check_program("init_counters", "fixtures/init/stray_bytes.loom", {}, counters_driver,
                         {{"counters", {}, "init: " + zeros + fields + "released: " + zeros,
                           "", 0}});
  harness::program_setup with_inputs;
  with_inputs.compile_flags = {"-DWITH_INPUTS"};
  harness::check_program("init_counters_inputs", "fixtures/init/stray_bytes.loom",
                         {"--unamed-opts"}, counters_driver,
                         {{"counters", {},
                           "init: " + zeros + fields + "inputs (null) 0\n" + "released: " +
                               zeros + "inputs (null) 3\n",
                           "", 0}},
                         with_inputs);
}

}  // namespace
