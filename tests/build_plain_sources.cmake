# Copies the stack's header and source and the program's source into a
# folder of their own and builds the program there with the compiler alone:
# no CMake target, no generated file, no definition.
#
#   cmake -D CXX=<compiler> -D "FLAGS=<flag;...>" -D SOURCE_DIR=<src>
#         -D BINARY_DIR=<dir> [-D PROGRAM=<file name>] -P build_plain_sources.cmake
#
# PROGRAM, by default veremteszt, is the file the compiler writes: Emscripten
# takes its suffix to say what to make (.js: a program for node).
cmake_minimum_required(VERSION 3.25)

if(NOT PROGRAM)
    set(PROGRAM veremteszt)
endif()
file(REMOVE_RECURSE "${BINARY_DIR}")
file(COPY "${SOURCE_DIR}/Verem.h" "${SOURCE_DIR}/Verem.cpp" "${SOURCE_DIR}/main.cpp"
    DESTINATION "${BINARY_DIR}")
execute_process(
    COMMAND ${CXX} ${FLAGS} -std=c++17 -Wall -Wextra -Wpedantic -Werror
        Verem.cpp main.cpp -o ${PROGRAM}
    WORKING_DIRECTORY "${BINARY_DIR}"
    COMMAND_ECHO STDOUT COMMAND_ERROR_IS_FATAL ANY)
