// Template of one element of a help array: a help string in a literal array,
// or, in the function that fills a derived array, the statement that copies
// one pointer from the literal array (or ends the derived array).
#ifndef ARGLOOM_SKELS_PRINT_HELP_STRING_H
#define ARGLOOM_SKELS_PRINT_HELP_STRING_H

#include "gen_class.h"

class print_help_string_gen_class : public gen_class {
 public:
  std::string helpstring;    // already in C-literal form
  std::string target_array;  // the derived array
  std::string target_index;
  std::string source_array;  // the literal array
  std::string source_index;
  bool copy = false;        // copy source_array[source_index]
  bool copy_text = false;   // point the derived array at helpstring itself
  bool terminator = false;  // end the derived array with a null pointer

  // Writes the element without a final line break.
  void generate_print_help_string(std::ostream &stream, unsigned int indent);
};

#endif
