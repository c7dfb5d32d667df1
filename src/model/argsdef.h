// Argument types of options and the tables indexed by them.
#ifndef ARGLOOM_ARGSDEF_H
#define ARGLOOM_ARGSDEF_H

enum arg_type_code {
  ARG_NO = 0,
  ARG_FLAG,
  ARG_STRING,
  ARG_INT,
  ARG_SHORT,
  ARG_LONG,
  ARG_FLOAT,
  ARG_DOUBLE,
  ARG_LONGDOUBLE,
  ARG_LONGLONG,
  ARG_ENUM,
  ARG_TYPE_COUNT
};

// Each table has ARG_TYPE_COUNT entries; a null entry means "none".
extern const char *const arg_type_constants[ARG_TYPE_COUNT];
extern const char *const arg_names[ARG_TYPE_COUNT];
extern const char *const arg_types[ARG_TYPE_COUNT];
extern const char *const arg_types_names[ARG_TYPE_COUNT];

// True for the types that take an argument value (neither ARG_NO nor ARG_FLAG).
inline bool arg_type_has_value(int type) { return type != ARG_NO && type != ARG_FLAG; }
inline bool arg_type_is_integral(int type) {
  return type == ARG_INT || type == ARG_SHORT || type == ARG_LONG || type == ARG_LONGLONG;
}
inline bool arg_type_is_floating(int type) {
  return type == ARG_FLOAT || type == ARG_DOUBLE || type == ARG_LONGDOUBLE;
}

// A number written in hexadecimal or octal without a sign (after C-locale
// blanks: a 0 followed by more): like a C constant, it keeps its bits within
// the unsigned range of its type's width.
inline bool in_unsigned_notation(const char *text) {
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  return text[0] == '0' && text[1] != '\0';
}

#endif
