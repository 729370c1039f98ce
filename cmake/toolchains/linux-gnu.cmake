# Shared part of the Linux toolchain files for other processors, which set CMAKE_SYSTEM_PROCESSOR,
# linux_triple (Debian's GNU triplet) and qemu_arch first: Debian's cross compilers
# (g++-<triplet>), the target's C library from its cross package in /usr/<triplet>, and the
# programs run through qemu's user-mode emulation, so that ctest runs the tests here. There is no Qt
# for the target: such a build has the number runtime and both cores with their tests.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${linux_triple}-gcc)
set(CMAKE_CXX_COMPILER ${linux_triple}-g++)

# -L: the target's dynamic loader and libraries, as the cross packages install them.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${qemu_arch}-static -L /usr/${linux_triple})

# Libraries and packages come from the target's tree only, programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${linux_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
