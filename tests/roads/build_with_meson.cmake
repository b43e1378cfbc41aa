# Builds the Meson consumer against the installed prefix and runs it.
#
#   cmake -D MESON=<meson> -D CXX=<compiler> -D METHOD=pkg-config|cmake
#         -D PREFIX=<installed prefix> -D BINARY_DIR=<dir> [settings: see nested.cmake]
#         -P build_with_meson.cmake
#
# Meson takes the user's flags from the environment, as CMake does; its
# link commands get only LDFLAGS, so the compile flags go there too.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/nested.cmake)

verem_pc_dir("${PREFIX}" pc_dir)
file(REMOVE_RECURSE "${BINARY_DIR}")
set(ENV{CXX} "${CXX}")
set(ENV{CXXFLAGS} "${CXXFLAGS}")
set(ENV{LDFLAGS} "${CXXFLAGS} ${LDFLAGS}")
execute_process(COMMAND ${MESON} setup "${BINARY_DIR}" "${CMAKE_CURRENT_LIST_DIR}/meson"
        -Dmethod=${METHOD} "--pkg-config-path=${pc_dir}" "--cmake-prefix-path=${PREFIX}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${MESON} compile -C "${BINARY_DIR}" COMMAND_ERROR_IS_FATAL ANY)
# A shared library is found at run time beside verem.pc's folder.
get_filename_component(lib_dir "${pc_dir}" DIRECTORY)
verem_expect_consumer_output("${BINARY_DIR}/consumer" "${lib_dir}")
