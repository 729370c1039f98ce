# What the build reads from the forms (.ui), so that code, checks and scripts outside a window take
# its caption, place and size from its form instead of a copy that can drift from it.
#
#   form_window(<program> <form.ui>)
#
# Reads the top-level widget of <form.ui> (beside the calling CMakeLists.txt) and sets on the target
# <program> FORM_CAPTION (the windowTitle), FORM_PLACE ("X,Y") and FORM_SIZE ("WIDTHxHEIGHT", its
# geometry). A change of the form configures again. uic keeps only the size of a top-level form,
# so the place reaches the program only this way.
function(form_window program form)
  set(path ${CMAKE_CURRENT_SOURCE_DIR}/${form})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
  file(READ ${path} text)
  # The top-level widget's own properties: from its start to its first child widget.
  string(FIND "${text}" "<widget " start)
  if(start EQUAL -1)
    message(FATAL_ERROR "${path}: no widget")
  endif()
  math(EXPR start "${start} + 1")
  string(SUBSTRING "${text}" ${start} -1 text)
  string(FIND "${text}" "<widget " end)
  string(SUBSTRING "${text}" 0 ${end} own)

  set(_ "[ \t\r\n]*")
  set(number "(-?[0-9]+)")
  set(geometry "<property name=\"geometry\">${_}<rect>${_}<x>${number}</x>${_}<y>${number}</y>")
  string(APPEND geometry "${_}<width>${number}</width>${_}<height>${number}</height>")
  if(NOT own MATCHES "${geometry}")
    message(FATAL_ERROR "${path}: the top-level widget has no geometry")
  endif()
  set(place "${CMAKE_MATCH_1},${CMAKE_MATCH_2}")
  set(size "${CMAKE_MATCH_3}x${CMAKE_MATCH_4}")
  if(NOT own MATCHES "<property name=\"windowTitle\">${_}<string[^>]*>([^<]*)</string>")
    message(FATAL_ERROR "${path}: the top-level widget has no windowTitle")
  endif()
  set(caption "${CMAKE_MATCH_1}")
  foreach(entity "&lt;=<" "&gt;=>" "&quot;=\"" "&apos;='" "&amp;=&")
    string(REGEX MATCH "^([^=]+)=(.*)$" pair "${entity}")
    string(REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" caption "${caption}")
  endforeach()
  set_target_properties(${program} PROPERTIES FORM_CAPTION "${caption}" FORM_PLACE "${place}"
                                              FORM_SIZE "${size}")
endfunction()
