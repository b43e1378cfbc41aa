# Builds consumer/ with the stack's source tree as a subproject, in Release,
# and checks that the parent got the library and nothing else: none of our
# build policy (the consumer itself asserts that of its flags and of our
# targets), our program left out of its build unless asked for by name, our
# documentation installed under our name.
#
#   cmake -D BINARY_DIR=<dir> -D "OPTIONS=<-Dx=y;...>"
#         [settings: see nested.cmake] -P check_subproject.cmake
#
# The parent's flags are those OPTIONS give, not the user's.
cmake_minimum_required(VERSION 3.25)

set(CXXFLAGS "")
set(LDFLAGS "")
unset(ENV{CPPFLAGS})
set(CONFIG Release)
list(APPEND OPTIONS -DVEREM_INSTALL=ON "-DCMAKE_INSTALL_PREFIX=${BINARY_DIR}/prefix")
include(${CMAKE_CURRENT_LIST_DIR}/build_consumer.cmake)

file(GLOB_RECURSE programs "${BINARY_DIR}/veremteszt*")
if(programs)
    message(SEND_ERROR "the parent's build made our program: ${programs}")
endif()
# Asked for by name, it is built.
execute_process(COMMAND ${CMAKE_COMMAND} --build "${BINARY_DIR}" --config Release
    --target veremteszt OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BINARY_DIR}" --config Release OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
foreach(file IN ITEMS share/doc/verem/README.md share/doc/verem/LICENSE include/verem/Verem.h)
    if(NOT EXISTS "${BINARY_DIR}/prefix/${file}")
        message(SEND_ERROR "${file} was not installed")
    endif()
endforeach()
if(EXISTS "${BINARY_DIR}/prefix/share/doc/verem_consumer")
    message(SEND_ERROR "the install wrote share/doc/verem_consumer, which is not ours")
endif()
file(GLOB programs "${BINARY_DIR}/prefix/bin/veremteszt*")
if(programs)
    message(SEND_ERROR "the install wrote our program: ${programs}")
endif()
