# CHANGELOG.md is the one changelog: the packages' Debian changelog and their
# version and time are made from it, on a Debian-like host, whose date(1)
# does the calendar. Included by packaging/packages.cmake, or run:
#
#   cmake [-D SNAPSHOT=ON] -P packaging/changelog.cmake
#
# before a release: fails unless CHANGELOG.md has a dated entry for the
# version in src/Verem.h and, without SNAPSHOT, nothing under
# [Unreleased]; prints the packages' time as SOURCE_DATE_EPOCH; or, for a
# debian/ folder,
#
#   cmake -D DEBIAN_CHANGELOG=<file> [-D SNAPSHOT=ON] -P packaging/changelog.cmake
#
# which writes the Debian changelog of the versions released so far, and
# with SNAPSHOT the entry of the commit's unreleased changes above them. The
# tests name another changelog, version and commit with -D CHANGELOG=<file>,
# -D VERSION=<X.Y.Z> and -D "COMMIT=<hash> <seconds since 1970>".
get_filename_component(verem_changelog_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
include(${verem_changelog_root}/cmake/lines.cmake)
set(verem_changelog "${verem_changelog_root}/CHANGELOG.md")
set(verem_maintainer "the verem authors <verem@example.org>")

# Runs date(1) in UTC with <arguments>; sets <out> to what it prints.
function(verem_date out)
    execute_process(COMMAND date -u ${ARGN} OUTPUT_VARIABLE printed
        OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "date -u ${ARGN} failed (${status}): the packages' times need "
            "GNU date, as on Debian")
    endif()
    set(${out} "${printed}" PARENT_SCOPE)
endfunction()

# Sets <hash> and <epoch> to the commit of the sources and its time: from
# packaging/commit.txt where git archive wrote them in (export-subst), from
# git where the sources are a checkout of their own, or from COMMIT.
function(verem_commit hash epoch)
    if(COMMIT)
        set(commit "${COMMIT}")
    else()
        file(STRINGS "${verem_changelog_root}/packaging/commit.txt" commit
            REGEX "^[0-9a-f]+ [0-9]+$")
        if(commit STREQUAL "")
            # The sources' own checkout, not one that a copy lies in.
            execute_process(COMMAND git -C "${verem_changelog_root}" rev-parse --show-toplevel
                OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
            get_filename_component(root "${verem_changelog_root}" REALPATH)
            if(top)
                get_filename_component(top "${top}" REALPATH)
            endif()
            if(top STREQUAL root)
                execute_process(COMMAND git -C "${verem_changelog_root}" log -1 "--format=%H %ct"
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE)
            endif()
        endif()
    endif()
    if(NOT commit MATCHES "^([0-9a-f]+) ([0-9]+)$")
        message(FATAL_ERROR "CHANGELOG.md's \"## [Unreleased]\" holds entries, so the "
            "packages are named after the commit, which these sources do not tell: they are "
            "neither a git checkout nor a git archive.")
    endif()
    set(${hash} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    set(${epoch} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

# Reads CHANGELOG.md. Sets <debian> to the Debian changelog of its released
# versions, newest first, line for line: each release dated 09:00 UTC on its
# day, a minute earlier for each later release that day, as Debian wants each
# entry newer than the one before; <epoch> and <day> to the time and the day
# of <version>'s entry, or of the newest where it has none. With RELEASE,
# fails unless <version> has an entry and [Unreleased] holds none.
#
# With SNAPSHOT <package_version>, fails unless <version> has an entry, and
# where [Unreleased] holds entries, the packages are of the commit after the
# release: <package_version> is <version>+git<YYYYMMDD>.<hash>, by the
# commit's date and the first 7 digits of its hash, which Debian orders after
# <version> and before any later release; the Debian changelog starts with
# its entry, UNRELEASED, of the commit's time, which is then <epoch> and
# <day>. Otherwise <package_version> is <version>.
#
# Below its first version heading, every line must be one that a Debian
# changelog takes as it stands: a heading, a bullet or a bullet's line
# indented by two spaces, of at most 78 columns, which its own indent makes
# 80.
function(verem_read_changelog version debian epoch day)
    cmake_parse_arguments(PARSE_ARGV 4 arg "RELEASE" "SNAPSHOT" "")
    verem_read_text("${verem_changelog}" text)
    string(APPEND text "## [end]\n")
    set(number 0)
    set(entries "")
    set(entry "")
    set(section "")
    set(section_time "")
    set(subsection "")
    set(subsection_shown ON)
    set(previous_day "")
    set(found_epoch "")
    set(found_day "")
    set(released OFF)
    set(unreleased "")
    set(unreleased_entry "")
    while(NOT text STREQUAL "")
        verem_take_line(text line)
        math(EXPR number "${number} + 1")
        string(LENGTH "${line}" columns)
        if(NOT section STREQUAL "" AND columns GREATER 78)
            message(FATAL_ERROR "CHANGELOG.md line ${number} has ${columns} columns: wrap it "
                "at 78, so that the Debian changelog's lines keep to 80.")
        endif()
        if(line MATCHES "^## \\[([^]]*)\\]( - ([0-9]+-[0-9]+-[0-9]+))?")
            if(section STREQUAL "Unreleased")
                set(unreleased_entry "${entry}")
            elseif(NOT section_time STREQUAL "")
                string(APPEND entries "${entry}\n -- ${verem_maintainer}  ${section_time}\n")
            endif()
            set(section "${CMAKE_MATCH_1}")
            set(section_time "")
            set(entry "")
            if(CMAKE_MATCH_3)
                set(date "${CMAKE_MATCH_3}")
                if(date STREQUAL previous_day)
                    math(EXPR seconds "${seconds} - 60")
                else()
                    verem_date(seconds -d "${date} 09:00" +%s)
                endif()
                set(previous_day "${date}")
                verem_date(section_time -R -d "@${seconds}")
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
            # A kind of change is shown once it has an entry.
            set(subsection "${CMAKE_MATCH_1}")
            set(subsection_shown OFF)
        elseif(line MATCHES "^- (.*)")
            if(section STREQUAL "Unreleased" AND unreleased STREQUAL "")
                set(unreleased "\"### ${subsection}\": \"${line}\"")
            endif()
            if(NOT subsection_shown)
                string(APPEND entry "  ${subsection}:\n")
                set(subsection_shown ON)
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
    if((arg_RELEASE OR arg_SNAPSHOT) AND NOT released)
        message(FATAL_ERROR "CHANGELOG.md has no entry \"## [${version}] - YYYY-MM-DD\" "
            "for version ${version}")
    endif()
    if(arg_RELEASE AND NOT unreleased STREQUAL "")
        message(FATAL_ERROR "CHANGELOG.md's \"## [Unreleased]\" holds an entry under "
            "${unreleased}. Move its entries under the version released.")
    endif()
    if(arg_SNAPSHOT)
        set(package_version ${version})
        if(NOT unreleased STREQUAL "")
            verem_commit(hash found_epoch)
            verem_date(found_day -d "@${found_epoch}" +%Y-%m-%d)
            verem_date(commit_day -d "@${found_epoch}" +%Y%m%d)
            string(SUBSTRING "${hash}" 0 7 hash)
            set(package_version "${version}+git${commit_day}.${hash}")
            verem_date(commit_time -R -d "@${found_epoch}")
            string(PREPEND entries "verem (${package_version}) UNRELEASED; urgency=medium\n\n"
                "${unreleased_entry}\n -- ${verem_maintainer}  ${commit_time}\n\n")
        endif()
        set(${arg_SNAPSHOT} ${package_version} PARENT_SCOPE)
    endif()
    set(${debian} "${entries}" PARENT_SCOPE)
    set(${epoch} ${found_epoch} PARENT_SCOPE)
    set(${day} ${found_day} PARENT_SCOPE)
endfunction()

# Sets <epoch> to the packages' time in seconds since 1970 and <day> to its
# date, YYYY-MM-DD: SOURCE_DATE_EPOCH from the environment where it is set,
# as reproducible builds expect, and otherwise CHANGELOG.md's (or the
# commit's), which travels with the sources: a clone, a source archive and a
# copy elsewhere all give the same time.
function(verem_release_time changelog_epoch changelog_day epoch day)
    if(DEFINED ENV{SOURCE_DATE_EPOCH})
        if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
            message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\": it must be a "
                "whole number of seconds since 1970. Unset it to take the release's date "
                "in CHANGELOG.md.")
        endif()
        set(${epoch} $ENV{SOURCE_DATE_EPOCH} PARENT_SCOPE)
        verem_date(date -d "@$ENV{SOURCE_DATE_EPOCH}" +%Y-%m-%d)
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
        include("${verem_changelog_root}/cmake/version.cmake")
        set(VERSION ${verem_version})
    endif()
    if(SNAPSHOT)
        set(mode SNAPSHOT package_version)
    elseif(DEBIAN_CHANGELOG)
        set(mode "")
    else()
        set(mode RELEASE)
    endif()
    verem_read_changelog(${VERSION} debian epoch day ${mode})
    if(DEBIAN_CHANGELOG)
        file(WRITE "${DEBIAN_CHANGELOG}" "${debian}")
        return()
    endif()
    verem_release_time(${epoch} ${day} epoch day)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${epoch}")
endif()
