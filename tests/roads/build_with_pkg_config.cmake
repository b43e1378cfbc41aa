# Builds consumer/main.cpp with the compiler alone, taking its flags from the
# installed verem.pc, and runs it.
#
#   cmake -D CXX=<compiler> -D PREFIX=<installed prefix> [-D PC_DIR=<verem.pc's folder>]
#         [-D SYSROOT=<dir>] -D BINARY_DIR=<dir> [-D "RUNTIME_DLLS=<file;...>"]
#         [settings: see nested.cmake] -P build_with_pkg_config.cmake
#
# Without PC_DIR, verem.pc is looked for below PREFIX. SYSROOT is the tree
# that the absolute folders verem.pc names lie in, where it is not this
# system's (an unpacked package): pkg-config is given the prefix there, as
# its own sysroot option doubles a folder whose name holds a space. The
# compiler gets the user's CXXFLAGS and LDFLAGS, as a make rule would;
# RUNTIME_DLLS are the compiler's runtime DLLs that a Windows program needs
# beside it.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/nested.cmake)

if(PC_DIR)
    set(pc_dir "${PC_DIR}")
else()
    verem_pc_dir("${PREFIX}" pc_dir)
endif()
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
find_program(PKG_CONFIG pkg-config REQUIRED)
set(pc_options "")
if(SYSROOT)
    execute_process(COMMAND ${PKG_CONFIG} --variable=prefix verem
        OUTPUT_VARIABLE pc_prefix OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE " " "\\ " root "${SYSROOT}")
    set(pc_options "--define-variable=prefix=${root}${pc_prefix}")
endif()
foreach(query IN ITEMS cflags libs)
    execute_process(COMMAND ${PKG_CONFIG} ${pc_options} --${query} verem
        OUTPUT_VARIABLE ${query} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
message(STATUS "pkg-config --cflags --libs verem: ${cflags} ${libs}")
separate_arguments(pc_flags UNIX_COMMAND "${cflags} ${libs}")
# A user of a DLL must import the class: mingw-w64 would link without it,
# MSVC would not.
file(GLOB verem_dll "${PREFIX}/bin/libverem*.dll")
if(verem_dll AND NOT cflags MATCHES "-DVEREM_SHARED")
    message(FATAL_ERROR "verem.pc gives a user of ${verem_dll} no -DVEREM_SHARED")
endif()

separate_arguments(user_flags UNIX_COMMAND "${CXXFLAGS} ${LDFLAGS}")
file(REMOVE_RECURSE "${BINARY_DIR}")
file(MAKE_DIRECTORY "${BINARY_DIR}")
execute_process(COMMAND ${CXX} ${user_flags} -std=c++17 -Wall -Wextra -Wpedantic -Werror
        "${CMAKE_CURRENT_LIST_DIR}/consumer/main.cpp" ${pc_flags} -o consumer
    WORKING_DIRECTORY "${BINARY_DIR}" COMMAND_ERROR_IS_FATAL ANY)
# A shared library is found at run time in the folder above verem.pc's or,
# on Windows, with the DLLs it needs in the prefix's bin/.
file(GLOB program "${BINARY_DIR}/consumer" "${BINARY_DIR}/consumer.exe")
if(RUNTIME_DLLS)
    file(COPY ${RUNTIME_DLLS} DESTINATION "${BINARY_DIR}")
endif()
get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
verem_expect_consumer_output("${program}" "${lib_dir};${PREFIX}/bin")
