# coverage-clear: removes the counts an earlier run left, before the build
# (the check workflow's step): the test programs that the build runs to list
# their tests then meet no counts of an older build of theirs.
# coverage-report: the line, function and branch coverage of src/ from the
# counts the test run left in the build tree; fails unless every line and
# function ran, naming each that did not. Branches the compiler adds for
# exceptions thrown by called code are left out: they are paths of the
# standard library, not of the stack.
# The counts are looked for in this build tree only: below the source root lie
# other builds, and whatever another check has mounted there meanwhile.
find_program(GCOVR gcovr)
if(NOT GCOVR)
    message(SEND_ERROR "The coverage report needs gcovr, which is not found "
        "(Debian: apt-get install gcovr).")
endif()
set(details ${CMAKE_BINARY_DIR}/coverage.json)
add_custom_target(coverage-report
    COMMAND ${CMAKE_COMMAND} -E rm -f ${details}
    COMMAND ${GCOVR} --root ${PROJECT_SOURCE_DIR} --filter src/
        --object-directory ${CMAKE_BINARY_DIR}
        --exclude-throw-branches --txt --print-summary
        --json ${details} ${CMAKE_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -D DETAILS=${details}
        -P ${CMAKE_CURRENT_LIST_DIR}/check_coverage.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    USES_TERMINAL
    VERBATIM)
add_custom_target(coverage-clear
    COMMAND ${CMAKE_COMMAND} -D BUILD_DIR=${CMAKE_BINARY_DIR}
        -P ${CMAKE_CURRENT_LIST_DIR}/clear_coverage_counts.cmake
    VERBATIM)
