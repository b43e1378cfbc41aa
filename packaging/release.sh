#!/usr/bin/env bash
# Builds every release package from this checkout and puts them, with their
# SHA-256 sums, into DIR:
#
#   packaging/release.sh [--snapshot] DIR
#
# DIR must be empty or not exist yet: a release never mixes with older files.
# A release is refused while CHANGELOG.md's [Unreleased] holds entries; with
# --snapshot such a commit makes the packages of a build after the last
# release, X.Y.Z+gitYYYYMMDD.HASH (changelog.cmake), as CI does for every
# commit between releases. The packages are reproducible: every time in them
# is SOURCE_DATE_EPOCH, which, when unset, is the release's date in
# CHANGELOG.md, or the commit's time for a snapshot.
set -euo pipefail

snapshot=()
made=release
if [ "${1:-}" = --snapshot ]; then
    snapshot=(-D SNAPSHOT=ON)
    made=snapshot
    shift
fi
if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: $0 [--snapshot] DIR" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "${here}")

# The commands a release needs are those named in the list of packages.
missing=()
while read -r package command; do
    command -v "${command}" >/dev/null 2>&1 || missing+=("${command} (Debian package ${package})")
done < <(awk '!/^#/ && NF && $2 != "-" { print $1, $2 }' "${source_dir}/.ci/debian-packages.txt")
if [ ${#missing[@]} -ne 0 ]; then
    printf 'release.sh: missing %s\n' "${missing[@]}" >&2
    exit 1
fi

# A release is in CHANGELOG.md, which holds no unreleased change, before
# anything is built; the same script gives the packages' time.
SOURCE_DATE_EPOCH=$(cmake "${snapshot[@]}" -P "${here}/changelog.cmake")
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
# Every package preset, as cmake/presets/packages.json lists them.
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
echo "${made} in ${out} (SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH}):"
cat SHA256SUMS
