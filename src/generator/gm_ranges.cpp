// Generator callback for options whose values must lie in a range: the table
// of their ends, which the option rows point into in the same order.
#include "generator/c_text.h"
#include "generator/gm.h"
#include "model/globals.h"
#include "skels/range_rows.h"

void CmdlineParserCreator::generate_range_rows(std::ostream &stream, unsigned int indent) {
  range_rows_gen_class table;
  const c_source_gen_class::types_fields &types = source_template.types;
  table.integers = types.has_arg_int || types.has_arg_short || types.has_arg_long ||
                   types.has_arg_longlong;
  table.numbers = types.has_arg_float || types.has_arg_double || types.has_arg_longdouble;
  c_table_gen_class &rows = table.rows;
  for (const auto &option : argloom_options) {
    const argloom_option &o = *option;
    if (!o.range_min && !o.range_max) continue;
    const bool integer = arg_type_is_integral(o.arg_type);
    const std::string prefix = integer ? "integer_" : "number_";
    rows.add_row("--" + c_comment_text(o.long_name.value_or("")));
    if (integer) rows.set("integer", "1");
    if (o.range_min) {
      rows.set(prefix + "min", c_range_end_text(*o.range_min, o.arg_type, o.decimal));
      rows.set("min", c_string_literal(*o.range_min));
    }
    if (o.range_max) {
      rows.set(prefix + "max", c_range_end_text(*o.range_max, o.arg_type, o.decimal));
      rows.set("max", c_string_literal(*o.range_max));
    }
  }
  table.generate_range_rows(stream, indent);
}
