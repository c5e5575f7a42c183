cmake_minimum_required(VERSION 3.25)
# Run after a QtTest executable is built: lists its test functions and writes
# one ctest entry for each, so that a red test names the behaviour it guards.
#
#   -D EXE=... -D PREFIX=... -D OUT=... -D ENV=a=1|b=2 [-D FUNCTIONS=f|g]
string(REPLACE "|" ";" environment "${ENV}")
string(REPLACE "|" ";" only "${FUNCTIONS}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${EXE} -functions
                OUTPUT_VARIABLE listed ERROR_VARIABLE errors RESULT_VARIABLE status)
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
if(NOT status EQUAL 0 OR NOT functions)
  message(FATAL_ERROR "${EXE} -functions listed no test functions (status ${status}):\n${errors}")
endif()
set(entries "")
foreach(function IN LISTS functions)
  string(REPLACE "()" "" function "${function}")
  if(only AND NOT function IN_LIST only)
    continue()
  endif()
  set(name "${PREFIX}.${function}")
  string(APPEND entries
         "add_test([=[${name}]=] [=[${EXE}]=] [=[${function}]=])\n"
         "set_tests_properties([=[${name}]=] PROPERTIES ENVIRONMENT [=[${environment}]=])\n")
endforeach()
file(WRITE "${OUT}" "${entries}")
