#include "generator/fileutils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>

std::string create_filename(const std::string &name, const std::string &ext) {
  try {
    std::string result;
    result.reserve(name.size() + ext.size() + 2);
    return result.append(name).append(".").append(ext);
  } catch (const std::bad_alloc &) {
    std::fprintf(stderr, "Error in memory allocation! %s %d\n", __FILE__,
                 __LINE__);
    std::exit(EXIT_FAILURE);
  }
}

std::string system_reason(int error) {
  return error ? std::string(": ") + std::strerror(error) : std::string();
}

std::unique_ptr<std::ofstream> open_fstream(const std::string &path) {
  // std::ofstream creates files like fopen does: mode 0666 less the umask.
  errno = 0;
  auto stream = std::make_unique<std::ofstream>(
      path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!stream->is_open()) {
    std::fprintf(stderr, "Error creating %s%s\n", path.c_str(), system_reason(errno).c_str());
    std::exit(EXIT_FAILURE);
  }
  return stream;
}

bool close_fstream(std::ofstream &stream, const std::string &path) {
  // A write that failed earlier left its reason in errno; the stream has not
  // called the system since.
  if (stream) errno = 0;
  stream.close();
  if (stream) return true;
  std::fprintf(stderr, "Error writing %s%s\n", path.c_str(), system_reason(errno).c_str());
  // A truncated file could pass for a good one in a build; a device or a link
  // in its place is the user's, and stays.
  std::error_code error;
  if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::regular)
    std::filesystem::remove(path, error);
  return false;
}
