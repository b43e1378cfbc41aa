# The version's one home is Verem.h, where programs read it too. Included,
# this sets verem_version from it; run with cmake -P, it prints it.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../src/Verem.h verem_version_lines
    REGEX "^#define VEREM_VERSION_(MAJOR|MINOR|PATCH) [0-9]+$")
set(verem_version "")
foreach(part IN ITEMS MAJOR MINOR PATCH)
    if(NOT verem_version_lines MATCHES "#define VEREM_VERSION_${part} ([0-9]+)")
        message(FATAL_ERROR "src/Verem.h defines no VEREM_VERSION_${part}")
    endif()
    list(APPEND verem_version ${CMAKE_MATCH_1})
endforeach()
list(JOIN verem_version . verem_version)
unset(verem_version_lines)
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${verem_version}")
endif()
