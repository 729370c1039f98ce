# Prints the configure presets of CMakePresets.json that inherit linux-cross, one a line: the
# Linux builds for other processors, whose tests run under qemu.
#
#   cmake -P tools/lib/linux-cross-presets.cmake
cmake_minimum_required(VERSION 3.25)
file(READ ${CMAKE_CURRENT_LIST_DIR}/../../CMakePresets.json presets)
string(JSON count LENGTH "${presets}" configurePresets)
math(EXPR last "${count} - 1")
foreach(at RANGE ${last})
  string(JSON name GET "${presets}" configurePresets ${at} name)
  # "inherits" is one name or a list of names, or absent.
  string(JSON parents ERROR_VARIABLE absent GET "${presets}" configurePresets ${at} inherits)
  string(JSON kind ERROR_VARIABLE absent TYPE "${presets}" configurePresets ${at} inherits)
  set(names)
  if(kind STREQUAL "ARRAY")
    string(JSON length LENGTH "${parents}")
    math(EXPR end "${length} - 1")
    foreach(parent RANGE ${end})
      string(JSON parent_name GET "${parents}" ${parent})
      list(APPEND names ${parent_name})
    endforeach()
  elseif(kind STREQUAL "STRING")
    set(names ${parents})
  endif()
  if("linux-cross" IN_LIST names)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${name})
  endif()
endforeach()
