# How tests are added: Google Test, the faces and screens the window tests see, and project_test,
# the one function that adds a test program. The window tests' own code (their main, shared
# helpers) is in tests/support/.

# Tests and benchmarks; a build that only installs the programs (a package built without its
# checks) leaves them out, and with them Google Test and Google Benchmark.
option(BUILD_TESTING "Build the tests and benchmarks" ON)

# Google Test: one program per group of tests, CTest learns each case by name.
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
# Qt finds them through fontconfig on Linux (FONTCONFIG_FILE); under Wine the offscreen platform
# reads one folder of fonts (QT_QPA_FONTDIR), the same faces through Wine's drive Z:. The window
# tests' main sets either (tests/support/qt_test_main.cpp).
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
# laptop screen is its panel less a task bar of 40 pixels. Each screen names the windows it has
# room for, sizecompare's form of 641 x 777 and wheelsize's of 353 x 153 ("roomFor", which the
# platform leaves alone and the screen tests read through tests/support/screen_checks.h).
set(TEST_SCREEN_DIR ${CMAKE_BINARY_DIR}/test-screens)
function(test_screen name screens)
  file(WRITE ${TEST_SCREEN_DIR}/${name}.json "{ \"screens\": [ ${screens} ] }\n")
endfunction()
test_screen(desk [[{ "name": "desk", "width": 1920, "height": 1080,
                     "roomFor": [ "sizecompare", "wheelsize" ] }]])
test_screen(desk-125 [[{ "name": "desk", "width": 2400, "height": 1350, "logicalDpi": 120,
                         "roomFor": [ "sizecompare", "wheelsize" ] }]])
test_screen(desk-150 [[{ "name": "desk", "width": 2880, "height": 1620, "logicalDpi": 144,
                         "roomFor": [ "sizecompare", "wheelsize" ] }]])
test_screen(desk-200 [[{ "name": "desk", "width": 3840, "height": 2160, "logicalDpi": 192,
                         "roomFor": [ "sizecompare", "wheelsize" ] }]])
# Screens are listed by name, and the first is the primary one, where windows open.
test_screen(laptop-768 [[{ "name": "1 laptop", "width": 1366, "height": 728,
                           "roomFor": [ "wheelsize" ] },
                         { "name": "2 desk", "x": 1366, "width": 1920, "height": 1080,
                           "roomFor": [ "sizecompare", "wheelsize" ] }]])
test_screen(laptop-720 [[{ "name": "laptop", "width": 1280, "height": 680,
                           "roomFor": [ "wheelsize" ] }]])
test_screen(laptop-150 [[{ "name": "laptop", "width": 1920, "height": 1040, "logicalDpi": 144,
                           "roomFor": [ "wheelsize" ] }]])
test_screen(vga [[{ "name": "vga", "width": 640, "height": 480, "roomFor": [ "wheelsize" ] }]])
test_screen(tiny [[{ "name": "tiny", "width": 320, "height": 120, "roomFor": [ ] }]])

# What the runs under a real window manager need (project_test's DESKTOPS).
find_program(OPENBOX openbox)
find_program(XVFB Xvfb)
find_program(XPROP xprop)

# Whether this machine can run the test programs: a cross build without an emulator (the 32-bit
# Windows build here) builds them, so that they compile and link, but registers none; the checks
# that read its program files from the host still run.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(TESTS_RUN_HERE OFF)
else()
  set(TESTS_RUN_HERE ON)
endif()

