# shellcheck shell=bash
# What the host's tools share: messages, the packages they install, the releases they
# know and the work to undo when they end. Sourced by every script in tools/ but
# tools/school-key (which stands alone on the administrator's own machine and speaks to
# teachers in its own words), and by tests/web/run and tests/web/measure; the caller
# sets `tool`, its name in messages, where it says anything.
#   say TEXT...                   "TOOL [  SECONDS]: TEXT", on standard error, so that a
#                                 function's standard output is only what it returns
#   fail TEXT...                  says FAILED: TEXT and exits 1
#   install_missing PACKAGE...    installs what is missing, with apt-get (sudo if not root)
#   release_codename NAME, release_number NAME   debian-12: bookworm, 12; fails on
#                                 another name
#   release_names                 debian-12 debian-13
#   on_exit COMMAND ARGS...       runs the command when the tool ends, however it ends,
#                                 the last added first
#   stop_process PID              ends a process that may have ended already
#   root_pretty_name ROOT         the system's name in ROOT's os-release

# A function whose output a caller takes ($(...)) stops at its first failure too.
shopt -s inherit_errexit
common_started=$SECONDS
say() { printf '%s [%4ds]: %s\n' "${tool:?}" $((SECONDS - common_started)) "$*" >&2; }
fail() {
    say "FAILED: $*"
    exit 1
}

install_missing() { # PACKAGE...
    local missing=() package status
    for package in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
        [ "$status" = "install ok installed" ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "installing ${missing[*]}${sudo:+ with sudo: apt-get needs root}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The releases, once: name, codename, number.
common_releases="debian-12 bookworm 12
debian-13 trixie 13"
release_field() { # NAME FIELD
    awk -v name="$1" -v field="$2" '$1 == name { print $field; found = 1 } END { exit !found }' \
        <<<"$common_releases"
}
release_codename() { release_field "$1" 2; }
release_number() { release_field "$1" 3; }
release_names() { awk '{ print $1 }' <<<"$common_releases"; }

common_exit_hooks=()
on_exit() { # COMMAND ARGS...
    common_exit_hooks+=("$(printf '%q ' "$@")")
    trap common_run_exit_hooks EXIT
}
common_run_exit_hooks() {
    local k
    for ((k = ${#common_exit_hooks[@]} - 1; k >= 0; k--)); do
        eval "${common_exit_hooks[k]}" || true
    done
}

stop_process() { kill "$1" 2>/dev/null || true; }

root_pretty_name() { # ROOT
    sed -n 's/^PRETTY_NAME=//p' "$1/etc/os-release" | tr -d '"'
}
