#!/usr/bin/env bash
# Runs this checkout in another Debian release, made with debootstrap (its
# default mirror) in build/debian/SUITE and reused while that folder lives:
#
#   .ci/debian.sh bullseye            Debian 11: the library built and
#                                     installed with CMake 3.18 and g++ 10, and
#                                     used through find_package,
#                                     add_subdirectory and FetchContent
#   .ci/debian.sh trixie [RELEASE]    Debian 13: the README's two commands and
#                                     the clang++ tests; with a release folder,
#                                     its .deb files installed and removed in
#                                     either order
#
# The tracked files of the checkout are copied in and run under chroot, as
# root, with nothing mounted; everything the run writes stays in the suite's
# folder. debootstrap mounts /proc and /sys in it while it installs: whatever
# is mounted below the folder is unmounted when this script ends, however it
# ends, and before the folder is used or removed.
set -euo pipefail
cd "$(dirname "$0")/.."

suite=${1:-}
release=${2:-}
case "${suite}" in
bullseye) packages=cmake,g++,ninja-build ;;
trixie) packages=cmake,g++,clang,ninja-build,libgtest-dev,libbenchmark-dev,pkg-config,meson ;;
*)
    echo "usage: $0 bullseye | trixie [RELEASE-DIR]" >&2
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
            exit 0
        fi
        tail -n 30 "${log}" >&2
        exit 1
    fi
    touch "${root}/.complete"
fi

rm -rf "${root}/src" "${root}/work"
mkdir -p "${root}/src" "${root}/work"
git ls-files -z | tar --null -T - -c | tar -x -C "${root}/src"

in_debian() {
    chroot "${root}" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/work \
        LANG=C.UTF-8 /bin/bash -euo pipefail -c "$1"
}

# The consumer prints this; the program's output is checked by the suite.
expect_consumer='[ "$(/work/consumer/consumer)" = "$(printf "7 7 4\nUresVerem")" ]'

case "${suite}" in
bullseye)
    in_debian "
        cmake --version | head -n 1; g++ --version | head -n 1
        cd /src
        cmake -S . -B /work/build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
        cmake --build /work/build
        cmake --install /work/build --prefix /work/prefix
        /work/prefix/bin/veremteszt
        for road in -DCMAKE_PREFIX_PATH=/work/prefix -DVEREM_SOURCE_DIR=/src \
                '-DVEREM_SOURCE_DIR=/src -DVEREM_FETCH=ON'; do
            echo \"consumer with \${road}\"
            rm -rf /work/consumer
            cmake -S tests/consumer -B /work/consumer -G Ninja \${road}
            cmake --build /work/consumer
            ${expect_consumer}
        done"
    ;;
trixie)
    in_debian "
        cmake --version | head -n 1; g++ --version | head -n 1; clang++ --version | head -n 1
        cd /src
        cmake --preset release && cmake --build --preset release && build/release/src/veremteszt
        cmake --workflow --preset test
        cmake --workflow --preset test-clang"
    if [ -n "${release}" ]; then
        mkdir -p "${root}/work/debs"
        cp "${release}"/*.deb "${root}/work/debs/"
        in_debian "
            tree() { find /usr /etc | sort; }
            tree >/work/before
            installed() {
                dpkg -i /work/debs/*.deb
                veremteszt
                rm -rf /work/consumer
                cmake -S /src/tests/consumer -B /work/consumer -G Ninja
                cmake --build /work/consumer
                ${expect_consumer}
                g++ -std=c++17 /src/tests/consumer/main.cpp \$(pkg-config --cflags --libs verem) \
                    -o /work/consumer/consumer
                ${expect_consumer}
            }
            gone() { tree | diff -u /work/before -; }
            echo 'installed, then libverem-dev removed first'
            installed
            dpkg -r libverem-dev
            veremteszt
            dpkg -r veremteszt
            gone
            echo 'installed, then veremteszt removed first'
            installed
            dpkg -r veremteszt
            rm -rf /work/consumer
            cmake -S /src/tests/consumer -B /work/consumer -G Ninja
            cmake --build /work/consumer
            ${expect_consumer}
            dpkg -r libverem-dev
            gone
            echo 'both packages install, serve and remove cleanly'"
    fi
    ;;
esac
