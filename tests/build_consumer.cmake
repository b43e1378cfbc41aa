# Configures, builds and runs the consumer project, or checks that its
# configuration is refused.
#
#   cmake -D BINARY_DIR=<dir> -D GENERATOR=<gen> -D CXX=<compiler>
#         [-D MAKE_PROGRAM=<path>] -D "OPTIONS=<-Dx=y;...>"
#         [-D REFUSED_WITH=<text configuration must fail with>] -P build_consumer.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${BINARY_DIR}")
if(MAKE_PROGRAM)
    list(APPEND OPTIONS "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -S "${CMAKE_CURRENT_LIST_DIR}/consumer" -B "${BINARY_DIR}"
        -G "${GENERATOR}" "-DCMAKE_CXX_COMPILER=${CXX}" ${OPTIONS}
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

execute_process(COMMAND ${CMAKE_COMMAND} --build "${BINARY_DIR}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "build failed")
endif()

execute_process(COMMAND "${BINARY_DIR}/consumer" OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output STREQUAL "7 7 4\nUresVerem\n")
    message(FATAL_ERROR "the consumer exited with ${status} and wrote [${output}]")
endif()
