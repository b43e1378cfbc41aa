#!/usr/bin/env bash
# Checks the packages a package preset made in BUILD_DIR:
#
#   check_packages.sh BUILD_DIR
#
# Each archive's files must be exactly those listed in contents/ beside this
# script, and each program and shared library must be hardened. For Linux
# also: lintian finds no error or warning in any .deb, each .deb's summary
# line is the one CPack was given, the shared library's package has its
# shlibs and ldconfig trigger and the -dev package depends on its very
# version, the program from the .deb and from the .tar.gz writes its exact
# output, the README names the newest glibc and C++ runtime the .tar.gz's
# program and library need; consumers of each kind, shared and static, find
# the unpacked .tar.gz (built with clang++) and the unpacked .deb files
# (g++) with CMAKE_PREFIX_PATH alone, and ones built by g++ with
# pkg-config's flags from PKG_CONFIG_PATH alone take the shared library. The
# README names every package file. Facts of the build (the Windows version,
# its objdump) are read from its cache. Everything is unpacked below
# BUILD_DIR/package-check.
#
# Output is read whole into variables, never piped into a reader that may
# stop early: under pipefail its writer's SIGPIPE would end the script.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source=$(dirname "${here}")
tests="${source}/tests"
readme="${source}/README.md"
build=$(cd "$1" && pwd)
work="${build}/package-check"
rm -rf "${work}"
mkdir -p "${work}/tmp"
cd "${work}"  # the program check writes its captures here
export TMPDIR="${work}/tmp"  # lintian leaves files in it

# The value of a variable in the build's cache.
cached() {
    local line
    line=$(grep -E "^$1:[A-Z]+=" "${build}/CMakeCache.txt")
    echo "${line#*=}"
}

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

expect_in_readme() {
    grep -F -q -- "$1" "${readme}" || {
        echo "README.md does not say \"$1\"" >&2
        return 1
    }
}

