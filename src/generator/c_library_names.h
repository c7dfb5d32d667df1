// The names that a name the tool's options give the generated code must
// not take: C's and C++'s keywords, and what the C library's headers declare.
#ifndef ARGLOOM_C_LIBRARY_NAMES_H
#define ARGLOOM_C_LIBRARY_NAMES_H

#include <set>
#include <string>

// Keywords of C99 and C11, of C++11 and its alternative operator names.
const std::set<std::string> &c_keywords();

// The ordinary identifiers of the headers: functions, objects, macros and
// type names. A function or another ordinary name cannot be one.
const std::set<std::string> &library_identifiers();

// What a struct tag cannot be: the headers' tags, their object-like macros,
// and their type names, which C++ keeps in one name space with the tags.
const std::set<std::string> &library_tag_clashes();

// An underscore and a capital, or two underscores: names the C library
// keeps for itself, and declares tags and macros of.
bool is_reserved_identifier(const std::string &name);

#endif
