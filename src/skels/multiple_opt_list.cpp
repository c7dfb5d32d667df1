#include "multiple_opt_list.h"

void multiple_opt_list_gen_class::generate_multiple_opt_list(
    std::ostream &stream, unsigned int indent) {
  write_fixed(stream, "struct generic_list * ", indent);
  generate_string(arg_name, stream, indent);
  write_fixed(stream, "_list = NULL;\n", indent);
}
