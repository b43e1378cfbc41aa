# A text file read line by line, never as a CMake list, which would join a
# line holding an open bracket or ending in a backslash to the next.
#
#   verem_read_text(<file> <text>)   sets <text> to the file's text, which
#                                    then ends in a newline
#   verem_take_line(<text> <line>)   takes the first line of <text> off it
#                                    into <line>
# The parameters are named apart from any variable a caller may pass.
function(verem_read_text verem_file verem_text_var)
    file(READ "${verem_file}" content)
    if(NOT content MATCHES "\n$")
        string(APPEND content "\n")
    endif()
    set(${verem_text_var} "${content}" PARENT_SCOPE)
endfunction()

function(verem_take_line verem_text_var verem_line_var)
    string(FIND "${${verem_text_var}}" "\n" end)
    string(SUBSTRING "${${verem_text_var}}" 0 ${end} first)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${${verem_text_var}}" ${end} -1 rest)
    set(${verem_line_var} "${first}" PARENT_SCOPE)
    set(${verem_text_var} "${rest}" PARENT_SCOPE)
endfunction()
