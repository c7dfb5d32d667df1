// Callbacks of the functions that initialise and release an args-info
// struct: clear_given, clear_args, init_args_info and the release function.
#include <sstream>
#include <string>

#include "model/globals.h"
#include "generator/c_text.h"
#include "generator/gm.h"
#include "generator/gm_utils.h"
#include "skels/clear_arg.h"
#include "skels/clear_given.h"
#include "skels/free_multiple.h"
#include "skels/free_string.h"
#include "skels/init_args_info.h"

namespace {

const std::string &var_of(const argloom_option &option) {
  return *option.var_name;
}

// Which options show a line in one help array, and whether their details
// are there too: the same switches the help list is built with.
struct help_array_contents {
  bool full = false;
  bool detailed = false;
  bool shows(const argloom_option &option) const {
    return !option.hidden || full;
  }
};

// Finds the positions of the options' own lines in a help array by walking
// the options the way the help list is built: section header (and its
// description), group header, mode header, text before, option line,
// details, text after. Options the array shows no line for get none.
class help_line_counter {
 public:
  explicit help_line_counter(help_array_contents contents)
      : contents(contents) {}

  // Returns false when the array holds no line for the option.
  bool next(const argloom_option &option, unsigned int &index) {
    const bool shown = contents.shows(option);
    count_headers(option, shown);
    if (option.text_before) ++counter;
    index = counter;
    if (shown) ++counter;
    if (shown && contents.detailed && option.details) ++counter;
    if (option.text_after) ++counter;
    return shown;
  }

 private:
  void count_headers(const argloom_option &option, bool shown) {
    const bool has_text = option.text_before || option.text_after;
    if (option.section && option.section != last_section &&
        (shown || has_text)) {
      counter += option.sectiondesc ? 2 : 1;
      last_section = option.section;
    }
    if (option.group && option.group != last_group) {
      ++counter;
      last_group = option.group;
    }
    if (option.mode && option.mode != last_mode) {
      ++counter;
      last_mode = option.mode;
    }
  }

  help_array_contents contents;
  unsigned int counter = 0;
  opt_string last_section;
  opt_string last_group;
  opt_string last_mode;
};

// One reset line per group or mode, in name order; `kind` is the counter's
// infix, _group or _mode.
template <typename NamedMap>
void write_counter_resets(const NamedMap &counters, const char *kind,
                          std::ostream &lines) {
  for (const auto &entry : counters) {
    clear_given_gen_class counter;
    counter.counter = true;
    counter.counter_name = canonize_name(entry.first) + kind;
    counter.generate_clear_given(lines, 0);
    lines << '\n';
  }
}

}  // namespace

void CmdlineParserCreator::generate_given_init(std::ostream &stream,
                                               unsigned int indent) {
  std::ostringstream lines;
  for (const auto &option : argloom_options) {
    clear_given_gen_class given;
    given.var_arg = var_of(*option);
    given.group = option->multiple && option->group;
    given.generate_clear_given(lines, 0);
    lines << '\n';
  }
  write_counter_resets(argloom_groups, "_group", lines);
  write_counter_resets(argloom_modes, "_mode", lines);
  gen_class::write_body_lines(lines.str(), stream, indent);
}

namespace {

// Fills the value line of clear_args; false when the option keeps no
// initial value (a number without default).
bool set_initial_value(const argloom_option &option, clear_arg_gen_class &arg) {
  const std::string &var = var_of(option);
  arg.suffix = "arg";
  if (option.multiple) {
    arg.value = "NULL";
  } else if (option.arg_type == ARG_STRING) {
    arg.strdup_value = option.default_value.has_value();
    arg.value = option.default_value ? c_string_text(*option.default_value) : "NULL";
  } else if (option.arg_type == ARG_FLAG) {
    arg.suffix = "flag";
    arg.value = option.flag_state == 1 ? "1" : "0";
  } else if (option.arg_type == ARG_ENUM) {
    arg.value = option.default_value
                    ? from_value_to_enum(var, *option.default_value)
                    : var + "__NULL";
  } else if (option.default_value) {
    arg.value = c_number_text(*option.default_value, option.arg_type);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void CmdlineParserCreator::generate_clear_arg(std::ostream &stream,
                                              unsigned int indent) {
  std::ostringstream lines;
  for (const auto &option : argloom_options) {
    if (option->arg_type == ARG_NO) continue;
    clear_arg_gen_class arg;
    arg.name = var_of(*option);
    arg.has_value = set_initial_value(*option, arg);
    arg.has_orig = option->arg_type != ARG_FLAG;
    if (!arg.has_value && !arg.has_orig) continue;
    arg.generate_clear_arg(lines, 0);
    lines << '\n';
  }
  gen_class::write_body_lines(lines.str(), stream, indent);
}

// The help pointers go into the most complete help array. Under strict
// hiding that array may lack hidden options' lines (and their details);
// the indexes then count only the lines it holds and those options get a
// null pointer, so that no pointer reaches past the array.
void CmdlineParserCreator::generate_init_args_info(std::ostream &stream,
                                                   unsigned int indent) {
  const bool details = c_source_gen_class::has_details;
  const bool hidden = c_source_gen_class::has_hidden;
  const std::string &array_base = c_source_gen_class::args_info;
  help_array_contents contents;
  std::string array = array_base + "_help";
  if (details) {
    array = array_base + "_detailed_help";
    contents = {!strict_hidden, true};
  } else if (hidden) {
    array = array_base + "_full_help";
    contents = {true, false};
  }
  help_line_counter counter(contents);
  std::ostringstream lines;
  for (const auto &option : argloom_options) {
    init_args_info_gen_class init;
    unsigned int index = 0;
    init.no_help_line = !counter.next(*option, index);
    init.var_arg = var_of(*option);
    init.help_strings = array;
    init.num = std::to_string(index);
    init.multiple = option->multiple;
    init.min = option->multiple_min.value_or("0");
    init.max = option->multiple_max.value_or("0");
    init.generate_init_args_info(lines, 0);
    lines << '\n';
  }
  gen_class::write_body_lines(lines.str(), stream, indent);
}

void CmdlineParserCreator::generate_free(std::ostream &stream,
                                         unsigned int indent) {
  for (const auto &option : argloom_options)
    free_option_fields(*option, stream, indent);
}

// Writes complete lines: each starts at column `indent` and ends with a line
// break; nothing for options that store no strings.
void CmdlineParserCreator::free_option_fields(const argloom_option &option,
                                              std::ostream &stream,
                                              unsigned int indent) {
  if (!arg_type_has_value(option.arg_type)) return;
  std::ostringstream lines;
  if (option.multiple) {
    free_multiple_gen_class free_multiple;
    free_multiple.option_var_name = var_of(option);
    free_multiple.has_string_type = option.arg_type == ARG_STRING;
    free_multiple.generate_free_multiple(lines, 0);
  } else {
    free_string_gen_class free_string;
    free_string.opt_var = var_of(option);
    free_string.has_string_type = option.arg_type == ARG_STRING;
    free_string.generate_free_string(lines, 0);
  }
  lines << '\n';
  gen_class::write_body_lines(lines.str(), stream, indent);
}
