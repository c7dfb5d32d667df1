# argloom_doc(<target> <description> [MAN [<section>]] [COMPLETIONS <shell>...]
#             [POT [<file>]] [COMMAND <name>] [DATE <date>]
#             [OPTIONS <argloom-doc option>...])
#
# Writes, at build time, the man page and the completion scripts (bash, zsh,
# fish) of the program <target> from its description, and installs them where
# man and the shells look: share/man/man<section>, share/bash-completion/
# completions, share/zsh/site-functions, share/fish/vendor_completions.d.
# COMMAND is the command name the files are named after and the scripts
# complete (default <target>); MAN alone means section 1; OPTIONS go to
# argloom-doc as they are (for example --set-package=NAME). When
# argloom_generate() made the parser of <target> from the same description
# (called before this function), its options that change what the program
# accepts or how it ends (--unamed-opts, --no-help, --no-version,
# --strict-hidden, --show-required, --set-package, --set-version,
# --no-handle-error, --no-handle-help, --optional-command, --helpful-errors)
# come first, each one unless
# OPTIONS gives it too, and for POT those that change which messages the
# parser has (--conf-parser, --string-parser, --include-getopt). POT writes
# the PO template of the texts a program generated with --gettext shows, to
# <file> (relative to the current binary dir; default <command>.pot in the
# folder of the other outputs), at build time and not installed: msgmerge
# and msgfmt take it from there. The page date is
# DATE, else the configure date in UTC, which CMake takes from
# SOURCE_DATE_EPOCH when that is set, so builds can be reproduced.
include_guard(GLOBAL)

# The options among argloom_generate()'s `generate_options` that argloom-doc
# takes too, in the one-word form, less those that `user_options` gives; then
# `user_options`.
function(_argloom_doc_options result generate_options user_options)
  set(given)
  foreach(option IN LISTS user_options)
    if(option MATCHES "^--([a-z-]+)")
      list(APPEND given ${CMAKE_MATCH_1})
    elseif(option MATCHES "^-u")
      list(APPEND given unamed-opts)
    elseif(option STREQUAL "-e")
      list(APPEND given no-handle-error)
    endif()
  endforeach()
  set(kept)
  set(parts)
  set(next "")
  foreach(option IN LISTS generate_options)
    if(next STREQUAL "skip")
      set(next "")
      continue()
    elseif(next)
      set(option "--${next}=${option}")
      set(next "")
    elseif(option MATCHES "^--(set-package|set-version)$")
      set(next ${CMAKE_MATCH_1})
      continue()
    elseif(option MATCHES "^(-[ifaFcH]|--(input|func-name|arg-struct-name|file-name|c-extension|header-extension|output-dir|header-output-dir|src-output-dir))$")
      set(next "skip")
      continue()
    endif()
    if(option MATCHES "^-u(.*)$")
      set(option "--unamed-opts")
      if(CMAKE_MATCH_1)
        set(option "--unamed-opts=${CMAKE_MATCH_1}")
      endif()
    endif()
    if(option STREQUAL "-e")
      set(option "--no-handle-error")
    endif()
    if(option MATCHES "^-([CSG])$")
      string(REPLACE "C" "--conf-parser" option "${CMAKE_MATCH_1}")
      string(REPLACE "S" "--string-parser" option "${option}")
      string(REPLACE "G" "--include-getopt" option "${option}")
    endif()
    if(option MATCHES "^--(no-help|no-version|strict-hidden|unamed-opts|show-required|set-package|set-version|no-handle-error|no-handle-help|optional-command|helpful-errors)(=|$)")
      if(NOT CMAKE_MATCH_1 IN_LIST given)
        list(APPEND kept ${option})
      endif()
    elseif(option MATCHES "^--(conf-parser|string-parser|include-getopt)$")
      if(NOT CMAKE_MATCH_1 IN_LIST given)
        list(APPEND parts ${option})
      endif()
    endif()
  endforeach()
  set(${result} ${kept} ${user_options} PARENT_SCOPE)
  set(${result}_PARTS ${parts} PARENT_SCOPE)
