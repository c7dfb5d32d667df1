// Source sections of the help and version output: the text globals, the
// help arrays and the print functions.
#include "c_source.h"

// Each text is put between quotes with no escaping done here, so it must already be fit for a C
// string literal. An empty text gives "" and not a null pointer, which the strlen tests in the
// print functions rely on.
void c_source_gen_class::write_help_texts(std::ostream &stream,
                                          unsigned int indent) {
  write_fixed(stream, "const char *", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_purpose = ")", indent);
  generate_string(help.purpose, stream, indent);
  write_fixed(stream, R"(";

const char *)", indent);
  generate_string(names.args_info, stream, indent);
  // The usage becomes a chain of conditionals on the size of the package string. With limits 8 and
  // 16 before a last variant, a size of 12 fails the first test and takes the second text. The
  // first match wins, so the limits have to ascend. The size includes the terminating null when
  // the macro is a string literal, and sizeof keeps the initialiser a constant expression, which a
  // global needs in C.
  if (!help.usage_by_package_size.empty()) {
    write_fixed(stream, "_usage =", indent);
    for (const auto &variant : help.usage_by_package_size) {
      write_fixed(stream, "\n  ", indent);
      // The last variant is the final else of the chain: it gets no test, its number is not used,
      // and it ends in a semicolon. It is recognised by address, so the loop must go on taking the
      // elements by reference; a copy would never match.
      if (&variant != &help.usage_by_package_size.back()) {
        write_fixed(stream, "(sizeof (", indent);
        generate_string(names.package_var_name, stream, indent);
        write_fixed(stream, ") <= ", indent);
        generate_string(std::to_string(variant.first), stream, indent);
        write_fixed(stream, ") ? ", indent);
      }
      write_fixed(stream, R"("Usage: " )", indent);
      generate_string(names.package_var_name, stream, indent);
      write_fixed(stream, R"( ")", indent);
      generate_string(variant.second, stream, indent);
      write_fixed(stream, &variant != &help.usage_by_package_size.back() ? "\" :" : "\";", indent);
    }
    write_fixed(stream, "\n\n", indent);
  } else {
    if (help.no_package) {
      // The package is only known when the program is compiled.
      write_fixed(stream, R"(_usage = "Usage: " )", indent);
      // The macro stands between two literals that the C compiler joins to it, so it must expand
      // to a string literal.
      generate_string(names.package_var_name, stream, indent);
      write_fixed(stream, R"( ")", indent);
    } else {
      write_fixed(stream, R"(_usage = "Usage: )", indent);
    }
    generate_string(help.usage_string, stream, indent);
    write_fixed(stream, R"(";

)", indent);
  }
  // Declared here, not in the header, which has no line for it.
  write_fixed(stream, "extern const char *", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, "_versiontext;\nconst char *", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_versiontext = ")", indent);
  generate_string(help.versiontext, stream, indent);
  write_fixed(stream, R"(";

const char *)", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_description = ")", indent);
  generate_string(help.description, stream, indent);
  write_fixed(stream, R"(";

)", indent);
}

namespace {

// The array definitions and the print functions both append these to the args-info name. Taking
// the suffix from one constant keeps the name defined and the name printed the same.
const char *const help_suffix = "_help";
const char *const full_help_suffix = "_full_help";
const char *const detailed_help_suffix = "_detailed_help";

}  // namespace

// The rows come from fill, a member of c_source_parts, and have to end in a comma because the
// closing 0 follows them directly. That 0 is what stops the loop in the print functions; with no
// rows the array holds just the 0 and nothing is printed.
void c_source_gen_class::write_literal_help_array(std::ostream &stream,
                                                  unsigned int indent,
                                                  const char *suffix,
                                                  callback fill) {
  write_fixed(stream, "const char *", indent);
  generate_string(names.args_info, stream, indent);
  generate_string(suffix, stream, indent);
  write_fixed(stream, R"([] = {
)", indent);
  (parts->*fill)(stream, indent + 2);
  write_fixed(stream, R"(    0
};

)", indent);
}

void c_source_gen_class::write_help_arrays(std::ostream &stream,
                                           unsigned int indent) {
  // Just one array is written as literals, the most complete one: detailed if there are details,
  // else full if there are hidden options, else plain. With both flags set, the full and the plain
  // array are derived; with one set, only the plain one is. write_init_function repeats these
  // tests for the calls that fill the derived arrays, so the two must change together.
  if (help.has_details)
    write_literal_help_array(
        stream, indent, detailed_help_suffix,
        &c_source_parts::generate_detailed_help_option_print);
  else if (help.has_hidden)
    write_literal_help_array(
        stream, indent, full_help_suffix,
        &c_source_parts::generate_full_help_option_print);
  else
    write_literal_help_array(stream, indent, help_suffix,
                             &c_source_parts::generate_help_option_print);
  // The callbacks write the tables, functions and arrays of the derived
  // arrays.
  if (help.has_details && help.has_hidden)
    parts->generate_full_help_option_print(stream, indent);
  // This callback also supplies the rows inside the braces in the plain case above, whereas here
  // it writes complete definitions at file level.
  if (help.has_details || help.has_hidden)
    parts->generate_help_option_print(stream, indent);
}

