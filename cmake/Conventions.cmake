# Settings every target of ours shares: language level, warnings, sanitizers, install folders.
# How tests are added is cmake/Testing.cmake.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Microsoft's compiler: UTF-8 source and execution character sets (the texts are Russian) and
# standard conformance.
if(MSVC)
  add_compile_options(/utf-8 /permissive-)
endif()

option(SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz build (clang): our code instrumented for libFuzzer's coverage and checked by ASan and
# UBSan; only the fuzz targets link libFuzzer's main (fuzz_target in fuzz/CMakeLists.txt).
option(FUZZ "Build the libFuzzer targets (clang)" OFF)
if(FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# Our warnings, in every build. They fail the build only where CMAKE_COMPILE_WARNING_AS_ERROR says
# so, in the presets we develop with: a package build or a plain configure keeps going when the next
# compiler warns about something new. Third-party headers come in as system headers.
function(project_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wsign-conversion)
  endif()
endfunction()

# Windows program files carry no time of their build in their header (the linker writes one unless
# told not to), so the same source links to the same bytes. The release's strip writes the time
# of its commit there instead (SOURCE_DATE_EPOCH, dist/windows/windows-release.cmake.in).
if(MINGW)
  add_link_options(LINKER:--no-insert-timestamp)
endif()

# Install places (bin, share) as the platform names them; on Windows the program files stand at
# the top of the installation folder, beside each other, as Windows users find them.
if(WIN32)
  set(CMAKE_INSTALL_BINDIR . CACHE PATH "User executables")
endif()
include(GNUInstallDirs)

# The linker's map of a program, <target>.map beside it: which members of which libraries went
# into the program file. The Windows tests check the release's third-party notices against it.
function(link_map target)
  target_link_options(${target} PRIVATE "LINKER:-Map=${CMAKE_CURRENT_BINARY_DIR}/${target}.map")
endfunction()

# Targets with nothing for Qt's generators: no Q_OBJECT, form or resource file of their own (the
# number runtime, both cores, the JPEG decoder, plain tests, benchmarks and fuzz targets). moc, uic
# and rcc then neither scan nor wait on them, and a target that must not depend on Qt gets no Qt
# include through generated code.
function(without_qt_generators target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()

# Boost's header-only libraries (Boost.Multiprecision: the exact arithmetic of the pages of our own),
# from Debian's libboost-dev in every build, the cross ones too: Boost's headers are the same for
# every processor. A cross compiler reaches them through a folder that holds only Boost, never the
# host's other headers, which would stand in for its own C library's.
find_path(BOOST_INCLUDE_DIR boost/multiprecision/cpp_int.hpp PATHS /usr/include
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(boost_only ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${boost_only})
file(CREATE_LINK ${BOOST_INCLUDE_DIR}/boost ${boost_only}/boost SYMBOLIC)
add_library(boost_headers INTERFACE)
target_include_directories(boost_headers SYSTEM INTERFACE ${boost_only})
