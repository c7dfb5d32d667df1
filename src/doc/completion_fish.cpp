// The fish script: one complete command per option. A condition leaves out
// options given as often as they may be, those of a mode other than one
// already in use and those of a group another of whose options is given; it
// counts with a helper function of the script.
#include "doc/completion.h"

namespace {

std::string quoted(const std::string &text) {
  std::string result = "'";
  for (char c : text) {
    if (c == '\\' || c == '\'') result += '\\';
    result += c;
  }
  return result + "'";
}

// The words that name the option on a command line, for the counting helper.
std::string names_of(const completion_option &option) {
  std::string names = "--" + option.long_name;
  if (option.short_name) names += std::string(" -") + option.short_name;
  return names;
}

std::string condition(const std::string &counter, const completion_table &table,
                      const completion_option &option) {
  // Fish fills an option's argument only with its condition true, so the
  // option just before the cursor does not count against itself.
  const char *argument = option.argument != argument_kind::none && !option.optional_argument
                             ? "1"
                             : "0";
  std::string test;
  if (option.max_count != 0)
    test = "test (" + counter + " " + argument + " " + names_of(option) + ") -lt " +
           std::to_string(option.max_count);
  std::string others;
  for (const completion_option &other : table.options) {
    const bool other_mode = !option.mode.empty() && !other.mode.empty() && other.mode != option.mode;
    const bool same_group = !option.group.empty() && other.group == option.group && &other != &option;
    if (other_mode || same_group) others += " " + names_of(other);
  }
  if (!others.empty())
    test += (test.empty() ? "" : "; and ") + std::string("test (") + counter + " 0" + others +
            ") -eq 0";
  return test;
}

const char *const counter_function = R"fish(function @COUNTER@ --description 'How often the options named after the first argument are on the command line'
    # The first argument is 1 when the last word may be waiting for its argument.
    set -l skip_last $argv[1]
    set -l names $argv[2..-1]
    set -l words (commandline -opc)[2..-1]
    set -l count 0
    for k in (seq (count $words))
        set -l word $words[$k]
        # The x in front keeps test from reading a word such as -a as an operator.
        if test "x$word" = x--
            break
        end
        for name in $names
            if test "x$word" = "x$name"; or string match -q -- "$name=*" "$word"
                if test $skip_last = 1; and test $k -eq (count $words); and test "x$word" = "x$name"
                    break
                end
                set count (math $count + 1)
                break
            end
        end
    end
    echo $count
end
)fish";

std::string option_names(const completion_option &option) {
  std::string names;
  if (option.short_name) names += " -s " + quoted(std::string(1, option.short_name));
  return names + " -l " + quoted(option.long_name);
}

// How the option's argument completes: values, file names, directory names,
// or nothing but the argument itself.
std::string argument_flags(const completion_option &option) {
  switch (option.argument) {
    case argument_kind::values: {
      std::string values;
      for (const std::string &value : option.values)
        values += (values.empty() ? "" : " ") + quoted(value);
      return " -x -a " + quoted(values);
    }
    case argument_kind::file: return " -r -F";
    case argument_kind::directory:
      return " -x -a '(__fish_complete_directories (commandline -ct) \"\")'";
    case argument_kind::other: return " -x";
    case argument_kind::none: break;
  }
  return "";
}

}  // namespace

void write_fish_completion(const completion_table &table, std::ostream &out) {
  const std::string counter = "__argloom_count_" + shell_identifier(table.command);
  const std::string command = quoted(table.command);
  std::string helper = counter_function;
  helper.replace(helper.find("@COUNTER@"), 9, counter);
  out << "# fish completion for " << table.command << ", written by argloom-doc.\n" << helper;
  if (table.unnamed.empty()) out << "complete -c " << command << " -f\n";
  for (const completion_option &option : table.options) {
    const std::string test = condition(counter, table, option);
    const std::string names = option_names(option);
    // An optional argument is only ever attached (--opt=ARG): its values
    // come from an entry that applies only to a word written so.
    const bool optional = option.optional_argument;
    out << "complete -c " << command << names;
    if (!optional) out << argument_flags(option);
    if (!test.empty()) out << " -n " << quoted(test);
    out << " -d " << quoted(option.description) << "\n";
    if (optional && option.argument != argument_kind::none && option.argument != argument_kind::other) {
      const std::string attached = "string match -q -- " + quoted("--" + option.long_name + "=*") +
                                   " (commandline -ct)";
      out << "complete -c " << command << " -l " << quoted(option.long_name)
          << argument_flags(option) << " -n "
          << quoted(test.empty() ? attached : test + "; and " + attached) << " -d "
          << quoted(option.description) << "\n";
    }
  }
}
