/*
 * Builds option descriptions as text in memory, without touching files. option_line writes one
 * option whose name, letter and kind all follow from its index, so the same count gives the same
 * text in each program that asks for it.
 */
#include "description.h"

#include <cstring>

namespace bench {

namespace {

// 60 characters, so options 0 to 59 get a letter and later ones get '-'.
const char short_letters[] =
    "abcdefgijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUWXYZ0123456789";

std::string option_line(int index) {
  const std::string name = "\"o" + std::to_string(index) + "\" ";
  const std::string head = "option " + name + short_letter(index) + " \"option " +
                           std::to_string(index) + " of the benchmark\" ";
  // The order of kinds is relied on elsewhere: o6 and o14 are multiple ints, o7 and o999 multiple
  // strings.
  switch (index % kind_count) {
    case 0: return head + "flag off\n";
    case 1: return head + "string optional\n";
    case 2: return head + "int default=\"3\" optional\n";
    case 3: return head + "double optional\n";
    case 4: return head + "long optional\n";
    case 5: return head + "values=\"always\",\"never\",\"auto\" enum default=\"auto\" optional\n";
    case 6: return head + "int multiple optional\n";
    default: return head + "string multiple optional\n";
  }
}

}  // namespace

char short_letter(int index) {
  const int letters = static_cast<int>(std::strlen(short_letters));
  return index < letters ? short_letters[index] : '-';
}

std::string option_description(int count, bool package) {
  std::string text = package ? "package \"bench\"\nversion \"1.0\"\n" : "";
  for (int i = 0; i < count; ++i) text += option_line(i);
  return text;
}

std::string text_description(int count, bool after_option) {
  std::string text = after_option ? option_line(0) : "";
  // Padding that brings each statement to about 100 bytes.
  const std::string filler(80, 'x');
  for (int i = 0; i < count; ++i)
    text += "text \"text " + std::to_string(i) + ' ' + filler + "\\n\"\n";
  return text;
}

std::string values_description(int count) {
  std::string text = "option \"v\" - \"one of many\" values=";
  for (int i = 0; i < count; ++i) {
    // Commas go between values, with none before the first.
    if (i != 0) text += ',';
    text += "\"value" + std::to_string(i) + '"';
  }
  return text + " optional\n";
}

}  // namespace bench
