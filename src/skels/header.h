// Template of the whole generated header.
#ifndef ARGLOOM_SKELS_HEADER_H
#define ARGLOOM_SKELS_HEADER_H

#include "code_names.h"
#include "gen_class.h"

// What the header template writes through its generator: the parts that
// depend on the individual options.
class header_parts {
 public:
  virtual ~header_parts() = default;

  virtual void generate_enum_types(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_group_counters(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_mode_counters(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_option_arg(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_option_given(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_option_values_decl(std::ostream &stream, unsigned int indent) = 0;
  // What a program with commands adds: the command given and one member per
  // command, at the end of the struct; the prototypes of their help. A
  // program without commands has none.
  virtual void generate_command_members(std::ostream &, unsigned int) {}
  virtual void generate_command_prototypes(std::ostream &, unsigned int) {}
};

class header_gen_class : public gen_class {
 public:
  code_names names;
  bool generate_config_parser = false;
  bool generate_string_parser = false;
  bool has_details = false;
  bool has_environment = false;  // some option has a variable
  bool has_hidden = false;
  std::string header_file_name;
  std::string ifndefname;
  std::string package_var_val;
  std::string version_var_val;


  // The option-dependent parts are written by `parts`.
  void generate_header(std::ostream &stream, unsigned int indent, header_parts &parts);

 private:
  header_parts *parts = nullptr;  // set while a file is written
  // header.cpp: the sections of the header, in file order.
  void write_opening(std::ostream &stream, unsigned int indent);
  void write_macros(std::ostream &stream, unsigned int indent);
  void write_args_info_struct(std::ostream &stream, unsigned int indent);
  void write_params_struct(std::ostream &stream, unsigned int indent);
  void write_externs(std::ostream &stream, unsigned int indent);
  void write_parser_prototypes(std::ostream &stream, unsigned int indent);
  void write_output_prototypes(std::ostream &stream, unsigned int indent);
  void write_init_prototypes(std::ostream &stream, unsigned int indent);
  void write_config_prototypes(std::ostream &stream, unsigned int indent);
  void write_string_prototypes(std::ostream &stream, unsigned int indent);
  void write_required_prototype(std::ostream &stream, unsigned int indent);
  void write_closing(std::ostream &stream, unsigned int indent);
};

#endif
