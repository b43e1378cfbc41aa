# Makes the Debian changelog of the CHANGELOG.md beside this script, afresh,
# and compares it byte for byte with the changelog beside it.
#
#   cmake -D OUTPUT=<file> -P check_changelog.cmake
file(REMOVE "${OUTPUT}")
execute_process(COMMAND ${CMAKE_COMMAND} -D CHANGELOG=${CMAKE_CURRENT_LIST_DIR}/CHANGELOG.md
        -D VERSION=1.0.1 -D DEBIAN_CHANGELOG=${OUTPUT}
        -P ${CMAKE_CURRENT_LIST_DIR}/../changelog.cmake
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}"
        ${CMAKE_CURRENT_LIST_DIR}/changelog
    RESULT_VARIABLE differ)
if(differ)
    file(READ "${OUTPUT}" made)
    message(FATAL_ERROR "The Debian changelog made is not tests/changelog:\n${made}")
endif()
