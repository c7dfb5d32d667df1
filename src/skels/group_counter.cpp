/*
 * Writes one int field: group_name "net" and name "group" give net_group_counter, and the comment
 * beside it reads "Counter for group net".
 */
#include "group_counter.h"

void group_counter_gen_class::generate_group_counter(std::ostream &stream,
                                                     unsigned int indent) {
  write_fixed(stream, "int ", indent);
  generate_string(group_name, stream, indent);
  write_fixed(stream, "_", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, "_counter; /**< @brief Counter for ", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, " ", indent);
  generate_string(group_name, stream, indent);
  write_fixed(stream, " */", indent);
}
