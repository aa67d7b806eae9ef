# Checks that every include between the project's own folders points down: a file may include
# files of its own floor or of a lower one, never of a higher one.
#   cmake -D SOURCE_DIR=<src folder> -P cmake/RunnerIncludeFloors.cmake
# Fails naming each file, line and include that points up, and each folder with no floor.
#
# Floors of src/, lowest first (DESIGN.md's layers; apps/ stands above them all).
cmake_minimum_required(VERSION 3.25)
set(layer_floors platform framework ui features game editor)
# Floors inside src/game, lowest first. Folders on one floor may include one another; a new
# folder needs a floor here before it builds.
set(game_floors
    "foundation"
    "input services components"
    "gameplay level finale hud progression"
    "autoplay debugging feature_modules"
    "composition")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "RunnerIncludeFloors: pass -D SOURCE_DIR=<the src folder to check>")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# Sets `out` to "<layer floor>.<game floor>" of a path under src/, or to "" with `error` set.
function(floor_of path out error)
  string(REPLACE "/" ";" parts "${path}")
  list(GET parts 0 layer)
  list(FIND layer_floors "${layer}" layer_floor)
  if(layer_floor EQUAL -1)
    set(${out} "" PARENT_SCOPE)
    set(${error} "folder src/${layer} has no floor in cmake/RunnerIncludeFloors.cmake" PARENT_SCOPE)
    return()
  endif()
  set(game_floor 0)
  list(LENGTH parts depth)
  if(layer STREQUAL "game" AND depth GREATER 2)
    list(GET parts 1 folder)
    set(game_floor -1)
    set(index 0)
    foreach(floor IN LISTS game_floors)
      string(REPLACE " " ";" folders "${floor}")
      if(folder IN_LIST folders)
        set(game_floor ${index})
      endif()
      math(EXPR index "${index} + 1")
    endforeach()
    if(game_floor EQUAL -1)
      set(${out} "" PARENT_SCOPE)
      set(${error} "folder src/game/${folder} has no floor in cmake/RunnerIncludeFloors.cmake" PARENT_SCOPE)
      return()
    endif()
  endif()
  math(EXPR floor "${layer_floor} * 100 + ${game_floor}")
  set(${out} ${floor} PARENT_SCOPE)
  set(${error} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(faults "")
foreach(source IN LISTS sources)
  floor_of("${source}" source_floor error)
  if(error)
    list(APPEND faults "${error} (src/${source})")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" top "${included}")
    if(NOT top IN_LIST layer_floors)
      continue()
    endif()
    floor_of("${included}" included_floor error)
    if(error)
      list(APPEND faults "${error} (included by src/${source})")
    elseif(included_floor GREATER source_floor)
      list(APPEND faults "src/${source} includes \"${included}\", which stands above it: move the shared part down or the including file up")
    endif()
  endforeach()
endforeach()

list(LENGTH sources checked)
if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " listed)
  message(FATAL_ERROR "${count} include(s) point up among ${checked} files:\n  ${listed}")
endif()
message(STATUS "${checked} files: every include points down")
