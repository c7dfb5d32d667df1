// The indentation rule shared by every output template, the field-or-callback
// choice of the top-level templates, and the result epilogue.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "skels/exit_failure.h"
#include "skels/gen_class.h"
#include "skels/header.h"

namespace {

// Exposes the fixed-text writer, which templates keep to themselves.
struct fixed_text_writer : gen_class {
  // The writer sends its text to a stream, so the stream is read back here and a test can compare
  // the whole fragment, trailing blanks included, as one string.
  static std::string fixed(const char *text, unsigned int indent) {
    std::ostringstream out;
    write_fixed(out, text, indent);
    return out.str();
  }
};

// Counterpart of fixed() for text that comes from a field. Both take the text and the indentation
// in the same order, so the two tests can hold the same kind of table and differ just in the rule
// they expect.
std::string field(const std::string &text, unsigned int indent) {
  std::ostringstream out;
  gen_class::generate_string(text, out, indent);
  return out.str();
}

// One row serves both writers: `text` goes in, `expected` is the exact output, and `name` is
// printed with a failure to tell which row it was.
struct indentation_case {
  const char *name;
  std::string text;
  unsigned int indent;
  std::string expected;
};

// The final line break gets no blanks, since nothing follows it: "a\nb\n" at 2 gives "a\n  b\n". A
// break followed by another break does count as followed by text, so the empty line in "a\n\nb" at
// 3 becomes a line of three blanks.
TEST(GenerateString, IndentsAfterLineBreaksThatMoreTextFollows) {
  const indentation_case cases[] = {
      {"line break inside, indent 2", "a\nb", 2, "a\n  b"},
      {"ending with a line break", "a\nb\n", 2, "a\n  b\n"},
      {"empty line inside", "a\n\nb", 3, "a\n   \n   b"},
      {"only a line break", "\n", 4, "\n"},
      {"indent 0 unchanged", "a\n\nb\n", 0, "a\n\nb\n"},
      {"no line break unchanged", "int x;", 8, "int x;"},
      {"empty text", "", 2, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.expected, field(c.text, c.indent)) << c.name;
}

// Here the last break is indented too: "{\n}\n" at 2 ends in two blanks, which leaves the stream
// at the right column for whatever the template writes next. Field text differs in exactly this
// point.
TEST(WriteFixed, IndentsAfterEveryLineBreakIncludingTheLast) {
  const indentation_case cases[] = {
      {"ends with a line break", "{\n}\n", 2, "{\n  }\n  "},
      {"empty lines inside an indented fragment", "a;\n\nb;\n", 2,
       "a;\n  \n  b;\n  "},
      {"no line break", "x = 1;", 4, "x = 1;"},
      {"indent 0 unchanged", "a\n\nb\n", 0, "a\n\nb\n"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.expected, fixed_text_writer::fixed(c.text.c_str(), c.indent))
        << c.name;
}

// Records where each callback runs by writing its name and the indentation
// it was given.
class recording_header : public header_parts {
 public:
  void generate_enum_types(std::ostream &s, unsigned int i) override { mark(s, "ENUMS", i); }
  void generate_group_counters(std::ostream &s, unsigned int i) override { mark(s, "GROUPS", i); }
  void generate_mode_counters(std::ostream &s, unsigned int i) override { mark(s, "MODES", i); }
  void generate_option_arg(std::ostream &s, unsigned int i) override { mark(s, "ARGS", i); }
  void generate_option_given(std::ostream &s, unsigned int i) override { mark(s, "GIVEN", i); }
  void generate_option_values_decl(std::ostream &s, unsigned int i) override { mark(s, "VALUES", i); }

 private:
  // No blank or line break is added around the mark, so all the white space next to it in the
  // header text was written by the template.
  static void mark(std::ostream &s, const char *name, unsigned int indent) {
    s << "<" << name << " " << indent << ">";
  }
};

// The parts object is passed by reference to the generator, which calls back into it while
// writing. File level is indentation 0, so the 2 seen in the struct's marks comes from the
// template.
std::string header_text(recording_header &parts) {
  header_gen_class header;
  header.names.args_info = "my_args_info";
  header.names.parser_name = "cmdline_parser";
  std::ostringstream out;
  header.generate_header(out, 0, parts);
  return out.str();
}

TEST(HeaderCallbacks, EachPartRunsOnceInPlace) {
  recording_header header;
  const std::string text = header_text(header);
  // ARGS and GIVEN stand on lines that the template indents and ends. GROUPS and MODES touch each
  // other and the closing brace, so a callback that writes nothing there leaves no blank line
  // behind.
  const std::string struct_body =
      "struct my_args_info\n{\n  <ARGS 2>\n  <GIVEN 2>\n<GROUPS 2><MODES 2>} ;\n";
  EXPECT_NE(std::string::npos, text.find(struct_body)) << text;
  EXPECT_NE(std::string::npos, text.find("#endif\n<ENUMS 0>\n/** @brief Where"))
      << text;
  EXPECT_NE(std::string::npos,
            text.find("const char *prog_name);\n\n<VALUES 0>\n#ifdef __cplusplus"))
      << text;
  // Equal first and last positions mean one occurrence. A mark that is absent would also compare
  // equal, but the three searches above already need all six. The closing part is left off so that
  // a second call with another indentation is found as well.
  for (const char *mark : {"<ENUMS", "<GROUPS", "<MODES", "<ARGS", "<GIVEN", "<VALUES"})
    EXPECT_EQ(text.find(mark), text.rfind(mark)) << mark << " runs once";
}

// The first line of the epilogue carries no indentation, as the caller has already placed the
// stream there. Later lines add it: the brace at two blanks moves to four for indentation 2, and
// the empty line becomes two blanks.
TEST(ExitFailure, EpilogueFreesAndExitsUnlessErrorsAreLeftToTheCaller) {
  struct epilogue_case {
    const char *name;
    bool handle_error;
    unsigned int indent;
    std::string expected;
  };
  const epilogue_case cases[] = {
      {"handled, file level", true, 0,
       "if (result == EXIT_FAILURE)\n"
       "  {\n"
       "    my_parser_free (args_info);\n"
       "    exit (EXIT_FAILURE);\n"
       "  }\n"
       "\n"
       "return result;"},
      {"handled, in a body", true, 2,
       "if (result == EXIT_FAILURE)\n"
       "    {\n"
       "      my_parser_free (args_info);\n"
       "      exit (EXIT_FAILURE);\n"
       "    }\n"
       "  \n"
       "  return result;"},
      {"left to the caller", false, 2, "return result;"},
  };
  for (const auto &c : cases) {
    // A new generator for each row keeps the settings of one row out of the next.
    exit_failure_gen_class epilogue;
    epilogue.parser_name = "my_parser";
    epilogue.handle_error = c.handle_error;
    std::ostringstream out;
    epilogue.generate_exit_failure(out, c.indent);
    EXPECT_EQ(c.expected, out.str()) << c.name;
  }
}

}  // namespace
