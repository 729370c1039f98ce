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

# Screens for the window tests, described to Qt's offscreen platform, one file each. Sizes are
# device pixels and the scale is the screen's dots per inch over 96, as a desktop reports them; a
# laptop screen is its panel less a task bar of 40 pixels.
set(TEST_SCREEN_DIR ${CMAKE_BINARY_DIR}/test-screens)
function(test_screen name screens)
  file(WRITE ${TEST_SCREEN_DIR}/${name}.json "{ \"screens\": [ ${screens} ] }\n")
endfunction()
test_screen(desk [[{ "name": "desk", "width": 1920, "height": 1080 }]])
test_screen(desk-125 [[{ "name": "desk", "width": 2400, "height": 1350, "logicalDpi": 120 }]])
test_screen(desk-150 [[{ "name": "desk", "width": 2880, "height": 1620, "logicalDpi": 144 }]])
test_screen(desk-200 [[{ "name": "desk", "width": 3840, "height": 2160, "logicalDpi": 192 }]])
# Screens are listed by name, and the first is the primary one, where windows open.
test_screen(laptop-768 [[{ "name": "1 laptop", "width": 1366, "height": 728 },
                         { "name": "2 desk", "x": 1366, "width": 1920, "height": 1080 }]])
test_screen(laptop-720 [[{ "name": "laptop", "width": 1280, "height": 680 }]])
test_screen(laptop-150 [[{ "name": "laptop", "width": 1920, "height": 1040, "logicalDpi": 144 }]])
test_screen(vga [[{ "name": "vga", "width": 640, "height": 480 }]])
test_screen(tiny [[{ "name": "tiny", "width": 320, "height": 120 }]])

# Whether this machine can run the test programs: a cross build without an emulator (the 32-bit
# Windows build here) builds them, so that they compile and link, but registers none; the checks
# that read its program files from the host still run.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(TESTS_RUN_HERE OFF)
else()
  set(TESTS_RUN_HERE ON)
endif()

# One Google Test executable, each of its cases a CTest test by name:
#
#   project_test(NAME target SOURCES file... LIBRARIES library... [WINDOW] [LABELS label]
#                [PROPERTIES name value...] [SCREENS screen...])
#
# A WINDOW test has a QApplication (qt_test_main) and runs on Qt's offscreen platform, on the desk
# screen above (room for every window), with the test fonts above; any other test is plain C++, with no moc, uic or rcc run for it. LABELS and
# PROPERTIES go to every case; each holds one value, since discovery passes a list's items on as
# separate arguments. A WINDOW test with SCREENS runs instead as a whole, once on each of the
# screens named (test-screens above), as the test <target>_on_<screen>. In a cross build the cases are listed when the tests run, since the programs
# may not run at build time; under an emulator the listing may take as long as a program's first
# start under Wine on a busy machine, far beyond discovery's usual 5 s.
function(project_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "WINDOW" "NAME"
                        "SOURCES;LIBRARIES;LABELS;PROPERTIES;SCREENS")
  if(arg_UNPARSED_ARGUMENTS OR NOT arg_NAME OR NOT arg_SOURCES)
    message(FATAL_ERROR "project_test needs NAME and SOURCES and knows no other arguments than "
                        "LIBRARIES, WINDOW, LABELS, PROPERTIES and SCREENS: ${ARGV}")
  endif()
  add_executable(${arg_NAME} ${arg_SOURCES})
  target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBRARIES})
  project_warnings(${arg_NAME})

  set(properties ${arg_PROPERTIES})
  if(arg_WINDOW)
    target_link_libraries(${arg_NAME} PRIVATE qt_test_main Qt6::Test)
    list(APPEND properties ENVIRONMENT "TEST_SCREEN=${TEST_SCREEN_DIR}/desk.json")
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
  if(NOT TESTS_RUN_HERE)
    return()
  endif()

  if(arg_SCREENS)
    foreach(screen IN LISTS arg_SCREENS)
      window_test_on_screen(${arg_NAME}_on_${screen} ${arg_NAME} ${screen})
    endforeach()
    return()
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

# A window test program run once more as one test, on one of the screens above, with the
# program's own arguments (a --gtest_filter, say).
function(window_test_on_screen name target screen)
  if(NOT TESTS_RUN_HERE)
    return()
  endif()
  add_test(NAME ${name} COMMAND ${target} ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "TEST_SCREEN=${TEST_SCREEN_DIR}/${screen}.json")
  if(TEST_FONTCONFIG_FILE)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION
                         "FONTCONFIG_FILE=set:${TEST_FONTCONFIG_FILE}")
  endif()
endfunction()

# Targets that must not depend on Qt (the number runtime, both cores, their tests and benchmarks):
# no moc/uic scanning, so a stray Qt include cannot slip in through generated code.
function(plain_cpp target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
