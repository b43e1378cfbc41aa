# Builds every C++ and CMake example of README.md and of the pages beside it
# in docs/ as it stands, and runs it; or, with LINKS, checks the relative
# links of the project's Markdown files.
#
#   cmake -D README=<README.md> -D SOURCE_DIR=<source tree> -D BINARY_DIR=<dir>
#         -D CXX=<compiler> [-D "FLAGS=<flag;...>"] -D LIBRARY=<built library file>
#         -D "DEFINES=<NAME;...>" [-D "OPTIONS=<flag;...>"] -D PREFIX=<installed prefix>
#         [-D PREFIX_VARIABLE=<variable>] [-D GENERATOR=<generator> [-D MAKE_PROGRAM=<make>]]
#         [-D "NESTED_OPTIONS=<-Dx=y;...>"] [-D "EMULATOR=<command;...>"] -P check_readme.cmake
#   cmake -D SOURCE_DIR=<source tree> -D LINKS=ON -P check_readme.cmake
#
# A ```cpp block that holds "int main(" is a whole program; any other is the
# body of main(), after #include <utility> and #include "Verem.h". Each is
# compiled with the user's FLAGS and the library's DEFINES and OPTIONS (its
# usage requirements) against LIBRARY with warnings as errors, run, and must
# exit with 0. A ```cmake block is a consumer's CMakeLists.txt: it gets the
# README's first whole program as main.cpp and this source tree as
# third_party/verem, is configured with PREFIX in PREFIX_VARIABLE (default
# CMAKE_PREFIX_PATH) and NESTED_OPTIONS (the compiler or toolchain file) by
# ctest --build-and-test with GENERATOR (default: Unix Makefiles, CMake's
# own), built, and its program app run. Programs run under EMULATOR; a
# Windows program finds the DLLs it needs beside it, and a Linux one the
# shared library through LD_LIBRARY_PATH. An ```output block after a ```cpp
# block of the same file is what that example must print; the app of every
# ```cmake block, which is the first whole program, must print that
# program's. A ```stdout and a ```stderr block must be the program's output
# as its tests expect it (tests/veremteszt.stdout and .stderr), and the
# README must show both. Other blocks are left alone.
#
# With LINKS, every link that is not a URL, in the Markdown files of the
# source tree's top folder, of docs/ and each folder's README.md, must name a
# file or folder that exists, and its #anchor, where it has one, a heading of
# the Markdown file it names, as GitHub makes anchors of ASCII headings.
cmake_minimum_required(VERSION 3.18...3.31)

if(NOT GENERATOR)
    set(GENERATOR "Unix Makefiles")
endif()
set(make_program "")
if(MAKE_PROGRAM)
    set(make_program --build-makeprogram "${MAKE_PROGRAM}")
endif()

# Runs <program> and sets <status> to its exit status, <output> to what it
# wrote, with the shared libraries in the folders <lib_dirs>.
function(run_example program lib_dirs output status)
    set(env "")
    if(program MATCHES "\\.exe$")
        get_filename_component(program_dir "${program}" DIRECTORY)
        foreach(dir IN LISTS lib_dirs)
            file(GLOB dlls "${dir}/*.dll")
            if(dlls)
                file(COPY ${dlls} DESTINATION "${program_dir}")
            endif()
        endforeach()
    elseif(lib_dirs)
        string(REPLACE ";" ":" path "${lib_dirs}")
        set(env "LD_LIBRARY_PATH=${path}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${EMULATOR} "${program}"
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE result)
    set(${output} "${out}" PARENT_SCOPE)
    set(${status} "${result}" PARENT_SCOPE)
endfunction()

include(${SOURCE_DIR}/cmake/lines.cmake)

# Sets <fence> to whether the line in <line> opens or closes a fenced block,
# which it flips <fenced> for.
macro(verem_fence line fenced fence)
    set(${fence} OFF)
    if(${line} MATCHES "^ *```")
        set(${fence} ON)
        if(${fenced})
            set(${fenced} OFF)
        else()
            set(${fenced} ON)
        endif()
    endif()
endmacro()

# Sets <anchors> to the anchors of <file>'s headings, outside fenced blocks:
# a heading's text in lower case, with all but letters, digits, spaces,
# hyphens and underscores taken out and its spaces made hyphens; a heading
# met again gets -1, -2 and so on.
function(markdown_anchors file anchors)
    verem_read_text("${file}" text)
    set(fenced OFF)
    set(found "")
    while(NOT text STREQUAL "")
        verem_take_line(text line)
        verem_fence(line fenced fence)
        if(NOT fence AND NOT fenced AND line MATCHES "^#+ +(.*)$")
            string(TOLOWER "${CMAKE_MATCH_1}" anchor)
            string(REGEX REPLACE "[^a-z0-9 _-]" "" anchor "${anchor}")
            string(REPLACE " " "-" anchor "${anchor}")
            set(unique "${anchor}")
            set(repeat 0)
            while(unique IN_LIST found)
                math(EXPR repeat "${repeat} + 1")
                set(unique "${anchor}-${repeat}")
            endwhile()
            list(APPEND found "${unique}")
        endif()
    endwhile()
    set(${anchors} "${found}" PARENT_SCOPE)
