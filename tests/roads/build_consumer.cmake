# Configures and builds consumer/ against the library and runs it. The test
# of a refused configuration looks for the refusal in what this prints.
#
#   cmake -D BINARY_DIR=<dir> [-D CONFIG=<configuration, or none>] [-D "OPTIONS=<-Dx=y;...>"]
#         [-D LINKED=<library file name the consumer must link>] [-D HEADER_ONLY=ON]
#         [-D SAYS=<what its configuration must print>] [-D "RUNTIME_DLLS=<file;...>"]
#         [settings: see nested.cmake] -P build_consumer.cmake
#
# OPTIONS say where the library comes from: the installed package, or a
# source tree (VEREM_SOURCE_DIR); see consumer/CMakeLists.txt. HEADER_ONLY
# links verem::verem-header-only, and the consumer's link command, as a
# launcher logs it, must name no verem library. RUNTIME_DLLS are the
# compiler's runtime DLLs that a Windows program needs beside it, whether or
# not it takes our DLL, beside which they also lie.
cmake_minimum_required(VERSION 3.17...3.31)
include(${CMAKE_CURRENT_LIST_DIR}/nested.cmake)

if(HEADER_ONLY)
    set(log "${BINARY_DIR}-commands.txt")
    file(REMOVE "${log}")
    set(ENV{VEREM_COMMAND_LOG} "${log}")
    list(APPEND OPTIONS -DVEREM_TARGET=verem-header-only
        "-DCMAKE_CXX_LINKER_LAUNCHER=${CMAKE_CURRENT_LIST_DIR}/log_command.sh")
endif()
verem_nested_build(SOURCE "${CMAKE_CURRENT_LIST_DIR}/consumer" BINARY "${BINARY_DIR}"
    CONFIG "${CONFIG}" OPTIONS ${OPTIONS} RESULT status OUTPUT output)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the consumer's build failed (${status}):\n${output}")
endif()
string(REGEX REPLACE "[ \n]+" " " output "${output}")
if(SAYS)
    string(FIND "${output}" "${SAYS}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the consumer's build did not say \"${SAYS}\":\n${output}")
    endif()
endif()
if(HEADER_ONLY)
    file(STRINGS "${log}" links REGEX "CMakeFiles/consumer\\.dir/")
    list(LENGTH links count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "expected the consumer's one link command, found: ${links}")
    endif()
    # libverem.a, libveremd.so.1.4.0, libverem.dll.a, verem.lib and the like.
    if(links MATCHES "(^|[/ \"])(lib)?veremd?\\.(a|so|dll|lib)")
        message(FATAL_ERROR "the header-only consumer links a verem library: ${links}")
    endif()
endif()

# The library file each configuration linked (a DLL's, on Windows).
file(READ "${BINARY_DIR}/linked-${CONFIG}.txt" library)
get_filename_component(linked "${library}" NAME)
get_filename_component(library_dir "${library}" DIRECTORY)
if(LINKED AND NOT linked STREQUAL LINKED)
    message(FATAL_ERROR "the consumer (build type \"${CONFIG}\") linked ${linked}, not ${LINKED}")
endif()

verem_built_program("${BINARY_DIR}" consumer "${CONFIG}" program)
if(RUNTIME_DLLS)
    get_filename_component(program_dir "${program}" DIRECTORY)
    file(COPY ${RUNTIME_DLLS} DESTINATION "${program_dir}")
endif()
verem_expect_consumer_output("${program}" "${library_dir}")
