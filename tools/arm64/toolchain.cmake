# Cross-building for 64-bit ARM Linux (aarch64) with Debian's cross compiler, against the ARM64
# builds of the libraries installed beside the native ones (multiarch). tools/arm64/install-deps
# installs all of it. The programs run here under qemu's user-mode emulator, which CTest puts
# in front of every test command.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
# The libraries' CMake packages are found under /usr/lib/aarch64-linux-gnu (the compiler names
# that folder); pkg-config, which SDL's packages fall back on, must look there and nowhere else.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

find_program(KG_QEMU_AARCH64 qemu-aarch64-static)
if(KG_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KG_QEMU_AARCH64};-L;/usr/aarch64-linux-gnu)
endif()
