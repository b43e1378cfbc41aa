#!/bin/sh
# Runs a Windows program under wine, quietly, in the given prefix:
#
#   wine-run.sh PREFIX PROGRAM.exe [ARGS...]
#
# PE32 programs start under the 32-bit loader, PE32+ under the 64-bit one;
# the prefix is a 64-bit one, which serves both.
set -e
prefix=$1
program=$2
shift

export WINEDEBUG=-all
export WINEPREFIX="${prefix}"
# No Mono or Gecko prompts, and no menu entries in the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# wineserver keeps its sockets below TMPDIR: beside the prefix, not in /tmp.
export TMPDIR="${prefix}.tmp"
# Where the 32-bit loader runs under qemu-i386, a reserved guest address space
# spares it a scan of all 4 GiB at each of wine's probes: seconds, not a minute.
export QEMU_RESERVED_VA=0x81000000

# The machine field of the PE header: 0x014c is 32-bit x86.
pe_offset=$(od -An -tu4 -j60 -N4 "${program}" | tr -d ' ')
machine=$(od -An -tx2 -j$((pe_offset + 4)) -N2 "${program}" | tr -d ' ')
if [ "${machine}" = 014c ]; then
    loader=/usr/lib/wine/wine
else
    loader=/usr/lib/wine/wine64
fi

# Create the prefix once, before any measured run: wine writes first-run
# notices to standard error. The lock keeps parallel callers from racing.
ready="${WINEPREFIX}/verem-ready"
mkdir -p "${TMPDIR}"
if [ ! -f "${ready}" ]; then
    (
        flock 9
        if [ ! -f "${ready}" ]; then
            /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
            # A crashing program ends at once instead of waiting in wine's
            # debugger: the debugger wine would start does not exist.
            for key in 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' \
                'HKLM\Software\Wow6432Node\Microsoft\Windows NT\CurrentVersion\AeDebug'; do
                /usr/lib/wine/wine64 reg add "${key}" /v Debugger /d verem-no-debugger /f \
                    >/dev/null 2>&1
            done
            wineserver -w
            touch "${ready}"
        fi
    ) 9>"${WINEPREFIX}.lock"
fi
# The prefix serves every Windows preset. Made where 32-bit x86 code could
# not run, it lacks wine's 32-bit half; a 32-bit program asks for it again.
wow64_kernel="${WINEPREFIX}/drive_c/windows/syswow64/kernel32.dll"
if [ "${loader}" = /usr/lib/wine/wine ] && [ ! -f "${wow64_kernel}" ]; then
    (
        flock 9
        if [ ! -f "${wow64_kernel}" ]; then
            # Without its timestamp, wineboot updates the whole prefix.
            rm -f "${WINEPREFIX}/.update-timestamp"
            /usr/lib/wine/wine64 wineboot --update >/dev/null 2>&1
            wineserver -w
        fi
    ) 9>"${WINEPREFIX}.lock"
fi

exec "${loader}" "$@"
