// The names the generated code is written with. The generator derives them
// once; the header and the source template both write from that record.
#ifndef ARGLOOM_SKELS_CODE_NAMES_H
#define ARGLOOM_SKELS_CODE_NAMES_H

#include <string>

struct code_names {
  std::string args_info;         // {struct}
  std::string parser_name;       // {func}
  std::string package_var_name;  // {FUNC}_PACKAGE
  std::string version_var_name;  // {FUNC}_VERSION
  std::string header_file_ext;
  std::string generator_version;  // empty without --gen-version
};

#endif
