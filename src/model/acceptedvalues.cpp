/*
 * The one writer, insert, fills both containers, so they hold the same values; contains asks the
 * set, while toString walks the vector and repeats a duplicate.
 */
#include "model/acceptedvalues.h"

void AcceptedValues::insert(const std::string &value) {
  ordered.push_back(value);
  members.insert(value);
}

bool AcceptedValues::contains(const std::string &value) const {
  return members.count(value) != 0;
}

std::string AcceptedValues::toString(bool escape) const {
  const char *quote = escape ? "\\\"" : "\"";
  std::string result;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    if (i) result += ", ";
    result += quote;
    result += ordered[i];
    result += quote;
  }
  return result;
}
