# Fails when a file under src/ includes a folder that lies above its own in the
# layer order (the README's code layout), or when a folder of src/ has no place
# in that order. A folder includes only itself and the folders below it.
#
#   cmake -DSRC=<checkout>/src -P scripts/check-include-direction.cmake

set(order engine platform utility config core gameplay content shell playerdata ui services)

if(NOT SRC)
  message(FATAL_ERROR "check-include-direction: pass -DSRC=<the src folder>")
endif()

set(problems 0)
file(GLOB folders RELATIVE ${SRC} ${SRC}/*)
foreach(folder ${folders})
  if(IS_DIRECTORY ${SRC}/${folder})
    list(FIND order ${folder} rank)
    if(rank EQUAL -1)
      message("src/${folder}/ has no place in the layer order")
      math(EXPR problems "${problems} + 1")
    endif()
  endif()
endforeach()

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
foreach(file ${files})
  string(REGEX MATCH "^[^/]+" folder "${file}")
  list(FIND order "${folder}" rank)
  if(rank EQUAL -1)
    continue()
  endif()
  file(STRINGS ${SRC}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" target "${included}")
    list(FIND order "${target}" targetRank)
    if(targetRank GREATER rank)
      message("src/${file}: includes \"${included}\", which lies above ${folder}/")
      math(EXPR problems "${problems} + 1")
    endif()
  endforeach()
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "check-include-direction: ${problems} include(s) against the layer order")
endif()
