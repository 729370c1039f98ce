# Cross build for 64-bit IBM Z Linux, big-endian; its tests run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(linux_triple s390x-linux-gnu)
set(qemu_arch s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
