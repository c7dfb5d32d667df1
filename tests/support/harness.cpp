#include "harness.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char **environ;

namespace harness {

namespace fs = std::filesystem;

std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::string &path, const std::string &content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path);
}

const std::string &argloom_path() {
  static const std::string path = ARGLOOM_BIN;
  return path;
}
const std::string &tests_dir() {
  static const std::string path = TESTS_DIR;
  return path;
}
const std::string &source_dir() {
  static const std::string path = SOURCE_DIR;
  return path;
}
bool sanitize_generated() { return SANITIZE_GENERATED; }

std::string fresh_dir(const std::string &name) {
  fs::path dir = fs::path(WORK_DIR) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

// Output goes through temporary files so that neither pipe can fill up.
run_result run(const std::vector<std::string> &argv, const std::string &input,
               const std::string &cwd) {
  fs::create_directories(WORK_DIR);
  std::string base = (fs::path(WORK_DIR) / ("run." + std::to_string(getpid()) + ".")).string();
  std::string in_path = base + "in", out_path = base + "out", err_path = base + "err";
  write_file(in_path, input);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in_path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::string old_cwd;
  if (!cwd.empty()) {
    old_cwd = fs::current_path().string();
    fs::current_path(cwd);
  }
  std::vector<char *> args;
  for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  if (!old_cwd.empty()) fs::current_path(old_cwd);
  posix_spawn_file_actions_destroy(&actions);

  run_result result;
  if (spawned != 0) {
    result.err = "cannot run " + argv[0];
    return result;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = read_file(out_path);
  result.err = read_file(err_path);
  fs::remove(in_path);
  fs::remove(out_path);
  fs::remove(err_path);
  return result;
}

run_result argloom(const std::vector<std::string> &args, const std::string &input,
                   const std::string &cwd) {
  std::vector<std::string> argv{argloom_path()};
  argv.insert(argv.end(), args.begin(), args.end());
  return run(argv, input, cwd);
}

run_result compile(const std::string &dir, const std::vector<std::string> &sources,
                   const std::string &binary, const build &how) {
  std::vector<std::string> argv{how.compiler, "-std=" + how.standard, "-Wall", "-Wextra",
                                "-Werror", "-g", "-I", dir};
  if (how.sanitize)
    for (const char *flag : {"-fsanitize=address,undefined", "-fno-omit-frame-pointer",
                             "-fno-sanitize-recover=all"})
      argv.push_back(flag);
  argv.insert(argv.end(), how.extra_flags.begin(), how.extra_flags.end());
  argv.insert(argv.end(), sources.begin(), sources.end());
  argv.push_back("-o");
  argv.push_back((fs::path(dir) / binary).string());
  return run(argv);
}

}  // namespace harness
