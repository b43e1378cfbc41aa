# Writes verem.pc and installs it in the library folder's pkgconfig/, when
# the project is installed: install.cmake sets
#
#   VEREM_PC_TEMPLATE      verem.pc.in
#   VEREM_PC_FILE          the file to write in the build tree
#   VEREM_PC_LIBDIR        the library folder, relative to the prefix or absolute
#   VEREM_PC_INCLUDEDIR    the header's folder, likewise
#   VEREM_PC_LIBRARY       the library's name for -l
#   VEREM_PC_KIND          static or shared
#   VEREM_PC_SHARED_FILE   the file -l finds for the shared library
#   VEREM_PC_EXCEPTION_DEFINITION
#                          the definition that says which kind of exceptions
#                          the library is built for, where there are several
#   VEREM_PC_EXCEPTIONS    the flags that turn that kind on, where the
#                          compiler must be told (both: Emscripten; see
#                          src/CMakeLists.txt)
#   VEREM_PC_DESCRIPTION, VEREM_PC_VERSION
#
# In a prefix the system searches (/usr, /usr/local) the file names its
# folders as they are, so pkg-config can tell the system's own and leave them
# out. Elsewhere, with a relative library folder, it finds its prefix from
# where it lies, so that the prefix can be moved. An absolute folder is named
# as it is, spaces escaped as pkg-config reads them.
#
# The file serves the shared library where one lies in the library folder,
# whichever kind was installed last: -l takes it before the static one. It
# names the library of the configuration installed, so where a prefix holds
# several, that of the one installed last.

# The install script that includes this file sets no policies.
cmake_policy(VERSION 3.18...3.31)

function(verem_pc_path path out)
    string(REPLACE " " "\\ " path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

string(REGEX REPLACE "(.)/+$" "\\1" prefix "${CMAKE_INSTALL_PREFIX}")
verem_pc_path("${prefix}" pc_prefix)
if(IS_ABSOLUTE "${VEREM_PC_LIBDIR}")
    set(libdir "${VEREM_PC_LIBDIR}")
    verem_pc_path("${libdir}" pc_libdir)
else()
    set(libdir "${prefix}/${VEREM_PC_LIBDIR}")
    set(pc_libdir "\${prefix}/${VEREM_PC_LIBDIR}")
    if(NOT prefix MATCHES "^/usr(/local)?$")
        file(RELATIVE_PATH pc_to_prefix /${VEREM_PC_LIBDIR}/pkgconfig /)
        string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
        set(pc_prefix "\${pcfiledir}/${pc_to_prefix}")
    endif()
endif()
if(IS_ABSOLUTE "${VEREM_PC_INCLUDEDIR}")
    verem_pc_path("${VEREM_PC_INCLUDEDIR}" pc_includedir)
else()
    set(pc_includedir "\${prefix}/${VEREM_PC_INCLUDEDIR}")
endif()
if(VEREM_PC_KIND STREQUAL "shared" OR EXISTS "$ENV{DESTDIR}${libdir}/${VEREM_PC_SHARED_FILE}")
    set(pc_cflags " -DVEREM_SHARED")
else()
    set(pc_cflags "")
endif()
if(VEREM_PC_EXCEPTION_DEFINITION)
    string(APPEND pc_cflags " -D${VEREM_PC_EXCEPTION_DEFINITION}")
endif()
set(pc_libs "")
if(VEREM_PC_EXCEPTIONS)
    string(APPEND pc_cflags " ${VEREM_PC_EXCEPTIONS}")
    set(pc_libs " ${VEREM_PC_EXCEPTIONS}")
endif()
configure_file("${VEREM_PC_TEMPLATE}" "${VEREM_PC_FILE}" @ONLY)
file(INSTALL DESTINATION "${libdir}/pkgconfig" TYPE FILE FILES "${VEREM_PC_FILE}")
