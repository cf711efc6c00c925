# shellcheck shell=bash
# Bare Debian roots for the checks that must start from nothing: tools/check-fresh,
# tools/check-release, tools/check-repository and tools/web build make and enter one,
# tools/release and tools/check-release take their tarballs and archives. Sourced after
# common.sh.
#   fresh_remove_at_exit FOLDER     removes the work folder when the tool ends, however
#                                   it ends; PIZARRIN_FRESH_KEEP=1 keeps it, and the root
#                                   in it, to look into
#   fresh_root_make WORK SUITE      a minimal root in WORK/root, with the user pupil;
#                                   prints its path
#   fresh_root_run ROOT SUITE SECONDS SCRIPT ARGS...   runs SCRIPT in the root, beside
#                                   in-root.sh, in private mount and PID namespaces,
#                                   within SECONDS
#   fresh_root_tarball SUITE minbase|buildd   a bare system as a tarball; prints its path
#   fresh_archive, fresh_security_archive      the Debian archive this machine installs
#                                   from, and its security archive ("" when none)
#   fresh_sources SUITE             the suite's apt lines from those archives, one a line
# The root comes from mmdebstrap --variant=minbase plus sudo, git and ca-certificates.
# Kept between runs, in PIZARRIN_FRESH_CACHE (/var/cache/pizarrin-fresh, ~/.cache/
# pizarrin-fresh for a user who is not root): the bare systems as tarballs, made again
# when a week old, and the downloaded .deb files; nothing installed or built.

fresh_remove_at_exit() { # FOLDER
    if [ "${PIZARRIN_FRESH_KEEP:-}" = 1 ]; then
        on_exit say "kept, as PIZARRIN_FRESH_KEEP asks: $1"
    else
        on_exit rm -rf --one-file-system "$1"
    fi
}

# The address apt gives for this machine's own release's main component, and the
# security archive beside it when it uses one.
fresh_archive_for() { # SUITE
    apt-cache policy | awk -v s="$1/main" '$3 == s && $2 ~ /^https?:/ { print $2; exit }'
}
fresh_host_codename() { sed -n 's/^VERSION_CODENAME=//p' /etc/os-release; }
fresh_archive() {
    local archive
    archive=$(fresh_archive_for "$(fresh_host_codename)")
    if [ -z "$archive" ]; then
        if [ "$(id -u)" -eq 0 ]; then apt-get update -qq; else sudo apt-get update -qq; fi
        archive=$(fresh_archive_for "$(fresh_host_codename)")
    fi
    [ -n "$archive" ] || fail "no Debian archive for $(fresh_host_codename) in this machine's apt sources"
    echo "$archive"
}
fresh_security_archive() { fresh_archive_for "$(fresh_host_codename)-security"; }
fresh_sources() { # SUITE
    local archive security
    archive=$(fresh_archive)
    security=$(fresh_security_archive)
    printf '%s\n' "deb $archive $1 main" "deb $archive $1-updates main"
    [ -z "$security" ] || echo "deb $security $1-security main"
}

# root's cache is the machine's; an ordinary user's (tools/release) is their own.
fresh_cache() { # SUITE
    local cache
    if [ "$(id -u)" -eq 0 ]; then cache=/var/cache/pizarrin-fresh; else cache=${XDG_CACHE_HOME:-$HOME/.cache}/pizarrin-fresh; fi
    cache=${PIZARRIN_FRESH_CACHE:-$cache}/$1
    mkdir -p "$cache/archives/partial"
    echo "$cache"
}

# minbase: what a new user's machine starts from (tools/check-fresh, piuparts,
# autopkgtest); buildd: what a Debian build starts from (sbuild).
fresh_root_tarball() { # SUITE minbase|buildd
    local suite=$1 variant=$2 include=() tarball log sources
    [ "$variant" = buildd ] || include=("--include=ca-certificates,git,sudo")
    if [ "$variant" = buildd ]; then tarball=$(fresh_cache "$suite")/buildd.tar; else tarball=$(fresh_cache "$suite")/minbase.tar.gz; fi
    if [ -z "$(find "$tarball" -mtime -7 2>/dev/null)" ]; then
        install_missing mmdebstrap uidmap >/dev/null
        mapfile -t sources < <(fresh_sources "$suite")
        say "mmdebstrap --variant=$variant $suite from $(fresh_archive)"
        log=$(mktemp /var/tmp/pizarrin-mmdebstrap.XXXXXX)
        timeout 1200 mmdebstrap --mode=unshare --variant="$variant" "${include[@]}" "$suite" \
            "$tarball.new.${tarball##*.}" "${sources[@]}" >"$log" 2>&1 \
            || { tail -n 30 "$log" >&2; rm -f "$log"; fail "mmdebstrap"; }
        rm -f "$log"
        mv "$tarball.new.${tarball##*.}" "$tarball"
    fi
    echo "$tarball"
}

fresh_root_make() { # WORK SUITE
    local root=$1/root tarball
    [ "$(id -u)" -eq 0 ] || fail "making and entering a root needs root"
    tarball=$(fresh_root_tarball "$2" minbase)
    mkdir "$root"
    tar -C "$root" -xf "$tarball"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    # A bare root has no /etc/hosts. sudo looks up the machine's host name, which the
    # root shares, and reprotest's sudo -h localhost; neither may depend on whether
    # this network's DNS happens to answer for localhost.
    printf '127.0.0.1 localhost\n::1 localhost ip6-localhost ip6-loopback\n127.0.1.1 %s\n' \
        "$(hostname)" >>"$root/etc/hosts"
    # A new user's account, which may use sudo.
    chroot "$root" useradd --create-home --shell /bin/bash pupil
    echo "pupil ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/pupil"
    chmod 0440 "$root/etc/sudoers.d/pupil"
    echo "$root"
}

fresh_root_run() { # ROOT SUITE SECONDS SCRIPT ARGS...
    local root=$1 suite=$2 deadline=$3 script=$4 lib
    lib=$(dirname "${BASH_SOURCE[0]}")
    shift 4
    cp "$script" "$root/fresh-steps"
    cp "$lib/in-root.sh" "$root/in-root.sh"
    timeout --kill-after=30 "$deadline" unshare --mount --pid --fork --kill-child --mount-proc="$root/proc" \
        "$lib/enter-root" "$root" "$(fresh_cache "$suite")" "$@"
}
