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

# One GoogleTest binary per layer, from the tests/<layer> folder that mirrors src/<layer>.
function(runner_layer_tests layer)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target ${layer})
  add_executable(${target}_tests ${sources})
  target_include_directories(${target}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target}_tests PRIVATE runner_${target} runner_test_support
                        GTest::gmock GTest::gtest GTest::gtest_main)
  gtest_discover_tests(${target}_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "RUNNER_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
