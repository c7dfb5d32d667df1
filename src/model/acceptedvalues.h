// The values an option's argument may take: written order kept, duplicates
// included, plus a set for membership tests.
#ifndef ARGLOOM_ACCEPTEDVALUES_H
#define ARGLOOM_ACCEPTEDVALUES_H

#include <set>
#include <string>
#include <vector>

class AcceptedValues {
 public:
  void insert(const std::string &value);
  bool contains(const std::string &value) const;
  // Each value in double quotes, ", " between; escape writes \" for quotes.
  std::string toString(bool escape = true) const;

  bool empty() const { return ordered.empty(); }
  std::size_t size() const { return ordered.size(); }
  std::vector<std::string>::const_iterator begin() const { return ordered.begin(); }
  std::vector<std::string>::const_iterator end() const { return ordered.end(); }

 private:
  std::vector<std::string> ordered;
  std::set<std::string> members;
};

#endif
