#!/usr/bin/env bash
# Runs this checkout in another Debian release, made with debootstrap (its
# default mirror) in build/debian/SUITE and reused while that folder lives:
#
#   .ci/debian.sh bullseye            Debian 11: with CMake 3.18 and g++ 10,
#                                     the tests' own roads: the library built
#                                     and installed, staged, used through
#                                     find_package, add_subdirectory and
#                                     FetchContent, and the README's examples
#   .ci/debian.sh trixie [RELEASE]    Debian 13: the README's two commands and
#                                     the tests with clang++ and libstdc++; with
#                                     a release folder, its .deb files
#                                     installed, used by the tests' consumers
#                                     of either library and removed in either
#                                     order
#
# The tracked files of the checkout are copied in and run under chroot, as
# root, with nothing mounted; everything the run writes stays in the suite's
# folder. debootstrap mounts /proc and /sys in it while it installs: whatever
# is mounted below the folder is unmounted when this script ends, however it
# ends, and before the folder is used or removed.
set -euo pipefail
cd "$(dirname "$0")/.."

# --make only makes the system, so that it can be made while other work runs.
make_only=no
if [ "${1:-}" = --make ]; then
    make_only=yes
    shift
fi
suite=${1:-}
release=${2:-}
case "${suite}" in
bullseye) packages=cmake,g++,ninja-build ;;
trixie) packages=cmake,g++,clang,make,ninja-build,libgtest-dev,libbenchmark-dev,pkg-config,meson ;;
*)
    echo "usage: $0 [--make] bullseye | trixie [RELEASE-DIR]" >&2
    exit 2
    ;;
esac

root="${PWD}/build/debian/${suite}"
log="${root}.log"

unmount_below_root() {
    local point escaped=${root// /\\040}
    # Deepest first; /proc/mounts writes a space in a path as \040.
    ROOT=${escaped} awk '$2 == ENVIRON["ROOT"] || index($2, ENVIRON["ROOT"] "/") == 1 { print $2 }' \
        /proc/mounts |
        sort -r | while read -r point; do
            point=$(printf '%b' "${point}")
            umount "${point}" 2>/dev/null || umount -l "${point}"
        done
}
unmount_below_root
trap unmount_below_root EXIT
trap 'exit 130' INT TERM
if [ ! -e "${root}/.complete" ]; then
    rm -rf "${root}"
    mkdir -p "${root}"
    echo "debootstrap ${suite} into ${root} (log: ${log})"
    if ! debootstrap --variant=minbase --include="${packages}" "${suite}" "${root}" >"${log}" 2>&1; then
        if grep -q 'Failed getting release file' "${log}"; then
            rm -rf "${root}"
            echo "!!!"
            echo "!!! SKIPPED: Debian ${suite} can no longer be fetched from debootstrap's default mirror:"
            grep 'Failed getting release file' "${log}" | sed 's/^/!!!   /'
            echo "!!!"
            # .ci/run's table shows the step as skipped, not passed.
            exit 77
        fi
        tail -n 30 "${log}" >&2
        exit 1
    fi
    touch "${root}/.complete"
fi
if [ "${make_only}" = yes ]; then
    exit 0
fi

rm -rf "${root}/src" "${root}/work"
mkdir -p "${root}/src" "${root}/work"
git ls-files -z | tar --null -T - -c | tar -x -C "${root}/src"

in_debian() {
    chroot "${root}" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/work \
        LANG=C.UTF-8 /bin/bash -euo pipefail -c "$1"
}

# The first line of each tool's version, read whole: sed reads to the end, so
# the tool never writes into a closed pipe.
versions='for tool in cmake g++ clang++; do
    if command -v "${tool}" >/dev/null; then "${tool}" --version | sed -n 1p; fi
done'

case "${suite}" in
bullseye)
    # The roads that CMake 3.18 runs: the library built and installed by
    # ctest --build-and-test, that build installed twice into a prefix with a
    # space in its name and moved, the consumer (which checks itself) through
    # find_package, under old policies, add_subdirectory and FetchContent,
    # and the README's examples (check_readme.cmake). The pkg-config and
    # Meson roads are left out: this system has neither.
    in_debian "
        ${versions}
        cd /src
        roads=/src/tests/roads
        ctest --build-and-test /src /work/build --build-generator Ninja --build-config Release \\
            --build-options -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/work/prefix \\
            --test-command cmake --install /work/build
        /work/prefix/bin/veremteszt
        for attempt in 1 2; do cmake --install /work/build --prefix '/work/stage/first prefix'; done
        mv '/work/stage/first prefix' '/work/stage/moved prefix'
        prefix='/work/stage/moved prefix'
        \"\${prefix}/bin/veremteszt\"
        if grep -r -l -F -e /work/build -e /src/ --include=*.cmake --include=*.pc \"\${prefix}\"; then
            echo 'the package files above name the build or the source tree' >&2
            exit 1
        fi
        consumer() {
            echo \"consumer with \$*\"
            rm -rf /work/consumer
            ctest --build-and-test \${roads}/consumer /work/consumer --build-generator Ninja \\
                --build-options -DVEREM_LINKED=libverem.a \"\$@\" \\
                --test-command ctest --output-on-failure --no-tests=error
        }
        consumer \"-DCMAKE_PREFIX_PATH=\${prefix}\"
        consumer \"-DCMAKE_PREFIX_PATH=\${prefix}\" -DVEREM_CMAKE_MINIMUM=3.1
        consumer -DVEREM_SOURCE_DIR=/src
        consumer -DVEREM_SOURCE_DIR=/src -DVEREM_FETCH=ON
        cmake -D GENERATOR=Ninja -D README=/src/README.md -D SOURCE_DIR=/src \\
            -D BINARY_DIR=/work/readme -D CXX=g++ -D LIBRARY=/work/build/src/libverem.a \\
            \"-DPREFIX=\${prefix}\" -P \${roads}/check_readme.cmake"
    ;;
