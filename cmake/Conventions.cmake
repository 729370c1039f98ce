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

# Install places (bin, share) as the platform names them; on Windows the program files stand at
# the top of the installation folder, beside each other, as Windows users find them.
if(WIN32)
  set(CMAKE_INSTALL_BINDIR . CACHE PATH "User executables")
endif()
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

# Window tests see only the faces that a fresh Debian installation of the package has: Liberation 2,
# which the package depends on and the forms name, and DejaVu's core faces, which fontconfig's own
# package brings. A machine with more fonts then cannot hide a text that these faces would cut.
# Qt finds them through fontconfig on Linux; under Wine the offscreen platform reads one folder of
# fonts (QT_QPA_FONTDIR, set by the tests' main), the same faces through Wine's drive Z:.
set(native_linux_tests FALSE)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
  set(native_linux_tests TRUE)
endif()
if(BUILD_TESTING AND (native_linux_tests OR (WIN32 AND CMAKE_HOST_UNIX)))
  # fonts-liberation2 owns its folder; fonts-dejavu-extra shares DejaVu's, so the core files by name.
  set(liberation /usr/share/fonts/truetype/liberation2)
  set(dejavu_core DejaVuSans DejaVuSans-Bold DejaVuSansMono DejaVuSansMono-Bold DejaVuSerif
                  DejaVuSerif-Bold)
  list(TRANSFORM dejavu_core PREPEND /usr/share/fonts/truetype/dejavu/)
  list(TRANSFORM dejavu_core APPEND .ttf)
  foreach(face IN LISTS dejavu_core ITEMS ${liberation}/LiberationSans-Regular.ttf
                                          ${liberation}/LiberationSans-Bold.ttf)
    if(NOT EXISTS ${face})
      message(FATAL_ERROR "${face} is missing: the window tests need fonts-liberation2 and "
                          "fonts-dejavu-core (tools/install-deps.sh installs them)")
    endif()
  endforeach()
  file(GLOB test_faces ${liberation}/*.ttf)
  set(TEST_FONT_DIR ${CMAKE_BINARY_DIR}/test-fonts/faces)
  set(TEST_FONT_CACHE ${CMAKE_BINARY_DIR}/test-fonts/cache)
  file(REMOVE_RECURSE ${TEST_FONT_DIR})
  file(MAKE_DIRECTORY ${TEST_FONT_DIR})
  foreach(face IN LISTS test_faces dejavu_core)
    get_filename_component(name ${face} NAME)
    file(CREATE_LINK ${face} ${TEST_FONT_DIR}/${name} SYMBOLIC)
  endforeach()
  if(native_linux_tests)
    set(TEST_FONTCONFIG_FILE ${CMAKE_BINARY_DIR}/test-fonts/fonts.conf)
    configure_file(${CMAKE_CURRENT_LIST_DIR}/test-fonts.conf.in ${TEST_FONTCONFIG_FILE} @ONLY)
  endif()
endif()

# Window tests run on Qt's offscreen platform, with the fonts above where they apply; further test
# properties follow the target. Each property holds one value: gtest_discover_tests would pass a
# list's items on as separate arguments.
function(window_tests target)
  set(fonts)
  if(TEST_FONTCONFIG_FILE)
    set(fonts ENVIRONMENT_MODIFICATION "FONTCONFIG_FILE=set:${TEST_FONTCONFIG_FILE}")
  endif()
  gtest_discover_tests(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${fonts}
                                            ${ARGN})
endfunction()

# Targets that must not depend on Qt (the number runtime, both cores, their tests and benchmarks):
# no moc/uic scanning, so a stray Qt include cannot slip in through generated code.
function(plain_cpp target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
