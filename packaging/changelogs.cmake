# The two changelogs: CHANGELOG.md for people, packaging/changelog for Debian,
# whose newest entry also dates the release. Included by
# packaging/CMakeLists.txt, or run before a release:
#
#   cmake -P packaging/changelogs.cmake
#
# which fails unless both changelogs have an entry for the version in
# CMakeLists.txt, dated the same day, and CHANGELOG.md's [Unreleased] holds
# none, and otherwise prints the release's time as SOURCE_DATE_EPOCH.
get_filename_component(verem_changelogs_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# Sets <epoch> to the release's time in seconds since 1970 and <day> to its
# date, YYYY-MM-DD: SOURCE_DATE_EPOCH from the environment where it is set,
# as reproducible builds expect, and otherwise the date of the newest entry
# in packaging/changelog. The changelog travels with the sources, so a clone,
# a source archive and a copy elsewhere all give the same time. Both are ""
# where GNU date cannot be run.
function(verem_release_time epoch day)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        set(time "$ENV{SOURCE_DATE_EPOCH}")
        if(NOT time MATCHES "^[0-9]+$")
            message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${time}\": it must be a whole number of "
                "seconds since 1970. Unset it to take the date of the newest entry in "
                "packaging/changelog.")
        endif()
        set(time "@${time}")
    else()
        verem_newest_packaging_entry(entry time)
    endif()
    verem_utc_time("${time}" seconds date)
    set(${epoch} "${seconds}" PARENT_SCOPE)
    set(${day} "${date}" PARENT_SCOPE)
endfunction()

# Sets <heading> to the newest entry's first line in packaging/changelog and
# <time> to the time on its trailer line.
function(verem_newest_packaging_entry heading time)
    file(STRINGS "${verem_changelogs_root}/packaging/changelog" lines REGEX "^(verem \\(| -- )")
    list(GET lines 0 first)
    list(GET lines 1 trailer)
    string(REGEX REPLACE "^ -- .*>  " "" trailer "${trailer}")
    set(${heading} "${first}" PARENT_SCOPE)
    set(${time} "${trailer}" PARENT_SCOPE)
endfunction()

# Sets <epoch> and <day> to <time> (anything GNU date reads) in seconds since
# 1970 and as its date in UTC, YYYY-MM-DD; both "" where date cannot read it.
function(verem_utc_time time epoch day)
    execute_process(COMMAND date -u -d "${time}" "+%s;%F"
        OUTPUT_VARIABLE result OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status
        ERROR_QUIET)
    if(NOT status EQUAL 0)
        set(result ";")
    endif()
    list(GET result 0 seconds)
    list(GET result 1 date)
    set(${epoch} "${seconds}" PARENT_SCOPE)
    set(${day} "${date}" PARENT_SCOPE)
endfunction()

# Fails, naming the file and the entry, unless both changelogs have an entry
# for <version>, the one at the top of packaging/changelog, on the same day,
# and CHANGELOG.md's [Unreleased] section holds nothing but empty subheadings.
function(verem_require_changelog_entries version)
    file(STRINGS "${verem_changelogs_root}/CHANGELOG.md" lines)
    set(section "")
    set(released "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^## ")
            set(section "${line}")
            set(subsection "")
            if(line MATCHES "^## \\[${version}\\] - ([0-9]+-[0-9]+-[0-9]+)$")
                set(released "${CMAKE_MATCH_1}")
            endif()
        elseif(line MATCHES "^### ")
            set(subsection "${line}")
        elseif(section STREQUAL "## [Unreleased]" AND NOT line STREQUAL "")
            message(FATAL_ERROR "CHANGELOG.md's \"## [Unreleased]\" holds an entry under "
                "\"${subsection}\": \"${line}\". Move its entries under the version released.")
        endif()
    endforeach()
    if(NOT released)
        message(FATAL_ERROR "CHANGELOG.md has no entry \"## [${version}] - YYYY-MM-DD\" "
            "for version ${version}")
    endif()
    verem_newest_packaging_entry(entry time)
    if(NOT entry MATCHES "^verem \\(${version}\\) ")
        message(FATAL_ERROR "packaging/changelog's newest entry is \"${entry}\", not one "
            "\"verem (${version}) ...\" for version ${version}")
    endif()
    # The packages are dated by that entry; the notes must say the same day.
    verem_utc_time("${time}" seconds day)
    if(NOT released STREQUAL day)
        message(FATAL_ERROR "CHANGELOG.md dates version ${version} ${released}, but "
            "packaging/changelog's entry for it is dated ${day} (\"${time}\"), which dates "
            "the packages. Give both the release's date.")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    file(STRINGS "${verem_changelogs_root}/CMakeLists.txt" project_line
        REGEX "^project\\(verem VERSION [0-9.]+ ")
    if(NOT project_line MATCHES "VERSION ([0-9.]+)")
        message(FATAL_ERROR "CMakeLists.txt has no line \"project(verem VERSION X.Y.Z ...\"")
    endif()
    verem_require_changelog_entries("${CMAKE_MATCH_1}")
    verem_release_time(epoch day)
    if(NOT epoch)
        message(FATAL_ERROR "GNU date could not read the release's time")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${epoch}")
endif()
