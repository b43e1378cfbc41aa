# Configures, builds and runs the consumer project, or checks that its
# configuration is refused.
#
#   cmake -D BINARY_DIR=<dir> -D GENERATOR=<gen> [-D MAKE_PROGRAM=<path>]
#         [-D CONFIG=<configuration>] -D "OPTIONS=<-Dx=y;...>"
#         [-D "EMULATOR=<command;...>"] [-D LINKED=<library file name the consumer must link>]
#         [-D REFUSED_WITH=<text configuration must fail with>] -P build_consumer.cmake
#
# OPTIONS name the compiler or toolchain file; a cross-built consumer runs
# through EMULATOR.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/expect_consumer.cmake)

file(REMOVE_RECURSE "${BINARY_DIR}")
if(MAKE_PROGRAM)
    list(APPEND OPTIONS "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
if(NOT CONFIG)
    set(CONFIG Debug)
endif()
# A multi-configuration generator makes the configuration asked for, whether
# or not it is among its defaults.
if(GENERATOR MATCHES "Multi-Config|Visual Studio|Xcode")
    list(APPEND OPTIONS -DCMAKE_CONFIGURATION_TYPES=${CONFIG})
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${CMAKE_CURRENT_LIST_DIR}/consumer" -B "${BINARY_DIR}"
        -G "${GENERATOR}" -DCMAKE_BUILD_TYPE=${CONFIG} ${OPTIONS}
    OUTPUT_VARIABLE configure_output ERROR_VARIABLE configure_output
    RESULT_VARIABLE status)

if(DEFINED REFUSED_WITH)
    string(REGEX REPLACE "[ \n]+" " " configure_output "${configure_output}")
    if(status EQUAL 0)
        message(FATAL_ERROR "configuration succeeded; it must be refused")
    elseif(NOT configure_output MATCHES "${REFUSED_WITH}")
        message(FATAL_ERROR "refused, but not with \"${REFUSED_WITH}\":\n${configure_output}")
    endif()
    return()
endif()
if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuration failed:\n${configure_output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} --build "${BINARY_DIR}" --config ${CONFIG}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "build failed")
endif()

file(READ "${BINARY_DIR}/linked-${CONFIG}.txt" library)
get_filename_component(linked "${library}" NAME)
get_filename_component(library_dir "${library}" DIRECTORY)
if(LINKED AND NOT linked STREQUAL LINKED)
    message(FATAL_ERROR "the ${CONFIG} consumer linked ${linked}, not ${LINKED}")
endif()

# A multi-configuration generator puts the program in a folder of its own.
file(GLOB program "${BINARY_DIR}/consumer" "${BINARY_DIR}/consumer.exe"
    "${BINARY_DIR}/${CONFIG}/consumer" "${BINARY_DIR}/${CONFIG}/consumer.exe")
expect_consumer_output("${program}" "${library_dir}")
