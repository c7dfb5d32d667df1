// Template of a constant table of the generated C: its columns are described
// once (name, C type, what the column holds), and both the row struct and
// every row are written from that description, each value after a comment
// naming its column, so that a column cannot be added to one and not the
// other and a reader sees what every value is.
#ifndef ARGLOOM_SKELS_C_TABLE_H
#define ARGLOOM_SKELS_C_TABLE_H

#include <string>
#include <vector>

#include "gen_class.h"

struct c_column {
  std::string name;
  // The member's type as a C type name; a pointer to a function, as in
  // "void (*) (int)", gets the name after its "(*".
  std::string type;
  std::string comment;  // written beside the member when not empty
};

class c_table_gen_class : public gen_class {
 public:
  c_table_gen_class(std::string row_type, std::string table_name,
                    std::vector<c_column> columns);

  // Starts a row with the comment that names it; its columns are 0 until
  // set.
  void add_row(const std::string &comment);
  // A last column, before any row is added.
  void add_column(const c_column &column) { columns.push_back(column); }
  // Gives a column of the last row its value; an unknown column is a bug of
  // the generator.
  void set(const std::string &column, const std::string &value);
  [[nodiscard]] bool empty() const { return rows.empty(); }

  // struct {row_type} { ... };
  void generate_struct(std::ostream &stream, unsigned int indent);
  // static const struct {row_type} {table_name}[] = { ... };
  void generate_rows(std::ostream &stream, unsigned int indent);

 private:
  struct row {
    std::string comment;
    std::vector<std::string> values;
  };
  std::string row_type;
  std::string table_name;
  std::vector<c_column> columns;
  std::vector<row> rows;
};

#endif
