# The two changelogs: CHANGELOG.md for people, packaging/changelog for Debian,
# whose newest entry also dates the release. Included by
# packaging/CMakeLists.txt, or run before a release:
#
#   cmake -P packaging/changelogs.cmake
#
# which fails unless both changelogs have an entry for the version in
# CMakeLists.txt and CHANGELOG.md's [Unreleased] holds none, and otherwise
# prints the release's time as SOURCE_DATE_EPOCH.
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
        # A .zip holds no time before 1980.
        if(NOT time MATCHES "^[0-9]+$" OR time LESS 315532800)
            message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${time}\": it must be a whole number of "
                "seconds since 1970, no earlier than 315532800 (1980-01-01), the first time a "
                ".zip can hold. Unset it to take the date of the newest entry in "
                "packaging/changelog.")
        endif()
        set(time "@${time}")
    else()
        file(STRINGS "${verem_changelogs_root}/packaging/changelog" trailers REGEX "^ -- ")
        list(GET trailers 0 newest)
        string(REGEX REPLACE "^ -- .*>  " "" time "${newest}")
    endif()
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
# for <version> and CHANGELOG.md's [Unreleased] section holds nothing but
# empty subheadings.
function(verem_require_changelog_entries version)
    file(STRINGS "${verem_changelogs_root}/CHANGELOG.md" lines)
    set(section "")
    set(entry OFF)
    foreach(line IN LISTS lines)
        if(line MATCHES "^## ")
            set(section "${line}")
            set(subsection "")
            if(line MATCHES "^## \\[${version}\\] - [0-9]+-[0-9]+-[0-9]+$")
                set(entry ON)
            endif()
        elseif(line MATCHES "^### ")
            set(subsection "${line}")
        elseif(section STREQUAL "## [Unreleased]" AND NOT line STREQUAL "")
            message(FATAL_ERROR "CHANGELOG.md's \"## [Unreleased]\" holds an entry under "
                "\"${subsection}\": \"${line}\". Move its entries under the version released.")
        endif()
    endforeach()
    if(NOT entry)
        message(FATAL_ERROR "CHANGELOG.md has no entry \"## [${version}] - YYYY-MM-DD\" "
            "for version ${version}")
    endif()
    file(STRINGS "${verem_changelogs_root}/packaging/changelog" entries
        REGEX "^verem \\(${version}\\) ")
    if(NOT entries)
        message(FATAL_ERROR "packaging/changelog has no entry \"verem (${version}) ...\" "
            "for version ${version}")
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
