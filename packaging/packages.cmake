# Release packages, named after the version and the target: for Linux one
# .tar.gz and three Debian packages, the program (veremteszt), the shared
# library (libverem1) and the files for development (libverem-dev); for
# Windows a .zip, named after the toolchain whose C++ ABI its library has.
include(changelog.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md)
# A release where [Unreleased] is empty; otherwise the packages of the commit
# after it, named so (changelog.cmake).
verem_read_changelog(${PROJECT_VERSION} debian_changelog changelog_epoch changelog_day
    SNAPSHOT VEREM_PACKAGE_VERSION)
# check_packages.sh reads it to name the packages' files.
set(VEREM_PACKAGE_VERSION ${VEREM_PACKAGE_VERSION} CACHE INTERNAL "The packages' version")

if(WIN32)
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        set(target windows-x86-mingw)
    else()
        set(target windows-x64-mingw)
    endif()
else()
    string(TOLOWER ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR} target)
endif()

# Every time in the packages is the release's; the manual page shows its date.
verem_release_time(${changelog_epoch} ${changelog_day} VEREM_SOURCE_DATE_EPOCH VEREM_RELEASE_DATE)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/changelog "${debian_changelog}")
    verem_gzip(${CMAKE_CURRENT_BINARY_DIR}/changelog changelog)
    # The license as copyright and the changelog, in each package's folder.
    foreach(package IN ITEMS veremteszt libverem1 libverem-dev)
        set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
        install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${doc} RENAME copyright
            COMPONENT ${package}-doc EXCLUDE_FROM_ALL)
        install(FILES ${changelog} DESTINATION ${doc} COMPONENT ${package}-doc EXCLUDE_FROM_ALL)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libverem-dev
        COMPONENT libverem-dev-doc EXCLUDE_FROM_ALL)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libverem-dev
        COMPONENT libverem-dev-doc EXCLUDE_FROM_ALL)
endif()

# The Linux packages and the 64-bit Windows archive hold the shared library
# beside the static one, which this build makes: a prefix with both gives
# find_package the shared one, and the static one with VEREM_USE_STATIC_LIBS.
# The shared one is built from the same sources with the same settings in a
# build of its own, whose library files CPack takes too (CPackOptions.cmake).
# A 32-bit Windows DLL would need the compiler's runtime DLLs beside every
# program that takes it (mingw-w64.toolchain.cmake), which bind its users to
# this toolchain's runtime: that archive keeps the static library alone.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" OR (WIN32 AND CMAKE_SIZEOF_VOID_P EQUAL 8))
    get_target_property(type verem TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
        message(FATAL_ERROR "The packages are made from a static build, which builds the "
            "shared library beside it: configure without BUILD_SHARED_LIBS")
    endif()
    set(VEREM_SHARED_BUILD ${PROJECT_BINARY_DIR}/shared)
    set(settings "")
    foreach(variable IN ITEMS CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS
            CMAKE_SHARED_LINKER_FLAGS CMAKE_INSTALL_PREFIX CMAKE_INSTALL_LIBDIR
            CMAKE_INSTALL_INCLUDEDIR CMAKE_COMPILE_WARNING_AS_ERROR CMAKE_TOOLCHAIN_FILE
            CMAKE_EXPORT_COMPILE_COMMANDS VEREM_MINGW_ARCH)
        if(DEFINED ${variable})
            list(APPEND settings "-D${variable}:STRING=${${variable}}")
        endif()
    endforeach()
    include(ExternalProject)
    ExternalProject_Add(verem-shared
        SOURCE_DIR ${PROJECT_SOURCE_DIR}
        BINARY_DIR ${VEREM_SHARED_BUILD}
        CMAKE_CACHE_ARGS ${settings} -DBUILD_SHARED_LIBS:BOOL=ON -DBUILD_TESTING:BOOL=OFF
        BUILD_COMMAND ${CMAKE_COMMAND} --build ${VEREM_SHARED_BUILD} --target verem
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON)
endif()

set(CPACK_PACKAGE_NAME verem)
set(CPACK_PACKAGE_VENDOR "the verem authors")
set(CPACK_PACKAGE_CONTACT "${verem_maintainer}")
set(CPACK_PACKAGE_VERSION ${VEREM_PACKAGE_VERSION})
set(CPACK_PACKAGE_FILE_NAME verem-${VEREM_PACKAGE_VERSION}-${target})
set(CPACK_STRIP_FILES ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/normalize_package.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/CPackOptions.cmake)
configure_file(CPackOptions.cmake.in CPackOptions.cmake @ONLY)

# Debian: a package for each group of components. Its description is shown
# as it stands: no line longer than 80 characters.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE verem)
set(CPACK_DEBIAN_VEREMTESZT_PACKAGE_NAME veremteszt)
set(CPACK_DEBIAN_VEREMTESZT_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_VEREMTESZT_PACKAGE_SHLIBDEPS ON)
string(CONCAT CPACK_DEBIAN_VEREMTESZT_DESCRIPTION
    "program that shows the error codes of the stack Verem\n"
    "The program veremteszt provokes each error of Verem, a fixed-capacity stack\n"
    "of 32-bit integers, in turn (a negative size, a pop from an empty stack, a\n"
    "push onto a full one), catches the error code each throws and reports it\n"
    "in Hungarian.")
string(CONCAT verem_about
    "Verem is a last-in, first-out stack of 32-bit integers whose capacity is\n"
    "fixed when it is made. It reports misuse (a negative size, a pop or peek on\n"
    "an empty stack, a push onto a full one) by throwing a bare error code.\n")
# The shared library's package is named after its soname, libverem.so.1, and
# tells dpkg-shlibdeps what its users depend on (shlibs): this version or a
# later one of the same soname.
set(CPACK_DEBIAN_LIBVEREM1_PACKAGE_NAME libverem1)
set(CPACK_DEBIAN_LIBVEREM1_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_LIBVEREM1_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# The library's folder is ldconfig's, which the package triggers, as Debian
# wants, in place of CPack's maintainer scripts that call it
# (normalize_package.cmake takes those out).
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/libverem1/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_LIBVEREM1_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/libverem1/triggers)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
string(CONCAT CPACK_DEBIAN_LIBVEREM1_DESCRIPTION
    "fixed-capacity integer stack with error codes - shared library\n"
    ${verem_about}
    "This package holds the shared library.")
set(CPACK_DEBIAN_LIBVEREM-DEV_PACKAGE_NAME libverem-dev)
set(CPACK_DEBIAN_LIBVEREM-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBVEREM-DEV_PACKAGE_DEPENDS "libverem1 (= ${VEREM_PACKAGE_VERSION})")
string(CONCAT CPACK_DEBIAN_LIBVEREM-DEV_DESCRIPTION
    "fixed-capacity integer stack with error codes - development files\n"
    ${verem_about}
    "This package holds the static library, the shared library's link, the\n"
    "header Verem.h, the CMake package (find_package(verem), target\n"
    "verem::verem) and the pkg-config file verem.pc.")
include(CPack)
cpack_add_component_group(veremteszt)
cpack_add_component_group(libverem1)
cpack_add_component_group(libverem-dev)
cpack_add_component(program GROUP veremteszt)
cpack_add_component(veremteszt-doc GROUP veremteszt)
cpack_add_component(library GROUP libverem1)
cpack_add_component(libverem1-doc GROUP libverem1)
cpack_add_component(development GROUP libverem-dev)
cpack_add_component(libverem-dev-doc GROUP libverem-dev)
