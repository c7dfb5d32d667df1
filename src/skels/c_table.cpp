/*
 * Turns a list of columns and rows of ready C text into a struct definition and a constant array.
 * Both are written from columns in the same order, so values match their members by position. A
 * row is started with add_row and then filled with set, which reaches only the last row; columns
 * must be complete before the first row, since add_row sizes its values from them.
 */
#include "c_table.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

// Rows are wrapped before this column, counted from the row's own start.
constexpr std::size_t row_width = 77;

std::string member_declaration(const c_column &column) {
  // The name of a function pointer goes inside its parentheses: void (*) (int) with the name run
  // becomes void (*run) (int).
  const std::string::size_type pointer = column.type.find("(*");
  if (pointer != std::string::npos) {
    std::string declaration = column.type;
    declaration.insert(pointer + 2, column.name);
    return declaration;
  }
  const bool pointer_type = !column.type.empty() && column.type.back() == '*';
  return column.type + (pointer_type ? "" : " ") + column.name;
}

}  // namespace

c_table_gen_class::c_table_gen_class(std::string row_type, std::string table_name,
                                     std::vector<c_column> columns)
    : row_type(std::move(row_type)),
      table_name(std::move(table_name)),
      columns(std::move(columns)) {}

void c_table_gen_class::add_row(const std::string &comment) {
  rows.push_back({comment, std::vector<std::string>(columns.size(), "0")});
}

void c_table_gen_class::set(const std::string &column, const std::string &value) {
  // A call before the first add_row also ends in the error below.
  for (std::size_t i = 0; i < columns.size(); ++i)
    if (columns[i].name == column && !rows.empty()) {
      rows.back().values[i] = value;
      return;
    }
  std::fprintf(stderr, "argloom: bug found in %s:%d!!\n", __FILE__, __LINE__);
  std::exit(1);
}

void c_table_gen_class::generate_struct(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, "struct ", indent);
  generate_string(row_type, stream, indent);
  write_fixed(stream, "\n{\n", indent);
  for (const c_column &column : columns) {
    std::string line = "  " + member_declaration(column) + ";";
    if (!column.comment.empty()) line += "  /* " + column.comment + " */";
    generate_string(line, stream, indent);
    write_fixed(stream, "\n", indent);
  }
  write_fixed(stream, "};\n", indent);
}

void c_table_gen_class::generate_rows(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, "static const struct ", indent);
  generate_string(row_type + " " + table_name, stream, indent);
  write_fixed(stream, "[] = {\n", indent);
  for (const row &entry : rows) {
    std::string text = "  /* " + entry.comment + " */\n";
    std::string line = "  {";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      std::string item = "/* " + columns[i].name + " */ " + entry.values[i] +
                         (i + 1 < columns.size() ? "," : " },");
      // Both line starts are 3 long, so the first test keeps a line from being broken before its
      // first item. At 70 characters, an item of 7 would make 78 and moves to the next line.
      if (line.size() > 4 && line.size() + 1 + item.size() > row_width) {
        text += line + "\n";
        line = "   ";
      }
      line += " " + item;
    }
    text += line + "\n";
    generate_string(text, stream, indent);
    // The row's text ends in a line break, so the indent of the next line is written separately.
    write_indent(stream, indent);
  }
  write_fixed(stream, "};\n", indent);
}
