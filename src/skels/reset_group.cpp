#include "reset_group.h"

void reset_group_gen_class::generate_reset_group(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, "/* group ", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, " */\nstatic void\nreset_group_", indent);
  generate_string(number, stream, indent);
  write_fixed(stream, " (struct ", indent);
  generate_string(args_info, stream, indent);
  write_fixed(stream, R"( *args_info)
{
  if (! args_info->)", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, R"(_group_counter)
    return;

  )", indent);
  generate_string(body, stream, indent + 2);
  write_fixed(stream, R"(
  args_info->)", indent);
  generate_string(name, stream, indent);
  write_fixed(stream, R"(_group_counter = 0;
}
)", indent);
}
