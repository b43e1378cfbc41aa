# CHANGELOG.md is the one changelog: the packages' Debian changelog is made
# from it, and its date for the release dates the packages. Included by
# packaging/CMakeLists.txt, or run before a release:
#
#   cmake -P packaging/changelog.cmake
#
# which fails unless CHANGELOG.md has a dated entry for the version in
# CMakeLists.txt and nothing under [Unreleased], and otherwise prints the
# release's time as SOURCE_DATE_EPOCH; or, for a debian/ folder,
#
#   cmake -D DEBIAN_CHANGELOG=<file> -P packaging/changelog.cmake
#
# which writes the Debian changelog of the versions released so far. The
# tests name another changelog and version with -D CHANGELOG=<file> and
# -D VERSION=<X.Y.Z>.
get_filename_component(verem_changelog_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${verem_changelog_root}/cmake/lines.cmake)
set(verem_changelog "${verem_changelog_root}/CHANGELOG.md")
set(verem_maintainer "the verem authors <verem@example.org>")

# Sets <epoch> to <minute> minutes past midnight UTC on <day> (YYYY-MM-DD), in
# seconds since 1970, and <rfc_date> to that time as Debian writes it.
function(verem_changelog_time day minute epoch rfc_date)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ "${day}")
    set(year ${CMAKE_MATCH_1})
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day_of_month "${CMAKE_MATCH_3}")
    # Days since 1970-01-01 in the Gregorian calendar, counted from March, so
    # that a leap day ends the year.
    math(EXPR y "${year} - (14 - ${month}) / 12")
    math(EXPR m "(${month} + 9) % 12")
    math(EXPR days "${y} * 365 + ${y} / 4 - ${y} / 100 + ${y} / 400
        + (153 * ${m} + 2) / 5 + ${day_of_month} - 1 - 719468")
    math(EXPR seconds "${days} * 86400 + ${minute} * 60")
    set(weekdays Thu Fri Sat Sun Mon Tue Wed)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR weekday "${days} % 7")
    list(GET weekdays ${weekday} weekday)
    math(EXPR month "${month} - 1")
    list(GET months ${month} month)
    math(EXPR hour "${minute} / 60")
    math(EXPR minute "${minute} % 60")
    foreach(field IN ITEMS day_of_month hour minute)
        if(${field} LESS 10)
            set(${field} "0${${field}}")
        endif()
    endforeach()
    set(${epoch} ${seconds} PARENT_SCOPE)
    set(${rfc_date} "${weekday}, ${day_of_month} ${month} ${year} ${hour}:${minute}:00 +0000"
        PARENT_SCOPE)
endfunction()

