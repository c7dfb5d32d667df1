/*
 * Declares an option's _given counter and, when group is set, an int field ending in _group, with
 * the long name in their comments.
 */
#include "given_field.h"

void given_field_gen_class::generate_given_field(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, "unsigned int ", indent);
  generate_string(arg_name, stream, indent);
  write_fixed(stream, "_given ;\t/**< @brief Whether ", indent);
  generate_string(long_opt, stream, indent);
  write_fixed(stream, " was given.  */", indent);
  // The second field brings its own leading break, so neither case ends with one.
  if (group) {
    write_fixed(stream, "\nint ", indent);
    generate_string(arg_name, stream, indent);
    write_fixed(stream, "_group ; /**< @brief Whether ", indent);
    generate_string(long_opt, stream, indent);
    write_fixed(stream, "'s was updated.  */", indent);
  }
}
