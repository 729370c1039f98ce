# Shared part of the MinGW-w64 toolchain files, which set CMAKE_SYSTEM_PROCESSOR first: Debian's
# `-posix` compilers (their C++ runtime has std::thread), with the runtime linked in statically so
# each program file runs on its own.
set(CMAKE_SYSTEM_NAME Windows)
set(mingw_triple ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32)

set(CMAKE_C_COMPILER ${mingw_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triple}-windres)

# Every function and datum in its own section, and the link keeps only the sections that the
# program reaches: Qt, linked in statically and built with these same flags (tools/windows-sdk.sh
# uses this file), brings far more than the two windows use.
set(CMAKE_C_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "-ffunction-sections -fdata-sections")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--gc-sections")

# Libraries and packages come from the target's tree only, programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The target's Qt and libjpeg, built by tools/windows-sdk.sh into the user's cache folder; its
# complete build joins the target's tree. Qt's build tools (moc, rcc, uic) are the host's, of the
# same version. Not while tools/windows-sdk.sh builds that very folder.
if(NOT DEFINED ENV{TYRE_WINDOWS_SDK_BUILD})
  include(${CMAKE_CURRENT_LIST_DIR}/windows-sdk-folder.cmake)
  complete_windows_sdk(${CMAKE_SYSTEM_PROCESSOR} windows_sdk)
  file(GLOB host_qt_config /usr/lib/*/cmake/Qt6/Qt6Config.cmake)
  if(windows_sdk AND host_qt_config)
    list(APPEND CMAKE_FIND_ROOT_PATH "${windows_sdk}")
    set(QT_HOST_PATH /usr)
    list(GET host_qt_config 0 host_qt_config)
    cmake_path(GET host_qt_config PARENT_PATH host_qt_cmake_dir)
    cmake_path(GET host_qt_cmake_dir PARENT_PATH QT_HOST_PATH_CMAKE_DIR)
  endif()
endif()
