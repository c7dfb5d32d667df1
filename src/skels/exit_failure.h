// Template of the result epilogue that ends every public parse function.
#ifndef ARGLOOM_SKELS_EXIT_FAILURE_H
#define ARGLOOM_SKELS_EXIT_FAILURE_H

#include "gen_class.h"

class exit_failure_gen_class : public gen_class {
 public:
  std::string parser_name;
  bool handle_error = false;  // a failed parse frees the struct and exits
  // The status of a failed parse as C text, when it is not EXIT_FAILURE.
  std::string usage_error_status;

  // Ends with "return result;", without a line break after it.
  void generate_exit_failure(std::ostream &stream, unsigned int indent);
};

#endif
