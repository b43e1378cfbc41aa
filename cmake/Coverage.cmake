# coverage-clear: removes the counts an earlier run left in this build tree,
# before the build (the check workflow's step): the report then counts this
# run alone, and the test programs that the build runs to list their tests
# meet no counts of an older build of theirs.
# coverage-report: the line, function and branch coverage of src/ from the
# counts the test run left in the build tree; fails unless every line ran
# (and so every function), the report naming the lines that did not.
# Branches the compiler adds for exceptions thrown by called code are left
# out of the figures: they are paths of the standard library, not of the
# stack.
# The counts are looked for in this build tree only, less the roads' nested
# builds: gcovr follows links, and the README's examples link the source
# tree, below which lie other builds and whatever another check has mounted
# there meanwhile.
find_program(GCOVR gcovr)
if(NOT GCOVR)
    message(SEND_ERROR "The coverage report needs gcovr, which is not found "
        "(Debian: apt-get install gcovr).")
endif()
set(gcovr ${GCOVR} --root ${PROJECT_SOURCE_DIR} --filter src/
    --object-directory ${CMAKE_BINARY_DIR} --exclude-throw-branches
    --exclude-directories ".*/tests/roads/work$")
add_custom_target(coverage-report
    COMMAND ${gcovr} --txt --print-summary --fail-under-line 100
        ${CMAKE_BINARY_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    USES_TERMINAL
    VERBATIM)
add_custom_target(coverage-clear
    COMMAND find ${CMAKE_BINARY_DIR} -name *.gcda -delete
    VERBATIM)
