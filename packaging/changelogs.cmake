# The two changelogs: CHANGELOG.md for people, packaging/changelog for Debian.
# Included by packaging/CMakeLists.txt, or run before a release:
#
#   cmake -P packaging/changelogs.cmake
#
# which fails unless both have an entry for the version in CMakeLists.txt.
get_filename_component(verem_changelogs_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# Sets <out> to the date of the Debian changelog's entry for <version>, as
# YYYY-MM-DD, or to "" where there is none.
function(verem_debian_changelog_date version out)
    file(STRINGS "${verem_changelogs_root}/packaging/changelog" lines)
    set(in_entry OFF)
    set(date "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^verem \\(([^)]+)\\) ")
            set(in_entry OFF)
            if(CMAKE_MATCH_1 STREQUAL version)
                set(in_entry ON)
            endif()
        elseif(in_entry AND line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9]+) ")
            set(day 0${CMAKE_MATCH_1})
            set(year ${CMAKE_MATCH_3})
            set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
            list(FIND months "${CMAKE_MATCH_2}" month)
            math(EXPR month "${month} + 1")
            set(month 0${month})
            string(REGEX REPLACE "^0*(..)$" "\\1" day "${day}")
            string(REGEX REPLACE "^0*(..)$" "\\1" month "${month}")
            set(date "${year}-${month}-${day}")
            break()
        endif()
    endforeach()
    set(${out} "${date}" PARENT_SCOPE)
endfunction()

# Fails, naming the file and the entry, unless both changelogs have an entry
# for <version>.
function(verem_require_changelog_entries version)
    file(STRINGS "${verem_changelogs_root}/CHANGELOG.md" entry
        REGEX "^## \\[${version}\\] - [0-9]+-[0-9]+-[0-9]+$")
    if(NOT entry)
        message(FATAL_ERROR "CHANGELOG.md has no entry \"## [${version}] - YYYY-MM-DD\" "
            "for version ${version}")
    endif()
    verem_debian_changelog_date(${version} date)
    if(NOT date)
        message(FATAL_ERROR "packaging/changelog has no entry \"verem (${version}) ...\" "
            "with a dated trailer line for version ${version}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    file(STRINGS "${verem_changelogs_root}/CMakeLists.txt" project_line
        REGEX "^project\\(verem VERSION [0-9.]+ ")
    if(NOT project_line MATCHES "VERSION ([0-9.]+)")
        message(FATAL_ERROR "CMakeLists.txt has no line \"project(verem VERSION X.Y.Z ...\"")
    endif()
    verem_require_changelog_entries("${CMAKE_MATCH_1}")
endif()
