#!/usr/bin/env bash
# Builds every release package from this checkout and puts them, with their
# SHA-256 sums, into DIR:
#
#   packaging/release.sh DIR
#
# DIR must be empty or not exist yet: a release never mixes with older files.
# The packages are reproducible: every time in them is SOURCE_DATE_EPOCH,
# which, when unset, is the date of the newest entry in packaging/changelog.
set -euo pipefail

if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: $0 DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "${here}")

missing=()
need() {  # need COMMAND DEBIAN-PACKAGE
    command -v "$1" >/dev/null 2>&1 || missing+=("$1 (Debian package $2)")
}
need cmake cmake
need ninja ninja-build
need g++ g++
need objdump binutils
need clang++ clang
need i686-w64-mingw32-g++-posix g++-mingw-w64-i686
need x86_64-w64-mingw32-g++-posix g++-mingw-w64-x86-64
need dpkg-deb dpkg
need dpkg-shlibdeps dpkg-dev
need lintian lintian
need hardening-check devscripts
need strip-nondeterminism strip-nondeterminism
need sha256sum coreutils
if [ ${#missing[@]} -ne 0 ]; then
    printf 'release.sh: missing %s\n' "${missing[@]}" >&2
    exit 1
fi

# A release is in both changelogs, and CHANGELOG.md holds no unreleased
# change, before anything is built; the same script gives the release's time.
SOURCE_DATE_EPOCH=$(cmake -P "${here}/changelogs.cmake")
export SOURCE_DATE_EPOCH

out=$1
if [ -e "${out}" ] && [ -n "$(ls -A "${out}")" ]; then
    echo "release.sh: ${out} is not empty; give a new or an empty folder" >&2
    exit 1
fi
mkdir -p "${out}"
out=$(cd "${out}" && pwd)

# What the build and the packers see must not depend on who runs them.
export LC_ALL=C TZ=UTC
umask 022

cd "${source_dir}"
shopt -s nullglob
# Every package preset, as CMakePresets.json lists them.
mapfile -t presets < <(cmake --list-presets=package | sed -n 's/^ *"\([^"]*\)".*/\1/p')
if [ ${#presets[@]} -eq 0 ]; then
    echo "release.sh: cmake --list-presets=package names no package preset" >&2
    exit 1
fi
for preset in "${presets[@]}"; do
    rm -rf "build/${preset}"
    cmake --workflow --preset "${preset}"
    bash "${here}/check_packages.sh" "build/${preset}"
    packages=(build/"${preset}"/*.{tar.gz,deb,zip})
    if [ ${#packages[@]} -eq 0 ]; then
        echo "release.sh: ${preset} made no package" >&2
        exit 1
    fi
    cp -- "${packages[@]}" "${out}/"
done

cd "${out}"
sha256sum -- * >SHA256SUMS
sha256sum --quiet -c SHA256SUMS
echo "release in ${out} (SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH}):"
cat SHA256SUMS
