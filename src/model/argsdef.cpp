/*
 * Fills the tables that arg_type_code indexes, so entries keep the enum's order; one left out at
 * the end would silently be null.
 */
#include "model/argsdef.h"

const char *const arg_type_constants[ARG_TYPE_COUNT] = {
    "ARG_NO",     "ARG_FLAG",       "ARG_STRING",   "ARG_INT",
    "ARG_SHORT",  "ARG_LONG",       "ARG_FLOAT",    "ARG_DOUBLE",
    "ARG_LONGDOUBLE", "ARG_LONGLONG", "ARG_ENUM"};

const char *const arg_names[ARG_TYPE_COUNT] = {
    nullptr, nullptr,  "STRING",     "INT",      "SHORT", "LONG",
    "FLOAT", "DOUBLE", "LONGDOUBLE", "LONGLONG", "ENUM"};

const char *const arg_types[ARG_TYPE_COUNT] = {
    nullptr, "int",    "char *",      "int",           "short", "long",
    "float", "double", "long double", "long long int", "enum"};

// Unlike arg_types, this holds single words, and an enum counts as int.
const char *const arg_types_names[ARG_TYPE_COUNT] = {
    nullptr, "int",    "string",     "int",      "short", "long",
    "float", "double", "longdouble", "longlong", "int"};
