# Install rules: the library with its header, CMake package and verem.pc, the
# header-only target with the source its header includes, the compiler's
# runtime DLLs the library needs, the program (our own install only) and the
# documentation.
include(CMakePackageConfigHelpers)
get_target_property(verem_type verem TYPE)

# With an absolute library folder the package files (CMake's export and
# verem.pc) lie apart from the prefix and name it as configured, so an
# install into another prefix would leave them naming the wrong one: it is
# refused before anything is written. A DESTDIR moves everything alike.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" AND NOT IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    install(CODE "get_filename_component(verem_prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
        if(NOT verem_prefix STREQUAL [[${CMAKE_INSTALL_PREFIX}]])
            message(FATAL_ERROR \"CMAKE_INSTALL_LIBDIR is absolute, so the package files in it \"
                \"name the configured prefix, ${CMAKE_INSTALL_PREFIX}; this install's is \"
                \"\${CMAKE_INSTALL_PREFIX}. Install to the configured prefix (a DESTDIR may \"
                \"move it), or configure with this one.\")
        endif()" COMPONENT development)
endif()

# The header goes to a folder of its own, which the installed target and
# verem.pc put on their users' include path.
install(TARGETS verem EXPORT verem-targets COMPONENT development)
# The header-only target has an export of its own, whatever kind of library
# the build makes; its header includes Verem.cpp, which lies beside it.
install(TARGETS verem-header-only EXPORT verem-header-only-targets COMPONENT development)
install(FILES ${PROJECT_SOURCE_DIR}/src/Verem.h ${PROJECT_SOURCE_DIR}/src/Verem.cpp
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/verem COMPONENT development)
if(VEREM_RUNTIME_DLL_FILES)
    install(FILES ${VEREM_RUNTIME_DLL_FILES} TYPE BIN COMPONENT development)
endif()
# Under our name whoever includes us: CMAKE_INSTALL_DOCDIR is named after the
# top-level project.
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/verem COMPONENT docs)

# An installed program finds a shared library relative to itself, wherever
# the prefix is moved; where either folder is absolute, they lie apart from
# the prefix and it finds the library where it was installed. A library in
# one of the system's own folders is found there without a run path: where
# the configured prefix puts it there, the program gets none; where the
# install's own prefix does (cmake --install --prefix /usr of a build
# configured for /usr/local), program_run_path.cmake takes it off.
if(verem_top_level)
    set(system_dirs ${CMAKE_PLATFORM_IMPLICIT_LINK_DIRECTORIES}
        ${CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES})
    set(rpath "")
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
    if(rpath)
        install(CODE "set(verem_program [[${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:veremteszt>]])
            set(verem_libdir [[${CMAKE_INSTALL_LIBDIR}]])
            set(verem_system_dirs [[${system_dirs}]])"
            COMPONENT program)
        install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/program_run_path.cmake COMPONENT program)
    endif()
endif()

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/verem)
install(EXPORT verem-targets NAMESPACE verem:: DESTINATION ${package_dir}
    COMPONENT development)
install(EXPORT verem-header-only-targets NAMESPACE verem:: DESTINATION ${package_dir}
    COMPONENT development)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/verem-config-version.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/verem-config.cmake
    ${PROJECT_BINARY_DIR}/verem-config-version.cmake
    DESTINATION ${package_dir} COMPONENT development)

# verem.pc, for builds without CMake. With relative install folders its
# prefix is found from where the file lies, so the installed prefix can move;
# an absolute folder is named as it is, spaces escaped as pkg-config reads
# them. The library named is the configuration installed last, where a prefix
# holds several.
function(verem_pc_path path out)
    string(REPLACE " " "\\ " path "${path}")
    set(${out} "${path}" PARENT_SCOPE)
endfunction()
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    verem_pc_path("${CMAKE_INSTALL_PREFIX}" pc_prefix)
    verem_pc_path("${CMAKE_INSTALL_LIBDIR}" pc_libdir)
else()
    file(RELATIVE_PATH pc_to_prefix /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
    string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
    set(pc_prefix "\${pcfiledir}/${pc_to_prefix}")
    set(pc_libdir "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    verem_pc_path("${CMAKE_INSTALL_INCLUDEDIR}/verem" pc_includedir)
else()
    set(pc_includedir "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}/verem")
endif()
if(verem_type STREQUAL "SHARED_LIBRARY")
    set(pc_cflags " -DVEREM_SHARED")
else()
    set(pc_cflags "")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/verem.pc.in ${PROJECT_BINARY_DIR}/verem.pc.in @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/pkgconfig-$<CONFIG>/verem.pc
    INPUT ${PROJECT_BINARY_DIR}/verem.pc.in)
install(FILES ${PROJECT_BINARY_DIR}/pkgconfig-$<CONFIG>/verem.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)
