# The ABI check's own test: a copy of the project, built as the abi preset
# builds it, has the library's sources replaced by those the baseline was
# dumped from (BASELINE_SOURCES, written with the baseline by abi-baseline),
# then each change below planted in their Verem.h and Verem.cpp in turn, and
# the check must give the verdict the change calls for. The baseline's
# sources as they are must keep the baseline's ABI. So the test judges the
# same changes whatever the working tree has added since the release.
#
#   cmake -D SOURCE_DIR=<the project> -D BASELINE_SOURCES=<folder>
#         -D WORK_DIR=<folder to build the copy in> -P test_check_abi.cmake
cmake_minimum_required(VERSION 3.25)

set(copy ${WORK_DIR}/verem)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${copy}/packaging)
# What the abi preset's configure and build read, without the install rules,
# which would read the rest of the project.
file(COPY ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/CMakePresets.json ${SOURCE_DIR}/cmake
    ${SOURCE_DIR}/src DESTINATION ${copy})
file(COPY ${SOURCE_DIR}/packaging/libverem.abi DESTINATION ${copy}/packaging)
foreach(file IN ITEMS Verem.h Verem.cpp)
    file(READ ${BASELINE_SOURCES}/${file} original_${file})
    file(WRITE ${copy}/src/${file} "${original_${file}}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --preset abi -D VEREM_INSTALL=OFF
    WORKING_DIRECTORY ${copy} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The check's verdicts, as check_abi.cmake words them.
set(verdict_same "is the baseline's")
set(verdict_adds "adds to the baseline's ABI")
set(verdict_breaks "breaks the baseline's")

# check_abi_of(<name> <verdict> [<file> <text> <replacement>]...): the copy's
# sources with each <text> replaced, in order, then the library built and
# checked. Each <text> must occur exactly once in its file as it stands: a
# change that no longer finds its place fails the test instead of planting
# nothing. The arguments are read one by one, since C++ has semicolons.
function(check_abi_of name verdict)
    foreach(file IN ITEMS Verem.h Verem.cpp)
        set(planted_${file} "${original_${file}}")
    endforeach()
    math(EXPR last "${ARGC} - 1")
    if(ARGC GREATER 2)
        foreach(index RANGE 2 ${last} 3)
            math(EXPR text_index "${index} + 1")
            math(EXPR replacement_index "${index} + 2")
            set(file "${ARGV${index}}")
            set(text "${ARGV${text_index}}")
            string(FIND "${planted_${file}}" "${text}" first)
            string(FIND "${planted_${file}}" "${text}" final REVERSE)
            if(first EQUAL -1 OR NOT first EQUAL final)
                message(FATAL_ERROR "${name}: ${file} must hold \"${text}\" exactly once")
            endif()
            string(REPLACE "${text}" "${ARGV${replacement_index}}" planted_${file}
                "${planted_${file}}")
        endforeach()
    endif()
    foreach(file IN ITEMS Verem.h Verem.cpp)
        file(WRITE ${copy}/src/${file} "${planted_${file}}")
    endforeach()

    # The library first: a change that does not compile is the table's fault,
    # not a verdict of the check.
    execute_process(COMMAND ${CMAKE_COMMAND} --build build/abi --target verem
        WORKING_DIRECTORY ${copy} OUTPUT_VARIABLE output ERROR_VARIABLE output
        RESULT_VARIABLE built)
    if(NOT built EQUAL 0)
        message(FATAL_ERROR "${name}: the library did not build:\n${output}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} --build --preset abi
        WORKING_DIRECTORY ${copy} OUTPUT_VARIABLE output ERROR_VARIABLE output
        RESULT_VARIABLE status)
    if(verdict STREQUAL "breaks")
        set(expected fail)
    else()
        set(expected pass)
    endif()
    if(status EQUAL 0)
        set(result pass)
    else()
        set(result fail)
    endif()
    # A failure's message is wrapped to the terminal's width.
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    string(FIND "${output}" "${verdict_${verdict}}" said)
    if(said EQUAL -1 OR NOT result STREQUAL expected)
        message(FATAL_ERROR "${name}: the check should ${expected}, saying "
            "\"${verdict_${verdict}}\":\n${output}")
    endif()
    message(STATUS "${name}: ${verdict_${verdict}}")
endfunction()

check_abi_of("The baseline's sources as they are" same)
check_abi_of("A member widened into the padding" breaks
    Verem.h [[std::int32_t _teto;]] [[std::int64_t _teto;]])
check_abi_of("The members swapped" breaks
    Verem.h [[std::int32_t _teto;]] ""
    Verem.h [[std::vector<std::int32_t> _verem;]]
    [[std::int32_t _teto;
    std::vector<std::int32_t> _verem;]])
check_abi_of("The codes' underlying type changed" breaks
    Verem.h [[Hiba : std::int32_t]] [[Hiba : std::int64_t]])
check_abi_of("A code's value changed" breaks
    Verem.h [[UresVerem = 0]] [[UresVerem = 3]])
# Exported no more: to a program, a function removed.
check_abi_of("A function removed" breaks
    Verem.h [[int Teteje() const]] [[__attribute__((visibility("hidden"))) int Teteje() const]])
# Its definition then belongs in the header, and the library need not hold it.
check_abi_of("A function made inline" breaks
    Verem.h [[int Teteje() const]] [[inline int Teteje() const]])
check_abi_of("A virtual function added" breaks
    Verem.h [[int Teteje() const]] [[int Teteje() const;
    virtual int Uj() const]]
    Verem.cpp [[#include "Verem.h"]] [[#include "Verem.h"
int Verem::Uj() const { return 0; }]])
check_abi_of("A data member added into the padding" breaks
    Verem.h [[std::int32_t _teto;]] [[std::int32_t _teto;
    std::int32_t _uj;]])
check_abi_of("A non-virtual function added" adds
    Verem.h [[int Teteje() const]] [[int Teteje() const;
    int Uj() const]]
    Verem.cpp [[#include "Verem.h"]] [[#include "Verem.h"
int Verem::Uj() const { return 0; }]])
