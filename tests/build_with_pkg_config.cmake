# Builds a program with the compiler alone, taking its flags from the
# installed verem.pc, and runs it.
#
#   cmake -D CXX=<compiler> -D PREFIX=<installed prefix> -D BINARY_DIR=<dir>
#         -D SOURCE=<main.cpp> -P build_with_pkg_config.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE pc_files "${PREFIX}/verem.pc")
if(NOT pc_files)
    message(FATAL_ERROR "no verem.pc under ${PREFIX}")
endif()
get_filename_component(pc_dir "${pc_files}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} "${pc_dir}")
find_program(PKG_CONFIG pkg-config REQUIRED)
foreach(query IN ITEMS cflags libs)
    execute_process(COMMAND ${PKG_CONFIG} --${query} verem
        OUTPUT_VARIABLE ${query} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
message(STATUS "pkg-config --cflags --libs verem: ${cflags} ${libs}")
separate_arguments(flags UNIX_COMMAND "${cflags} ${libs}")

file(REMOVE_RECURSE "${BINARY_DIR}")
file(MAKE_DIRECTORY "${BINARY_DIR}")
execute_process(COMMAND ${CXX} -std=c++17 -Wall -Wextra -Wpedantic -Werror "${SOURCE}"
        ${flags} -o "${BINARY_DIR}/consumer"
    COMMAND_ERROR_IS_FATAL ANY)
# A shared library is found at run time in the folder above verem.pc's.
get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${lib_dir}"
        "${BINARY_DIR}/consumer"
    OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output STREQUAL "7 7 4\nUresVerem\n")
    message(FATAL_ERROR "the consumer exited with ${status} and wrote [${output}]")
endif()
