// Helpers for the tests of argloom-doc: running it, and finding the tools
// (shells, page formatters) that its outputs are tried with.
#ifndef ARGLOOM_TESTS_DOC_HARNESS_H
#define ARGLOOM_TESTS_DOC_HARNESS_H

#include <string>
#include <vector>

#include "harness.h"

namespace doc_harness {

inline const std::string &doc_path() {
  static const std::string path = ARGLOOM_DOC_BIN;
  return path;
}

// Runs argloom-doc with argv[0] "argloom-doc", without SOURCE_DATE_EPOCH
// unless `epoch` gives one, with the further NAME=VALUE settings of `env`.
inline harness::run_result run_doc(const std::vector<std::string> &args,
                                   const std::string &input = "", const std::string &cwd = "",
                                   const std::string &epoch = "",
                                   const std::vector<std::string> &env = {}) {
  std::vector<std::string> argv{"env", "-u", "SOURCE_DATE_EPOCH"};
  if (!epoch.empty()) argv.push_back("SOURCE_DATE_EPOCH=" + epoch);
  argv.insert(argv.end(), env.begin(), env.end());
  argv.insert(argv.end(), {"bash", "-c", "exec -a argloom-doc \"$0\" \"$@\"", doc_path()});
  argv.insert(argv.end(), args.begin(), args.end());
  return harness::run(argv, input, cwd);
}

inline bool have(const std::string &tool) {
  return harness::run({"sh", "-c", "command -v " + tool}).status == 0;
}

}  // namespace doc_harness

#endif
