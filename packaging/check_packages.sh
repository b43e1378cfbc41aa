#!/usr/bin/env bash
# Checks the packages a package preset made in BUILD_DIR:
#
#   check_packages.sh BUILD_DIR
#
# Each archive's files must be exactly those listed in contents/ beside this
# script, and each program must be hardened. For Linux also: lintian finds no
# error or warning in either .deb, each .deb's summary line is its own, the
# program from the .deb and from the .tar.gz writes its exact output, the .tar.gz's
# program needs no newer glibc than the README says, the -dev package's
# library lies in the multiarch folder; consumers find the unpacked .tar.gz
# with CMAKE_PREFIX_PATH (built with clang++) and PKG_CONFIG_PATH alone, and
# one built by g++ with pkg-config's flags finds the unpacked -dev package.
# Everything is unpacked below BUILD_DIR/package-check.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tests="$(dirname "${here}")/tests"
build=$(cd "$1" && pwd)
work="${build}/package-check"
rm -rf "${work}"
mkdir -p "${work}/tmp"
cd "${work}"  # the program check writes its captures here
export TMPDIR="${work}/tmp"  # lintian leaves files in it

# Files only, without the archive's top folder, sorted.
files() { grep -v '/$' | sed -E "$1" | LC_ALL=C sort; }

expect_contents() {
    local package=$1 listing=$2
    echo "${package##*/}: contents"
    diff -u "${here}/contents/${listing}.txt" - || {
        echo "${package##*/} does not hold exactly the files of contents/${listing}.txt" >&2
        return 1
    }
}

expect_program_output() {
    echo "$1: program output"
    cmake -D PROGRAM="$1" -D STREAMS=split -P "${tests}/run_program.cmake"
}

# PIE, full RELRO, stack canaries, stack probes and a stack that cannot
# execute, as hardening-check and readelf see them. The program calls memset
# and memmove only on storage whose size is known at run time, which fortified
# calls cannot check: hardening-check finds no fortified call, so the compile
# commands must show that the sources were built for them. Control-flow
# protection is left out: the system's own start-up objects lack it.
expect_hardened_elf() {
    echo "$1: hardening"
    hardening-check --nofortify --nocfprotection "$1"
    if ! readelf -lW "$1" | grep -E -q 'GNU_STACK( +[^ ]+){5} +RW '; then
        echo "$1 has an executable stack" >&2
        return 1
    fi
    local unfortified
    unfortified=$(grep '"command"' "${build}/compile_commands.json" |
        grep -v -e '-D_FORTIFY_SOURCE=2' || true)
    if [ -n "${unfortified}" ]; then
        printf 'compiled without _FORTIFY_SOURCE:\n%s\n' "${unfortified}" >&2
        return 1
    fi
}

expect_hardened_pe() {
    local objdump=x86_64-w64-mingw32-objdump pointer_size=8
    if [[ $1 == *windows-x86* ]]; then
        objdump=i686-w64-mingw32-objdump pointer_size=4
    fi
    echo "$1: Windows console program, hardened"
    cmake -D OBJDUMP="${objdump}" -D PROGRAM="$2" -D POINTER_SIZE="${pointer_size}" \
        -D WINDOWS_VERSION=6.0 -P "${tests}/check_windows_executable.cmake"
    # The README names the same version as the header.
    grep -F -q "Windows Vista or later" "${here}/../README.md" || {
        echo "README.md does not say that the Windows programs need Windows Vista (6.0) or later" >&2
        return 1
    }
}

# The README's package table names the newest glibc the Linux programs need.
expect_glibc() {
    local needed
    needed=$(objdump -T "$1" | grep -o 'GLIBC_[0-9.]*' | sort -u -V | tail -n 1)
    echo "$1: needs glibc ${needed#GLIBC_}"
    grep -F -q "glibc ${needed#GLIBC_} or later" "${here}/../README.md" || {
        echo "README.md does not say that the programs need glibc ${needed#GLIBC_} or later" >&2
        return 1
    }
}

