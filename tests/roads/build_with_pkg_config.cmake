# Builds consumer/main.cpp into PROGRAM with the compiler alone, taking its
# flags from the installed verem.pc (or PACKAGE's .pc, veremd.pc for a Debug
# build) and the user's CXXFLAGS and LDFLAGS from the environment, as a make
# rule would.
#
#   cmake -D CXX=<compiler> -D PREFIX=<installed prefix> -D PROGRAM=<file to build>
#         [-D PACKAGE=<name>] [-D PC_DIR=<the .pc's folder>] [-D SYSROOT=<dir>]
#         [-D "RUNTIME_DLLS=<file;...>"] -P build_with_pkg_config.cmake
#
# Without PC_DIR, the .pc is looked for below PREFIX. SYSROOT is the tree
# that the absolute folders verem.pc names lie in, where it is not this
# system's (an unpacked package): pkg-config is given the prefix there, as
# its own sysroot option doubles a folder whose name holds a space. A Windows
# program gets beside it the prefix's DLLs and RUNTIME_DLLS, the compiler's
# runtime DLLs that it needs.
cmake_minimum_required(VERSION 3.25)

if(NOT PACKAGE)
    set(PACKAGE verem)
endif()

if(PC_DIR)
    set(pc_dir "${PC_DIR}")
else()
    file(GLOB_RECURSE pc_file "${PREFIX}/${PACKAGE}.pc")
    if(NOT pc_file)
        message(FATAL_ERROR "no ${PACKAGE}.pc under ${PREFIX}")
    endif()
    get_filename_component(pc_dir "${pc_file}" DIRECTORY)
endif()
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
find_program(PKG_CONFIG pkg-config REQUIRED)
set(pc_options "")
if(SYSROOT)
    execute_process(COMMAND ${PKG_CONFIG} --variable=prefix ${PACKAGE}
        OUTPUT_VARIABLE pc_prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE " " "\\ " root "${SYSROOT}")
    set(pc_options "--define-variable=prefix=${root}${pc_prefix}")
endif()
foreach(query IN ITEMS cflags libs)
    execute_process(COMMAND ${PKG_CONFIG} ${pc_options} --${query} ${PACKAGE}
        OUTPUT_VARIABLE ${query} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
message(STATUS "pkg-config --cflags --libs ${PACKAGE}: ${cflags} ${libs}")
separate_arguments(pc_flags UNIX_COMMAND "${cflags} ${libs}")
# A user of a DLL, which -l finds through its import library, must import
# the class: mingw-w64 would link without it, MSVC would not.
file(GLOB verem_dll "${PREFIX}/bin/libverem*.dll")
if(verem_dll AND libs MATCHES " -lverem" AND NOT cflags MATCHES "-DVEREM_SHARED")
    message(FATAL_ERROR "${PACKAGE}.pc gives a user of ${verem_dll} no -DVEREM_SHARED")
endif()
file(GLOB prefix_dlls "${PREFIX}/bin/*.dll")

separate_arguments(user_flags UNIX_COMMAND "$ENV{CXXFLAGS} $ENV{LDFLAGS}")
get_filename_component(dir "${PROGRAM}" DIRECTORY)
file(MAKE_DIRECTORY "${dir}")
execute_process(COMMAND ${CXX} ${user_flags} -std=c++17 -Wall -Wextra -Wpedantic -Werror
        "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp" ${pc_flags} -o "${PROGRAM}"
    COMMAND_ERROR_IS_FATAL ANY)
if(prefix_dlls OR RUNTIME_DLLS)
    file(COPY ${prefix_dlls} ${RUNTIME_DLLS} DESTINATION "${dir}")
endif()
