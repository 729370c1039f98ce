# Cross build for 32-bit x86 Linux; its tests run under qemu-i386. With the 32-bit Windows
# toolchain's floating-point flags, so that it runs the same arithmetic as that build, whose
# programs nothing here can start.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(linux_triple i686-linux-gnu)
set(qemu_arch i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)

# Doubles in SSE registers, as in i686-w64-mingw32.cmake: the x87 unit would round every double
# result twice.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
