# Cross build for 32-bit x86 Linux; its tests run under qemu-i386, with the floating-point flags of
# the 32-bit Windows build.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(linux_triple i686-linux-gnu)
set(qemu_arch i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/i686-sse-doubles.cmake)
