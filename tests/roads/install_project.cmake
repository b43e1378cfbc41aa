# Configures, builds and installs this project's library and program, without
# its tests, once for each configuration, into one prefix.
#
#   cmake -D SOURCE_DIR=<source> -D BINARY_DIR=<dir> -D ROOT=<dir>
#         -D "CONFIGS=<configuration;...>" -D "OPTIONS=<-Dx=y;...>" [-D PREFIX=<dir>]
#         [-D DESTDIR=<dir>] [-D NO_RUNPATH=<installed program>]
#         [settings: see nested.cmake] -P install_project.cmake
#
# Each configuration is built in a folder of its own below BINARY_DIR; the
# install folders are those OPTIONS give, in PREFIX where it is given to the
# install, below DESTDIR where it is set. All of them lie in ROOT, which is
# removed first, so that nothing an earlier run installed is taken for this
# one's. NO_RUNPATH names an installed program that must have no run path.
cmake_minimum_required(VERSION 3.17...3.31)
include(${CMAKE_CURRENT_LIST_DIR}/nested.cmake)

file(REMOVE_RECURSE "${BINARY_DIR}" "${ROOT}")
if(DESTDIR)
    set(ENV{DESTDIR} "${DESTDIR}")
endif()
foreach(config IN LISTS CONFIGS)
    verem_nested_build(SOURCE "${SOURCE_DIR}" BINARY "${BINARY_DIR}/${config}" CONFIG ${config}
        OPTIONS -DBUILD_TESTING=OFF ${OPTIONS} INSTALL PREFIX "${PREFIX}")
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
