// The bash script: the option table as arrays, and one function that finds
// what the word under the cursor is (an option, an option's argument, an
// unnamed argument) from COMP_WORDS and COMP_CWORD.
#include "doc/completion.h"

namespace {

// Inside single quotes the shell expands nothing, so only the quote itself needs care: it closes
// the string, adds an escaped quote and opens it again, as in 'it'\''s'. Empty text gives '',
// which still fills its place in an array.
std::string quoted(const std::string &text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

// One line in the script however many values the text holds.
std::string ansi_quoted(const std::string &text) {
  // The $'...' form reads backslash escapes, so a newline is written as \n, and backslashes and
  // quotes get a backslash in front. Without that, a backslash in a value could be read as the
  // start of an escape.
  std::string result = "$'";
  for (char c : text) {
    if (c == '\n') {
      result += "\\n";
      continue;
    }
    if (c == '\\' || c == '\'') result += '\\';
    result += c;
  }
  return result + "'";
}

// The engine compares these exact words: `none` means that no argument follows, and `other`
// matches no branch of its final case, so nothing is offered.
const char *kind_name(argument_kind kind) {
  switch (kind) {
    case argument_kind::values: return "values";
    case argument_kind::file: return "file";
    case argument_kind::directory: return "directory";
    case argument_kind::other: return "other";
    case argument_kind::none: break;
  }
  return "none";
}

// Mode or group numbers from 1 in the order they first appear; 0 for none.
std::vector<std::string> numbers_of(const completion_table &table,
                                    std::string completion_option::*name) {
  // Modes "a", "", "b", "a" give 1 0 2 1. Equal names share a number, which is all the engine
  // compares, and 0 is false in its arithmetic tests.
  std::vector<std::string> seen, numbers;
  for (const completion_option &option : table.options) {
    const std::string &own = option.*name;
    if (own.empty()) {
      numbers.push_back("0");
      continue;
    }
    std::size_t k = 0;
    while (k < seen.size() && seen[k] != own) ++k;
    if (k == seen.size()) seen.push_back(own);
    numbers.push_back(std::to_string(k + 1));
  }
  return numbers;
}

void write_array(std::ostream &out, const char *name, const std::vector<std::string> &items) {
  // The items are written as they are, so they must already be quoted for the shell. As `local`
  // works only in a function, the call must come after the opening brace is written.
  out << "  local -a " << name << "=(";
  for (std::size_t k = 0; k < items.size(); ++k) out << (k ? " " : "") << items[k];
  out << ")\n";
}

// The engine reads the arrays written before it and ends with the function's closing brace. One
// pass over the words before the cursor fills `counts`, `given_modes` and `pending`; the branches
// after it either reply at once or set `kind`, `value` and `prefix` for the final case. For "prog
// --out fi" with the cursor on "fi", --out needs an argument, so `pending` holds its index and
// "fi" is completed by its kind. An optional argument is awaited only after "=", since a separate
// word would not belong to it.
const char *const engine = R"bash(  local cur=${COMP_WORDS[COMP_CWORD]} word next value= prefix= kind i j m attached
  local pending= equal= ended= given_modes=' ' other
  local -a counts=()
@c  # The command the words give (index into parents), those on its path,
@c  # and whether a word that is no command was read at its level.
@c  local at=0 path=' 0 ' input= k helping=
  COMPREPLY=()

  # What the words before the cursor give: how often each option occurs,
  # the modes in use, and whether the cursor is on an option's argument
  # ("--opt value", "-o value", or "--opt" "=" "value" as bash splits at =).
  for (( j = 1; j < COMP_CWORD; j++ )); do
    word=${COMP_WORDS[j]}
    next=${COMP_WORDS[j+1]}
    if [[ -n $pending ]]; then
      if [[ $word == = && -z $equal ]]; then equal=1; continue; fi
      pending= equal=
      continue
    fi
    [[ -n $ended ]] && continue
    if [[ $word == -- ]]; then ended=1; continue; fi
@c    # After the help word come only the words of commands.
@c    [[ -n $helping && $word == -* ]] && input=1
@c    if [[ $word != -* && $word != = ]]; then
@c      [[ -n $input ]] && continue
@c      if [[ -n $helpword && -z $helping && $at == 0 && $word == help ]]; then helping=1; continue; fi
@c      for (( k = 1; k < ${#parents[@]}; k++ )); do
@c        (( parents[k] == at )) && [[ $'\n'${words[k]}$'\n' == *$'\n'"$word"$'\n'* ]] && break
@c      done
@c      if (( k < ${#parents[@]} )); then at=$k path+="$k "; else input=1; fi
@c      continue
@c    fi
    for (( i = 0; i < ${#longs[@]}; i++ )); do
@c      [[ $path == *" ${owners[i]} "* ]] || continue
      attached=
      if [[ $word == "${longs[i]}" ]]; then :
      elif [[ $word == "${longs[i]}="* ]]; then attached=1
      elif [[ -n ${shorts[i]} && $word == "${shorts[i]}" ]]; then :
      elif [[ -n ${shorts[i]} && ${kinds[i]} != none && $word == "${shorts[i]}"?* ]]; then attached=1
      else continue
      fi
      counts[i]=$(( ${counts[i]:-0} + 1 ))
      (( modes[i] )) && given_modes+="${modes[i]} "
      if [[ ${kinds[i]} != none && -z $attached ]] && [[ $next == = || ${optional[i]} == 0 ]]; then
        pending=$i
      fi
      break
    done
  done
@c  unnamed=${inputs[at]}
@c  [[ -n $helping && ( -n $input || -n $ended || $cur == -* ) ]] && return 0

  if [[ -n $pending ]]; then
    i=$pending value=$cur kind=${kinds[pending]}
    [[ $value == = ]] && value=
  elif [[ -z $ended && $cur == --*=* ]]; then
    prefix=${cur%%=*}= value=${cur#*=}
    for (( i = 0; i < ${#longs[@]}; i++ )); do
@c      [[ $path == *" ${owners[i]} "* ]] || continue
      [[ ${longs[i]}= == "$prefix" ]] && break
    done
    (( i < ${#longs[@]} )) || return 0
    kind=${kinds[i]}
@c  elif [[ -n $helping || ( -z $ended && -z $input && $cur != -* && " ${parents[*]} " == *" $at "* ) ]]; then
@c    # The names and aliases of the commands at this level, the help word at
@c    # the top, and the inputs if it takes some.
@c    for (( k = 1; k < ${#parents[@]}; k++ )); do
@c      (( parents[k] == at )) || continue
@c      while IFS= read -r word; do
@c        [[ $word == "$cur"* ]] && COMPREPLY+=("$word")
@c      done <<< "${words[k]}"
@c    done
@c    [[ -n $helpword && -z $helping && $at == 0 && help == "$cur"* ]] && COMPREPLY+=(help)
@c    [[ -z $unnamed || -n $helping ]] && return 0
@c    kind=file value=$cur
  elif [[ -z $ended && ( $cur == -* || ( -z $cur && -z $unnamed ) ) ]]; then
    # Options, except those given as often as they may be, those of a mode
    # other than one already in use and those of a group another of whose
    # options is given.
    for (( i = 0; i < ${#longs[@]}; i++ )); do
@c      [[ $path == *" ${owners[i]} "* ]] || continue
      (( maxes[i] > 0 && ${counts[i]:-0} >= maxes[i] )) && continue
      if (( modes[i] )); then
        other=
        for m in $given_modes; do [[ $m != "${modes[i]}" ]] && other=1; done
        [[ -n $other ]] && continue
      fi
      if (( groups[i] )); then
        other=
        for (( j = 0; j < ${#longs[@]}; j++ )); do
          (( j != i && groups[j] == groups[i] && ${counts[j]:-0} > 0 )) && other=1
        done
        [[ -n $other ]] && continue
      fi
      for word in "${longs[i]}" "${shorts[i]}"; do
        [[ -n $word && $word == "$cur"* ]] && COMPREPLY+=("$word")
      done
    done
    return 0
  else
    [[ -z $unnamed ]] && return 0
    kind=file value=$cur
  fi

  case $kind in
    values)
      while IFS= read -r word; do
        [[ -n $word && $word == "$value"* ]] && COMPREPLY+=("$prefix$word")
      done <<< "${values[i]}"
      ;;
    file)
      compopt -o filenames 2>/dev/null
      while IFS= read -r word; do COMPREPLY+=("$prefix$word"); done < <(compgen -f -- "$value")
      ;;
    directory)
      compopt -o filenames 2>/dev/null
      while IFS= read -r word; do COMPREPLY+=("$prefix$word"); done < <(compgen -d -- "$value")
      ;;
  esac
  return 0
}
)bash";

// The engine for the table: lines marked @c only when it has commands.
std::string engine_for(const completion_table &table) {
  std::string text;
  const std::string engine_text = engine;
  for (std::size_t start = 0; start < engine_text.size();) {
    // Relies on each engine line, the last one too, ending in a newline. Otherwise find gives
    // npos, `end` wraps to 0 and the loop starts over for ever.
    std::size_t end = engine_text.find('\n', start) + 1;
    std::string line = engine_text.substr(start, end - start);
    start = end;
    if (line.compare(0, 2, "@c") == 0) {
      // Without commands the arrays `owners`, `parents`, `words` and `inputs` and the variable
      // `helpword` are not written, so an engine line that uses one of them must carry the mark.
      if (table.commands.empty()) continue;
      // Only the mark goes; the indentation after it stays.
      line.erase(0, 2);
    }
    text += line;
  }
  return text;
}

}  // namespace

void write_bash_completion(const completion_table &table, std::ostream &out) {
  // The command name may hold characters that do not suit a function name: "my-tool" gives
  // _argloom_complete_my_tool, while the last line registers the real name, quoted.
  const std::string function = "_argloom_complete_" + shell_identifier(table.command);
  // Parallel arrays: entry k of each describes option k of the table. Every option must add
  // exactly one item to each of them, even an empty one, or the engine would pair an option with
  // another's data.
  std::vector<std::string> longs, shorts, kinds, optional, maxes, values;
  for (const completion_option &option : table.options) {
    longs.push_back(quoted("--" + option.long_name));
    // An option without a short name gives '', which the engine tests for before it compares, so
    // that the indexes stay in step.
    shorts.push_back(quoted(option.short_name ? std::string("-") + option.short_name : ""));
    kinds.push_back(kind_name(option.argument));
    optional.push_back(option.optional_argument ? "1" : "0");
    maxes.push_back(std::to_string(option.max_count));
    std::string lines;
    // Joined with newlines because the engine reads the values back line by line; a value may
    // therefore hold spaces.
    for (const std::string &value : option.values) lines += (lines.empty() ? "" : "\n") + value;
    values.push_back(ansi_quoted(lines));
  }
  out << "# bash completion for " << table.command << ", written by argloom-doc.\n"
      << function << "()\n{\n"
      << "  # One entry per option; kinds: none values file directory other;\n"
      << "  # maxes: how often an option may occur (0: no bound); modes, groups: 0\n"
      << "  # for none.\n";
  write_array(out, "longs", longs);
  write_array(out, "shorts", shorts);
  write_array(out, "kinds", kinds);
  write_array(out, "optional", optional);
  write_array(out, "maxes", maxes);
  write_array(out, "modes", numbers_of(table, &completion_option::mode));
  write_array(out, "groups", numbers_of(table, &completion_option::group));
  write_array(out, "values", values);
  // The same test as in `engine_for`, so these arrays are there exactly when the engine lines that
  // use them are.
  if (!table.commands.empty()) {
    std::vector<std::string> owners, parents, words, inputs;
    for (const completion_option &option : table.options)
      owners.push_back(std::to_string(option.command));
    for (const completion_command &command : table.commands) {
      // With parents -1 0 1, entry 2 lies below entry 1: the words of both in turn move the engine
      // from 0 to 1 to 2 and make its path 0 1 2. The program's -1 matches no level.
      parents.push_back(std::to_string(command.parent));
      std::string lines;
      // One word to a line, as the engine puts a newline on both sides before it searches; "add"
      // then cannot match a part of "address". The program has no words and gives an empty entry.
      for (const std::string &word : command.words) lines += (lines.empty() ? "" : "\n") + word;
      words.push_back(ansi_quoted(lines));
      inputs.push_back(quoted(command.inputs));
    }
    out << "  # The command each option belongs to; per command (0: the program):\n"
        << "  # the one above it (-1: none), its name and aliases, its inputs.\n";
    write_array(out, "owners", owners);
    write_array(out, "parents", parents);
    write_array(out, "words", words);
    write_array(out, "inputs", inputs);
    // False is written as an empty value, not 0, because the engine only tests whether the
    // variable is empty.
    out << "  # Whether the word help before a command's words asks for its help.\n"
        << "  local helpword=" << (table.help_word ? "1" : "") << "\n";
  }
  // Has to come before the engine, which reads `unnamed`. In a program with commands the engine
  // replaces it with the inputs of the command it has reached, once the words are read. The
  // registration follows the closing brace that ends the engine text.
  out << "  local unnamed=" << quoted(table.unnamed) << "\n" << engine_for(table)
      << "complete -F " << function << " " << quoted(table.command) << "\n";
}
