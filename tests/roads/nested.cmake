# The one way the road scripts build a nested CMake project and run what was
# built. The suite hands every script the same settings (add_road_test in
# CMakeLists.txt); a script run by hand may leave any of them out:
#
#   GENERATOR, MAKE_PROGRAM   the suite's generator and make program
#                             (default: CMake's default generator)
#   TARGET_OPTIONS            -D options naming the compiler or toolchain
#                             file and the kind of library
#   CXXFLAGS, LDFLAGS         the user's own flags, handed on as a user
#                             hands them to CMake: through the environment
#   EMULATOR                  the command that runs the target's programs
cmake_minimum_required(VERSION 3.17...3.31)

# A nested build takes from the environment only what the suite hands it,
# whoever runs the script (the road tests, the package check, a Debian
# release; a make's flags reach the road tests alone, which CTest clears). A
# DESTDIR or install prefix there would send its install elsewhere; CMake's
# defaults for a generator, build type or toolchain would change what is
# built; search paths for find_package and pkg-config would find another
# prefix than the one a road installed.
foreach(variable IN ITEMS DESTDIR
        CMAKE_INSTALL_PREFIX CMAKE_INSTALL_MODE CMAKE_BUILD_TYPE CMAKE_CONFIGURATION_TYPES
        CMAKE_GENERATOR CMAKE_GENERATOR_PLATFORM CMAKE_GENERATOR_TOOLSET
        CMAKE_GENERATOR_INSTANCE CMAKE_TOOLCHAIN_FILE CMAKE_PREFIX_PATH verem_ROOT VEREM_ROOT
        verem_DIR PKG_CONFIG_PATH PKG_CONFIG_LIBDIR PKG_CONFIG_SYSROOT_DIR)
    unset(ENV{${variable}})
endforeach()

# verem_nested_build(SOURCE <dir> BINARY <dir> [CONFIG <config>]
#                    [OPTIONS <-Dx=y>...] [TARGET <target>] [INSTALL [PREFIX <dir>]]
#                    [RESULT <var> OUTPUT <var>])
#
# Configures SOURCE in a new BINARY for CONFIG, builds it (or TARGET) and,
# with INSTALL, installs it (into PREFIX, where given, not the configured
# prefix). Without CONFIG a single-configuration generator gets no build type
# at all, as in a plain `cmake -S . -B build`; a multi-configuration generator
# needs one, and makes just CONFIG. Without RESULT any failure is fatal, with
# what the step printed; with RESULT the exit status of the first failed step,
# or 0, and what the steps printed go to the variables named.
function(verem_nested_build)
    cmake_parse_arguments(PARSE_ARGV 0 arg "INSTALL"
        "SOURCE;BINARY;CONFIG;TARGET;PREFIX;RESULT;OUTPUT" "OPTIONS")
    set(configure ${CMAKE_COMMAND} -S "${arg_SOURCE}" -B "${arg_BINARY}")
    if(GENERATOR)
        list(APPEND configure -G "${GENERATOR}")
    endif()
    if(MAKE_PROGRAM)
        list(APPEND configure "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}")
    endif()
    set(config_option "")
    if(GENERATOR MATCHES "Multi-Config|Visual Studio|Xcode")
        if(NOT arg_CONFIG)
            message(FATAL_ERROR "${GENERATOR} makes a configuration: CONFIG must name it")
        endif()
        list(APPEND configure -DCMAKE_CONFIGURATION_TYPES=${arg_CONFIG})
    elseif(arg_CONFIG)
        list(APPEND configure -DCMAKE_BUILD_TYPE=${arg_CONFIG})
    endif()
    if(arg_CONFIG)
        set(config_option --config ${arg_CONFIG})
    endif()
    list(APPEND configure ${TARGET_OPTIONS} ${arg_OPTIONS})
    set(build ${CMAKE_COMMAND} --build "${arg_BINARY}" ${config_option})
    if(arg_TARGET)
        list(APPEND build --target ${arg_TARGET})
    endif()
    set(steps configure build)
    if(arg_INSTALL)
        set(install ${CMAKE_COMMAND} --install "${arg_BINARY}" ${config_option})
        if(arg_PREFIX)
            list(APPEND install --prefix "${arg_PREFIX}")
        endif()
        list(APPEND steps install)
    endif()

    set(ENV{CXXFLAGS} "${CXXFLAGS}")
    set(ENV{LDFLAGS} "${LDFLAGS}")
    file(REMOVE_RECURSE "${arg_BINARY}")
    set(all_output "")
    set(status 0)
    foreach(step IN LISTS steps)
        execute_process(COMMAND ${${step}} RESULT_VARIABLE status
            OUTPUT_VARIABLE output ERROR_VARIABLE output)
        string(APPEND all_output "${output}")
        if(NOT status EQUAL 0)
            if(NOT arg_RESULT)
                message(FATAL_ERROR "the ${step} of ${arg_SOURCE} failed (${status}):\n${output}")
            endif()
            break()
        endif()
    endforeach()
    if(arg_RESULT)
        set(${arg_RESULT} "${status}" PARENT_SCOPE)
        set(${arg_OUTPUT} "${all_output}" PARENT_SCOPE)
    endif()