# A symbol version, such as GLIBC_2.34, standing whole: GLIBC_2.345 and
# GLIBC_2.34.1 are other versions, and a full stop may end the sentence.
expect_version_in_readme() {
    local version=${1//./\\.}
    grep -E -q -- "(^|[^[:alnum:]_.])${version}(\.?([^[:alnum:]_.]|\$))" "${readme}" || {
        echo "README.md does not name the version $1 (as a whole word)" >&2
        return 1
    }
}

expect_program_output() {
    echo "$1: program output"
    cmake -D PROGRAM="$1" -D STREAMS=split -P "${tests}/run_program.cmake"
}

# The tests' consumer, found by find_package with the CMake options given,
# built by ctest --build-and-test in the folder $1, checks itself.
expect_cmake_consumer() {
    local dir=$1
    shift
    ctest --build-and-test "${tests}/roads/consumer" "${dir}" --build-generator "Unix Makefiles" \
        --build-config Release --build-options "$@" \
        --test-command ctest --output-on-failure --no-tests=error
}

# The tests' consumer built into $1 by the compiler $2 with pkg-config's
# flags (build_with_pkg_config.cmake takes the further -D options), run with
# the library folder $3, verem.pc's, as the system's: it must need the shared
# library and write exactly what it is expected to.
expect_pkg_config_consumer() {
    local program=$1 cxx=$2 libdir=$3 pc=$3/pkgconfig/verem.pc dynamic
    shift 3
    cmake -D CXX="${cxx}" -D PROGRAM="${program}" "$@" -P "${tests}/roads/build_with_pkg_config.cmake"
    # verem.pc serves the shared library, whose users it tells so.
    if ! grep -E -q '^Cflags: .* -DVEREM_SHARED( |$)' "${pc}"; then
        echo "${pc} does not give the shared library's users -DVEREM_SHARED" >&2
        return 1
    fi
    dynamic=$(readelf -dW "${program}")
    if ! grep -F -q '[libverem.so.1]' <<<"${dynamic}"; then
        echo "${program} does not take the shared library libverem.so.1" >&2
        return 1
    fi
    LD_LIBRARY_PATH="${libdir}" "${program}" >"${program}.out"
    cmp "${program}.out" "${tests}/roads/consumer/expected_output.txt"
}

# The tests' consumer through find_package in the folder $1 with the prefix
# $2, once of each kind: the shared library, whose file is $3, by default,
# the static one with VEREM_USE_STATIC_LIBS. Further options go to both.
expect_cmake_consumers() {
    local dir=$1 prefix=$2 shared=$3
    shift 3
    echo "consumer of the shared library, CMAKE_PREFIX_PATH=${prefix}"
    expect_cmake_consumer "${dir}-shared" "-DCMAKE_PREFIX_PATH=${prefix}" "$@" \
        -DVEREM_LINKED="${shared}"
    echo "consumer of the static library, CMAKE_PREFIX_PATH=${prefix}, VEREM_USE_STATIC_LIBS=ON"
    expect_cmake_consumer "${dir}-static" "-DCMAKE_PREFIX_PATH=${prefix}" "$@" \
        -DVEREM_USE_STATIC_LIBS=ON -DVEREM_LINKED=libverem.a
}

# A control field or file of a package, whole.
expect_control() {
    local package=$1 what=$2 expected=$3 actual
    if [[ ${what} == */* ]]; then
        actual=$(dpkg-deb --info "${package}" "${what#*/}")
    else
        actual=$(dpkg-deb --field "${package}" "${what}")
    fi
    echo "${package##*/}: ${what}: ${actual}"
    if [ "${actual}" != "${expected}" ]; then
        echo "${package##*/}: ${what} must be \"${expected}\"" >&2
        return 1
    fi
}

# PIE, full RELRO, stack canaries, stack probes and a stack that cannot
# execute, as hardening-check and readelf see them. The program calls memset
# and memmove only on storage whose size is known at run time, which fortified
# calls cannot check: hardening-check finds no fortified call; the shared
# library (a .so, not PIE) has no array on its stack either, which canaries
# and probes would guard. So the compile commands of every build the packages
# come from must show that the sources were built with all three. Control-flow
# protection is left out: the system's own start-up objects lack it.
expect_hardened_elf() {
    local headers unhardened flag commands
    local options=(--nofortify --nocfprotection)
    echo "$1: hardening"
    if [[ ${1##*/} == lib*.so* ]]; then
        options+=(--nopie --nostackprotector)
    fi
    hardening-check "${options[@]}" "$1"
    headers=$(readelf -lW "$1")
    if ! grep -E -q 'GNU_STACK( +[^ ]+){5} +RW ' <<<"${headers}"; then
        echo "$1 has an executable stack" >&2
        return 1
    fi
    for commands in "${build}"/compile_commands.json "${build}"/shared/compile_commands.json; do
        for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection; do
            unhardened=$(grep '"command"' "${commands}" | grep -v -e "${flag}" || true)
            if [ -n "${unhardened}" ]; then
                printf 'compiled without %s:\n%s\n' "${flag}" "${unhardened}" >&2
                return 1
            fi
        done
    done
}

# The header's Windows version is the build's, for the program and the DLL
# alike; the README names it.
expect_hardened_pe() {
    local pointer_size=8 version
    if [[ $1 == *windows-x86* ]]; then
        pointer_size=4
    fi
    version=$(cached VEREM_WINDOWS_VERSION)
    echo "$1: ${2##*/} for Windows ${version}, hardened"
    cmake -D OBJDUMP="$(cached CMAKE_OBJDUMP)" -D PROGRAM="$2" -D POINTER_SIZE="${pointer_size}" \
        -D WINDOWS_VERSION="${version}" -P "${tests}/check_windows_executable.cmake"
    expect_in_readme "(Windows ${version},"
}

# The README's package table names the newest symbol version the Linux
# program and library (the files given) need from each runtime library:
# glibc, libstdc++ and libgcc_s.
expect_runtime_in_readme() {
    local symbols="" file prefix versions needed
    for file in "$@"; do
        symbols+=$(objdump -T "${file}")
    done
    for prefix in GLIBC GLIBCXX CXXABI GCC; do
        versions=$(grep -o "(${prefix}_[0-9.]*)" <<<"${symbols}" || true)
        if [ -n "${versions}" ]; then
            needed=$(tr -d '()' <<<"${versions}" | sort -u -V)
            needed=${needed##*$'\n'}
            echo "${*##*/}: need ${needed}"
            expect_version_in_readme "${needed}"
        fi
    done
}

# The first line of each package's description is the summary CPack was
# given (packaging/CMakeLists.txt), not one CPack put in front of it.
expect_summary() {
    local description summary component expected
    description=$(dpkg-deb -f "$1" Description)
    summary=${description%%$'\n'*}
    component=$(dpkg-deb -f "$1" Package)
    expected=$(sed -n -E "s/^set\(CPACK_DEBIAN_${component^^}_DESCRIPTION \"(.*)$/\1/p" \
        "${build}/CPackConfig.cmake")
    echo "${1##*/}: summary \"${summary}\""
    if [ -z "${expected}" ] || [ "${summary}" != "${expected}" ]; then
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
    expect_in_readme "${name//$(cached VEREM_PACKAGE_VERSION)/X.Y.Z}"
    case "${name}" in
    *.tar.gz)
        tar -tzf "${package}" | files 's|^[^/]+/||' | expect_contents "${package}" "${name#verem-*-}"
        mkdir tgz
        tar -xzf "${package}" -C tgz
        root="${work}/$(echo tgz/*)"
        expect_program_output "${root}/bin/veremteszt"
        binaries=("${root}/bin/veremteszt" "${root}/lib/libverem.so.1".*)
        for binary in "${binaries[@]}"; do
            expect_hardened_elf "${binary}"
        done
        expect_runtime_in_readme "${binaries[@]}"
        echo "${name}: consumers built with clang++"
        expect_cmake_consumers "${work}/consumer" "${root}" "libverem.so.$(cached CMAKE_PROJECT_VERSION)" \
            -DCMAKE_CXX_COMPILER=clang++
        echo "${name}: consumer built with g++, PKG_CONFIG_PATH=<root>/lib/pkgconfig"
        expect_pkg_config_consumer "${work}/tgz-pkg-config-consumer/consumer" g++ "${root}/lib" \
            -D PREFIX="${root}" -D PC_DIR="${root}/lib/pkgconfig"
        ;;
    *.deb)
        # Listed by package and architecture: veremteszt-amd64.deb.txt.
        dpkg-deb --fsys-tarfile "${package}" >data.tar
        tar -tf data.tar | files 's|^\./||' | expect_contents "${package}" "${name%%_*}-${name##*_}"
        dpkg-deb -x "${package}" deb
        expect_summary "${package}"
        # The shared library's users depend on this version or a later one of
        # its soname; the development files on this very version of it.
        version=$(cached VEREM_PACKAGE_VERSION)
        case "${name}" in
        libverem1_*)
            expect_control "${package}" DEBIAN/shlibs "libverem 1 libverem1 (>= ${version})"
            expect_control "${package}" DEBIAN/triggers "activate-noawait ldconfig"
            ;;
        libverem-dev_*) expect_control "${package}" Depends "libverem1 (= ${version})" ;;
        esac
        echo "${name}: lintian"
        lintian --fail-on error,warning --display-info "${package}" | tee lintian.txt
        if grep -q hardening- lintian.txt; then
            echo "${name}: lintian finds the program not fully hardened" >&2
            exit 1
        fi
        ;;
    *.zip)
        # Listed by target: windows-x64-mingw.zip.txt. The program and the
        # DLL, where the archive has one, are each checked.
        cmake -E tar tf "${package}" | files 's|^[^/]+/||' | expect_contents "${package}" "${name#verem-*-}"
        mkdir zip
        (cd zip && cmake -E tar xf "${package}")
        root="${work}/$(echo zip/*)"
        for binary in "${root}"/bin/*.{exe,dll}; do
            expect_hardened_pe "${name}" "${binary}"
        done
        # The DLL serves mingw-w64's users as the static library does: the
        # consumers, cross-built, run under wine (64-bit, which the machine
        # runs as it is).
        if [ -e "${root}/bin/libverem.dll" ]; then
            echo "${name}: consumers cross-built with mingw-w64, run under wine"
            expect_cmake_consumers "${work}/zip-consumer" "${root}" libverem.dll \
                "-DCMAKE_TOOLCHAIN_FILE=${source}/cmake/mingw-w64.toolchain.cmake" \
                -DVEREM_MINGW_ARCH=x86_64 \
                "-DCMAKE_CROSSCOMPILING_EMULATOR=${source}/cmake/wine-run.sh;${work}/wine"
        fi
        rm -rf zip
        ;;
    esac
done
# Both Debian packages are unpacked into one tree, as installed together.
# verem.pc names /usr's folders, which pkg-config finds in the tree as in a
# sysroot.
if [ -d deb ]; then
    expect_program_output "${work}/deb/usr/bin/veremteszt"
    libdir="${work}/deb/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
    expect_hardened_elf "$(echo "${libdir}"/libverem.so.1.*)"
    echo "libverem-dev: consumers built with g++"
    expect_cmake_consumers "${work}/deb-consumer" "${work}/deb/usr" \
        "libverem.so.$(cached CMAKE_PROJECT_VERSION)" -DCMAKE_CXX_COMPILER=g++
    echo "libverem-dev: consumer built with g++ and pkg-config"
    expect_pkg_config_consumer "${work}/pkg-config-consumer/consumer" g++ "${libdir}" \
        -D PREFIX="${work}/deb/usr" -D SYSROOT="${work}/deb"
fi
echo "${#packages[@]} packages checked"