# Reads CHANGELOG.md. Sets <debian> to the Debian changelog of its released
# versions, newest first, line for line: each release dated 09:00 UTC on its
# day, a minute earlier for each later release that day, as Debian wants each
# entry newer than the one before; <epoch> and <day> to the time and the day
# of <version>'s entry, or of the newest where it has none. With RELEASE,
# fails unless <version> has an entry and [Unreleased] holds none. Below its
# first version heading, every line must be one that a Debian changelog
# takes as it stands: a heading, a bullet or a bullet's line indented by two
# spaces, of at most 78 columns, which its own indent makes 80.
function(verem_read_changelog version debian epoch day)
    cmake_parse_arguments(PARSE_ARGV 4 arg "RELEASE" "" "")
    verem_read_text("${verem_changelog}" text)
    string(APPEND text "## [end]\n")
    set(number 0)
    set(entries "")
    set(entry "")
    set(section "")
    set(section_time "")
    set(subsection "")
    set(previous_day "")
    set(found_epoch "")
    set(found_day "")
    while(NOT text STREQUAL "")
        verem_take_line(text line)
        math(EXPR number "${number} + 1")
        string(LENGTH "${line}" columns)
        if(NOT section STREQUAL "" AND columns GREATER 78)
            message(FATAL_ERROR "CHANGELOG.md line ${number} has ${columns} columns: wrap it "
                "at 78, so that the Debian changelog's lines keep to 80.")
        endif()
        if(line MATCHES "^## \\[([^]]*)\\]( - ([0-9]+-[0-9]+-[0-9]+))?")
            if(NOT section_time STREQUAL "")
                string(APPEND entries "${entry}\n -- ${verem_maintainer}  ${section_time}\n")
            endif()
            set(section "${CMAKE_MATCH_1}")
            set(section_time "")
            set(entry "")
            if(CMAKE_MATCH_3)
                set(date "${CMAKE_MATCH_3}")
                if(date STREQUAL previous_day)
                    math(EXPR minute "${minute} - 1")
                else()
                    set(minute 540)
                endif()
                set(previous_day "${date}")
                verem_changelog_time(${date} ${minute} seconds section_time)
                if(NOT entries STREQUAL "")
                    string(APPEND entries "\n")
                endif()
                set(entry "verem (${section}) unstable; urgency=medium\n\n")
                if(section STREQUAL version OR found_epoch STREQUAL "")
                    set(found_epoch ${seconds})
                    set(found_day ${date})
                endif()
                if(section STREQUAL version)
                    set(released ON)
                endif()
            endif()
        elseif(line MATCHES "^### (.*)")
            set(subsection "${CMAKE_MATCH_1}")
            string(APPEND entry "  ${subsection}:\n")
        elseif(line MATCHES "^- (.*)")
            if(section STREQUAL "Unreleased" AND arg_RELEASE)
                message(FATAL_ERROR "CHANGELOG.md's \"## [Unreleased]\" holds an entry under "
                    "\"### ${subsection}\": \"${line}\". Move its entries under the "
                    "version released.")
            endif()
            string(APPEND entry "  * ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^  [^ ]")
            string(APPEND entry "  ${line}\n")
        elseif(NOT section STREQUAL "" AND NOT line STREQUAL "")
            message(FATAL_ERROR "CHANGELOG.md line ${number} is not a heading, a bullet or a "
                "bullet's line indented by two spaces, which alone a Debian changelog takes: "
                "\"${line}\"")
        endif()
    endwhile()
    if(arg_RELEASE AND NOT released)
        message(FATAL_ERROR "CHANGELOG.md has no entry \"## [${version}] - YYYY-MM-DD\" "
            "for version ${version}")
    endif()
    set(${debian} "${entries}" PARENT_SCOPE)
    set(${epoch} ${found_epoch} PARENT_SCOPE)
    set(${day} ${found_day} PARENT_SCOPE)
endfunction()

# Sets <epoch> to the release's time in seconds since 1970 and <day> to its
# date, YYYY-MM-DD: SOURCE_DATE_EPOCH from the environment where it is set,
# as reproducible builds expect, and otherwise CHANGELOG.md's, which travels
# with the sources: a clone, a source archive and a copy elsewhere all give
# the same time.
function(verem_release_time changelog_epoch changelog_day epoch day)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
            message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\": it must be a "
                "whole number of seconds since 1970. Unset it to take the release's date "
                "in CHANGELOG.md.")
        endif()
        set(${epoch} $ENV{SOURCE_DATE_EPOCH} PARENT_SCOPE)
        # string(TIMESTAMP) tells the time of SOURCE_DATE_EPOCH where it is set.
        string(TIMESTAMP date "%Y-%m-%d" UTC)
        set(${day} ${date} PARENT_SCOPE)
    else()
        set(${epoch} ${changelog_epoch} PARENT_SCOPE)
        set(${day} ${changelog_day} PARENT_SCOPE)
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
    if(CHANGELOG)
        set(verem_changelog "${CHANGELOG}")
    endif()
    if(NOT VERSION)
        file(STRINGS "${verem_changelog_root}/CMakeLists.txt" project_line
            REGEX "^project\\(verem VERSION [0-9.]+ ")
        if(NOT project_line MATCHES "VERSION ([0-9.]+)")
            message(FATAL_ERROR "CMakeLists.txt has no line \"project(verem VERSION X.Y.Z ...\"")
        endif()
        set(VERSION ${CMAKE_MATCH_1})
    endif()
    if(DEBIAN_CHANGELOG)
        verem_read_changelog(${VERSION} debian epoch day)
        file(WRITE "${DEBIAN_CHANGELOG}" "${debian}")
        return()
    endif()
    verem_read_changelog(${VERSION} debian epoch day RELEASE)
    verem_release_time(${epoch} ${day} epoch day)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${epoch}")
endif()
