// A parse whose allocation fails, at each of them in turn: the parser says
// it ran out of memory and fails, and nothing crashes or leaks (the gcc C99
// build has the sanitizers in every configuration).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

struct memory_case {
  std::string name;
  std::string parse_from;  // what the driver parses: line, file or string
  std::vector<std::string> args;
  std::string conf;  // mem.conf, for "file"
  std::string out;   // when no allocation fails, without the count line
};

// The count line that ends the output of a run where nothing failed.
long allocation_count(const std::string &out) {
  const std::string mark = "allocations: ";
  const std::string::size_type at = out.rfind(mark);
  return at == std::string::npos ? -1 : std::stol(out.substr(at + mark.size()));
}

TEST(OutOfMemory, EveryAllocationOfAParseMayFail) {
  const std::string dir = harness::fresh_dir("out_of_memory");
  const harness::run_result generated =
      harness::generate(dir, "fixtures/memory/lists.loom",
                        {"--conf-parser", "--string-parser", "--unamed-opts"});
  ASSERT_EQ(0, generated.status) << generated.err;

  const std::vector<memory_case> cases = {
      {"command line", "line",
       {"-n", "one", "--count=4", "--colour=gr", "-t", "a,b", "--tags=c", "--maybe", "--maybe=v",
        "in1", "in2"},
       "",
       "name: one\ncount: 4\ncolour: green\ntags: a b c\nsizes:\nwords:\nmaybe: d v\n"
       "inputs: in1 in2\n"},
      {"configuration file, then the command line", "file",
       {"-t", "c", "-s", "5", "-w", "z", "in"},
       "tags = a,b\nsizes = 1\nname = f\nwords = y\n",
       "name: f\ncount: 0\ncolour: -\ntags: a b c\nsizes: 1 5\nwords: y z\nmaybe:\n"
       "inputs: in\n"},
      {"string", "string", {}, "",
       "name: s\ncount: 0\ncolour: -\ntags: a b\nsizes: 7\nwords:\nmaybe: d\ninputs: in\n"},
  };
  for (const char *compiler : {"gcc", "clang"}) {
    harness::build how;
    how.compiler = compiler;
    how.standard = compiler == std::string("gcc") ? "c99" : "c11";
    how.sanitize = harness::sanitized_build(how.compiler, how.standard);
    how.extra_flags = {"-include", harness::test_path("fixtures/memory/failing_alloc.h")};
    const std::string binary = std::string("prog-") + compiler;
    const harness::run_result built =
        harness::build_program(dir, "fixtures/memory/alloc_driver.c", binary, how);
    ASSERT_EQ(0, built.status) << built.err;
    for (const memory_case &c : cases) {
      const std::string work = harness::fresh_dir("out_of_memory_runs/" + binary);
      harness::write_file(work + "/mem.conf", c.conf);
      auto run = [&](long failing) {
        return harness::run_program(dir + "/" + binary, "prog", c.args, "", work,
                                    {"PARSE_FROM=" + c.parse_from,
                                     "FAIL_ALLOCATION=" + std::to_string(failing)});
      };
      const harness::run_result whole = run(0);
      ASSERT_EQ(0, whole.status) << c.name << " (" << binary << ")\n" << whole.err;
      EXPECT_EQ("", whole.err) << c.name << " (" << binary << ")";
      const long count = allocation_count(whole.out);
      ASSERT_GT(count, 0) << c.name << " (" << binary << ")\n" << whole.out;
      EXPECT_EQ(c.out + "allocations: " + std::to_string(count) + "\n", whole.out)
          << c.name << " (" << binary << ")";
      for (long failing = 1; failing <= count; ++failing) {
        const harness::run_result r = run(failing);
        const std::string where = c.name + " (" + binary + "), allocation " +
                                  std::to_string(failing) + " of " + std::to_string(count);
        EXPECT_EQ(1, r.status) << where << "\n" << r.out << r.err;
        EXPECT_EQ("", r.out) << where;
        // A line of a configuration file that cannot be held is refused as
        // too long, as when it is longer than the memory.
        const bool told = r.err.find(": out of memory") != std::string::npos ||
                          (c.parse_from == "file" &&
                           r.err.find(": Line too long in configuration file") !=
                               std::string::npos);
        EXPECT_TRUE(told) << where << "\n" << r.err;
      }
    }
  }
}

}  // namespace
