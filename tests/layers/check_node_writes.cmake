# Fails when code outside the model assigns a field of a diagram node: every change of a
# document goes through its writer (core/model/document_writer.h), which tells every view.
# Run as: cmake -DSOURCE_DIR=<src> -P check_node_writes.cmake
#
# It looks for an assignment, or a changing string call, to parent, value, denominator, kind,
# caption or dummy through an expression that names a node (node, nodes[i], doc.node(i),
# someNode). The controls stand apart and have fields of those names of their own.

cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
set(owner "(node|Node|nodes\\[[^]]*\\]|node\\([^)]*\\))")
set(field "(parent|value|denominator|kind|caption|dummy)")
set(write "([ \t]*([-+|&]?=[^=])|\\.(assign|clear|append|push_back|insert|erase|swap|resize)\\()")
set(pattern "${owner}(\\.|->)${field}${write}")

set(problems "")
foreach(source IN LISTS sources)
  if(source MATCHES "^core/model/" OR source MATCHES "^controls/")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${source}" lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "${pattern}")
      string(STRIP "${line}" shown)
      string(APPEND problems "  ${source}:${number}: ${shown}\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "A node's fields are assigned outside the model; change them through DocumentWriter:\n${problems}")
endif()
message(STATUS "No node field is assigned outside the model")
