# What the parent's install holds of ours: the header and our documentation,
# under our name, and not our program.
#
#   cmake -D PREFIX=<the parent's install prefix> -P check_install.cmake
foreach(file IN ITEMS share/doc/verem/README.md share/doc/verem/LICENSE include/verem/Verem.h)
    if(NOT EXISTS "${PREFIX}/${file}")
        message(SEND_ERROR "${file} was not installed")
    endif()
endforeach()
if(EXISTS "${PREFIX}/share/doc/verem_consumer")
    message(SEND_ERROR "the install wrote share/doc/verem_consumer, which is not ours")
endif()
file(GLOB programs "${PREFIX}/bin/veremteszt*")
if(programs)
    message(SEND_ERROR "the install wrote our program: ${programs}")
endif()
