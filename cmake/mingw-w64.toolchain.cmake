# Cross-builds Windows console programs with mingw-w64.
# VEREM_MINGW_ARCH picks the target: i686 (32-bit x86) or x86_64.
if(NOT VEREM_MINGW_ARCH)
    set(VEREM_MINGW_ARCH i686)
endif()
set(triplet ${VEREM_MINGW_ARCH}-w64-mingw32)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${VEREM_MINGW_ARCH})
# The posix threading variant: GoogleTest needs std::mutex, which the win32
# variant lacks.
set(CMAKE_C_COMPILER ${triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${triplet}-windres)

# A prefix named in CMAKE_PREFIX_PATH holds packages for the target, so it is
# a root too: find_package searches it as it is.
set(CMAKE_FIND_ROOT_PATH /usr/${triplet} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The compiler's runtime DLLs, for the programs that do not link the runtime
# in: DWARF-2 unwinding on 32-bit x86, SEH on x86-64.
if(VEREM_MINGW_ARCH STREQUAL "i686")
    set(VEREM_MINGW_RUNTIME_DLLS libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
else()
    set(VEREM_MINGW_RUNTIME_DLLS libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
endif()
# The C++ runtime is linked in, so the programs and the DLL need none beyond
# Windows' own. Not so for a 32-bit DLL: its exceptions unwind through its
# callers' frames only where one unwinder serves them all, the one in the
# compiler's runtime DLLs, which then go beside the programs.
if(VEREM_MINGW_ARCH STREQUAL "i686" AND BUILD_SHARED_LIBS)
    set(VEREM_RUNTIME_DLLS ${VEREM_MINGW_RUNTIME_DLLS})
else()
    # Named apart, so that the tests can tell the user's linker flags from it.
    set(VEREM_TOOLCHAIN_LINKER_FLAGS -static)
    set(CMAKE_EXE_LINKER_FLAGS_INIT ${VEREM_TOOLCHAIN_LINKER_FLAGS})
    set(CMAKE_SHARED_LINKER_FLAGS_INIT ${VEREM_TOOLCHAIN_LINKER_FLAGS})
endif()
