// Generator callback for the dump function: one statement per option that
// writes what the user gave for it.
#include "model/globals.h"
#include "generator/c_text.h"
#include "generator/gm.h"
#include "skels/file_save.h"
#include "skels/file_save_multiple.h"

void CmdlineParserCreator::generate_file_save_loop(std::ostream &stream,
                                                   unsigned int indent) {
  for (const auto &option : argloom_options) {
    const std::string values =
        option->values ? parser_function_name + "_" + *option->var_name + "_values"
                       : "0";
    if (option->multiple) {
      file_save_multiple_gen_class save_multiple;
      save_multiple.opt_var = *option->var_name;
      save_multiple.opt_name = c_string_text(*option->long_name);
      save_multiple.has_arg = option->arg_type != ARG_NO;
      save_multiple.values = values;
      save_multiple.generate_file_save_multiple(stream, indent);
    } else {
      file_save_gen_class save;
      save.opt_var = *option->var_name;
      save.opt_name = c_string_text(*option->long_name);
      save.arg = arg_type_has_value(option->arg_type);
      save.values = values;
      // A flag from its variable may be given in its initial state.
      if (option->arg_type == ARG_FLAG && option->env_variable)
        save.flag_default = option->flag_state ? "1" : "0";
      save.generate_file_save(stream, indent);
    }
  }
}
