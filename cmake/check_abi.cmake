# Compares a shared library's ABI with a baseline (an abidw dump) and prints
# abidiff's report. Fails on any change but added functions and variables:
# a removed or changed function, a changed type layout or enumerator, another
# soname, among the types that SUPPRESSIONS leaves. The library is dumped to
# DUMP by the same abidw command as the baseline, and the types that no
# function names are compared too (-t).
#
#   cmake -D ABIDIFF=<abidiff> -D ABIDW=<abidw command> -D BASELINE=<dump>
#         -D LIBRARY=<library> -D DUMP=<file> -D SUPPRESSIONS=<file>
#         -P check_abi.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${ABIDW} --out-file ${DUMP} ${LIBRARY} COMMAND_ERROR_IS_FATAL ANY)
# abidiff's exit status is a set of bits: 1 an error, 2 a usage error,
# 4 a change of the ABI, 8 a change known to be incompatible.
execute_process(COMMAND ${ABIDIFF} -t --suppressions ${SUPPRESSIONS} ${BASELINE} ${DUMP}
    OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE status)
if(report)
    message("${report}")
endif()
if(status EQUAL 0)
    message(STATUS "The ABI of ${LIBRARY} is the baseline's")
    return()
elseif(NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "abidiff did not run: ${status}")
endif()
math(EXPR failed "${status} & 3")
math(EXPR incompatible "${status} & 8")
if(failed)
    message(FATAL_ERROR "abidiff could not compare them (${status})")
elseif(incompatible)
    message(FATAL_ERROR "The ABI of ${LIBRARY} breaks the baseline's (${BASELINE}): "
        "abidiff finds a change known to be incompatible (status ${status})")
endif()
# Bit 4 alone: a change, compatible or not. Set apart from what was added,
# nothing may be left.
execute_process(COMMAND ${ABIDIFF} -t --no-added-syms --suppressions ${SUPPRESSIONS}
    ${BASELINE} ${DUMP}
    OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE beyond_additions)
if(NOT beyond_additions EQUAL 0)
    message(FATAL_ERROR "The ABI of ${LIBRARY} breaks the baseline's (${BASELINE}): "
        "abidiff finds a change beyond functions or variables added "
        "(--no-added-syms, status ${beyond_additions})")
endif()
message(STATUS "${LIBRARY} adds to the baseline's ABI and keeps the rest of it")
