# Run by argloom_generate() before argloom, as
#   cmake -DDESCRIPTION=<file> -P argloomCheckArgs.cmake
# The build has to know the names and places of the generated files before
# argloom runs, so an args statement that changes them stops the build here,
# naming the statement, rather than later on a header that is not there.

cmake_minimum_required(VERSION 3.16)
file(READ "${DESCRIPTION}" text)
# One list element per line: semicolons and brackets would split or join
# the elements.
string(REPLACE ";" "," text "${text}")
string(REPLACE "[" "(" text "${text}")
string(REPLACE "]" ")" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

# What argloom_generate() sets itself; a long option may be abbreviated.
set(owned file-name c-extension header-extension output-dir header-output-dir src-output-dir)
# Options whose argument may be the next word.
set(with_argument input func-name arg-struct-name set-package set-version)

function(changes_names args result)
  string(REGEX MATCHALL "[^ \t]+" words "${args}")
  set(skip_next FALSE)
  foreach(word IN LISTS words)
    if(skip_next)
      set(skip_next FALSE)
    elseif(word MATCHES "^--([^=]+)(=?)")
      set(name ${CMAKE_MATCH_1})
      set(has_value ${CMAKE_MATCH_2})
      foreach(candidate IN LISTS owned)
        string(FIND "${candidate}" "${name}" at)
        if(at EQUAL 0)
          set(${result} "${word}" PARENT_SCOPE)
          return()
        endif()
      endforeach()
      if(NOT has_value AND name IN_LIST with_argument)
        set(skip_next TRUE)
      endif()
    elseif(word MATCHES "^-(.+)$")
      # A cluster of short options, up to one that takes the rest as its
      # argument.
      set(letters ${CMAKE_MATCH_1})
      string(LENGTH "${letters}" count)
      foreach(i RANGE 1 ${count})
        math(EXPR at "${i} - 1")
        string(SUBSTRING "${letters}" ${at} 1 letter)
        if(letter MATCHES "^[FcH]$")
          set(${result} "-${letter}" PARENT_SCOPE)
          return()
        elseif(letter MATCHES "^[ifa]$")
          if(i EQUAL count)
            set(skip_next TRUE)
          endif()
          break()
        elseif(letter STREQUAL "u")
          break()
        endif()
      endforeach()
    endif()
  endforeach()
  set(${result} "" PARENT_SCOPE)
endfunction()

set(number 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(line MATCHES "^[ \t]*args[ \t]*\"(([^\"\\\\]|\\\\.)*)\"")
    changes_names("${CMAKE_MATCH_1}" option)
    if(option)
      string(STRIP "${line}" statement)
      message(FATAL_ERROR
        "argloom_generate: ${DESCRIPTION}:${number}: the statement ${statement} "
        "changes the name or the place of the generated files (${option}); "
        "argloom_generate() chooses them: give FILE_NAME or OUTPUT_DIR, or the "
        "extension options in OPTIONS, instead")
    endif()
  endif()
endforeach()
