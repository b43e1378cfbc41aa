# Run by CPack once the packages of a generator are made (CPACK_PACKAGE_FILES):
# rewrites each so that its bytes depend on its contents alone. CPack adds
# members in the order the file system lists a folder, which differs between
# machines, owners as the build sees them, and folders with the modes the
# builder's umask gave them. The member times are already SOURCE_DATE_EPOCH,
# where it is set.
cmake_minimum_required(VERSION 3.25)

function(run)
    execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# Every folder and program rwxr-xr-x, every other file rw-r--r--, whatever
# the umask of the build and of this unpacking.
function(normalize_modes folder)
    run(chmod -R u=rwX,go=rX "${folder}")
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name "${package}" NAME)
    set(work "${CPACK_TOPLEVEL_DIRECTORY}/normalize/${name}")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${work}")
    if(name MATCHES "\\.tar\\.gz$")
        # Sorted by name, owned by root, compressed with no name or time in
        # the gzip header. As CPack made it, the package's top folder has no
        # member of its own.
        run(tar -xzf "${package}" -C "${work}")
        normalize_modes("${work}")
        file(GLOB members RELATIVE "${work}" "${work}/*/*")
        run(tar --sort=name --owner=root:0 --group=root:0 --format=gnu -cf "${work}.tar"
            -C "${work}" ${members})
        run(gzip -9 -n -f "${work}.tar")
        file(RENAME "${work}.tar.gz" "${package}")
    elseif(name MATCHES "\\.deb$")
        # dpkg-deb sorts the members, gives them to root and dates its own
        # archive members SOURCE_DATE_EPOCH. It only lowers later times to
        # that, so the two folders it made in unpacking, the root of the
        # files and DEBIAN, which the archives hold as ./, get it here: a
        # package made before its release time would hold the time of making.
        run(dpkg-deb --raw-extract "${package}" "${work}/root")
        # A package with the ldconfig trigger has no need of the maintainer
        # scripts by which CPack runs ldconfig, which Debian no longer wants.
        if(EXISTS "${work}/root/DEBIAN/triggers")
            foreach(script IN ITEMS postinst postrm)
                set(file "${work}/root/DEBIAN/${script}")
                if(EXISTS "${file}")
                    file(READ "${file}" text)
                    if(text MATCHES "^#!/bin/sh\n+set -e\n+if \\[ \"\\$1\" = \"[a-z]+\" \\]; then\n\tldconfig\nfi\n*$")
                        file(REMOVE "${file}")
                    endif()
                endif()
            endforeach()
        endif()
        normalize_modes("${work}/root")
        if(DEFINED ENV{SOURCE_DATE_EPOCH})
            run(touch -d "@$ENV{SOURCE_DATE_EPOCH}" "${work}/root" "${work}/root/DEBIAN")
        endif()
        run(dpkg-deb --root-owner-group -Zgzip --build "${work}/root" "${work}.deb")
        file(RENAME "${work}.deb" "${package}")
    elseif(name MATCHES "\\.zip$")
        # Sorted by name; every time SOURCE_DATE_EPOCH, where it is set.
        find_program(STRIP_NONDETERMINISM strip-nondeterminism REQUIRED)
        if(DEFINED ENV{SOURCE_DATE_EPOCH})
            set(timestamp --timestamp $ENV{SOURCE_DATE_EPOCH})
        endif()
        run(${STRIP_NONDETERMINISM} --type zip ${timestamp} "${package}")
    endif()
    file(REMOVE_RECURSE "${work}")
endforeach()
