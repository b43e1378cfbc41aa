# Cross-builds Linux programs with Debian's cross g++ (package
# g++-<triplet with - for _>) for the GNU triplet in VEREM_TRIPLET:
# i686-linux-gnu, aarch64-linux-gnu, arm-linux-gnueabihf, s390x-linux-gnu,
# powerpc64le-linux-gnu or riscv64-linux-gnu. The programs run under
# user-mode qemu, called directly with the target's libraries (-L): nothing
# is registered with binfmt_misc. CMAKE_CROSSCOMPILING_EMULATOR, if given,
# names another way to run them.
if(NOT VEREM_TRIPLET)
    message(FATAL_ERROR "Set VEREM_TRIPLET to the target's GNU triplet, such as aarch64-linux-gnu")
endif()
# try_compile projects read this file again and need the triplet too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEREM_TRIPLET)

string(REGEX MATCH "^[^-]+" processor "${VEREM_TRIPLET}")
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER ${VEREM_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${VEREM_TRIPLET}-g++)

# The target's libraries are those of its cross packages, never the host's.
# A prefix named in CMAKE_PREFIX_PATH holds packages for the target, so it is
# a root too: find_package searches it as it is.
set(CMAKE_FIND_ROOT_PATH /usr/${VEREM_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# qemu's name for each processor, where it is not the triplet's.
set(qemu_i686 i386)
set(qemu_powerpc64le ppc64le)
if(DEFINED qemu_${processor})
    set(qemu qemu-${qemu_${processor}})
else()
    set(qemu qemu-${processor})
endif()
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L /usr/${VEREM_TRIPLET})
endif()
