# Runs clang-tidy on FILE (relative to the source tree, the working folder)
# with ARGS: the build's compile commands (-p <build>) or a command line of
# its own (-- <flags>). Before a commit only what changed since main needs it:
# a file that did not change, where nothing of src/ (whose Verem.cpp the
# header-only way includes), no header and no .clang-tidy did either, is not
# analysed, and says so. VEREM_TIDY=all in the environment analyses
# every file, as does a tree without git or without main.
#
#   cmake -D CLANG_TIDY=<clang-tidy> -D FILE=<file> -D "ARGS=<arg;...>"
#         [-D GIT=<git>] -P check_tidy.cmake
cmake_minimum_required(VERSION 3.25)

set(analyse ON)
if(GIT AND NOT "$ENV{VEREM_TIDY}" STREQUAL "all")
    foreach(ref IN ITEMS origin/main main)
        execute_process(COMMAND ${GIT} merge-base HEAD ${ref}
            OUTPUT_VARIABLE base OUTPUT_STRIP_TRAILING_WHITESPACE
            RESULT_VARIABLE status ERROR_QUIET)
        if(status EQUAL 0)
            set(main ${ref})
            break()
        endif()
    endforeach()
    if(status EQUAL 0)
        # Committed since main, changed in the work tree, or new.
        execute_process(COMMAND ${GIT} diff --name-only --no-renames ${base}
            COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE changed)
        execute_process(COMMAND ${GIT} ls-files --others --exclude-standard
            COMMAND_ERROR_IS_FATAL ANY OUTPUT_VARIABLE added)
        string(REGEX REPLACE "\n$" "" changed "${changed}${added}")
        string(REPLACE "\n" ";" changed "${changed}")
        if(NOT FILE IN_LIST changed)
            list(FILTER changed INCLUDE REGEX "^src/|\\.h$|^\\.clang-tidy$")
        endif()
        if(NOT changed)
            set(analyse OFF)
            string(SUBSTRING "${base}" 0 12 base)
            message("not analysed: neither ${FILE} nor src/, a header or .clang-tidy "
                "changed since ${main} (${base}); VEREM_TIDY=all analyses every file")
        endif()
    endif()
endif()

if(analyse)
    execute_process(COMMAND ${CLANG_TIDY} --quiet ${FILE} ${ARGS} RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "clang-tidy finds faults in ${FILE} (${status})")
    endif()
endif()
