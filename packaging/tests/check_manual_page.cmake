# The manual page shows what the program writes: its title line, set in
# italics after ".I", and its report to standard error, as it stands between
# ".RS" and ".RE" in a block that roff does not fill.
#
#   cmake -D PROGRAM=<veremteszt> [-D EMULATOR=<command>] -D PAGE=<veremteszt.1.in>
#         -P check_manual_page.cmake
file(READ "${PAGE}" page)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_VARIABLE out ERROR_VARIABLE err
    COMMAND_ERROR_IS_FATAL ANY)
if(NOT page MATCHES "\n\\.I ([^\n]*)\n")
    message(FATAL_ERROR "${PAGE} has no line \".I <title>\"")
endif()
set(title "${CMAKE_MATCH_1}\n")
if(NOT page MATCHES "\n\\.nf\n\\.RS\n(.*)\n\\.RE\n\\.fi\n")
    message(FATAL_ERROR "${PAGE} has no block \".nf\", \".RS\", <report>, \".RE\", \".fi\"")
endif()
set(report "${CMAKE_MATCH_1}\n")
# roff would take a line that starts with . or ' as a request, and \ as an
# escape: the page would not show such a line as written.
if(report MATCHES "(^|\n)[.']" OR report MATCHES "\\\\")
    message(FATAL_ERROR "The report in ${PAGE} has a line that roff does not show as it is")
endif()
if(NOT title STREQUAL out)
    message(SEND_ERROR "${PAGE}'s title line is not the program's standard output:\n"
        "page:    [${title}]\nprogram: [${out}]")
endif()
if(NOT report STREQUAL err)
    message(SEND_ERROR "${PAGE}'s report is not the program's standard error:\n"
        "page:\n${report}\nprogram:\n${err}")
endif()
