// Descriptions the benchmarks read and generate from, written the same way
// for the build-time fixtures and for the benchmarks that create their own.
#ifndef ARGLOOM_BENCH_DESCRIPTION_H
#define ARGLOOM_BENCH_DESCRIPTION_H

#include <string>

namespace bench {

// The kinds cycle with this period; option `oN` has kind N % kind_count.
constexpr int kind_count = 8;

// `count` options of mixed kinds (flag, string, int with default, double,
// long, enum, multiple int, multiple string) named o0, o1, ...; the first
// ones have short letters. With `package`, package and version statements
// come first.
std::string option_description(int count, bool package = true);

// The options of option_description with groups, modes, details and hidden
// options: the first rich_groups * rich_group_size options belong to groups
// (the even-numbered ones required), the next rich_modes * rich_mode_size to
// modes; every rich_details_period-th option has details, and the last of
// every rich_hidden_period options is hidden.
std::string rich_description(int count);
constexpr int rich_groups = 20, rich_group_size = 25;
constexpr int rich_modes = 5, rich_mode_size = 20;
constexpr int rich_details_period = 9, rich_hidden_period = 50;

// The largest `count` that option_description(count, false) may have before
// the reading stack is exhausted.
constexpr int max_options = 9989;

// `count` text statements of about 100 bytes each; with `after_option` they
// follow one option (its text after), else they stay pending.
std::string text_description(int count, bool after_option);
constexpr int max_pending_texts = 9997;
constexpr int max_texts_after_option = 9996;

// One option accepting `count` values.
std::string values_description(int count);

// The short letter of option `index`, '-' for none (h and V are left to the
// automatic options).
char short_letter(int index);

}  // namespace bench

#endif