endfunction()

# Sets <out> to the program <name> that a build in <binary> made, where a
# single- or a multi-configuration generator puts it (<config> may be empty):
# <name>, <name>.exe on Windows, or <name>.js, which loads <name>.wasm, with
# Emscripten.
function(verem_built_program binary name config out)
    set(dirs "${binary}")
    if(config)
        list(APPEND dirs "${binary}/${config}")
    endif()
    set(candidates "")
    foreach(dir IN LISTS dirs)
        list(APPEND candidates "${dir}/${name}" "${dir}/${name}.exe" "${dir}/${name}.js")
    endforeach()
    file(GLOB program ${candidates})
    if(NOT program)
        message(FATAL_ERROR "no program ${name} in ${binary}")
    endif()
    set(${out} "${program}" PARENT_SCOPE)
endfunction()

# Sets <out> to the folder below <prefix> that holds verem.pc.
function(verem_pc_dir prefix out)
    file(GLOB_RECURSE pc_files "${prefix}/verem.pc")
    if(NOT pc_files)
        message(FATAL_ERROR "no verem.pc under ${prefix}")
    endif()
    get_filename_component(dir "${pc_files}" DIRECTORY)
    set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# Runs <program>, through EMULATOR if set, and sets <out> to what it writes
# to standard output and <status> to its exit status. The shared libraries in
# the folders <lib_dirs> are found as on the program's system: on Linux
# through LD_LIBRARY_PATH; on Windows each folder's DLLs are copied beside
# the program, where Windows looks first.
function(verem_run program lib_dirs out status)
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
        OUTPUT_VARIABLE output RESULT_VARIABLE result)
    # Windows ends its lines with CR LF.
    string(REPLACE "\r" "" output "${output}")
    set(${out} "${output}" PARENT_SCOPE)
    set(${status} "${result}" PARENT_SCOPE)
endfunction()

# Runs the consumer (consumer/main.cpp, however built) as verem_run does and
# fails unless it prints exactly consumer/expected_output.txt.
function(verem_expect_consumer_output program lib_dirs)
    verem_run("${program}" "${lib_dirs}" output status)
    file(READ "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/consumer/expected_output.txt" expected)
    if(NOT status EQUAL 0 OR NOT output STREQUAL expected)
        message(FATAL_ERROR "the consumer exited with ${status} and wrote [${output}]")
    endif()
endfunction()

# The file plant_stray_files.cmake leaves in an earlier run's include/verem/.
set(VEREM_STRAY_FILE left-by-an-earlier-run.h)

# Fails if <root> holds a file that plant_stray_files.cmake left there: the
# install into <root> did not start clean.
function(verem_expect_no_stray_files root)
    file(GLOB_RECURSE strays "${root}/*/${VEREM_STRAY_FILE}")
    if(strays)
        message(FATAL_ERROR "an earlier run's files outlived the install: ${strays}")
    endif()
endfunction()
