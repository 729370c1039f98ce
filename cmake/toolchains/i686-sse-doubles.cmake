# Doubles in SSE registers on 32-bit x86, for both i686 toolchains: the x87 unit would round every
# double result twice (to 64 bits, then to 53 on the store), which changes the last bit of some
# sums and products. The Linux build, whose tests run under qemu, then does the arithmetic of the
# 32-bit Windows build, whose programs nothing here can start. Added to the flags a toolchain file
# has already set, not in their place, and once: CMake reads a toolchain file more than once.
foreach(language C CXX)
  if(NOT CMAKE_${language}_FLAGS_INIT MATCHES "-mfpmath=sse")
    string(APPEND CMAKE_${language}_FLAGS_INIT " -msse2 -mfpmath=sse")
  endif()
endforeach()