# One Google Test program and the CTest tests that run it; the one way a test program is added:
#
#   project_test(NAME target SOURCES file... [LIBRARIES library...] [LABELS label]
#                [PROPERTIES name value...]
#                [WINDOW [SCREENS screen... [CASES pattern...]] [LOCALES locale...]
#                        [DESKTOPS desktop...]])
#
# Each case is a CTest test by name. A plain test (no WINDOW) is plain C++: test_main
# (tests/support/), and no moc, uic or rcc run for it. A WINDOW test has a QApplication on Qt's
# offscreen platform and the test fonts (qt_test_main, tests/support/), on the desk screen above
# unless a run names another (TEST_SCREEN, which every window test run gets from here). LABELS
# (one label) and PROPERTIES go to every test the call adds; each property holds one value, since
# discovery passes a list's items on as separate arguments, and the environment is project_test's
# own.
#
# The program runs as a whole, one test per run, instead of case by case:
#   SCREENS   once on each screen named (test-screens above), as <target>_on_<screen>;
#   CASES     with SCREENS: those runs take only the cases these patterns select, and every case
#             still runs on the desk, case by case;
#   LOCALES   once in each locale named (LC_ALL=<locale>.UTF-8, which under Wine also sets the
#             system's code page), as <target>_in_<locale>;
#   DESKTOPS  once on each desktop named, WIDTHxHEIGHT[@SCALE]:FILTER, on X11 under the openbox
#             window manager with a panel's margin (tests/support/openbox-session.sh) at that size
#             and Qt scale, taking the cases of FILTER, as <target>_under_openbox_<size>[_at_<scale>];
#             Linux hosts only, and left out where openbox, Xvfb or xprop is missing.
# A pattern names a whole fixture (Fixture.*) or a case by its full name (Fixture.Case); a
# desktop's FILTER is such patterns joined by ':'. Every run fails when it selects no case or when
# a pattern of its filter matches none (tests/support/selected_cases.h): renaming a case or a
# fixture breaks the runs that took it instead of emptying them.
#
# In a cross build the cases are listed when the tests run, since the programs may not run at
# build time; under an emulator the listing may take as long as a program's first start under
# Wine on a busy machine, far beyond discovery's usual 5 s.
function(project_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "WINDOW" "NAME;LABELS"
                        "SOURCES;LIBRARIES;PROPERTIES;SCREENS;CASES;LOCALES;DESKTOPS")
  string(CONCAT usage "project_test(NAME target SOURCES file... [LIBRARIES library...] "
         "[LABELS label] [PROPERTIES name value...] "
         "[WINDOW [SCREENS screen... [CASES pattern...]] [LOCALES locale...] "
         "[DESKTOPS desktop...]])")
  set(refusal)
  if(arg_UNPARSED_ARGUMENTS OR arg_KEYWORDS_MISSING_VALUES)
    string(CONCAT refusal "unknown or extra arguments (${arg_UNPARSED_ARGUMENTS}), keywords "
           "without values (${arg_KEYWORDS_MISSING_VALUES})")
  elseif(NOT arg_NAME OR NOT arg_SOURCES)
    set(refusal "NAME and SOURCES are needed")
  elseif((arg_SCREENS OR arg_LOCALES OR arg_DESKTOPS) AND NOT arg_WINDOW)
    set(refusal "SCREENS, LOCALES and DESKTOPS are for WINDOW tests")
  elseif((arg_SCREENS AND arg_LOCALES) OR (arg_DESKTOPS AND (arg_SCREENS OR arg_LOCALES)))
    set(refusal "one of SCREENS, LOCALES and DESKTOPS")
  elseif(arg_CASES AND NOT arg_SCREENS)
    set(refusal "CASES chooses the cases of the SCREENS runs")
  endif()
  list(LENGTH arg_PROPERTIES count)
  math(EXPR odd "${count} % 2")
  if(odd)
    set(refusal "PROPERTIES takes pairs of a name and one value")
  else()
    foreach(at RANGE 0 ${count} 2)
      if(at LESS count)
        list(GET arg_PROPERTIES ${at} property)
        if(property MATCHES "^(ENVIRONMENT|ENVIRONMENT_MODIFICATION|LABELS)$")
          set(refusal "the environment is project_test's own, and the label is LABELS")
        endif()
      endif()
    endforeach()
  endif()
  foreach(screen IN LISTS arg_SCREENS)
    if(NOT EXISTS ${TEST_SCREEN_DIR}/${screen}.json)
      set(refusal "no test screen ${screen} (test_screen in cmake/Testing.cmake)")
    endif()
  endforeach()
  list(JOIN arg_CASES : filters)
  foreach(desktop IN LISTS arg_DESKTOPS)
    if(NOT desktop MATCHES "^[0-9]+x[0-9]+(@[0-9.]+)?:(.+)$")
      set(refusal "a desktop is WIDTHxHEIGHT[@SCALE]:FILTER, not ${desktop}")
    endif()
    list(APPEND filters "${CMAKE_MATCH_2}")
  endforeach()
  # A run takes its cases by what they are, a whole fixture or a case by its full name, never by
  # how names begin, which a new case may match by chance.
  set(name_part "[A-Za-z0-9_]+(/[A-Za-z0-9_]+)?")
  foreach(filter IN LISTS filters)
    string(REPLACE ":" ";" patterns "${filter}")
    foreach(pattern IN LISTS patterns)
      if(NOT pattern MATCHES "^${name_part}\\.(\\*|${name_part})$")
        string(CONCAT refusal "a pattern names a whole fixture (Fixture.*) or a case by its full "
               "name (Fixture.Case), not ${pattern}")
      endif()
    endforeach()
  endforeach()
  if(refusal)
    message(FATAL_ERROR "project_test: ${refusal}\n  ${usage}\n  called with: ${ARGV}")
  endif()

  add_executable(${arg_NAME} ${arg_SOURCES})
  target_link_libraries(${arg_NAME} PRIVATE ${arg_LIBRARIES})
  project_warnings(${arg_NAME})
  if(arg_WINDOW)
    target_link_libraries(${arg_NAME} PRIVATE qt_test_main Qt6::Test)
  else()
    target_link_libraries(${arg_NAME} PRIVATE test_main)
    without_qt_generators(${arg_NAME})
  endif()
  if(NOT TESTS_RUN_HERE)
    return()
  endif()

  set(properties ${arg_PROPERTIES})
  set(discovered_environment)
  if(arg_WINDOW)
    # Each case on the desk, whatever platform the caller's environment names.
    set(discovered_environment ENVIRONMENT "TEST_SCREEN=${TEST_SCREEN_DIR}/desk.json")
  endif()
  if(arg_LABELS)
    list(APPEND properties LABELS ${arg_LABELS})
  endif()
  set(filter)
  if(arg_CASES)
    list(JOIN arg_CASES : cases)
    set(filter --gtest_filter=${cases})
  endif()
  foreach(screen IN LISTS arg_SCREENS)
    window_test_on_screen(${arg_NAME}_on_${screen} ${arg_NAME} ${screen} "" "${properties}"
                          ${filter})
  endforeach()
  foreach(locale IN LISTS arg_LOCALES)
    window_test_on_screen(${arg_NAME}_in_${locale} ${arg_NAME} desk "LC_ALL=${locale}.UTF-8"
                          "${properties}")
  endforeach()
  if(arg_DESKTOPS AND NOT (native_linux_tests AND OPENBOX AND XVFB AND XPROP))
    message(STATUS "${arg_NAME}: no openbox, Xvfb or xprop here, so no runs under openbox")
  elseif(arg_DESKTOPS)
    foreach(desktop IN LISTS arg_DESKTOPS)
      string(REGEX MATCH "^([0-9]+x[0-9]+)(@([0-9.]+))?:(.+)$" parts ${desktop})
      set(size ${CMAKE_MATCH_1})
      set(scale ${CMAKE_MATCH_3})
      set(name ${arg_NAME}_under_openbox_${size})
      set(environment)
      if(scale)
        string(APPEND name _at_${scale})
        set(environment QT_SCALE_FACTOR=${scale})
      endif()
      add_test(NAME ${name}
               COMMAND ${PROJECT_SOURCE_DIR}/tests/support/openbox-session.sh ${size}
                       $<TARGET_FILE:${arg_NAME}> --gtest_filter=${CMAKE_MATCH_4})
      if(environment)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}")
      endif()
      if(properties)
        set_tests_properties(${name} PROPERTIES ${properties})
      endif()
    endforeach()
  endif()
  if((arg_SCREENS AND NOT arg_CASES) OR arg_LOCALES OR arg_DESKTOPS)
    return()
  endif()

  set(discovery)
  if(CMAKE_CROSSCOMPILING)
    set(discovery DISCOVERY_MODE PRE_TEST)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
      list(APPEND discovery DISCOVERY_TIMEOUT 120)
    endif()
  endif()
  list(APPEND properties ${discovered_environment})
  if(properties)
    list(PREPEND properties PROPERTIES)
  endif()
  gtest_discover_tests(${arg_NAME} ${discovery} ${properties})
endfunction()

# project_test's whole runs: the window test program `target` as the one test `name`, on one of
# the screens above (TEST_SCREEN, read by qt_test_main), with more of the environment (a list of
# NAME=value), the test's properties and the program's own arguments.
function(window_test_on_screen name target screen environment properties)
  list(PREPEND environment "TEST_SCREEN=${TEST_SCREEN_DIR}/${screen}.json")
  add_test(NAME ${name} COMMAND ${target} ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" ${properties})
endfunction()
