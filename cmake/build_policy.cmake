# Build policy for the project's own targets. A project that includes this
# one gets the library and its usage requirements, never these.

# The oldest Windows the programs run on: Vista, whose kernel32.dll is the
# first with GetTickCount64, which the compiler's threads library imports.
# tests/windows_imports.txt lists every function they import from Windows.
set(VEREM_WINDOWS_VERSION 6.0 CACHE INTERNAL "The Windows version the programs' headers name")
string(REPLACE "." ";" verem_windows_version "${VEREM_WINDOWS_VERSION}")
list(GET verem_windows_version 0 verem_windows_major)
list(GET verem_windows_version 1 verem_windows_minor)

# Our options are g++'s and clang++'s. A compiler with MSVC's command line
# (cl, clang-cl, where -Wall means -Weverything) gets none of them.
if(CMAKE_CXX_COMPILER_ID MATCHES "^(GNU|Clang)$"
   AND NOT CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
    set(verem_gnu_options ON)
else()
    set(verem_gnu_options OFF)
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
# Link-time optimisation lets a release program inline the code it is built
# with.
include(CheckIPOSupported)
check_ipo_supported(RESULT verem_ipo_supported LANGUAGES CXX)

# The options of the build policy, by kind: verem_configure_target takes
# every option from these lists.
set(verem_warning_options -Wall -Wextra -Wpedantic)
set(verem_sanitize_options ${VEREM_SANITIZE_FLAGS} -fno-omit-frame-pointer)
set(verem_coverage_options --coverage)
# Release builds make the same bytes from any checkout: no source or build
# path in what they compile.
set(verem_reproducible_options -ffile-prefix-map=${PROJECT_SOURCE_DIR}=verem
    -ffile-prefix-map=${PROJECT_BINARY_DIR}=verem-build)
# No link time in a Windows program's header; the header names the oldest
# Windows that has every function the programs import, so an older one
# refuses them with its own message.
set(verem_windows_link_options LINKER:--no-insert-timestamp
    LINKER:--major-os-version,${verem_windows_major},--minor-os-version,${verem_windows_minor}
    LINKER:--major-subsystem-version,${verem_windows_major},--minor-subsystem-version,${verem_windows_minor})
# The library calls its own functions directly: built position-independent
# for ELF, by g++ and clang++ otherwise, each exported one stays replaceable by
# another object, so it is inlined into no other and, from a shared library,
# called through the PLT.
set(verem_library_options -fno-semantic-interposition)

# Applies the build policy to one of our targets, privately: a static
# library's PRIVATE link dependencies reach everyone who links it, so the
# policy is set on each target's own properties, not through a linked target.
function(verem_configure_target target)
    set(compile_options "")
    set(link_options "")
    get_target_property(type ${target} TYPE)
    if(verem_gnu_options)
        list(APPEND compile_options ${verem_warning_options})
        if(type MATCHES "^(SHARED|STATIC)_LIBRARY$" AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
            list(APPEND compile_options ${verem_library_options})
        endif()
        # A parent's cache may name these options too: they are ours alone.
        if(verem_top_level AND VEREM_SANITIZE)
            list(APPEND compile_options ${verem_sanitize_options})
            list(APPEND link_options ${VEREM_SANITIZE_FLAGS})
        endif()
        if(verem_top_level AND VEREM_COVERAGE)
            list(APPEND compile_options ${verem_coverage_options})
            list(APPEND link_options ${verem_coverage_options})
        endif()
        list(APPEND compile_options "$<$<CONFIG:Release>:${verem_reproducible_options}>")
    endif()
    if(WIN32 AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND link_options ${verem_windows_link_options})
    endif()
    target_compile_options(${target} PRIVATE ${compile_options})
    target_link_options(${target} PRIVATE ${link_options})
    target_compile_features(${target} PRIVATE cxx_std_17)
    set_target_properties(${target} PROPERTIES
        CXX_EXTENSIONS OFF
        POSITION_INDEPENDENT_CODE ON)
    # Programs alone: a library holds machine code only, since
    # link-time-optimisation code is readable by the one compiler version that
    # wrote it and carries the build's paths and random section names.
    if(verem_ipo_supported AND type STREQUAL "EXECUTABLE")
        set_target_properties(${target} PROPERTIES INTERPROCEDURAL_OPTIMIZATION_RELEASE ON)
    endif()
endfunction()

# Applies the build policy to one of our test or benchmark programs, with the
# warnings a strict user's build may add: they hold themselves, and Verem.h
# and the definitions it brings in header-only, to them.
function(verem_configure_test target)
    verem_configure_target(${target})
    if(verem_gnu_options)
        target_compile_options(${target} PRIVATE -Wshadow -Wconversion -Wsign-conversion)
    endif()
endfunction()

# Builds the stack's source into a target of its own, for a program that must
# see or instrument that code as part of itself rather than through the library.
function(verem_build_into target)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/Verem.cpp)
    verem_usage_requirements(${target} PRIVATE)
endfunction()

# Sets <out> to the files of the compiler's runtime DLLs named in <names>.
function(verem_find_runtime_dlls names out)
    set(files "")
    foreach(dll IN LISTS names)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
        if(NOT status EQUAL 0 OR NOT IS_ABSOLUTE "${path}")
            message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
        endif()
        list(APPEND files ${path})
    endforeach()
    set(${out} "${files}" PARENT_SCOPE)
endfunction()
