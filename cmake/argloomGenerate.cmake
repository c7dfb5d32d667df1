# argloom_generate(<target> <description>
#                  [FILE_NAME n] [FUNC_NAME f] [STRUCT_NAME s]
#                  [OUTPUT_DIR d] [OPTIONS ...])
#
# Generates a command-line parser from <description> (a .loom file, relative
# to the current source directory unless absolute) at build time, adds the
# generated source to <target> and the output directory to its include path.
# FILE_NAME, FUNC_NAME and STRUCT_NAME are argloom's --file-name, --func-name
# and --arg-struct-name; a name left out keeps argloom's default (cmdline,
# cmdline_parser, argloom_args_info). OUTPUT_DIR, relative to the current
# binary dir, defaults to <target>_argloom there; OPTIONS are further argloom
# options (--conf-parser, --unamed-opts, -c cpp ...). CMake has to know the
# file names before argloom runs, so OPTIONS may not change the file name or
# the output directories, and the description's args statement may change
# neither them nor the extensions: such a statement stops the build with a
# message naming it. The parser is generated again when the description or
# argloom changes; argloom_doc() for the same target and description uses the
# OPTIONS that change what the program accepts.
#
# The generated files open with a comment holding argloom's command line. So
# that they are the same bytes in every build directory, argloom runs inside
# the output directory on a copy of the description there, and is started by
# its bare name through PATH rather than by its full path.
# A property, not a variable: a project that adds argloom's tree with
# add_subdirectory calls the function from a scope that does not see
# argloom's variables.
set_property(GLOBAL PROPERTY ARGLOOM_CHECK_ARGS ${CMAKE_CURRENT_LIST_DIR}/argloomCheckArgs.cmake)

function(argloom_generate target description)
  cmake_parse_arguments(PARSE_ARGV 2 arg
    "" "FILE_NAME;FUNC_NAME;STRUCT_NAME;OUTPUT_DIR" "OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR
      "argloom_generate: unknown arguments: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET ${target})
    message(FATAL_ERROR "argloom_generate: ${target} is not a target")
  endif()
  if(NOT TARGET argloom::argloom)
    message(FATAL_ERROR
      "argloom_generate: the target argloom::argloom is missing; use "
      "find_package(argloom) or add argloom's source tree with add_subdirectory")
  endif()

  get_filename_component(description ${description} ABSOLUTE)
  get_filename_component(description_name ${description} NAME)
  set(out ${arg_OUTPUT_DIR})
  if(NOT out)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_argloom)
  endif()
  get_filename_component(out ${out} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})

  set(file_name cmdline)
  set(c_extension c)
  set(header_extension h)
  set(argloom_args --input ${description_name})
  if(arg_FILE_NAME)
    set(file_name ${arg_FILE_NAME})
    list(APPEND argloom_args --file-name ${arg_FILE_NAME})
  endif()
  if(arg_FUNC_NAME)
    list(APPEND argloom_args --func-name ${arg_FUNC_NAME})
  endif()
  if(arg_STRUCT_NAME)
    list(APPEND argloom_args --arg-struct-name ${arg_STRUCT_NAME})
  endif()

  # The output names depend on the extension options; the places of the files
  # are this function's to choose.
  set(next "")
  foreach(option IN LISTS arg_OPTIONS)
    if(next)
      set(${next} ${option})
      set(next "")
    elseif(option MATCHES "^(-c|--c-extension)$")
      set(next c_extension)
    elseif(option MATCHES "^(-H|--header-extension)$")
      set(next header_extension)
    elseif(option MATCHES "^(--c-extension=|-c)(.+)$")
      set(c_extension ${CMAKE_MATCH_2})
    elseif(option MATCHES "^(--header-extension=|-H)(.+)$")
      set(header_extension ${CMAKE_MATCH_2})
    elseif(option MATCHES "^(-i|-F|--(input|file-name|output-dir|header-output-dir|src-output-dir)(=|$))")
      message(FATAL_ERROR
        "argloom_generate: ${option} in OPTIONS: give the description as the "
        "second argument, the file name as FILE_NAME, the directory as OUTPUT_DIR")
    endif()
  endforeach()
  list(APPEND argloom_args ${arg_OPTIONS})
  set_property(TARGET ${target} PROPERTY ARGLOOM_OPTIONS_${description} ${arg_OPTIONS})

  get_property(check_args GLOBAL PROPERTY ARGLOOM_CHECK_ARGS)
  file(MAKE_DIRECTORY ${out})
  set(header ${out}/${file_name}.${header_extension})
  set(source ${out}/${file_name}.${c_extension})
  set(copy ${out}/${description_name})
  get_filename_component(header_dir ${header} DIRECTORY)
  add_custom_command(
    OUTPUT ${header} ${source}
    BYPRODUCTS ${copy}
    COMMAND ${CMAKE_COMMAND} -DDESCRIPTION=${description} -P ${check_args}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${header_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${description} ${copy}
    COMMAND ${CMAKE_COMMAND} -E env "PATH=$<TARGET_FILE_DIR:argloom::argloom>"
            $<TARGET_FILE_NAME:argloom::argloom> ${argloom_args}
    WORKING_DIRECTORY ${out}
    DEPENDS ${description} argloom::argloom $<TARGET_FILE:argloom::argloom>
    COMMENT "argloom: generating ${file_name}.${header_extension} and ${file_name}.${c_extension} from ${description}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header} ${source})
  target_include_directories(${target} PRIVATE ${out})
endfunction()
