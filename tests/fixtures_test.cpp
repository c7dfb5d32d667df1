// Every fixture says how it was obtained: each file below tests/fixtures is
// named, in backquotes, in the nearest README at or above its folder (by its
// name or by its path from that README's folder).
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
    fs::path folder = entry.path().parent_path();
    while (folder != root && !fs::exists(folder / "README.md")) folder = folder.parent_path();
    const fs::path readme = folder / "README.md";
    const std::string text = harness::read_file(readme.string());
    const std::string name = entry.path().filename().string();
    const std::string path = fs::relative(entry.path(), folder).generic_string();
    EXPECT_TRUE(text.find("`" + name + "`") != std::string::npos ||
                text.find("`" + path + "`") != std::string::npos)
        << fs::relative(entry.path(), root).string() << " is not described in "
        << fs::relative(readme, root).string()
        << ": say there what the file is and how it was obtained";
  }
  EXPECT_GT(files, 0) << "no fixtures found below " << root;
}

}  // namespace