endfunction()

function(argloom_doc target description)
  # Here, not at the top: some of its directories are plain variables of the
  # scope that includes it, which the caller's directory may not see.
  include(GNUInstallDirs)
  cmake_parse_arguments(PARSE_ARGV 2 doc "" "MAN;POT;COMMAND;DATE" "COMPLETIONS;OPTIONS")
  if(doc_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "argloom_doc: unexpected arguments: ${doc_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT TARGET argloom::argloom-doc)
    message(FATAL_ERROR "argloom_doc: the target argloom::argloom-doc is not defined")
  endif()
  set(section ${doc_MAN})
  if(NOT section AND "MAN" IN_LIST doc_KEYWORDS_MISSING_VALUES)
    set(section 1)
  endif()
  set(command ${target})
  if(doc_COMMAND)
    set(command ${doc_COMMAND})
  endif()
  set(date ${doc_DATE})
  if(NOT date)
    string(TIMESTAMP date "%Y-%m-%d" UTC)
  endif()
  get_filename_component(description ${description} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  set(generate_options)
  if(TARGET ${target})
    get_property(generate_options TARGET ${target} PROPERTY ARGLOOM_OPTIONS_${description})
  endif()
  _argloom_doc_options(doc_OPTIONS "${generate_options}" "${doc_OPTIONS}")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_doc)
  set(doc_tool $<TARGET_FILE:argloom::argloom-doc>)
  set(outputs)

  if(section)
    set(page ${dir}/${command}.${section})
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${doc_tool} --input=${description} --man --section=${section} --date=${date}
        ${doc_OPTIONS} --output=${page}
      DEPENDS argloom::argloom-doc ${description}
      COMMENT "Writing the man page of ${command}"
      VERBATIM)
    list(APPEND outputs ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endif()

  foreach(shell IN LISTS doc_COMPLETIONS)
    if(shell STREQUAL "bash")
      set(script ${dir}/bash/${command})
      set(destination ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
    elseif(shell STREQUAL "zsh")
      set(script ${dir}/zsh/_${command})
      set(destination ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
    elseif(shell STREQUAL "fish")
      set(script ${dir}/fish/${command}.fish)
      set(destination ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)
    else()
      message(FATAL_ERROR "argloom_doc: no completion for the shell ${shell} (bash, zsh, fish)")
    endif()
    add_custom_command(OUTPUT ${script}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/${shell}
      COMMAND ${doc_tool} --input=${description} --completion=${shell} --command=${command}
        ${doc_OPTIONS} --output=${script}
      DEPENDS argloom::argloom-doc ${description}
      COMMENT "Writing the ${shell} completion of ${command}"
      VERBATIM)
    list(APPEND outputs ${script})
    install(FILES ${script} DESTINATION ${destination})
  endforeach()

  set(pot ${doc_POT})
  if(NOT pot AND "POT" IN_LIST doc_KEYWORDS_MISSING_VALUES)
    set(pot ${dir}/${command}.pot)
  endif()
  if(pot)
    get_filename_component(pot ${pot} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_BINARY_DIR})
    get_filename_component(pot_dir ${pot} DIRECTORY)
    # Run from the source folder, so that the references name the
    # description as the project's sources do.
    file(RELATIVE_PATH relative_description ${CMAKE_CURRENT_SOURCE_DIR} ${description})
    add_custom_command(OUTPUT ${pot}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${pot_dir}
      COMMAND ${doc_tool} --input=${relative_description} --pot ${doc_OPTIONS}
        ${doc_OPTIONS_PARTS} --output=${pot}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      DEPENDS argloom::argloom-doc ${description}
      COMMENT "Writing the PO template of ${command}"
      VERBATIM)
    list(APPEND outputs ${pot})
  endif()

  if(NOT outputs)
    message(FATAL_ERROR "argloom_doc: neither MAN nor COMPLETIONS given for ${target}")
  endif()
  add_custom_target(${target}_doc ALL DEPENDS ${outputs})
endfunction()
