// Creation of the generated output files.
#ifndef ARGLOOM_FILEUTILS_H
#define ARGLOOM_FILEUTILS_H

#include <fstream>
#include <memory>
#include <string>

// `name`, a dot and `ext`. Running out of memory ends the program.
[[nodiscard]] std::string create_filename(const std::string &name,
                                          const std::string &ext);

// ": " and the system's text for an errno value, to end a file error's line
// with; "" for 0.
[[nodiscard]] std::string system_reason(int error);

// Opens `path` for writing, created or truncated (permission bits 0666 before
// the umask). A file that cannot be opened ends the program with a failure
// status after "Error creating <path>" and the system's reason.
[[nodiscard]] std::unique_ptr<std::ofstream> open_fstream(const std::string &path);

// Closes the stream opened on `path`. When the text could not be written
// completely or the file not closed (a full disk, a file-size limit), prints
// "Error writing <path>" (with the system's reason when it gives one), removes the file so that no truncated output passes
// for a good one, and returns false.
[[nodiscard]] bool close_fstream(std::ofstream &stream, const std::string &path);

#endif
