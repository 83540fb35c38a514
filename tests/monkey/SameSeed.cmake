# Plays the monkey twice with one seed and compares the records that end the runs.
foreach(run 1 2)
  execute_process(COMMAND ${PLAYTEST} --save early --seed 11 --minutes 1 monkey
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "run ${run} ended with ${result}:\n${output}")
  endif()
  string(STRIP "${output}" output)
  string(REGEX REPLACE ".*\n" "" last${run} "${output}")
endforeach()
if(NOT last1 STREQUAL last2)
  message(FATAL_ERROR "one seed, two games:\n${last1}\n${last2}")
endif()
