#include "generic_option.h"

// The ? letter shares its value with the one getopt_long returns for an
// option it could not take (after printing why). Only the latter sets optopt,
// or consumes an element that starts with "--" other than an argument of -?.
void generic_option_gen_class::generate_generic_option(std::ostream &stream,
                                                       unsigned int indent) {
  write_fixed(stream, "case ", indent);
  generate_string(case_label, stream, indent);
  write_fixed(stream, ":\t/* ", indent);
  generate_string(option_comment, stream, indent);
  write_fixed(stream, ".  */\n", indent);
  if (short_option_question_mark) write_refusal_test(stream, indent);
  if (short_option_question_mark && !refusal_short_options.empty()) {
    write_fixed(stream, R"(
    {
      if (params->print_errors)
        print_option_error (argv, optind, optopt, ")", indent);
    generate_string(refusal_short_options, stream, indent + 8);
    write_fixed(stream, R"(", long_options,
                            additional_error);
      goto failure;
    }
)", indent);
  } else if (short_option_question_mark)
    write_fixed(stream, "\n    goto failure;\n", indent);
  if (!flag_state.empty()) {
    write_fixed(stream, "  store_flag_state (&option_rows[", indent);
    generate_string(row, stream, indent);
    write_fixed(stream, "], args_info, &local_args_info, ", indent);
    generate_string(flag_state, stream, indent);
    write_fixed(stream, ", override);\n  continue;\n", indent);
    return;
  }
  write_fixed(stream, "  row = ", indent);
  generate_string(row, stream, indent);
  write_fixed(stream, ";\n  break;\n", indent);
}

void generic_option_gen_class::write_refusal_test(std::ostream &stream, unsigned int indent) {
  write_fixed(stream, R"(  if (optopt || (optind > scan_start && argv[optind - 1][0] == '-'
                 && argv[optind - 1][1] == '-')", indent);
  if (takes_argument) write_fixed(stream, "\n                 && argv[optind - 1] != optarg", indent);
  write_fixed(stream, "))", indent);
}