endfunction()

if(LINKS)
    file(GLOB markdown "${SOURCE_DIR}/*.md" "${SOURCE_DIR}/docs/*.md" "${SOURCE_DIR}/*/README.md")
    list(SORT markdown)
    set(failures 0)
    set(count 0)
    foreach(file IN LISTS markdown)
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
        get_filename_component(dir "${file}" DIRECTORY)
        verem_read_text("${file}" text)
        set(fenced OFF)
        set(number 0)
        while(NOT text STREQUAL "")
            verem_take_line(text line)
            math(EXPR number "${number} + 1")
            verem_fence(line fenced fence)
            if(fence OR fenced)
                continue()
            endif()
            # Inline links and images, [text](target), and a reference's
            # definition, [name]: target.
            string(REGEX MATCHALL "\\]\\([^) ]+" targets "${line}")
            list(TRANSFORM targets REPLACE "^\\]\\(" "")
            if(line MATCHES "^ *\\[[^]]+\\]: *([^ ]+)")
                list(APPEND targets "${CMAKE_MATCH_1}")
            endif()
            foreach(target IN LISTS targets)
                if(target MATCHES "^[A-Za-z][A-Za-z0-9+.-]*:")
                    continue()  # a URL
                endif()
                math(EXPR count "${count} + 1")
                set(anchor "")
                if(target MATCHES "^([^#]*)#(.*)$")
                    set(path "${CMAKE_MATCH_1}")
                    set(anchor "${CMAKE_MATCH_2}")
                else()
                    set(path "${target}")
                endif()
                if(path STREQUAL "")
                    set(linked "${file}")
                else()
                    get_filename_component(linked "${dir}/${path}" ABSOLUTE)
                endif()
                if(NOT EXISTS "${linked}")
                    message(SEND_ERROR "${name} line ${number}: the link ${target} names no file")
                    math(EXPR failures "${failures} + 1")
                elseif(NOT anchor STREQUAL "")
                    if(NOT linked MATCHES "\\.md$")
                        message(SEND_ERROR "${name} line ${number}: the link ${target} has an "
                            "anchor in a file that is not Markdown")
                        math(EXPR failures "${failures} + 1")
                        continue()
                    endif()
                    string(MAKE_C_IDENTIFIER "${linked}" key)
                    if(NOT DEFINED anchors_${key})
                        markdown_anchors("${linked}" anchors_${key})
                    endif()
                    if(NOT anchor IN_LIST anchors_${key})
                        message(SEND_ERROR "${name} line ${number}: the link ${target} names no "
                            "heading of its file")
                        math(EXPR failures "${failures} + 1")
                    endif()
                endif()
            endforeach()
        endwhile()
    endforeach()
    list(LENGTH markdown files)
    message(STATUS "${count} links in ${files} files, ${failures} broken")
    if(count EQUAL 0)
        message(FATAL_ERROR "no relative link found in ${SOURCE_DIR}")
    endif()
    return()
endif()

# The README first, whose first whole program is every cmake example's
# main.cpp, then the pages of docs/. A block is named after its kind, its
# file's place in this list and its first line.
get_filename_component(readme_dir "${README}" DIRECTORY)
file(GLOB pages "${readme_dir}/docs/*.md")
list(SORT pages)
set(blocks "")
set(page_number 0)
foreach(page IN ITEMS "${README}" ${pages})
    file(RELATIVE_PATH name "${readme_dir}" "${page}")
    verem_read_text("${page}" text)
    set(kind "")
    set(last_cpp "")
    set(number 0)
    while(NOT text STREQUAL "")
        verem_take_line(text line)
        math(EXPR number "${number} + 1")
        if(kind STREQUAL "")
            if(line MATCHES "^```(cpp|cmake|stdout|stderr|output)$")
                set(kind "${CMAKE_MATCH_1}")
                set(start ${number})
                set(block "${kind}-${page_number}-${start}")
                set(content "")
            elseif(line MATCHES "^```.")
                set(kind other)
            endif()
        elseif(line STREQUAL "```")
            if(kind STREQUAL "output" AND last_cpp)
                set(expected_${last_cpp} "${content}")
            elseif(kind STREQUAL "output")
                message(FATAL_ERROR "${name} line ${start}: an output block with no cpp block "
                    "before it")
            elseif(NOT kind STREQUAL "other")
                list(APPEND blocks "${block}")
                set(text_${block} "${content}")
                set(page_${block} "${name}")
                if(kind STREQUAL "cpp")
                    set(last_cpp "${block}")
                endif()
            endif()
            set(kind "")
        else()
            string(APPEND content "${line}\n")
        endif()
    endwhile()
    if(NOT kind STREQUAL "")
        message(FATAL_ERROR "${name} ends inside a fenced block")
    endif()
    math(EXPR page_number "${page_number} + 1")
endforeach()

