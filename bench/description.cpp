/*
 * Builds option descriptions as text, one statement per line, entirely in memory. The option-based
 * builders share option_line, which derives an option's name, letter, kind and help text from its
 * index alone, so equal counts give identical text. baseline_source in fixtures.cpp repeats the
 * same index arithmetic and wording for its C loops, so a change here needs its counterpart there.
 */
#include "description.h"

#include <cstring>

namespace bench {

namespace {

const char short_letters[] =
    "abcdefgijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUWXYZ0123456789";

// `extra` goes between the kind and the end of the line.
std::string option_line(int index, const char *keyword = "option",
                        const std::string &extra = "") {
  const std::string name = "\"o" + std::to_string(index) + "\" ";
  // Index 1 gives: option "o1" b "option 1 of the benchmark" string optional.
  const std::string head = std::string(keyword) + " " + name + short_letter(index) +
                           " \"option " + std::to_string(index) + " of the benchmark\" ";
  const std::string end = extra + "\n";
  // The case order must match the switch on kind in baseline_source, or the two parsers compared
  // would convert different types.
  switch (index % kind_count) {
    // An option of a group may not be a flag.
    case 0: return head + (std::strcmp(keyword, "groupoption") ? "flag off" : "optional") + end;
    case 1: return head + "string optional" + end;
    case 2: return head + "int default=\"3\" optional" + end;
    case 3: return head + "double optional" + end;
    case 4: return head + "long optional" + end;
    case 5: return head + "values=\"always\",\"never\",\"auto\" enum default=\"auto\" optional" + end;
    case 6: return head + "int multiple optional" + end;
    default: return head + "string multiple optional" + end;
  }
}

}  // namespace

char short_letter(int index) {
  // There are 60 letters, so indexes 0 to 59 get one and index 60 onwards gets '-'.
  const int letters = static_cast<int>(std::strlen(short_letters));
  return index < letters ? short_letters[index] : '-';
}

std::string option_description(int count, bool package) {
  std::string text = package ? "package \"bench\"\nversion \"1.0\"\n" : "";
  for (int i = 0; i < count; ++i) text += option_line(i);
  return text;
}

std::string rich_description(int count) {
  std::string text = "package \"bench\"\nversion \"1.0\"\n";
  // All groups and modes are declared whatever the count, ahead of the options that name them.
  for (int g = 0; g < rich_groups; ++g)
    text += "defgroup \"g" + std::to_string(g) + "\"" + (g % 2 ? "" : " required") + "\n";
  for (int m = 0; m < rich_modes; ++m) text += "defmode \"m" + std::to_string(m) + "\"\n";
  for (int i = 0; i < count; ++i) {
    std::string extra;
    // Each piece of extra starts with a space because it is appended directly to the kind.
    if (i % rich_hidden_period == rich_hidden_period - 1) extra += " hidden";
    if (i % rich_details_period == 0)
      extra += " details=\"details of option " + std::to_string(i) +
               ", a longer text that only the detailed help shows\"";
    // Options 0 to 499 fall in groups and 500 to 599 in modes; option 520 gets mode 1. The group
    // must be tested first: option 499 also computes mode 0, as -1 / 20 truncates to zero.
    const int group = i / rich_group_size, mode = (i - rich_groups * rich_group_size) / rich_mode_size;
    if (group < rich_groups)
      text += option_line(i, "groupoption", extra + " group=\"g" + std::to_string(group) + "\"");
    else if (mode < rich_modes)
      text += option_line(i, "modeoption", extra + " mode=\"m" + std::to_string(mode) + "\"");
    else
      text += option_line(i, "option", extra);
  }
  return text;
}

std::string text_description(int count, bool after_option) {
  std::string text = after_option ? option_line(0) : "";
  const std::string filler(80, 'x');
  // The doubled backslash puts the two characters \n inside the quoted text; only the final
  // newline ends the statement.
  for (int i = 0; i < count; ++i)
    text += "text \"text " + std::to_string(i) + ' ' + filler + "\\n\"\n";
  return text;
}

std::string values_description(int count) {
  std::string text = "option \"v\" - \"one of many\" values=";
  for (int i = 0; i < count; ++i) {
    if (i != 0) text += ',';
    text += "\"value" + std::to_string(i) + '"';
  }
  return text + " optional\n";
}

}  // namespace bench
