# Builds the Meson consumer against the installed prefix and runs it.
#
#   cmake -D MESON=<meson> -D CXX=<compiler> -D METHOD=pkg-config|cmake
#         -D PREFIX=<installed prefix> -D BINARY_DIR=<dir> -D SOURCE_DIR=<tests/meson>
#         -P build_with_meson.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect_consumer.cmake)

verem_pc_dir("${PREFIX}" pc_dir)
file(REMOVE_RECURSE "${BINARY_DIR}")
set(ENV{CXX} "${CXX}")
execute_process(COMMAND ${MESON} setup "${BINARY_DIR}" "${SOURCE_DIR}" -Dmethod=${METHOD}
        "--pkg-config-path=${pc_dir}" "--cmake-prefix-path=${PREFIX}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MESON} compile -C "${BINARY_DIR}" COMMAND_ERROR_IS_FATAL ANY)
# A shared library is found at run time beside verem.pc's folder.
get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
expect_consumer_output("${BINARY_DIR}/consumer" "${lib_dir}")
