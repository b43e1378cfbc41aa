# Installs each configuration of a build twice into a prefix with a space in
# its name, moves the prefix elsewhere, and checks that no installed file
# names the build or the source tree: the package must work wherever it lands.
# A configuration not built yet is built first.
#
#   cmake -D BUILD_DIR=<build> -D SOURCE_DIR=<source> -D BINARY_DIR=<stage>
#         -D "CONFIGS=<configuration;...>" -P stage_install.cmake
# leaves the moved prefix in <stage>/moved prefix.
cmake_minimum_required(VERSION 3.17...3.31)
include(${CMAKE_CURRENT_LIST_DIR}/nested.cmake)

# An empty CONFIGS is a single-configuration build with no build type.
function(install_config config)
    set(config_option "")
    if(config)
        set(config_option --config ${config})
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" ${config_option}
        --target verem veremteszt OUTPUT_QUIET RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "the build of configuration \"${config}\" failed")
    endif()
    foreach(attempt 1 2)
        execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" ${config_option}
            --prefix "${BINARY_DIR}/first prefix" OUTPUT_QUIET RESULT_VARIABLE status)
        if(NOT status EQUAL 0)
            message(FATAL_ERROR "install ${attempt} of configuration \"${config}\" failed")
        endif()
    endforeach()
endfunction()

file(REMOVE_RECURSE "${BINARY_DIR}")
if(CONFIGS)
    foreach(config IN LISTS CONFIGS)
        install_config(${config})
    endforeach()
else()
    install_config("")
endif()
file(RENAME "${BINARY_DIR}/first prefix" "${BINARY_DIR}/moved prefix")
verem_expect_no_stray_files("${BINARY_DIR}")

file(GLOB_RECURSE package_files "${BINARY_DIR}/moved prefix/*.cmake" "${BINARY_DIR}/moved prefix/*.pc")
if(NOT package_files)
    message(FATAL_ERROR "no CMake package files were installed")
endif()
foreach(file IN LISTS package_files)
    file(READ "${file}" text)
    foreach(tree IN ITEMS "${BUILD_DIR}" "${SOURCE_DIR}" "${BINARY_DIR}")
        string(FIND "${text}" "${tree}" at)
        if(NOT at EQUAL -1)
            message(SEND_ERROR "${file} names ${tree}")
        endif()
    endforeach()
endforeach()
