// Template of the whole generated header.
#ifndef ARGLOOM_SKELS_HEADER_H
#define ARGLOOM_SKELS_HEADER_H

#include "gen_class.h"

// Holds the texts and switches of the generated header and leaves six parts of it to a derived
// class. A string marked as a callback is paired with the pure virtual method it names;
// field_or_callback of gen_class writes such a string when it holds text and calls the method when
// it is empty.
class header_gen_class : public gen_class {
 public:
  // Lets a derived object be deleted through a header_gen_class pointer. The destructor of
  // gen_class is not virtual, so a gen_class pointer does not serve for that.
  virtual ~header_gen_class() = default;

  std::string args_info;
  std::string enum_types;  // callback generate_enum_types
  // The switches start out false and the strings empty, so a field left unset still has a defined
  // value.
  bool generate_config_parser = false;
  bool generate_string_parser = false;
  std::string generator_version;
  std::string group_counters;  // callback generate_group_counters
  bool has_details = false;
  bool has_environment = false;  // some option has a variable
  bool has_hidden = false;
  std::string header_file_ext;
  std::string header_file_name;
  std::string ifndefname;
  std::string mode_counters;       // callback generate_mode_counters
  std::string option_arg;          // callback generate_option_arg
  std::string option_given;        // callback generate_option_given
  std::string option_values_decl;  // callback generate_option_values_decl
  std::string package_var_name;
  std::string package_var_val;
  std::string parser_name;
  std::string version_var_name;
  std::string version_var_val;

  // The callbacks share the signature field_or_callback expects of its member pointer, so a
  // changed parameter list would no longer fit it. A derived class that leaves one undefined stays
  // abstract.
  virtual void generate_enum_types(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_group_counters(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_mode_counters(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_option_arg(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_option_given(std::ostream &stream, unsigned int indent) = 0;
  virtual void generate_option_values_decl(std::ostream &stream, unsigned int indent) = 0;

  void generate_header(std::ostream &stream, unsigned int indent);

 private:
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