trixie)
    # The README's two commands; clang++ with libstdc++, Debian 13's own
    # (the test-clang preset takes libc++).
    in_debian "
        ${versions}
        cd /src
        cmake --preset release && cmake --build --preset release && build/release/src/veremteszt
        cmake --workflow --preset test
        cmake --preset test -B build/test-clang-libstdc++ -DCMAKE_CXX_COMPILER=clang++
        cmake --build build/test-clang-libstdc++
        ctest --test-dir build/test-clang-libstdc++ -j2 --output-on-failure --no-tests=error"
    if [ -n "${release}" ]; then
        mkdir -p "${root}/work/debs"
        cp "${release}"/*.deb "${root}/work/debs/"
        # The installed packages serve the tests' own consumers, of the shared
        # library and of the static one.
        in_debian "
            tree() { find /usr /etc | sort; }
            tree >/work/before
            roads=/src/tests/roads
            libdir=/usr/lib/\$(gcc -dumpmachine)
            find_package() {
                rm -rf /work/consumer
                ctest --build-and-test \${roads}/consumer /work/consumer --build-generator Ninja \\
                    --build-options \"\$@\" \\
                    --test-command ctest --output-on-failure --no-tests=error
            }
            both_kinds() {
                shared=\$(readlink -f \${libdir}/libverem.so.1)
                find_package \"\$@\" -DVEREM_LINKED=\${shared##*/}
                find_package \"\$@\" -DVEREM_USE_STATIC_LIBS=ON -DVEREM_LINKED=libverem.a
            }
            installed() {
                dpkg -i /work/debs/*.deb
                veremteszt
                flags=\$(pkg-config --cflags --libs verem)
                echo \"pkg-config --cflags --libs verem: \${flags}\"
                echo \"pkg-config --static --libs verem: \$(pkg-config --static --libs verem)\"
                if [[ \${flags} == */../* ]]; then
                    echo 'verem.pc gives a path with /../' >&2
                    return 1
                fi
                both_kinds
                both_kinds -DVEREM_CMAKE_MINIMUM=3.1
                cmake -D CXX=g++ -D PREFIX=/usr -D PROGRAM=/work/consumer-pkg-config/consumer \\
                    -D PC_DIR=\${libdir}/pkgconfig -P \${roads}/build_with_pkg_config.cmake
                # The shared library, found through ldconfig's cache, which
                # the package's trigger renewed.
                readelf -dW /work/consumer-pkg-config/consumer | grep -F '[libverem.so.1]'
                /work/consumer-pkg-config/consumer >/work/consumer-pkg-config/output
                cmp /work/consumer-pkg-config/output \${roads}/consumer/expected_output.txt
                if dpkg -r libverem1; then
                    echo 'libverem1 was removed from under libverem-dev' >&2
                    return 1
                fi
            }
            gone() { tree | diff -u /work/before -; }
            echo 'installed, then libverem-dev removed first'
            installed
            dpkg -r libverem-dev
            veremteszt
            dpkg -r veremteszt libverem1
            gone
            echo 'installed, then veremteszt removed first'
            installed
            dpkg -r veremteszt
            both_kinds
            dpkg -r libverem-dev libverem1
            gone
            echo 'the packages install, serve and remove cleanly'"
    fi
    ;;
esac
