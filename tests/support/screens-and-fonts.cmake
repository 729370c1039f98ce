# What the window tests see, for project_test (cmake/Testing.cmake) and the tests' main
# (qt_test_main.cpp): the faces, the screens, and the desktop session of the runs under a window
# manager. Included by tests/CMakeLists.txt before its folders, so every test folder sees these
# variables: TEST_FONT_DIR, TEST_FONTCONFIG_FILE (Linux), TEST_SCREEN_DIR, TEST_DESK_SCREEN and
# TEST_DESKTOP_SESSION.

# Window tests see only the faces that a fresh Debian installation of the package has: Liberation 2,
# which the package depends on and the forms name, and DejaVu's core faces, which fontconfig's own
# package brings. A machine with more fonts then cannot hide a text that these faces would cut.
# Qt finds them through fontconfig on Linux (FONTCONFIG_FILE); under Wine the offscreen platform
# reads one folder of fonts (QT_QPA_FONTDIR), the same faces through Wine's drive Z:. The window
# tests' main sets either (qt_test_main.cpp).
set(native_linux_tests FALSE)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
  set(native_linux_tests TRUE)
endif()
if(native_linux_tests OR (WIN32 AND CMAKE_HOST_UNIX))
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
# platform leaves alone and the screen tests read through screen_checks.h).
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
test_screen(
  laptop-768
  [[{ "name": "1 laptop", "width": 1366, "height": 728,
                           "roomFor": [ "wheelsize" ] },
                         { "name": "2 desk", "x": 1366, "width": 1920, "height": 1080,
                           "roomFor": [ "sizecompare", "wheelsize" ] }]])
test_screen(laptop-720 [[{ "name": "laptop", "width": 1280, "height": 680,
                           "roomFor": [ "wheelsize" ] }]])
test_screen(laptop-150 [[{ "name": "laptop", "width": 1920, "height": 1040, "logicalDpi": 144,
                           "roomFor": [ "wheelsize" ] }]])
test_screen(vga [[{ "name": "vga", "width": 640, "height": 480, "roomFor": [ "wheelsize" ] }]])
test_screen(tiny [[{ "name": "tiny", "width": 320, "height": 120, "roomFor": [ ] }]])

# The screen every window test sees unless a run names another.
set(TEST_DESK_SCREEN ${TEST_SCREEN_DIR}/desk.json)

# The session that project_test's DESKTOPS runs take: openbox on an Xvfb of its own, which needs
# openbox, Xvfb and xprop on a Linux host; empty where they are missing.
find_program(OPENBOX openbox)
find_program(XVFB Xvfb)
find_program(XPROP xprop)
set(TEST_DESKTOP_SESSION)
if(native_linux_tests AND OPENBOX AND XVFB AND XPROP)
  set(TEST_DESKTOP_SESSION ${CMAKE_CURRENT_LIST_DIR}/openbox-session.sh)
endif()
