# Run after a test binary is linked: lists its GoogleTest suites and writes CTEST_FILE with one
# test per suite (`--gtest_filter=Suite.*`). A suite's cases share one process, which costs far
# less than starting the binary (sanitizers, static set-up) once per case.
#
# Inputs: TEST_EXECUTABLE, CTEST_FILE, TEST_ASSETS (the designer data folder for RUNNER_ASSETS).
execute_process(COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}): ${errors}${listing}")
endif()

string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line IN LISTS lines)
  # Suite lines start in the first column and end with '.', perhaps followed by a type comment.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
           "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
           "set_tests_properties([==[${suite}]==] PROPERTIES ENVIRONMENT [==[RUNNER_ASSETS=${TEST_ASSETS}]==])\n")
  endif()
endforeach()
file(WRITE "${CTEST_FILE}" "${content}")
