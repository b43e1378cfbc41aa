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
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
    DESTINATION ${verem_docdir} COMPONENT docs)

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
    # Emscripten's program is a JavaScript file that loads its WebAssembly
    # code from a file beside it.
    if(CMAKE_SYSTEM_NAME STREQUAL "Emscripten")
        install(FILES $<TARGET_FILE_DIR:veremteszt>/$<TARGET_FILE_BASE_NAME:veremteszt>.wasm
            TYPE BIN COMPONENT program)
    endif()
    if(rpath)
        install(CODE "set(verem_program [[${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:veremteszt>]])
            set(verem_libdir [[${CMAKE_INSTALL_LIBDIR}]])
            set(verem_system_dirs [[${system_dirs}]])"
            COMPONENT program)
        install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/program_run_path.cmake COMPONENT program)
    endif()
endif()

# Each kind of library has its own targets file, so that a prefix can hold
# both and verem-config.cmake choose.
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
write_basic_package_version_file(${PROJECT_BINARY_DIR}/verem-config-version.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/verem-config.cmake
    ${PROJECT_BINARY_DIR}/verem-config-version.cmake
    DESTINATION ${package_dir} COMPONENT development)

# verem.pc, for builds without CMake, written when it is installed: only then
# is the prefix known (cmake --install --prefix, a package's staging prefix).
# See install_pc.cmake. A static build names the shared library of its
# configuration too, which it serves where a shared build put it beside.
if(CMAKE_IMPORT_LIBRARY_SUFFIX)
    set(shared_file ${CMAKE_IMPORT_LIBRARY_PREFIX}verem$<$<CONFIG:Debug>:d>${CMAKE_IMPORT_LIBRARY_SUFFIX})
else()
    set(shared_file ${CMAKE_SHARED_LIBRARY_PREFIX}verem$<$<CONFIG:Debug>:d>${CMAKE_SHARED_LIBRARY_SUFFIX})
endif()
install(CODE "
    set(VEREM_PC_TEMPLATE [==[${CMAKE_CURRENT_LIST_DIR}/verem.pc.in]==])
    set(VEREM_PC_FILE [==[${PROJECT_BINARY_DIR}/pkgconfig-$<CONFIG>/verem.pc]==])
    set(VEREM_PC_LIBDIR [==[${CMAKE_INSTALL_LIBDIR}]==])
    set(VEREM_PC_INCLUDEDIR [==[${CMAKE_INSTALL_INCLUDEDIR}/verem]==])
    set(VEREM_PC_LIBRARY [==[verem$<$<CONFIG:Debug>:d>]==])
    set(VEREM_PC_KIND ${verem_kind})
    set(VEREM_PC_SHARED_FILE [==[${shared_file}]==])
    set(VEREM_PC_DESCRIPTION [==[${PROJECT_DESCRIPTION}]==])
    set(VEREM_PC_VERSION ${PROJECT_VERSION})
    set(VEREM_PC_EXCEPTION_DEFINITION [==[${VEREM_EXCEPTION_DEFINITION}]==])
    set(VEREM_PC_EXCEPTIONS [==[${VEREM_EXCEPTION_OPTIONS}]==])
    include([==[${CMAKE_CURRENT_LIST_DIR}/install_pc.cmake]==])
" COMPONENT development)
