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

# Runs the consumer, through the command in EMULATOR if set, with <lib_dir>
# on the shared library search path, and fails unless it prints exactly
# what it must.
function(expect_consumer_output program lib_dir)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${lib_dir}"
            ${EMULATOR} "${program}"
        OUTPUT_VARIABLE output RESULT_VARIABLE status)
    # Windows ends its lines with CR LF.
    string(REPLACE "\r" "" output "${output}")
    if(NOT status EQUAL 0 OR NOT output STREQUAL "7 7 4\nUresVerem\n")
        message(FATAL_ERROR "the consumer exited with ${status} and wrote [${output}]")
    endif()
endfunction()