# The first line of each package's description says what that package is.
expect_summary() {
    local summary expected
    summary=$(dpkg-deb -f "$1" Description | head -n 1)
    case "${1##*/}" in
    veremteszt_*) expected='program that shows the error codes of the stack Verem' ;;
    libverem-dev_*) expected='fixed-capacity integer stack with error codes - development files' ;;
    *) expected='' ;;
    esac
    echo "${1##*/}: summary \"${summary}\""
    if [ "${summary}" != "${expected}" ]; then
        echo "${1##*/}: the summary must be \"${expected}\"" >&2
        return 1
    fi
}

shopt -s nullglob
packages=("${build}"/*.tar.gz "${build}"/*.deb "${build}"/*.zip)
if [ ${#packages[@]} -eq 0 ]; then
    echo "no package in ${build}" >&2
    exit 1
fi

for package in "${packages[@]}"; do
    name=${package##*/}
    case "${name}" in
    *.tar.gz)
        tar -tzf "${package}" | files 's|^[^/]+/||' | expect_contents "${package}" "${name#verem-*-}"
        mkdir tgz
        tar -xzf "${package}" -C tgz
        root="${work}/$(echo tgz/*)"
        expect_program_output "${root}/bin/veremteszt"
        expect_hardened_elf "${root}/bin/veremteszt"
        expect_glibc "${root}/bin/veremteszt"
        echo "${name}: consumer built with clang++, CMAKE_PREFIX_PATH=<root>"
        cmake -D BINARY_DIR="${work}/consumer" -D GENERATOR=Ninja -D CONFIG=Release \
            -D OPTIONS="-DCMAKE_CXX_COMPILER=clang++;-DCMAKE_PREFIX_PATH=${root}" \
            -P "${tests}/build_consumer.cmake"
        echo "${name}: consumer built with g++, PKG_CONFIG_PATH=<root>/lib/pkgconfig"
        cmake -D CXX=g++ -D PREFIX="${root}" -D PC_DIR="${root}/lib/pkgconfig" \
            -D BINARY_DIR="${work}/tgz-pkg-config-consumer" -D SOURCE="${tests}/consumer/main.cpp" \
            -P "${tests}/build_with_pkg_config.cmake"
        ;;
    *.deb)
        # Listed by package and architecture: veremteszt-amd64.deb.txt.
        dpkg-deb --fsys-tarfile "${package}" | tar -t | files 's|^\./||' |
            expect_contents "${package}" "${name%%_*}-${name##*_}"
        dpkg-deb -x "${package}" deb
        expect_summary "${package}"
        echo "${name}: lintian"
        lintian --fail-on error,warning --display-info "${package}" | tee lintian.txt
        if grep -q hardening- lintian.txt; then
            echo "${name}: lintian finds the program not fully hardened" >&2
            exit 1
        fi
        ;;
    *.zip)
        cmake -E tar tf "${package}" | files 's|^[^/]+/||' | expect_contents "${package}" "${name#verem-*-}"
        mkdir zip
        (cd zip && cmake -E tar xf "${package}")
        expect_hardened_pe "${name}" "${work}/$(echo zip/*)/bin/veremteszt.exe"
        rm -rf zip
        ;;
    esac
done
# Both Debian packages are unpacked into one tree, as installed together.
if [ -d deb ]; then
    expect_program_output "${work}/deb/usr/bin/veremteszt"
    # The manual page is dated by the Debian changelog's entry of its version.
    version=$(dpkg-deb -f "${build}"/veremteszt_*.deb Version)
    changelog=(dpkg-parsechangelog -l "${here}/changelog" --to "${version}")
    test "$("${changelog[@]}" -S Version)" = "${version}"
    dated=$(date -u -d "$("${changelog[@]}" -S Date)" +%F)
    echo "veremteszt.1: dated ${dated}, the changelog's entry for ${version}"
    zcat deb/usr/share/man/man1/veremteszt.1.gz | head -n 1 |
        grep -F -x ".TH VEREMTESZT 1 ${dated} \"verem ${version}\" \"User Commands\""
    multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
    echo "libverem-dev: library in /usr/lib/${multiarch}, consumer built with pkg-config"
    test -f "deb/usr/lib/${multiarch}/libverem.a"
    cmake -D CXX=g++ -D PREFIX="${work}/deb/usr" -D BINARY_DIR="${work}/pkg-config-consumer" \
        -D SOURCE="${tests}/consumer/main.cpp" -P "${tests}/build_with_pkg_config.cmake"
fi
echo "${#packages[@]} packages checked"
