# Settings every target of ours shares: language level, warnings, sanitizers.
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
    # Its own code is not ours to keep free of warnings.
    set(warning_as_error ${CMAKE_COMPILE_WARNING_AS_ERROR})
    set(CMAKE_COMPILE_WARNING_AS_ERROR OFF)
    add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    set(CMAKE_COMPILE_WARNING_AS_ERROR ${warning_as_error})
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

# One Google Test executable, each of its cases a CTest test by name:
#
#   project_test(NAME target SOURCES file... LIBRARIES library... [WINDOW] [LABELS label]
#                [PROPERTIES name value...])
#
# A WINDOW test has a QApplication (qt_test_main) and runs on Qt's offscreen platform with the test
# fonts above; any other test is plain C++, with no moc, uic or rcc run for it. LABELS and
# PROPERTIES go to every case; each holds one value, since discovery passes a list's items on as
# separate arguments. In a cross build the cases are listed when the tests run, since the programs
# may not run at build time; under an emulator the listing may take as long as a program's first
# start under Wine on a busy machine, far beyond discovery's usual 5 s.
function(project_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "WINDOW" "NAME" "SOURCES;LIBRARIES;LABELS;PROPERTIES")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_NAME OR NOT arg_SOURCES)
    message(FATAL_ERROR "project_test needs NAME and SOURCES and knows no other arguments than "
                        "LIBRARIES, WINDOW, LABELS and PROPERTIES: ${ARGV}")
  endif()
  add_executable(${arg_NAME} ${arg_SOURCES})
  target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBRARIES})
  project_warnings(${arg_NAME})

  set(properties ${arg_PROPERTIES})
  if(arg_WINDOW)
    target_link_libraries(${arg_NAME} PRIVATE qt_test_main Qt6::Test)
    list(APPEND properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(TEST_FONTCONFIG_FILE)
      list(APPEND properties ENVIRONMENT_MODIFICATION "FONTCONFIG_FILE=set:${TEST_FONTCONFIG_FILE}")
    endif()
  else()
    target_link_libraries(${arg_NAME} PRIVATE GTest::gtest_main)
    plain_cpp(${arg_NAME})
  endif()
  if(arg_LABELS)
    list(LENGTH arg_LABELS count)
    if(count GREATER 1)
      message(FATAL_ERROR "project_test: one label per test program (discovery would split a list)")
    endif()
    list(APPEND properties LABELS ${arg_LABELS})
  endif()

  set(discovery)
  if(CMAKE_CROSSCOMPILING)
    set(discovery DISCOVERY_MODE PRE_TEST)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
      list(APPEND discovery DISCOVERY_TIMEOUT 120)
    endif()
  endif()
  gtest_discover_tests(${arg_NAME} ${discovery} PROPERTIES ${properties})
endfunction()

# Targets that must not depend on Qt (the number runtime, both cores, their tests and benchmarks):
# no moc/uic scanning, so a stray Qt include cannot slip in through generated code.
function(plain_cpp target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
