# Builds the Meson consumer against the installed prefix and runs it.
#
#   cmake -D MESON=<meson> -D CXX=<compiler> -D METHOD=pkg-config|cmake
#         -D PREFIX=<installed prefix> -D BINARY_DIR=<dir> -D SOURCE_DIR=<tests/meson>
#         -P build_with_meson.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE pc_files "${PREFIX}/verem.pc")
get_filename_component(pc_dir "${pc_files}" DIRECTORY)
file(REMOVE_RECURSE "${BINARY_DIR}")
set(ENV{CXX} "${CXX}")
execute_process(COMMAND ${MESON} setup "${BINARY_DIR}" "${SOURCE_DIR}" -Dmethod=${METHOD}
        "--pkg-config-path=${pc_dir}" "--cmake-prefix-path=${PREFIX}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MESON} compile -C "${BINARY_DIR}" COMMAND_ERROR_IS_FATAL ANY)
# A shared library is found at run time beside verem.pc's folder.
get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${lib_dir}"
        "${BINARY_DIR}/consumer"
    OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output STREQUAL "7 7 4\nUresVerem\n")
    message(FATAL_ERROR "the consumer exited with ${status} and wrote [${output}]")
endif()
