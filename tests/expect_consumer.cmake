# Helpers for the scripts that build tests/consumer against the library.

# Sets <out> to the folder below <prefix> that holds verem.pc.
function(verem_pc_dir prefix out)
    file(GLOB_RECURSE pc_files "${prefix}/verem.pc")
    if(NOT pc_files)
        message(FATAL_ERROR "no verem.pc under ${prefix}")
    endif()
    get_filename_component(dir "${pc_files}" DIRECTORY)
    set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# Runs <program>, through the command in EMULATOR if set, and sets <out> to
# what it writes to standard output and <status> to its exit status. The
# shared libraries in the folders <lib_dirs> are found as on the program's
# system: on Linux through LD_LIBRARY_PATH; on Windows each folder's DLLs are
# copied beside the program, where Windows looks first.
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

# Runs the consumer as verem_run does and fails unless it prints exactly what
# it must.
function(expect_consumer_output program lib_dirs)
    verem_run("${program}" "${lib_dirs}" output status)
    if(NOT status EQUAL 0 OR NOT output STREQUAL "7 7 4\nUresVerem\n")
        message(FATAL_ERROR "the consumer exited with ${status} and wrote [${output}]")
    endif()
endfunction()
