# Generates a parser for the bundled example, builds the example program with
# it and runs the program a few times; then the same for the example with
# commands, track. Called by the build's demo target.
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

# The example with commands, generated into a folder of its own.
set(track_out ${OUT}/track)
file(MAKE_DIRECTORY ${track_out})
execute_process(
  COMMAND ${ARGLOOM} --input ${EXAMPLES}/track/track.loom --output-dir ${track_out}
          --file-name track_cmd --func-name track_parser --arg-struct-name track_args
          --helpful-errors
  RESULT_VARIABLE generated)
if(NOT generated EQUAL 0)
  message(FATAL_ERROR "argloom failed on ${EXAMPLES}/track/track.loom")
endif()
execute_process(
  COMMAND ${CC} -std=c99 -Wall -Wextra -I ${track_out} ${EXAMPLES}/track/track.c
          ${track_out}/track_cmd.c -o ${track_out}/track
  RESULT_VARIABLE built)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "the track program did not build")
endif()
message("argloom wrote ${track_out}/track_cmd.h and track_cmd.c from track/track.loom\n")

set(sample ${OUT}/sample)
set(track ${track_out}/track)
include(${EXAMPLES}/demo_runs.cmake)
