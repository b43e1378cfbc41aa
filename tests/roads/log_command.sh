#!/bin/sh
# A compiler and linker launcher that appends each command line to the file
# named by VEREM_COMMAND_LOG, then runs it: what a build ran, whatever the
# generator.
#
#   log_command.sh COMMAND [ARGS...]
printf '%s\n' "$*" >>"${VEREM_COMMAND_LOG:?}"
exec "$@"
