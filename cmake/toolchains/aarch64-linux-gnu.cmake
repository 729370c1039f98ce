# Cross build for 64-bit ARM Linux (Debian's arm64); its tests run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(linux_triple aarch64-linux-gnu)
set(qemu_arch aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
