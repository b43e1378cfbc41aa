# Release packages, named after the version and the target: for Linux one
# .tar.gz and two Debian packages, the program (veremteszt) and the library
# for development (libverem-dev); for Windows a .zip, named after the
# toolchain whose C++ ABI its library has.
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
    foreach(package IN ITEMS veremteszt libverem-dev)
        set(doc ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
        install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${doc} RENAME copyright
            COMPONENT ${package}-doc EXCLUDE_FROM_ALL)
        install(FILES ${changelog} DESTINATION ${doc} COMPONENT ${package}-doc EXCLUDE_FROM_ALL)
    endforeach()
    install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libverem-dev
        COMPONENT libverem-dev-doc EXCLUDE_FROM_ALL)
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
set(CPACK_DEBIAN_LIBVEREM-DEV_PACKAGE_NAME libverem-dev)
set(CPACK_DEBIAN_LIBVEREM-DEV_PACKAGE_SECTION libdevel)
string(CONCAT CPACK_DEBIAN_LIBVEREM-DEV_DESCRIPTION
    "fixed-capacity integer stack with error codes - development files\n"
    "Verem is a last-in, first-out stack of 32-bit integers whose capacity is\n"
    "fixed when it is made. It reports misuse (a negative size, a pop or peek on\n"
    "an empty stack, a push onto a full one) by throwing a bare error code.\n"
    "This package holds the static library, its header Verem.h, the CMake\n"
    "package (find_package(verem), target verem::verem) and the pkg-config\n"
    "file verem.pc.")
include(CPack)
cpack_add_component_group(veremteszt)
cpack_add_component_group(libverem-dev)
cpack_add_component(program GROUP veremteszt)
cpack_add_component(veremteszt-doc GROUP veremteszt)
cpack_add_component(development GROUP libverem-dev)
cpack_add_component(libverem-dev-doc GROUP libverem-dev)
