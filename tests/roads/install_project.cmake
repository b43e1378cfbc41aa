# Configures, builds and installs this project's library and program, without
# its tests, once for each configuration, into one prefix.
#
#   cmake -D SOURCE_DIR=<source> -D BINARY_DIR=<dir> -D ROOT=<dir>
#         -D "CONFIGS=<configuration;...>" -D "OPTIONS=<-Dx=y;...>" [-D PREFIX=<dir>]
#         [-D "KINDS=<static|shared;...>"] [-D DESTDIR=<dir>]
#         [-D NO_RUNPATH=<installed program>] [-D PC_ROOT=<dir> -D PC_FLAGS=<regex>]
#         [-D "INSTALLED=<file;...>"]
#         [settings: see nested.cmake] -P install_project.cmake
#
# Each configuration is built in a folder of its own below BINARY_DIR, and
# with KINDS once for each kind of library, in that order; the install
# folders are those OPTIONS give, in PREFIX where it is given to the install,
# below DESTDIR where it is set. All of them lie in ROOT, which is removed
# first, so that nothing an earlier run installed is taken for this one's.
# NO_RUNPATH names an installed program that must have no run path. What
# pkg-config --cflags --libs gives for the verem.pc below PC_ROOT must match
# PC_FLAGS. The INSTALLED files must exist.
cmake_minimum_required(VERSION 3.17...3.31)
include(${CMAKE_CURRENT_LIST_DIR}/nested.cmake)

file(REMOVE_RECURSE "${BINARY_DIR}" "${ROOT}")
if(DESTDIR)
    set(ENV{DESTDIR} "${DESTDIR}")
endif()
# Each configuration, each in a folder of its own named <folder><config>.
function(install_configs folder)
    foreach(config IN LISTS CONFIGS)
        verem_nested_build(SOURCE "${SOURCE_DIR}" BINARY "${BINARY_DIR}/${folder}${config}"
            CONFIG ${config} OPTIONS -DBUILD_TESTING=OFF ${OPTIONS} ${ARGN} INSTALL
            PREFIX "${PREFIX}")
    endforeach()
endfunction()
if(NOT KINDS)
    install_configs("")
endif()
foreach(kind IN LISTS KINDS)
    if(kind STREQUAL "shared")
        install_configs(shared- -DBUILD_SHARED_LIBS=ON)
    else()
        install_configs(static- -DBUILD_SHARED_LIBS=OFF)
    endif()
endforeach()

foreach(file IN LISTS INSTALLED)
    if(NOT EXISTS "${file}")
        message(SEND_ERROR "the install made no ${file}")
    endif()
endforeach()
verem_expect_no_stray_files("${ROOT}")

if(NO_RUNPATH)
    file(READ_ELF "${NO_RUNPATH}" RUNPATH runpath RPATH rpath CAPTURE_ERROR error)
    if(error)
        message(FATAL_ERROR "${NO_RUNPATH}: ${error}")
    elseif(runpath OR rpath)
        message(FATAL_ERROR "${NO_RUNPATH} has a run path: [${runpath}${rpath}]")
    endif()
    message(STATUS "${NO_RUNPATH}: no run path")
endif()

if(PC_ROOT)
    verem_pc_dir("${PC_ROOT}" pc_dir)
    find_program(PKG_CONFIG pkg-config REQUIRED)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "PKG_CONFIG_PATH=${pc_dir}"
            ${PKG_CONFIG} --cflags --libs verem
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "pkg-config cannot read ${pc_dir}/verem.pc")
    elseif(NOT flags MATCHES "${PC_FLAGS}")
        message(FATAL_ERROR "pkg-config --cflags --libs verem gives [${flags}], "
            "which does not match [${PC_FLAGS}]")
    endif()
    message(STATUS "pkg-config --cflags --libs verem: ${flags}")
endif()
