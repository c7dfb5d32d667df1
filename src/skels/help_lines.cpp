#include "help_lines.h"

#include <utility>

help_lines_gen_class::help_lines_gen_class(std::string table_name)
    : table(std::move(table_name)),
      rows("help_line", table,
           {{"source", "unsigned int", "the line's index in the array written out"},
            {"text", "const char *", "the line itself, where that array has none"}}) {}

void help_lines_gen_class::generate_help_lines(std::ostream &stream,
                                               unsigned int indent) {
  if (define_row) {
    write_fixed(stream, R"(/* Where each element of a help array filled at run time comes from: its
   index in the array written out, or the line itself where that array has
   none (a section's name that no option line comes before). The last row
   takes the written array's null pointer. */
)", indent);
    rows.generate_struct(stream, indent);
    write_fixed(stream, "\n", indent);
  }
  rows.generate_rows(stream, indent);
  write_fixed(stream, R"(
static void
)", indent);
  generate_string(function, stream, indent);
  write_fixed(stream, R"( (void)
{
  size_t i;

  for (i = 0; i < sizeof )", indent);
  generate_string(table, stream, indent);
  write_fixed(stream, " / sizeof ", indent);
  generate_string(table, stream, indent);
  write_fixed(stream, R"([0]; ++i)
    {
      const struct help_line *line = &)", indent);
  generate_string(table, stream, indent);
  write_fixed(stream, R"([i];

      )", indent);
  generate_string(target_array, stream, indent);
  write_fixed(stream, "[i] = line->text ? line->text : ", indent);
  generate_string(source_array, stream, indent);
  write_fixed(stream, R"([line->source];
    }
}

const char *)", indent);
  generate_string(target_array, stream, indent);
  write_fixed(stream, "[", indent);
  generate_string(size, stream, indent);
  write_fixed(stream, R"(];

)", indent);
}
