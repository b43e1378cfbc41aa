# Makes the Debian changelog of a changelog beside this script, afresh, and
# compares it byte for byte with the file expected.
#
#   cmake -D CHANGELOG=<name> -D VERSION=<X.Y.Z> -D EXPECTED=<name>
#         [-D "COMMIT=<hash> <time>"] -D OUTPUT=<file> -P check_changelog.cmake
#
# With COMMIT, the changelog of that commit between releases.
file(REMOVE "${OUTPUT}")
set(snapshot "")
if(COMMIT)
    set(snapshot -D SNAPSHOT=ON "-DCOMMIT=${COMMIT}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -D CHANGELOG=${CMAKE_CURRENT_LIST_DIR}/${CHANGELOG}
        -D VERSION=${VERSION} ${snapshot} -D DEBIAN_CHANGELOG=${OUTPUT}
        -P ${CMAKE_CURRENT_LIST_DIR}/../changelog.cmake
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${OUTPUT}"
        ${CMAKE_CURRENT_LIST_DIR}/${EXPECTED}
    RESULT_VARIABLE differ)
if(differ)
    file(READ "${OUTPUT}" made)
    message(FATAL_ERROR "The Debian changelog made is not tests/${EXPECTED}:\n${made}")
endif()
