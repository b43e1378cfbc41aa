# Configures, builds and installs this project's library and program, without
# its tests, once for each configuration, into one prefix.
#
#   cmake -D SOURCE_DIR=<source> -D BINARY_DIR=<dir> -D GENERATOR=<gen>
#         [-D MAKE_PROGRAM=<path>] -D "CONFIGS=<configuration;...>"
#         -D "OPTIONS=<-Dx=y;...>" -P install_project.cmake
#
# A single-configuration generator builds each configuration in a folder of
# its own below BINARY_DIR; the install folders are those OPTIONS give.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${BINARY_DIR}")
if(MAKE_PROGRAM)
    list(APPEND OPTIONS "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
endif()
foreach(config IN LISTS CONFIGS)
    set(build "${BINARY_DIR}/${config}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${build}" -G "${GENERATOR}"
            -DCMAKE_BUILD_TYPE=${config} -DBUILD_TESTING=OFF ${OPTIONS}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${build}" --config ${config}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${CMAKE_COMMAND} --install "${build}" --config ${config}
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endforeach()
