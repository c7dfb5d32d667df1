# Generates a parser for the bundled example, builds the example program with
# it and runs the program a few times. Called by the build's demo target.
function(run)
  string(REPLACE ";" " " shown "${ARGN}")
  message("$ ${shown}")
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  message("(exit status ${status})\n")
endfunction()

execute_process(
  COMMAND ${ARGLOOM} --input ${EXAMPLES}/sample.loom --output-dir ${OUT}
  RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "argloom failed on ${EXAMPLES}/sample.loom")
endif()
message("argloom wrote ${OUT}/cmdline.h and ${OUT}/cmdline.c from sample.loom\n")

execute_process(
  COMMAND ${CC} -std=c99 -Wall -Wextra -I ${OUT} ${EXAMPLES}/sample.c ${OUT}/cmdline.c
          -o ${OUT}/sample
  RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the sample program did not build")
endif()

set(sample ${OUT}/sample)
include(${EXAMPLES}/demo_runs.cmake)
