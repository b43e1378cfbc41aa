# The environment variables that would change a nested build of ours beyond
# the user's flags, which the roads and the instruction count keep from it. A
# DESTDIR or install prefix there would send its install elsewhere; CMake's
# defaults for a generator, build type or toolchain would change what is
# built; search paths for find_package and pkg-config would find another
# prefix than the one the build installed. A make that runs the suite
# (debhelper's make test) hands the tests its flags and job server, which are
# not a nested make's.
set(verem_nested_unset DESTDIR
    CMAKE_INSTALL_PREFIX CMAKE_INSTALL_MODE CMAKE_BUILD_TYPE CMAKE_CONFIGURATION_TYPES
    CMAKE_GENERATOR CMAKE_GENERATOR_PLATFORM CMAKE_GENERATOR_TOOLSET
    CMAKE_GENERATOR_INSTANCE CMAKE_TOOLCHAIN_FILE CMAKE_PREFIX_PATH verem_ROOT VEREM_ROOT
    verem_DIR PKG_CONFIG_PATH PKG_CONFIG_LIBDIR PKG_CONFIG_SYSROOT_DIR
    MAKEFLAGS MFLAGS GNUMAKEFLAGS MAKELEVEL MAKEFILES)
