# Settings every target of ours shares: language level, warnings as errors, sanitizers.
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
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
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

# Warnings are errors in our own code; third-party headers come in as system headers.
function(project_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
                                             -Wsign-conversion -Werror)
  endif()
endfunction()

# Install places (bin, share) as the platform names them.
include(GNUInstallDirs)

# Tests and benchmarks; a build that only installs the programs (a package built without its
# checks) leaves them out, and with them Google Test and Google Benchmark.
option(BUILD_TESTING "Build the tests and benchmarks" ON)

# One Google Test executable per folder of tests; CTest learns each case by name.
if(BUILD_TESTING)
  include(GoogleTest)
  if(CMAKE_CROSSCOMPILING)
    # No Google Test is installed for the target: build it from the sources Debian ships.
    set(GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "Google Test sources for cross builds")
    set(BUILD_GMOCK OFF CACHE BOOL "")
    set(INSTALL_GTEST OFF CACHE BOOL "")
    add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    # The programs may not run at build time (no emulator, or a target this machine cannot
    # execute): CTest asks each test program for its cases when the tests run.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
    # Under Wine a program's start can take longer than the 5 s that discovery allows by default on
    # a busy machine. (CMake keeps the command it replaces under a leading underscore.)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
      macro(gtest_discover_tests target)
        _gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 ${ARGN})
      endmacro()
    endif()
  else()
    find_package(GTest REQUIRED)
  endif()
endif()

# Targets that must not depend on Qt (the number runtime, both cores, their tests and benchmarks):
# no moc/uic scanning, so a stray Qt include cannot slip in through generated code.
function(plain_cpp target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
