#!/bin/sh
# Runs a Windows x86-64 program under wine, quietly and in a prefix of its
# own, so that only the program's output reaches its streams.
set -e
export WINEDEBUG=-all
export WINEPREFIX="${VEREM_WINEPREFIX:-${HOME}/.wine-verem}"
export WINEDLLOVERRIDES="mscoree,mshtml="  # no Mono or Gecko prompts

# Create the prefix once, before any measured run: wine writes first-run
# notices to standard error. The lock keeps parallel callers from racing.
if [ ! -f "${WINEPREFIX}/system.reg" ]; then
    mkdir -p "$(dirname "${WINEPREFIX}")"
    (
        flock 9
        if [ ! -f "${WINEPREFIX}/system.reg" ]; then
            /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
            wineserver -w
        fi
    ) 9>"${WINEPREFIX}.lock"
fi

exec /usr/lib/wine/wine64 "$@"
