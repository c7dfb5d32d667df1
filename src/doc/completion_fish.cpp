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
    if (other.command != option.command) continue;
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

// For a program with commands: which command the words before the cursor
// give. Option words whose argument is the next word are skipped with their
// argument; a word that is no command at its level is an input, after which
// no command word follows.
const char *const path_function = R"fish(function @AT@ --description 'Whether the words before the cursor give the command of the words in the arguments (-p: or one below it; -w: and none of its inputs yet; -h: after the help word; -H: whether the help word was given)'
    set -l below 0
    set -l no_inputs 0
    set -l after_help 0
    while contains -- $argv[1] -p -w -h -H
        test $argv[1] = -p; and set below 1
        test $argv[1] = -w; and set no_inputs 1
        test $argv[1] = -h; and set after_help 1
        test $argv[1] = -H; and set after_help 2
        set -e argv[1]
    end
    set -l wanted (string join ' ' -- $argv)
    set -l path
    set -l input 0
    set -l skip 0
    set -l helping 0
    for word in (commandline -opc)[2..-1]
        if test $skip = 1
            set skip 0
            continue
        end
        if test "x$word" = x--
            set input 1
            break
        end
        # After the help word come only the words of commands.
        if string match -q -- '-*' $word
            test $helping = 1; and set input 1
            contains -- $word (@ARGUMENTS@ "$path"); and set skip 1
            continue
        end
        test $input = 1; and continue
        if test @HELP_WORD@ = 1; and test $helping = 0; and test -z "$path"; and test "x$word" = xhelp
            set helping 1
            continue
        end
        set -l next (@CHILD@ "$path" $word)
        if test -n "$next"
            set path $next
        else
            set input 1
        end
    end
    set path "$path"
    test $after_help = 2; and begin; test $helping = 1; return; end
    test $after_help = $helping; or return 1
    if test $helping = 1
        test "x$path" = "x$wanted"; and test $input = 0
        return
    end
    if test $below = 1
        test "x$path" = "x$wanted"; or string match -q -- "$wanted *" $path; or test -z "$wanted"
        return
    end
    test "x$path" = "x$wanted"; and begin; test $no_inputs = 0; or test $input = 0; end
end
)fish";

// The command below the command PATH (first argument) that the word (second
// argument) names, or nothing.
void write_child_function(const completion_table &table, const std::string &name,
                          std::ostream &out) {
  out << "function " << name
      << " --description 'The path of the command below the first argument that the second names'\n"
      << "    switch \"$argv[1]:$argv[2]\"\n";
  for (std::size_t k = 1; k < table.commands.size(); ++k) {
    const completion_command &command = table.commands[k];
    out << "        case";
    for (const std::string &word : command.words)
      out << " " << quoted(table.commands[command.parent].path + ":" + word);
    out << "\n            echo " << quoted(command.path) << "\n";
  }
  out << "    end\nend\n";
}

// The option words of the command PATH (first argument) and those above it
// whose argument is the next word.
void write_arguments_function(const completion_table &table, const std::string &name,
                              std::ostream &out) {
  auto words_of = [&table](int command) {
    std::string words;
    for (const completion_option &option : table.options)
      if (option.command == command && option.argument != argument_kind::none &&
          !option.optional_argument) {
        if (option.short_name) words += " " + quoted(std::string("-") + option.short_name);
        words += " " + quoted("--" + option.long_name);
      }
    return words;
  };
  out << "function " << name
      << " --description 'The option words whose argument is the next word, for the command of the first argument'\n"
      << "    set -l words" << words_of(0) << "\n"
      << "    switch \"$argv[1]\"\n";
  for (std::size_t k = 1; k < table.commands.size(); ++k) {
    std::string words;
    for (int command = static_cast<int>(k); command > 0; command = table.commands[command].parent)
      words = words_of(command) + words;
    if (words.empty()) continue;
    out << "        case " << quoted(table.commands[k].path) << "\n"
        << "            set -a words" << words << "\n";
  }
  out << "    end\n"
      << "    printf '%s\\n' $words\n"
      << "end\n";
}

// The words of a command path as arguments of the path function.
std::string path_arguments(const std::string &path) { return path.empty() ? "" : " " + path; }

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
  const bool commands = !table.commands.empty();
  const std::string at = "__argloom_at_" + shell_identifier(table.command);
  if (commands) {
    std::string walker = path_function;
    walker.replace(walker.find("@AT@"), 4, at);
    walker.replace(walker.find("@ARGUMENTS@"), 11,
                   "__argloom_arguments_" + shell_identifier(table.command));
    walker.replace(walker.find("@CHILD@"), 7, "__argloom_child_" + shell_identifier(table.command));
    walker.replace(walker.find("@HELP_WORD@"), 11, table.help_word ? "1" : "0");
    out << walker;
    write_child_function(table, "__argloom_child_" + shell_identifier(table.command), out);
    write_arguments_function(table, "__argloom_arguments_" + shell_identifier(table.command), out);
  }
  if (table.unnamed.empty() || commands) out << "complete -c " << command << " -f\n";
  for (const completion_command &node : table.commands) {
    // Files where the command takes inputs, its commands' names where it has some.
    if (!node.inputs.empty())
      out << "complete -c " << command << " -F -n "
          << quoted(at + path_arguments(node.path)) << "\n";
    for (const char *after : {" -w", " -h"}) {
      if (after[2] == 'h' && !table.help_word) continue;
      for (int child : node.children)
        for (const std::string &word : table.commands[child].words)
          out << "complete -c " << command << " -n "
              << quoted(at + after + path_arguments(node.path)) << " -a " << quoted(word)
              << " -d " << quoted(table.commands[child].description) << "\n";
    }
  }
  if (table.help_word)
    out << "complete -c " << command << " -n " << quoted(at + " -w") << " -a help -d "
        << quoted(help_word_description) << "\n";
  for (const completion_option &option : table.options) {
    std::string test = condition(counter, table, option);
    if (option.command != 0) {
      const std::string on = at + " -p" + path_arguments(table.commands[option.command].path);
      test = test.empty() ? on : on + "; and " + test;
    } else if (table.help_word) {
      const std::string off = "not " + at + " -H";
      test = test.empty() ? off : off + "; and " + test;
    }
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
