# Configures and builds consumer/ against the library and runs it. The test
# of a refused configuration looks for the refusal in what this prints.
#
#   cmake -D BINARY_DIR=<dir> [-D CONFIG=<configuration, or none>] [-D "OPTIONS=<-Dx=y;...>"]
#         [-D LINKED=<library file name the consumer must link>]
#         [settings: see nested.cmake] -P build_consumer.cmake
#
# OPTIONS say where the library comes from: the installed package, or a
# source tree (VEREM_SOURCE_DIR); see consumer/CMakeLists.txt.
cmake_minimum_required(VERSION 3.17...3.31)
include(${CMAKE_CURRENT_LIST_DIR}/nested.cmake)

verem_nested_build(SOURCE "${CMAKE_CURRENT_LIST_DIR}/consumer" BINARY "${BINARY_DIR}"
    CONFIG "${CONFIG}" OPTIONS ${OPTIONS})

# The library file each configuration linked (a DLL's, on Windows).
file(READ "${BINARY_DIR}/linked-${CONFIG}.txt" library)
get_filename_component(linked "${library}" NAME)
get_filename_component(library_dir "${library}" DIRECTORY)
if(LINKED AND NOT linked STREQUAL LINKED)
    message(FATAL_ERROR "the consumer (build type \"${CONFIG}\") linked ${linked}, not ${LINKED}")
endif()

verem_built_program("${BINARY_DIR}" consumer "${CONFIG}" program)
verem_expect_consumer_output("${program}" "${library_dir}")
