#!/usr/bin/env bash
# Builds, tests and installs the project as a Debian package's debian/rules
# does with debhelper (dh $@ --buildsystem=cmake, compat 13), unpatched,
# static or with -DBUILD_SHARED_LIBS=ON:
#
#   .ci/debhelper.sh static|shared [CMAKE-OPTION...]
#
# The tracked files are copied into build/debhelper-KIND/, as a source
# package would hold them, with a debian/ of two files: the control file
# written here and one from CHANGELOG.md. Then debhelper's own commands run as
# dh runs them: dh_auto_configure (build type None, prefix /usr, the
# multiarch library folder, verbose makefiles, no package registry,
# dpkg-buildflags' flags), dh_auto_build, dh_auto_test (make test
# ARGS+=-j2, the whole suite) and dh_auto_install into debian/tmp, whose
# verem.pc must give pkg-config plain system paths. The further options go
# to CMake, as a debian/rules would hand them to dh_auto_configure.
set -euo pipefail
cd "$(dirname "$0")/.."

kind=${1:-}
shift || true
case "${kind}" in
static) kind_options=() ;;
shared) kind_options=(-DBUILD_SHARED_LIBS=ON) ;;
*)
    echo "usage: $0 static|shared [CMAKE-OPTION...]" >&2
    exit 2
    ;;
esac
root="${PWD}/build/debhelper-${kind}"
rm -rf "${root}"
mkdir -p "${root}/debian"
git ls-files -z | tar --null -T - -c | tar -x -C "${root}"
cmake -D DEBIAN_CHANGELOG="${root}/debian/changelog" -P packaging/changelog.cmake
cat >"${root}/debian/control" <<'CONTROL'
Source: verem
Build-Depends: debhelper-compat (= 13), cmake, libgtest-dev, pkg-config

Package: libverem-dev
Architecture: any
Description: the project built by debhelper in CI
CONTROL

cd "${root}"
export DEB_BUILD_OPTIONS=parallel=2
dh_auto_configure --buildsystem=cmake -- "${kind_options[@]}" "$@"
dh_auto_build --buildsystem=cmake
dh_auto_test --buildsystem=cmake
dh_auto_install --buildsystem=cmake --destdir=debian/tmp

pc_dir="debian/tmp/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/pkgconfig"
flags=$(PKG_CONFIG_PATH="${pc_dir}" pkg-config --cflags --libs verem)
echo "pkg-config --cflags --libs verem: ${flags}"
if [[ ${flags} == */../* ]]; then
    echo "the installed verem.pc gives a path with /../" >&2
    exit 1
fi
