# Compares a shared library's ABI with a baseline (an abidw dump) and prints
# abidiff's report. Fails on any change that abidiff still reports once the
# added functions and variables are set aside (--no-added-syms): a removed or
# changed function, a changed type layout or enumerator, another soname,
# among the types that SUPPRESSIONS leaves. A library that only adds passes,
# saying that the baseline is due for renewal at the next release. The
# library is dumped to DUMP by the same abidw command as the baseline, and
# the types that no function names are compared too (-t).
#
#   cmake -D ABIDIFF=<abidiff> -D ABIDW=<abidw command> -D BASELINE=<dump>
#         -D LIBRARY=<library> -D DUMP=<file> -D SUPPRESSIONS=<file>
#         -P check_abi.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${ABIDW} --out-file ${DUMP} ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY)

# abidiff(<status variable> <option>...): abidiff's exit status, unless it
# failed, and its report in <status variable>_report. The status is a set of
# bits: 1 an error, 2 a usage error, 4 a change of the ABI, 8 a change known
# to be incompatible.
function(abidiff status_variable)
    execute_process(COMMAND ${ABIDIFF} -t ${ARGN} --suppressions ${SUPPRESSIONS}
        ${BASELINE} ${DUMP}
        OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
    if(NOT status MATCHES "^[0-9]+$")
        message(FATAL_ERROR "abidiff did not run: ${status}")
    endif()
    math(EXPR failed "${status} & 3")
    if(failed)
        message(FATAL_ERROR "abidiff could not compare them (${status}):\n${report}")
    endif()
    set(${status_variable} ${status} PARENT_SCOPE)
    set(${status_variable}_report "${report}" PARENT_SCOPE)
endfunction()

# The whole report, additions included, is printed.
abidiff(changed)
message("${changed_report}")
if(changed EQUAL 0)
    message(STATUS "The ABI of ${LIBRARY} is the baseline's")
    return()
endif()
abidiff(kept --no-added-syms)
if(NOT kept EQUAL 0)
    message(FATAL_ERROR "The ABI of ${LIBRARY} breaks the baseline's (${BASELINE}): "
        "abidiff finds a change beyond functions or variables added "
        "(--no-added-syms, status ${kept})")
endif()
message(STATUS "${LIBRARY} adds to the baseline's ABI and keeps the rest of it: "
    "the baseline, ${BASELINE}, is renewed at the next release "
    "(cmake --workflow --preset abi-baseline)")