set(failures 0)
# The program's output, wherever a page shows it, is what its tests expect.
foreach(stream IN ITEMS stdout stderr)
    file(READ "${SOURCE_DIR}/tests/veremteszt.${stream}" expected)
    set(shown OFF)
    foreach(block IN LISTS blocks)
        if(block MATCHES "^${stream}-([0-9]+)-([0-9]+)$")
            if(CMAKE_MATCH_1 EQUAL 0)
                set(shown ON)
            endif()
            list(REMOVE_ITEM blocks ${block})
            if(NOT text_${block} STREQUAL expected)
                message(SEND_ERROR "${page_${block}} line ${CMAKE_MATCH_2}: the ```${stream} "
                    "block is not tests/veremteszt.${stream}:\n${text_${block}}")
                math(EXPR failures "${failures} + 1")
            endif()
        endif()
    endforeach()
    if(NOT shown)
        message(SEND_ERROR "README.md shows no ```${stream} block of the program's output")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()

set(whole_program "")
foreach(block IN LISTS blocks)
    if(block MATCHES "^cpp-0-" AND text_${block} MATCHES "int main\\(")
        set(whole_program "${text_${block}}")
        set(whole_program_block ${block})
        break()
    endif()
endforeach()
if(NOT whole_program)
    message(FATAL_ERROR "README.md has no whole C++ program to build the CMake examples with")
endif()

if(NOT PREFIX_VARIABLE)
    set(PREFIX_VARIABLE CMAKE_PREFIX_PATH)
endif()
file(REMOVE_RECURSE "${BINARY_DIR}")
get_filename_component(library_dir "${LIBRARY}" DIRECTORY)
list(TRANSFORM DEFINES PREPEND -D)
foreach(block IN LISTS blocks)
    string(REGEX MATCH "[0-9]+$" line "${block}")
    set(dir "${BINARY_DIR}/${block}")
    set(text "${text_${block}}")
    message(STATUS "${page_${block}} line ${line}: ${block}")
    if(block MATCHES "^cpp")
        if(NOT text MATCHES "int main\\(")
            set(text "#include <utility>\n\n#include \"Verem.h\"\n\nint main() {\n${text}}\n")
        endif()
        file(WRITE "${dir}/example.cpp" "${text}")
        execute_process(COMMAND ${CXX} ${FLAGS} -std=c++17 -Wall -Wextra -Wpedantic -Werror
                ${DEFINES} ${OPTIONS} "-I${SOURCE_DIR}/src" example.cpp "${LIBRARY}" -o example
            WORKING_DIRECTORY "${dir}" RESULT_VARIABLE status
            OUTPUT_VARIABLE output ERROR_VARIABLE output)
        file(GLOB program "${dir}/example" "${dir}/example.exe")
        set(lib_dirs "${library_dir}")
    else()
        file(WRITE "${dir}/CMakeLists.txt" "${text}")
        file(WRITE "${dir}/main.cpp" "${whole_program}")
        file(MAKE_DIRECTORY "${dir}/third_party")
        file(CREATE_LINK "${SOURCE_DIR}" "${dir}/third_party/verem" SYMBOLIC)
        execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test "${dir}" "${dir}/build"
                --build-generator ${GENERATOR} ${make_program} --build-config Release
                --build-options ${NESTED_OPTIONS} "-D${PREFIX_VARIABLE}=${PREFIX}"
                    -Werror=dev -Werror=deprecated
            RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
        # Where a single- or a multi-configuration generator puts it: app,
        # app.exe on Windows, or app.js, which loads app.wasm, with Emscripten.
        file(GLOB program "${dir}/build/app" "${dir}/build/app.*" "${dir}/build/Release/app"
            "${dir}/build/Release/app.*")
        list(FILTER program INCLUDE REGEX "/app(\\.exe|\\.js)?$")
        # A DLL lies in the installed prefix or in the app's own build tree.
        file(GLOB_RECURSE dlls "${dir}/build/*.dll")
        set(lib_dirs "${PREFIX}/bin")
        foreach(dll IN LISTS dlls)
            get_filename_component(dll_dir "${dll}" DIRECTORY)
            list(APPEND lib_dirs "${dll_dir}")
        endforeach()
    endif()
    if(status EQUAL 0)
        run_example("${program}" "${lib_dirs}" run_output status)
        string(APPEND output "${run_output}")
    endif()
    # A cmake example's app is the first whole program, and prints what it
    # prints.
    set(expected_block ${block})
    if(block MATCHES "^cmake")
        set(expected_block ${whole_program_block})
    endif()
    string(REPLACE "\r\n" "\n" run_output "${run_output}")
    if(NOT status EQUAL 0)
        message(SEND_ERROR "${page_${block}} line ${line}: the example failed (${status}):\n"
            "${output}")
        math(EXPR failures "${failures} + 1")
    elseif(DEFINED expected_${expected_block}
           AND NOT run_output STREQUAL expected_${expected_block})
        message(SEND_ERROR "${page_${block}} line ${line}: the example printed\n${run_output}"
            "not its output block\n${expected_${expected_block}}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
list(LENGTH blocks count)
message(STATUS "${count} examples, ${failures} failed")
if(count EQUAL 0)
    message(FATAL_ERROR "README.md has no C++ or CMake example")
endif()
