# A test that stands for tests this build leaves out, and is always skipped.
# ctest prints no output of a skipped test, only its name: the name says what
# goes untested and why, wherever the tests run.
#
#   verem_untested(<what> <why> [LABELS <label>...])
function(verem_untested what why)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LABELS")
    set(name "untested: ${what} (${why})")
    add_test(NAME "${name}" COMMAND ${CMAKE_COMMAND} -E echo "${name}")
    set_tests_properties("${name}" PROPERTIES SKIP_REGULAR_EXPRESSION "^untested: "
        LABELS "${arg_LABELS}")
endfunction()

# The tests that need an optional tool. VEREM_TEST_<TOOL> says whether to run
# them: AUTO where the tool is found and they apply, ON or fail the
# configuration, OFF never. Configure and ctest say which do not run, and why
# (LABELS those tests would have). Sets verem_test_<tool>.
#
#   verem_optional_tests(<TOOL> <what the tests check> FOUND <tool's path>
#                        [UNLESS <why they cannot run in this build>]
#                        [LABELS <label>...])
function(verem_optional_tests tool what)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "FOUND;UNLESS" "LABELS")
    set(option VEREM_TEST_${tool})
    set(${option} AUTO CACHE STRING "Run the tests that need ${tool}: AUTO, ON or OFF")
    set_property(CACHE ${option} PROPERTY STRINGS AUTO ON OFF)
    # on and off in any case, as CMake's own options take them.
    string(TOUPPER "${${option}}" choice)
    if(NOT choice MATCHES "^(AUTO|ON|OFF)$")
        message(FATAL_ERROR "${option} is ${${option}}; it takes AUTO, ON or OFF")
    elseif(choice STREQUAL "OFF")
        set(why "${option} is OFF")
    elseif(NOT arg_FOUND)
        string(TOLOWER "no ${tool} found" why)
    else()
        set(why "${arg_UNLESS}")
    endif()
    if(why AND choice STREQUAL "ON")
        message(FATAL_ERROR "${option} is ON, but ${what} cannot be tested: ${why}")
    elseif(why)
        message(STATUS "Optional tests off: ${what} (${why})")
        verem_untested("${what}" "${why}" LABELS ${arg_LABELS})
        set(verem_test_${tool} OFF PARENT_SCOPE)
    else()
        message(STATUS "Optional tests on: ${what} (${arg_FOUND})")
        set(verem_test_${tool} ON PARENT_SCOPE)
    endif()
endfunction()