void c_source_gen_class::write_print_functions(std::ostream &stream,
                                               unsigned int indent) {
  // The translated route has its own common part and print functions but takes the same array
  // suffixes and shares write_print_version. In both routes the static helpers come before the
  // functions that call them.
  if (translation.gettext) {
    // The help arrays stay as they were, for programs that print them.
    write_help_wrapping(stream, indent);
    parts->generate_help_parts(stream, indent);
    write_help_parts_printer(stream, indent);
    write_print_version(stream, indent);
    write_translated_help_common(stream, indent);
    write_translated_help_function(stream, indent, "_print_help", help_suffix);
    if (help.has_hidden)
      write_translated_help_function(stream, indent, "_print_full_help", full_help_suffix);
    if (help.has_details)
      write_translated_help_function(stream, indent, "_print_detailed_help",
                                     detailed_help_suffix);
    return;
  }
  write_print_version(stream, indent);
  write_print_help_common(stream, indent);
  write_print_help_function(stream, indent, "_print_help", help_suffix);
  // These two tests match the cases in which write_help_arrays provides a full or a detailed
  // array, so no print function names an array that does not exist.
  if (help.has_hidden)
    write_print_help_function(stream, indent, "_print_full_help",
                              full_help_suffix);
  if (help.has_details)
    write_print_help_function(stream, indent, "_print_detailed_help",
                              detailed_help_suffix);
}

void c_source_gen_class::write_print_version(std::ostream &stream,
                                             unsigned int indent) {
  write_fixed(stream, R"(void
)", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"(_print_version (void)
{
  printf ("%s %s\n",
          (strlen ()", indent);
  // The suffix _NAME is added to the macro's own name, so PACKAGE leads to PACKAGE_NAME. The
  // emitted code prints that one unless it is empty, and then falls back on the plain macro.
  generate_string(names.package_var_name, stream, indent);
  write_fixed(stream, "_NAME) ? ", indent);
  generate_string(names.package_var_name, stream, indent);
  write_fixed(stream, "_NAME : ", indent);
  generate_string(names.package_var_name, stream, indent);
  write_fixed(stream, R"(),
          )", indent);
  generate_string(names.version_var_name, stream, indent);
  write_fixed(stream, ");\n", indent);
  // The function body is still open here, and the return skips the text with its closing brace, so
  // write_translated_versiontext has to close it.
  if (translation.gettext) {
    write_translated_versiontext(stream, indent);
    return;
  }
  write_fixed(stream, R"(
  if (strlen ()", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_versiontext) > 0)
    printf ("\n%s\n", )", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_versiontext);
}

)", indent);
}

// Purpose and usage each bring a blank line before them, and the description one after it. The
// separate line break between them is unconditional, so the option list stays set off from the
// usage even when the description is empty. The texts are arguments to a %s format, so a percent
// sign in them is printed as it stands.
void c_source_gen_class::write_print_help_common(std::ostream &stream,
                                                 unsigned int indent) {
  write_fixed(stream, R"(static void
print_help_common (void)
{
  )", indent);
  generate_string(names.parser_name, stream, indent);
  write_fixed(stream, R"(_print_version ();

  if (strlen ()", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_purpose) > 0)
    printf ("\n%s\n", )", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_purpose);

  if (strlen ()", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_usage) > 0)
    printf ("\n%s\n", )", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_usage);

  printf ("\n");

  if (strlen ()", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_description) > 0)
    printf ("%s\n\n", )", indent);
  generate_string(names.args_info, stream, indent);
  write_fixed(stream, R"(_description);
}

)", indent);
}

// The two suffixes have to belong together, since one names the function and the other the array
// it walks. For an array of "a", "b" and 0 the loop prints two lines and stops at index 2.
void c_source_gen_class::write_print_help_function(std::ostream &stream,
                                                   unsigned int indent,
                                                   const char *function_suffix,
                                                   const char *array_suffix) {
  write_fixed(stream, R"(void
)", indent);
  generate_string(names.parser_name, stream, indent);
  generate_string(function_suffix, stream, indent);
  write_fixed(stream, R"( (void)
{
  int i = 0;
  print_help_common ();
  while ()", indent);
  generate_string(names.args_info, stream, indent);
  generate_string(array_suffix, stream, indent);
  write_fixed(stream, R"([i])
    printf ("%s\n", )", indent);
  generate_string(names.args_info, stream, indent);
  generate_string(array_suffix, stream, indent);
  write_fixed(stream, R"([i++]);
}

)", indent);
}
