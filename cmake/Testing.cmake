# How tests are added: Google Test, and project_test, the one function that adds a test program.
# What the tests see (their main, the faces, the screens, the desktop session) and the window
# tests' shared helpers are the tests folder's own, in tests/support/.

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

# Whether this machine can run the test programs: a cross build without an emulator (the 32-bit
# Windows build here) builds them, so that they compile and link, but registers none; the checks
# that read its program files from the host still run.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(TESTS_RUN_HERE OFF)
else()
  set(TESTS_RUN_HERE ON)
endif()

# One Google Test program and the CTest tests that run it; the one way a test program is added,
# and the one place its usage is written:
#
#   project_test(NAME target SOURCES file... [LIBRARIES library...] [PROPERTIES name value...]
#                [WINDOW [SCREENS screen... [CASES pattern...]] [LOCALES locale...]
#                        [DESKTOPS desktop...]])
#
# Each case is a CTest test by name. A plain test (no WINDOW) is plain C++: test_main
# (tests/support/), and no moc, uic or rcc run for it. A WINDOW test has a QApplication on Qt's
# offscreen platform and the test fonts (qt_test_main, tests/support/), on the desk screen
# (TEST_DESK_SCREEN) unless a run names another (TEST_SCREEN, which every window test run gets from
# here). PROPERTIES go to every test the call adds; each property holds one value (a label too),
# since discovery passes a list's items on as separate arguments, and the environment is
# project_test's own.
#
# The program runs as a whole, one test per run, instead of case by case:
#   SCREENS   once on each screen named (a file of TEST_SCREEN_DIR), as <target>_on_<screen>;
#   CASES     with SCREENS: those runs take only the cases these patterns select, and every case
#             still runs on the desk, case by case;
#   LOCALES   once in each locale named (LC_ALL=<locale>.UTF-8, which under Wine also sets the
#             system's code page), as <target>_in_<locale>;
#   DESKTOPS  once on each desktop named, WIDTHxHEIGHT[@SCALE]:FILTER, on X11 under the openbox
#             window manager with a panel's margin (TEST_DESKTOP_SESSION) at that size and Qt
#             scale, taking the cases of FILTER, as <target>_under_openbox_<size>[_at_<scale>];
#             left out, with a note, where there is no such session (not a Linux host, or no
#             openbox, Xvfb or xprop).
# A pattern names a whole fixture (Fixture.*) or a case by its full name (Fixture.Case); a
# desktop's FILTER is such patterns joined by ':'. Every run fails when it selects no case or when
# a pattern of its filter matches none (tests/support/selected_cases.h): renaming a case or a
# fixture breaks the runs that took it instead of emptying them.
#
# In a cross build the cases are listed when the tests run, since the programs may not run at
# build time; under an emulator the listing may take as long as a program's first start under
# Wine on a busy machine, far beyond discovery's usual 5 s.
#
# The screens, the desk screen and the desktop session are the tests folder's
# (TEST_SCREEN_DIR, TEST_DESK_SCREEN, TEST_DESKTOP_SESSION); the helpers below, named with a
# leading underscore, are project_test's own.
function(project_test)
  cmake_parse_arguments(PARSE_ARGV 0 arg "WINDOW" "NAME"
                        "SOURCES;LIBRARIES;PROPERTIES;SCREENS;CASES;LOCALES;DESKTOPS")
  _project_test_refusal(refusal)
  if(refusal)
    message(FATAL_ERROR "project_test: ${refusal}\n  (its usage: the comment above project_test "
                        "in cmake/Testing.cmake)\n  called with: ${ARGV}")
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
  set(filter)
  if(arg_CASES)
    list(JOIN arg_CASES : cases)
    set(filter --gtest_filter=${cases})
  endif()
  foreach(screen IN LISTS arg_SCREENS)
    _project_test_run(${arg_NAME}_on_${screen} ${arg_NAME} ${TEST_SCREEN_DIR}/${screen}.json ""
                      "${properties}" ${filter})
  endforeach()
  foreach(locale IN LISTS arg_LOCALES)
    _project_test_run(${arg_NAME}_in_${locale} ${arg_NAME} ${TEST_DESK_SCREEN}
                      "LC_ALL=${locale}.UTF-8" "${properties}")
  endforeach()
  if(arg_DESKTOPS)
    _project_test_under_desktops(${arg_NAME} "${properties}" ${arg_DESKTOPS})
  endif()
  if((arg_SCREENS AND NOT arg_CASES) OR arg_LOCALES OR arg_DESKTOPS)
    return()
  endif()
  _project_test_discover(${arg_NAME} ${arg_WINDOW} "${properties}")
endfunction()

# Why project_test's arguments (the caller's arg_ variables) cannot be honoured, in `result`; empty
# when they can.
function(_project_test_refusal result)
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
        if(property MATCHES "^(ENVIRONMENT|ENVIRONMENT_MODIFICATION)$")
          set(refusal "the environment is project_test's own")
        endif()
      endif()
    endforeach()
  endif()
  foreach(screen IN LISTS arg_SCREENS)
    if(NOT EXISTS ${TEST_SCREEN_DIR}/${screen}.json)
      set(refusal "no test screen ${screen} (tests/support/screens-and-fonts.cmake)")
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
  set(${result} "${refusal}" PARENT_SCOPE)
endfunction()

# A whole run of the window test program `target` as the one test `name`, on the screen described
# by the file `screen` (TEST_SCREEN, read by qt_test_main), with more of the environment (a list
# of NAME=value), the test's properties and the program's own arguments.
function(_project_test_run name target screen environment properties)
  list(PREPEND environment "TEST_SCREEN=${screen}")
  add_test(NAME ${name} COMMAND ${target} ${ARGN})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" ${properties})
endfunction()

# The runs of `target` under openbox, one for each desktop after the properties.
function(_project_test_under_desktops target properties)
  if(NOT TEST_DESKTOP_SESSION)
    message(STATUS "${target}: no openbox, Xvfb or xprop here, so no runs under openbox")
    return()
  endif()
  foreach(desktop IN LISTS ARGN)
    string(REGEX MATCH "^([0-9]+x[0-9]+)(@([0-9.]+))?:(.+)$" parts ${desktop})
    set(size ${CMAKE_MATCH_1})
    set(scale ${CMAKE_MATCH_3})
    set(filter ${CMAKE_MATCH_4})
    set(name ${target}_under_openbox_${size})
    if(scale)
      string(APPEND name _at_${scale})
    endif()
    add_test(NAME ${name} COMMAND ${TEST_DESKTOP_SESSION} ${size} $<TARGET_FILE:${target}>
                                  --gtest_filter=${filter})
    if(scale)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_SCALE_FACTOR=${scale})
    endif()
    if(properties)
      set_tests_properties(${name} PROPERTIES ${properties})
    endif()
  endforeach()
endfunction()

# Each case of `target` a CTest test of its own; a window test's cases on the desk, whatever
# platform the caller's environment names.
function(_project_test_discover target window properties)
  set(discovery)
  if(CMAKE_CROSSCOMPILING)
    set(discovery DISCOVERY_MODE PRE_TEST)
    if(CMAKE_CROSSCOMPILING_EMULATOR)
      list(APPEND discovery DISCOVERY_TIMEOUT 120)
    endif()
  endif()
  if(window)
    list(APPEND properties ENVIRONMENT "TEST_SCREEN=${TEST_DESK_SCREEN}")
  endif()
  if(properties)
    list(PREPEND properties PROPERTIES)
  endif()
  gtest_discover_tests(${target} ${discovery} ${properties})
endfunction()
