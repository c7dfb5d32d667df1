// What the value-rule tests (decimal numbers, ranges, separators, negatable
// flags) share: each builds its fixture with both scanners and every parser
// that reads values, and runs it in its output folder from C and C++.
#ifndef ARGLOOM_TESTS_VALUE_RULE_BUILDS_H
#define ARGLOOM_TESTS_VALUE_RULE_BUILDS_H

#include <string>
#include <utility>
#include <vector>

#include "harness.h"

namespace value_rules {

inline std::vector<std::string> tool_options(const char *getopt,
                                             std::vector<std::string> more = {}) {
  std::vector<std::string> options = {"--conf-parser", "--string-parser", "--no-handle-error"};
  if (*getopt) options.push_back(getopt);
  options.insert(options.end(), more.begin(), more.end());
  return options;
}

inline harness::program_setup setup() {
  harness::program_setup s;
  s.run_in_output_dir = true;
  s.cplusplus = true;
  return s;
}

// The system's getopt_long and the embedded one.
inline const char *const getopts[] = {"", "--include-getopt"};

// A parse that succeeds and prints `out`, or fails with `err`.
inline harness::program_case stored(const char *name, std::vector<std::string> args,
                                    const std::string &out) {
  return {name, std::move(args), out + "\nresult=0\n", "", 0};
}

inline harness::program_case refused(const char *name, std::vector<std::string> args,
                                     const std::string &err) {
  return {name, std::move(args), "result=1\n", err, 0};
}

}  // namespace value_rules

#endif
