// Whole sessions with realistic descriptions: several tool options at once,
// the command line followed by configuration files and strings, saving and
// reloading, and the checks across those calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/harness.h"

namespace {

using harness::program_case;

// The programs read their configuration files from their own directory.
harness::program_setup renamed(const std::string &file_base) {
  harness::program_setup setup;
  setup.file_base = file_base;
  setup.run_in_output_dir = true;
  return setup;
}

// An archiver with modes, a group with an optional argument, bounded
// multiple options, an enumeration and file operands, generated with
// renamed functions, struct and files, the embedded scanner and both extra
// parsers.
const std::vector<std::string> archiver_options = {
    "--conf-parser", "--string-parser", "--include-getopt", "-u", "--long-help",
    "--show-required", "-f", "pack_parse", "-a", "pack_info", "-F", "arch-opts"};

const char *const archiver_loom = "fixtures/scenario/archiver.loom";
const char *const archiver_driver = "fixtures/scenario/archiver.c";

// A string with operands replaces the command line's operands: the earlier
// array and its strings must be given back, which the sanitizer and valgrind
// runs check.
const program_case session_case = {
    "command line, configuration file and string in one session",
    {"-f", "out.pk", "-c", "-L", "32", "-J9", "--", "pack.conf",
     "-v --level=256 \"two words\" -x *.c last"},
    "cmdline 0\nconfig 0\nstring 0\nrequired 0\n"
    "create=1 extract=0 archive=out.pk into=.\n"
    "exclude=2: *.o *.c\n"
    "level=3: 32 128 256\n"
    "gzip=0 xz=1/9 order=1/s verbose=2 ratio=0 keep=1\n"
    "inputs=3: \"two words\" last\n"
    "create\nexclude=\"*.o\"\nexclude=\"*.c\"\nxz=\"9\"\n"
    "level=\"32\"\nlevel=\"128\"\nlevel=\"256\"\n"
    "order=\"s\" # size\narchive=\"out.pk\"\nverbose\nverbose\n",
    "", 0};

TEST(Scenario, ArchiverSessions) {
  harness::check_program(
      "scenario_archiver", archiver_loom, archiver_options, archiver_driver,
      {
          session_case,
          {"a string without operands keeps the command line's",
           {"-f", "a", "-c", "--", "-", "-k"},
           "cmdline 0\nstring 0\nrequired 0\n"
           "create=1 extract=0 archive=a into=.\nexclude=0:\nlevel=0:\n"
           "gzip=0 xz=0/6 order=0/(null) verbose=0 ratio=0 keep=0\n"
           "inputs=2: - -k\ncreate\narchive=\"a\"\nkeep\n",
           "", 0},
          {"an overriding string replaces a prefix-matched value",
           {"-f", "a", "--order=m", "-c", "--", "-", "--order=n"},
           "cmdline 0\nstring 0\nrequired 0\n"
           "create=1 extract=0 archive=a into=.\nexclude=0:\nlevel=0:\n"
           "gzip=0 xz=0/6 order=0/n verbose=0 ratio=0 keep=1\n"
           "inputs=2: - --order=n\ncreate\norder=\"n\" # name\narchive=\"a\"\n",
           "", 0},
          {"a mode in the string conflicts with the command line's",
           {"-f", "a", "-X", "--", "-", "-c"}, "cmdline 0\n",
           "prog: option --create conflicts with option --extract\n", 1},
          {"an overriding group member drops the option another depends on",
           {"-f", "a", "-z", "--", "-", "-J --ratio=2"}, "cmdline 0\nstring 0\n",
           "prog: '--ratio' ('-r') option depends on option 'gzip'\n", 1},
          {"a mode option without the mode's required option", {"-f", "a", "-x", "p"}, "",
           "prog: '--create' ('-c') option required\n", 1},
          {"occurrence bound counts values, not occurrences",
           {"-f", "a", "-c", "-x", "1,2", "-x", "3,4"}, "",
           "prog: '--exclude' ('-x') option occurrences must be at most 3\n", 1},
      },
      renamed("arch-opts"));
}

TEST(Scenario, ArchiverSessionLeaksNothingUnderValgrind) {
  if (harness::run({"valgrind", "--version"}).status != 0)
    GTEST_SKIP() << "valgrind is not installed";
  std::string dir = harness::fresh_dir("scenario_archiver_valgrind");
  ASSERT_EQ(0, harness::generate(dir, archiver_loom, archiver_options).status);
  harness::run_result built = harness::build_program(dir, archiver_driver, "prog",
                                                     harness::build(), "arch-opts");
  ASSERT_EQ(0, built.status) << built.err;
  std::vector<std::string> command{"valgrind", "-q", "--leak-check=full",
                                   "--error-exitcode=99", dir + "/prog"};
  command.insert(command.end(), session_case.args.begin(), session_case.args.end());
  harness::run_result r = harness::run(command);
  EXPECT_EQ(0, r.status) << r.err;
  EXPECT_EQ(session_case.out, r.out);
}

// A daemon whose description carries its own tool options (configuration
// parser, help, version and errors left to the caller), generated with an
// unusual function name and a file name with a dot. Saving and reloading
// gives the same file again.
TEST(Scenario, ServerSaveAndReload) {
  const std::string saved = "root=\"/srv\"\nport=\"80\"\nport=\"9000\"\nport=\"9001\"\nbind=\"::1\"\nbind=\"10.0.0.1\"\nbind=\"127.0.0.1\"\nlog=\"inf\" # info\nlog=\"debug\" # debug\nratio=\"0.5\"\ntimeout=\"0x10\"\ntls\ncert=\"/etc/c.pem\"\nmotd\n";
  harness::check_program(
      "scenario_server", "fixtures/scenario/server.loom",
      {"-f", "Srv_cfg2", "-a", "srv", "-F", "srv.opts"}, "fixtures/scenario/server.c",
      {
          {"command line, configuration file, save, reload, save",
           {"served.conf", "-r", "/srv", "-p", "80", "--bind=::1,10.0.0.1", "-m"},
           "cmdline 0\nconfig 0\nsave 0\n" + saved + "reload 0\nsave 0\n" + saved +
               "port=3 ratio=0.5 timeout=16 tls=1 motd=hello log=3\n",
           "", 0},
          {"too many ports: the parse returns instead of exiting",
           {"served.conf", "-r", "/srv", "-p", "1,2,3,4"}, "cmdline 1\n",
           "prog: '--port' ('-p') option occurrences must be between 1 and 3\n", 1},
          {"a dependency without its option", {"served.conf", "-r", "x", "--cert=c"},
           "cmdline 1\n", "prog: '--cert' option depends on option 'tls'\n", 1},
          {"version is only reported", {"served.conf", "-V", "--bogus"},
           "cmdline 0\nserved 2.0-rc1\n\nNo warranty.\n", "", 0},
      },
      renamed("srv.opts"));
}

}  // namespace
