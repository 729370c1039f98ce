# Fails unless every feature in NEEDED (comma-separated) is on in the Qt configured in BUILD: Qt
# turns a feature off by itself when one it stands on is off, and the programs would then not
# build, or lose a control.
cmake_policy(VERSION 3.25)
string(REPLACE "," ";" NEEDED "${NEEDED}")
file(GLOB headers ${BUILD}/src/corelib/*-config*.h ${BUILD}/src/gui/*-config*.h
     ${BUILD}/src/widgets/*-config*.h)
set(defined)
foreach(header IN LISTS headers)
  file(STRINGS ${header} lines REGEX "^#define QT_FEATURE_[a-z0-9_]+ 1$")
  list(APPEND defined ${lines})
endforeach()
foreach(feature IN LISTS NEEDED)
  if(NOT "#define QT_FEATURE_${feature} 1" IN_LIST defined)
    message(FATAL_ERROR "Qt is configured without the feature ${feature}, which the programs need")
  endif()
endforeach()
