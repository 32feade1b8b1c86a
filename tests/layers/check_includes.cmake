# Reads every source file of src/ and fails when a file includes a header of a layer above its
# own, so dependencies keep pointing one way. Run as: cmake -DSOURCE_DIR=<src> -P check_includes.cmake
#
# Each folder lists the folders whose headers it may include ("" is the folder's own files by
# bare name). The model and the file format include no Qt header at all.

cmake_minimum_required(VERSION 3.25)

set(rules
  "core/base|core/base"
  "core/model|core/base core/model"
  "core/analysis|core/base core/model core/format core/analysis"
  "core/format|core/base core/model core/format"
  "core/render|core/base core/model core/render"
  "core/writers|core/base core/model core/format core/analysis core/render core/writers"
  "services|core services"
  "view|core services view controls"
  "document|core services document"
  "edit|core services view controls edit"
  "output|core services view output"
  "tools|core"
  "controls|")
set(no_qt core/base core/model core/analysis core/format)

set(problems "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(LENGTH parts count)
  set(allowed "")
  if(count GREATER 1)
    list(GET parts 1 allowed)
    separate_arguments(allowed)
  endif()
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  if(NOT files)
    list(APPEND problems "no sources in ${folder}: the rules no longer match the tree")
  endif()
  foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH shown "${SOURCE_DIR}" "${file}")
    foreach(line IN LISTS lines)
      if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header "${CMAKE_MATCH_1}")
        if(NOT header MATCHES "/")
          continue()  # a file of its own folder
        endif()
        set(ok FALSE)
        foreach(prefix IN LISTS allowed)
          string(LENGTH "${prefix}/" length)
          string(SUBSTRING "${header}" 0 ${length} start)
          if(start STREQUAL "${prefix}/")
            set(ok TRUE)
          endif()
        endforeach()
        if(NOT ok)
          list(APPEND problems "${shown} includes \"${header}\", above its layer")
        endif()
      elseif(folder IN_LIST no_qt AND line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]*)")
        list(APPEND problems "${shown} includes <${CMAKE_MATCH_1}>, but ${folder} uses no Qt")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Layer check:\n  ${text}")
endif()
message(STATUS "Layer check: every include points down or across its own layer")
