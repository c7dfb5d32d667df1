// Every fixture says how it was obtained: each file below tests/fixtures is
// named, in backquotes, in the README of its own folder.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

namespace fs = std::filesystem;

TEST(Fixtures, EveryFileIsDescribedInTheReadmeBesideIt) {
  const fs::path root = harness::test_path("fixtures");
  ASSERT_TRUE(fs::is_directory(root)) << root;
  int files = 0;
  for (const auto &entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
    ++files;
    const fs::path readme = entry.path().parent_path() / "README.md";
    const std::string text = harness::read_file(readme.string());
    const std::string name = entry.path().filename().string();
    EXPECT_NE(std::string::npos, text.find("`" + name + "`"))
        << fs::relative(entry.path(), root).string() << " is not described in "
        << fs::relative(readme, root).string()
        << ": say there what the file is and how it was obtained";
  }
  EXPECT_GT(files, 0) << "no fixtures found below " << root;
}

}  // namespace
