// Numbers outside their type's range, and empty numbers, are refused with the
// invalid-numeric-value message, wherever the parse takes them from: the
// command line, a configuration file, a string, a list of a multiple option.
//
// The limits are written by hand from the C types of an LP64 system with the
// x87 80-bit long double (int 32 bits, short 16, long and long long 64, IEEE
// float and double). For a floating type "one past" is the shortest decimal
// that rounds to infinity; the values on either side of the half unit above
// the largest finite value were checked with a separate C program calling
// strtof/strtod/strtold, not with argloom.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "harness.h"

namespace {

using harness::program_case;

const char *const loom = "fixtures/range/numbers.loom";
const char *const driver = "fixtures/range/numbers.c";

bool limits_as_written() {
  return sizeof(int) == 4 && sizeof(short) == 2 && sizeof(long) == 8 &&
         sizeof(long long) == 8 && std::numeric_limits<float>::is_iec559 &&
         std::numeric_limits<double>::is_iec559 &&
         std::numeric_limits<long double>::digits == 64 &&
         std::numeric_limits<long double>::max_exponent == 16384;
}

// One numeric option: its largest and smallest value and the first values
// past them.
struct limits_row {
  const char *option;
  const char *max;
  const char *min;
  const char *past_max;
  const char *past_min;
};

const limits_row int_rows[] = {
    {"count", "2147483647", "-2147483648", "2147483648", "-2147483649"},
    {"small", "32767", "-32768", "32768", "-32769"},
    {"big", "9223372036854775807", "-9223372036854775808", "9223372036854775808",
     "-9223372036854775809"},
};
const limits_row long_long_row = {"huge", "9223372036854775807", "-9223372036854775808",
                                  "9223372036854775808", "-9223372036854775809"};
const limits_row floating_rows[] = {
    {"ratio", "3.40282347e+38", "-3.40282347e+38", "3.4028236e+38", "-3.4028236e+38"},
    {"precise", "1.7976931348623157e+308", "-1.7976931348623157e+308",
     "1.797693134862316e+308", "-1.797693134862316e+308"},
    {"wide", "1.18973149535723176502e+4932", "-1.18973149535723176502e+4932",
     "1.189731495357231766e+4932", "-1.189731495357231766e+4932"},
};

// The three ways of giving `option` the text `value`.
enum class source { command_line, config_file, string };

program_case given_as(source from, const std::string &option, const std::string &value) {
  program_case c;
  switch (from) {
    case source::command_line:
      c.name = "command line --" + option + "=" + value;
      c.args = {"cmd", "--" + option + "=" + value};
      break;
    case source::config_file:
      c.name = "configuration file " + option + "=" + value;
      c.args = {"conf", option + "=" + value};
      break;
    case source::string:
      c.name = "string --" + option + "=" + value;
      c.args = {"string", "--" + option + "=" + value};
      break;
  }
  return c;
}

// The value is stored and printed as `stored`.
program_case stored(source from, const std::string &option, const std::string &value,
                    const std::string &stored) {
  program_case c = given_as(from, option, value);
  c.out = option + "=" + stored + "\nresult=0\n";
  return c;
}

// The message about the one line of the driver's configuration file.
std::string in_file(const std::string &message) {
  return "ranges:numbers.conf:1: " + message + " in configuration file numbers.conf\n";
}

// The value is refused; the words of a configuration file are parsed under
// the package's name, with the file's name and line.
program_case refused(source from, const std::string &option, const std::string &value) {
  program_case c = given_as(from, option, value);
  c.out = "result=1\n";
  c.err = from == source::config_file ? in_file("invalid numeric value: " + value)
                                      : "prog: invalid numeric value: " + value + "\n";
  return c;
}

const source every_source[] = {source::command_line, source::config_file, source::string};

void add_limit_cases(std::vector<program_case> &cases, const limits_row &row) {
  for (source from : every_source) {
    for (const char *end : {row.max, row.min})
      cases.push_back(stored(from, row.option, end, end));
    for (const char *past : {row.past_max, row.past_min})
      cases.push_back(refused(from, row.option, past));
  }
}

TEST(NumericRange, EveryTypeAtBothEndsAndOnePast) {
  if (!limits_as_written())
    GTEST_SKIP() << "the limits are written for LP64 with an 80-bit long double";
  std::vector<program_case> cases;
  for (const limits_row &row : int_rows) add_limit_cases(cases, row);
  add_limit_cases(cases, long_long_row);
  for (const limits_row &row : floating_rows) add_limit_cases(cases, row);
  harness::program_setup setup;
  setup.run_in_output_dir = true;
  harness::check_program("range_limits", loom, {"--conf-parser", "--string-parser",
                                                "--no-handle-error"},
                         driver, cases, setup);
}

// Without compiler support for long long the option is a long; with it, the
// conversion is strtoll. Both refuse what lies past 64 bits.
TEST(NumericRange, LongLongWithCompilerSupport) {
  if (!limits_as_written())
    GTEST_SKIP() << "the limits are written for LP64 with an 80-bit long double";
  std::vector<program_case> cases;
  add_limit_cases(cases, long_long_row);
  harness::program_setup setup;
  setup.run_in_output_dir = true;
  setup.compile_flags = {"-DHAVE_LONG_LONG"};
  harness::check_program("range_long_long", loom,
                         {"--conf-parser", "--string-parser", "--no-handle-error"}, driver,
                         cases, setup);
}

// Hexadecimal and octal forms without a sign keep their bits within the
// unsigned range of the type's width, as C constants do (0x80000000 is the
// int -2147483648); with a sign, and in decimal, they must lie in the signed
// range. An underflow of a floating type stores the nearest tiny value as
// before, only an overflow is refused.
std::vector<program_case> forms_and_empty_cases() {
  std::vector<program_case> cases = {
      stored(source::command_line, "count", "0x7fffffff", "2147483647"),
      stored(source::command_line, "count", "-0x80000000", "-2147483648"),
      stored(source::command_line, "count", "0x80000000", "-2147483648"),
      stored(source::command_line, "count", "0xFFFFFFFF", "-1"),
      stored(source::command_line, "count", " 0xfffffffe", "-2"),
      refused(source::command_line, "count", "0x100000000"),
      refused(source::command_line, "count", "-0x80000001"),
      refused(source::command_line, "count", "+0x80000000"),
      refused(source::command_line, "count", "4294967295"),
      stored(source::command_line, "count", "017777777777", "2147483647"),
      stored(source::command_line, "count", "020000000000", "-2147483648"),
      refused(source::command_line, "count", "040000000000"),
      stored(source::config_file, "small", "0x7fff", "32767"),
      stored(source::config_file, "small", "0x8000", "-32768"),
      stored(source::config_file, "small", "0177777", "-1"),
      refused(source::config_file, "small", "0x10000"),
      refused(source::config_file, "small", "65535"),
      stored(source::config_file, "count", "0xFFFFFFFF", "-1"),
      stored(source::string, "count", "0xFFFFFFFF", "-1"),
      stored(source::string, "big", "0x7fffffffffffffff", "9223372036854775807"),
      stored(source::string, "big", "0x8000000000000000", "-9223372036854775808"),
      stored(source::string, "big", "0xFFFFFFFFFFFFFFFF", "-1"),
      refused(source::string, "big", "0x10000000000000000"),
      stored(source::config_file, "huge", "0xFFFFFFFFFFFFFFFF", "-1"),
      refused(source::config_file, "huge", "18446744073709551615"),
      stored(source::command_line, "ratio", "3.4028235e+38", "3.40282347e+38"),
      stored(source::command_line, "ratio", "1e-50", "0"),
      stored(source::command_line, "precise", "-1e-400", "-0"),
      stored(source::command_line, "count", " 12", "12"),
      refused(source::command_line, "count", "12abc"),
  };
  // An empty number is refused instead of becoming 0.
  for (source from : every_source)
    for (const char *option : {"count", "small", "big", "huge", "ratio", "precise", "wide"})
      cases.push_back(refused(from, option, ""));
  const std::vector<program_case> more = {
      {"empty short option argument", {"cmd", "-i", ""}, "result=1\n",
       "prog: invalid numeric value: \n", 0},
      {"quoted empty value in a configuration file", {"conf", "count=\"\""}, "result=1\n",
       in_file("invalid numeric value: "), 0},
      {"empty optional argument", {"cmd", "--level="}, "result=1\n",
       "prog: invalid numeric value: \n", 0},
      {"missing optional argument stays allowed", {"cmd", "--level"}, "level=0\nresult=0\n",
       "", 0},
      // A list is refused as a whole when one value is.
      {"list at both ends", {"cmd", "-m", "2147483647,-2147483648", "-m", "0x10"},
       "list=2147483647,-2147483648,16\nresult=0\n", "", 0},
      {"list value in hexadecimal keeps its bits", {"cmd", "-m", "0xFFFFFFFF,0x80000000"},
       "list=-1,-2147483648\nresult=0\n", "", 0},
      {"list value past the end", {"cmd", "-m", "1,2147483648,3"}, "result=1\n",
       "prog: invalid numeric value: 2147483648\n", 0},
      {"empty list value", {"cmd", "-m", "1,,3"}, "result=1\n",
       "prog: invalid numeric value: \n", 0},
      {"list value past the end in a configuration file", {"conf", "list=-2147483649,1"},
       "result=1\n", in_file("invalid numeric value: -2147483649"), 0},
      {"list value past the end in a string", {"string", "-m 5,99999999999"}, "result=1\n",
       "prog: invalid numeric value: 99999999999\n", 0},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

TEST(NumericRange, OtherFormsAndEmptyNumbers) {
  if (!limits_as_written())
    GTEST_SKIP() << "the limits are written for LP64 with an 80-bit long double";
  harness::program_setup setup;
  setup.run_in_output_dir = true;
  harness::check_program("range_forms", loom,
                         {"--conf-parser", "--string-parser", "--no-handle-error"}, driver,
                         forms_and_empty_cases(), setup);
}

// A few refusals of each kind; valgrind computes x87 long doubles at double
// precision, so the long double refused here lies far past the end.
TEST(NumericRange, RefusalsLeakNothingUnderValgrind) {
  std::vector<program_case> cases = {
      stored(source::command_line, "count", "2147483647", "2147483647"),
      refused(source::command_line, "count", "2147483648"),
      refused(source::config_file, "small", "-32769"),
      refused(source::string, "big", "9223372036854775808"),
      refused(source::command_line, "huge", "-9223372036854775809"),
      refused(source::config_file, "ratio", "3.4028236e+38"),
      refused(source::string, "precise", "-1.797693134862316e+308"),
      refused(source::command_line, "wide", "1e5000"),
  };
  for (source from : every_source) cases.push_back(refused(from, "count", ""));
  for (const program_case &c : forms_and_empty_cases())
    if (c.name.find("list") != std::string::npos) cases.push_back(c);
  harness::program_setup setup;
  setup.run_in_output_dir = true;
  harness::check_program_under_valgrind("range_valgrind", loom,
                                        {"--conf-parser", "--string-parser",
                                         "--no-handle-error"},
                                        driver, cases, setup);
}

}  // namespace
