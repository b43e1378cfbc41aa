# Install rules: the library with its header, CMake package and verem.pc, the
# header-only target with the source its header includes, the compiler's
# runtime DLLs the library needs, the program (our own install only) and the
# documentation. Every file is made when the project is configured or
# generated; the install only copies.
include(CMakePackageConfigHelpers)
get_target_property(verem_type verem TYPE)

# The header goes to a folder of its own, which the installed target and
# verem.pc put on their users' include path. A shared library's run-time
# files (libverem.so.1 and the file it names) are a component of their own,
# as Debian packages them apart from the rest.
install(TARGETS verem EXPORT verem-targets COMPONENT development
    LIBRARY COMPONENT library NAMELINK_COMPONENT development)
# The header-only target has an export of its own, whatever kind of library
# the build makes; its header includes Verem.cpp, which lies beside it.
install(TARGETS verem-header-only EXPORT verem-header-only-targets COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/src/Verem.h ${PROJECT_SOURCE_DIR}/src/Verem.cpp
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/verem COMPONENT development)
if(VEREM_RUNTIME_DLL_FILES)
    install(FILES ${VEREM_RUNTIME_DLL_FILES} TYPE BIN COMPONENT development)
endif()
# Where the packager says at the top level; under our own name in a project
# that includes us, whose CMAKE_INSTALL_DOCDIR is named after itself.
if(verem_top_level)
    set(verem_docdir ${CMAKE_INSTALL_DOCDIR})
else()
    set(verem_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/verem)
endif()
# The README links into docs/, which lies beside it as in the sources.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${verem_docdir} COMPONENT docs)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs DESTINATION ${verem_docdir} COMPONENT docs)

# An installed program finds a shared library relative to itself, wherever
# the prefix is moved; where either folder is absolute, they lie apart from
# the prefix and it finds the library where it was installed. A library in
# one of the system's own folders (the configured prefix's, as for /usr) is
# found there, and the program gets no run path.
if(verem_top_level)
    set(system_dirs ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES}
        ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
    if(verem_type STREQUAL "SHARED_LIBRARY" AND NOT WIN32 AND NOT APPLE
       AND NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST system_dirs)
        if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
            set(rpath "${CMAKE_INSTALL_FULL_LIBDIR}")
        else()
            file(RELATIVE_PATH lib_from_bin /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
            set(rpath "$ORIGIN/${lib_from_bin}")
        endif()
        set_target_properties(veremteszt PROPERTIES INSTALL_RPATH "${rpath}")
    endif()
    install(TARGETS veremteszt COMPONENT program)
    # Emscripten's program is a JavaScript file that loads its WebAssembly
    # code from a file beside it.
    if(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
        install(FILES $<TARGET_FILE_DIR:veremteszt>/$<TARGET_FILE_BASE_NAME:veremteszt>.wasm
            TYPE BIN COMPONENT program)
    endif()
endif()

# The CMake package. Each kind of library has its own targets file, so that
# a prefix can hold both and verem-config.cmake choose. With an absolute
# library folder the package lies apart from the prefix and names the
# configured one, as CMake's targets files do: its users refuse an install
# into another, which lacks the header there.
if(verem_type STREQUAL "SHARED_LIBRARY")
    set(verem_kind shared)
else()
    set(verem_kind static)
endif()
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/verem)
install(EXPORT verem-targets NAMESPACE verem:: FILE verem-${verem_kind}-targets.cmake
    DESTINATION ${package_dir} COMPONENT development)
install(EXPORT verem-header-only-targets NAMESPACE verem:: DESTINATION ${package_dir}
    COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/verem-config.cmake.in
    ${PROJECT_BINARY_DIR}/verem-config.cmake INSTALL_DESTINATION ${package_dir}
    NO_SET_AND_CHECK_MACRO)
configure_file(${CMAKE_CURRENT_LIST_DIR}/verem-config-version.cmake.in
    ${PROJECT_BINARY_DIR}/verem-config-version.cmake @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/verem-config.cmake
    ${PROJECT_BINARY_DIR}/verem-config-version.cmake
    DESTINATION ${package_dir} COMPONENT development)

# verem.pc, for builds without CMake, named as the library it serves:
# pkg-config knows no configurations, so a Debug build's is veremd.pc. In
# /usr it names the system's folders as they are, so that pkg-config can tell
# them and leave them out. Elsewhere, with a relative library folder, it
# finds its prefix from where it lies, so that the prefix can be moved or
# given at install time. An absolute folder is named as it is, spaces escaped
# as pkg-config reads them.
string(REGEX REPLACE "(.)/+$" "\\1" pc_prefix "${CMAKE_INSTALL_PREFIX}")
set(VEREM_PC_RELOCATABLE OFF)  # for the tests: whether verem.pc follows a moved prefix
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    set(pc_libdir "${CMAKE_INSTALL_LIBDIR}")
else()
    set(pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
    if(NOT pc_prefix STREQUAL "/usr")
        set(VEREM_PC_RELOCATABLE ON)
        file(RELATIVE_PATH pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
        string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
        set(pc_prefix "\${pcfiledir}/${pc_to_prefix}")
    endif()
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(pc_includedir "${CMAKE_INSTALL_INCLUDEDIR}/verem")
else()
    set(pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}/verem")
endif()
foreach(path IN ITEMS pc_prefix pc_libdir pc_includedir)
    string(REPLACE " " "\\ " ${path} "${${path}}")
endforeach()
# The shared library is found by -l, the static one by its file, so that
# each kind's verem.pc serves that kind alone, whichever was installed last
# into a prefix that holds both: -l would take a shared one beside it.
if(verem_kind STREQUAL "shared")
    set(pc_cflags " -DVEREM_SHARED")
    set(pc_libs "-L\${libdir} -l$<TARGET_FILE_BASE_NAME:verem>")
else()
    set(pc_cflags "")
    set(pc_libs "\${libdir}/$<TARGET_FILE_NAME:verem>")
endif()
if(VEREM_EXCEPTION_DEFINITION)
    string(APPEND pc_cflags " -D${VEREM_EXCEPTION_DEFINITION}")
endif()
if(VEREM_EXCEPTION_OPTIONS)
    string(APPEND pc_cflags " ${VEREM_EXCEPTION_OPTIONS}")
    string(APPEND pc_libs " ${VEREM_EXCEPTION_OPTIONS}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/verem.pc.in ${PROJECT_BINARY_DIR}/verem.pc.in @ONLY)
set(pc_file ${PROJECT_BINARY_DIR}/pkgconfig-$<CONFIG>/$<TARGET_FILE_BASE_NAME:verem>.pc)
file(GENERATE OUTPUT ${pc_file} INPUT ${PROJECT_BINARY_DIR}/verem.pc.in)
install(FILES ${pc_file} DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
