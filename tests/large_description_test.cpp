// The largest descriptions the reader accepts arrive whole in the model: every
// option in order with its names, every text in its place, and name look-ups
// that answer as a scan of the option list in order would.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/globals.h"
#include "model/registry.h"
#include "reader/parser.h"
#include "reader/scanner.h"

namespace {

// Short letters of the first options; h and V stay free for the automatic
// options.
const std::string letters = "abcdefgijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUWXYZ0123456789";

// The most statements of each kind that the reader's stack holds: found by
// bisection with the tool, and one more must fail (checked below).
constexpr int max_options = 9992;
constexpr int max_texts = 9997;

std::string option_name(int index) { return "o" + std::to_string(index); }
char short_name(int index) {
  return index < static_cast<int>(letters.size()) ? letters[index] : 0;
}

// Flags, strings and multiple ints in turn.
std::string options_description(int count) {
  static const char *const kinds[] = {"flag off", "string optional", "int multiple optional"};
  std::string text;
  for (int i = 0; i < count; ++i) {
    const char letter = short_name(i);
    text += "option \"" + option_name(i) + "\" " + (letter ? std::string(1, letter) : "-") +
            " \"d\" " + kinds[i % 3] + "\n";
  }
  return text;
}

std::string text_of(int index) { return "t" + std::to_string(index) + " "; }

// `count` text statements, after one option when `option_first`.
std::string texts_description(int count, bool option_first) {
  std::string text = option_first ? "option \"o\" - \"d\" flag off\n" : "";
  for (int i = 0; i < count; ++i) text += "text \"" + text_of(i) + "\"\n";
  return text;
}

std::string joined_texts(int count) {
  std::string joined;
  for (int i = 0; i < count; ++i) joined += text_of(i);
  return joined;
}

int read_description(const std::string &text) {
  argloom_free();
  scanner_reset(text);
  return yyparse();
}

class LargeDescription : public ::testing::Test {
 protected:
  void TearDown() override { argloom_free(); }
};

TEST_F(LargeDescription, OneOptionMoreThanTheLargestExhaustsTheStack) {
  testing::internal::CaptureStderr();
  const int result = read_description(options_description(max_options + 1));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(2, result);
  EXPECT_NE(std::string::npos, err.find("memory exhausted")) << err;
}

TEST_F(LargeDescription, EveryOptionIsRegisteredInOrderAndFound) {
  ASSERT_EQ(0, read_description(options_description(max_options)));
  ASSERT_EQ(static_cast<std::size_t>(max_options), argloom_options.size());
  for (int i = 0; i < max_options; ++i) {
    const argloom_option &option = *argloom_options[i];
    ASSERT_EQ(option_name(i), option.long_name.value_or("")) << "option " << i;
    ASSERT_EQ(short_name(i), option.short_name) << "option " << i;
    ASSERT_EQ(2, argloom_has_option(option_name(i), 0)) << "option " << i;
  }
  for (int i = 0; i < static_cast<int>(letters.size()); ++i)
    EXPECT_EQ(3, argloom_has_option("new", letters[i])) << letters[i];
  // The first letter belongs to the first option, the name to the last.
  EXPECT_EQ(3, argloom_has_option(option_name(max_options - 1), letters[0]));
  EXPECT_EQ(2, argloom_has_option(option_name(0), letters.back()));
  EXPECT_EQ(0, argloom_has_option("new", 'h'));
}

TEST_F(LargeDescription, TextsArriveWholeAndInOrder) {
  ASSERT_EQ(0, read_description(texts_description(max_texts, false)));
  EXPECT_EQ(joined_texts(max_texts), current_text.value_or("")) << "pending text";

  ASSERT_EQ(0, read_description(texts_description(max_texts - 1, true)));
  ASSERT_EQ(1u, argloom_options.size());
  EXPECT_EQ(joined_texts(max_texts - 1), argloom_options[0]->text_after.value_or(""))
      << "text after an option";
  EXPECT_FALSE(current_text);

  testing::internal::CaptureStderr();
  EXPECT_EQ(2, read_description(texts_description(max_texts, true)));
  testing::internal::GetCapturedStderr();
}

// An option of no type with its long name and short letter ('-' for none).
option_parts named(const std::string &long_name, char short_name) {
  option_parts parts;
  parts.long_name = long_name;
  parts.short_name = short_name;
  parts.desc = std::string("d");
  return parts;
}

// Options x, y, ... given as long name and short letter ('-' for none).
struct lookup_case {
  const char *name;
  std::vector<std::pair<std::string, char>> options;
  std::string long_name;
  char short_name;
  int expected;
};

TEST_F(LargeDescription, LookUpAnswersTheFirstMatchInListOrder) {
  const std::vector<lookup_case> cases = {
      {"short letter of an earlier option, long name of a later", {{"x", 's'}, {"y", '-'}},
       "y", 's', 3},
      {"long name of an earlier option, short letter of a later", {{"x", '-'}, {"y", 's'}},
       "x", 's', 2},
      {"both names of one option", {{"x", 's'}}, "x", 's', 2},
      {"no short letter asked", {{"x", 's'}}, "y", 0, 0},
      {"neither name taken", {{"x", 's'}, {"y", 't'}}, "z", 'u', 0},
      {"a letter of none", {{"x", '-'}}, "y", '-', 0},
  };
  for (const lookup_case &c : cases) {
    argloom_free();
    for (const auto &option : c.options)
      ASSERT_EQ(0, argloom_add_option(named(option.first, option.second)))
          << c.name;
    const char asked = c.short_name == '-' ? 0 : c.short_name;
    EXPECT_EQ(c.expected, argloom_has_option(c.long_name, asked)) << c.name;
  }
}

TEST_F(LargeDescription, LookUpFollowsOptionsPutInFrontAndTheRelease) {
  ASSERT_EQ(0, argloom_add_option(named("x", '-')));
  ASSERT_EQ(2, argloom_has_option("x", 's'));
  // As the driver adds its automatic options: straight into the list.
  std::unique_ptr<argloom_option> front;
  ASSERT_EQ(0, argloom_create_option(front, named("w", 's')));
  argloom_options.insert(argloom_options.begin(), std::move(front));
  EXPECT_EQ(3, argloom_has_option("x", 's'));
  EXPECT_EQ(2, argloom_has_option("w", 0));
  argloom_free();
  EXPECT_EQ(0, argloom_has_option("x", 's'));
  EXPECT_EQ(0, argloom_add_option(named("x", 's')));
}

}  // namespace
