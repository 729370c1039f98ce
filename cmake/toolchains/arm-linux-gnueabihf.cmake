# Cross build for 32-bit ARM Linux with hardware floating point (Debian's armhf); its tests run
# under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(linux_triple arm-linux-gnueabihf)
set(qemu_arch arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu.cmake)
