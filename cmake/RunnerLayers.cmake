# One static library per layer, its sources gathered from the layer's folder so that a new
# file needs no build change. Include paths are rooted at src/: #include "framework/core/x.h".
function(runner_layer name)
  cmake_parse_arguments(LAYER "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_DEPENDS})
endfunction()

# Test files are compiled in batches (a unity build): the files of one folder, at most
# RUNNER_UNITY_BATCH at a time, are included into one translation unit, so the test framework's
# headers and templates are compiled once per batch rather than once per file. Names local to a
# test file (its unnamed namespace) must therefore differ from those of the other files in its
# folder. RUNNER_UNITY_TESTS=OFF compiles every file on its own.
option(RUNNER_UNITY_TESTS "Compile the test files of one folder together, in batches" ON)
set(RUNNER_UNITY_BATCH 8 CACHE STRING "Test files per unity batch")
function(runner_unity_groups target)
  if(NOT RUNNER_UNITY_TESTS)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # GCC warns about a type with a member of an unnamed-namespace type when the type is defined in
  # an included file rather than in the file being compiled; in a batch every test file is an
  # included one, so the warning would flag each coroutine frame and fixture of a test file.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  set(sources ${ARGN})
  list(SORT sources)
  foreach(source ${sources})
    get_filename_component(folder ${source} DIRECTORY)
    file(RELATIVE_PATH folder ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${folder}" group)
    if(NOT DEFINED files_in_${group})
      set(files_in_${group} 0)
    endif()
    math(EXPR batch "${files_in_${group}} / ${RUNNER_UNITY_BATCH}")
    math(EXPR files_in_${group} "${files_in_${group}} + 1")
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group}_${batch})
  endforeach()
endfunction()

# One GoogleTest binary per layer, from the tests/<layer> folder that mirrors src/<layer>.
function(runner_layer_tests layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target ${layer})
  add_executable(${target}_tests ${sources})
  runner_unity_groups(${target}_tests ${sources})
  target_include_directories(${target}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target}_tests PRIVATE runner_${target} runner_test_support
                        GTest::gmock GTest::gtest GTest::gtest_main)
  runner_suite_tests(${target}_tests)
endfunction()

# One CTest test per GoogleTest suite of `target`, listed after each link
# (cmake/RunnerTestSuites.cmake): `ctest -R Suite` runs a suite, the binary's --gtest_filter one case.
function(runner_suite_tests target)
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${target}> -D CTEST_FILE=${suites}
                             -D TEST_ASSETS=${PROJECT_SOURCE_DIR}/assets -P ${PROJECT_SOURCE_DIR}/cmake/RunnerTestSuites.cmake
                     BYPRODUCTS ${suites} VERBATIM)
  set(include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(WRITE ${include}
       "if(EXISTS [==[${suites}]==])\n  include([==[${suites}]==])\nelse()\n"
       "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include})
endfunction()
