# shellcheck shell=bash
# Debian's own packaging tools on this machine, for tools/release and
# tools/check-release. Sourced after common.sh and fresh-root.sh.
#   debian_tools_install, debian_tools_subids   the tools, and the ids they build as
#   debian_tools_sbuild FOLDER SUITE DSC OPTION...   sbuild in a bare buildd root, in
#       FOLDER; prints the build log's path, or fails unless the build was successful
#   debian_tools_piuparts WORK TARBALL OPTION... DEB   piuparts, which must pass
#   debian_tools_blhc LOG, debian_tools_flat_index FOLDER SUITE DATE

debian_tools_install() {
    install_missing mmdebstrap sbuild uidmap devscripts dpkg-dev blhc autopkgtest piuparts \
        reprepro gnupg xz-utils >/dev/null
}

# sbuild and autopkgtest build in user namespaces, as the subordinate ids of whoever
# runs them; Debian gives every new user a range, but not root.
debian_tools_subids() {
    local user first
    user=$(id -un)
    if ! grep -q "^$user:" /etc/subuid 2>/dev/null || ! grep -q "^$user:" /etc/subgid 2>/dev/null; then
        [ "$(id -u)" -eq 0 ] || fail "$user has no subordinate ids in /etc/subuid and /etc/subgid: ask an administrator (usermod --add-subuids)"
        first=$(debian_tools_free_subids)
        say "giving root the subordinate ids $first-$((first + 65535)), for user namespaces"
        usermod --add-subuids "$first-$((first + 65535))" --add-subgids "$first-$((first + 65535))" root
    fi
}

# The first 65536 ids above the ranges useradd gives users (login.defs' SUB_UID_MAX
# and SUB_GID_MAX) that no entry in /etc/subuid or /etc/subgid holds.
debian_tools_free_subids() {
    local above
    above=$(awk '$1 ~ /^SUB_[UG]ID_MAX$/ && $2 > m { m = $2 } END { print m + 0 }' /etc/login.defs 2>/dev/null || true)
    cat /etc/subuid /etc/subgid 2>/dev/null | awk -F: -v first="${above:-0}" '
        NF == 3 { from[++n] = $2; to[n] = $2 + $3 }
        END {
            if (first < 600100000) first = 600100000
            for (moved = 1; moved; ) {
                moved = 0
                for (i = 1; i <= n; i++)
                    if (from[i] < first + 65536 && to[i] > first) { first = to[i]; moved = 1 }
            }
            print first
        }'
}

# The source package DSC (in FOLDER) built for SUITE as Debian's buildds build it: in a
# bare buildd root, the network off, alternatives in Build-Depends resolved as for
# backports (Debian 12 has no fonts-liberation-sans-narrow), the architecture's packages
# alone; OPTION... add to that (lintian, a binNMU).
debian_tools_sbuild() { # FOLDER SUITE DSC OPTION...
    local folder=$1 suite=$2 dsc=$3 tarball status=0 log
    shift 3
    tarball=$(fresh_root_tarball "$suite" buildd)
    (cd "$folder" && sbuild --chroot-mode=unshare --chroot="$tarball" --dist="$suite" \
        --arch-any --no-arch-all --resolve-alternatives --no-source --no-run-piuparts \
        --no-run-autopkgtest "$@" "$dsc" >sbuild.out 2>&1) || status=$?
    log=$(find "$folder" -maxdepth 1 -name "*_$(dpkg --print-architecture).build" -newer "$folder/$dsc" | head -n1)
    if [ "$status" -ne 0 ] || [ -z "$log" ] || ! grep -qx 'Status: successful' "$log"; then
        tail -n 60 "$folder/sbuild.out" ${log:+"$log"} >&2
        fail "sbuild of $dsc for $suite"
    fi
    echo "$log"
}

# piuparts on a bare system from TARBALL, with Debian's archive of this machine, which
# must say that all its tests passed. Debian 13's debconf leaves tmp.ci behind for every
# package; Debian 12's piuparts does not know it yet.
debian_tools_piuparts() { # WORK TARBALL OPTION... DEB
    local work=$1 tarball=$2
    shift 2
    piuparts --basetgz="$tarball" --mirror="$(fresh_archive) main" --ignore=/var/cache/debconf/tmp.ci/ \
        --tmpdir="$work" --log-file="$work/piuparts.log" "$@" >/dev/null 2>&1 \
        || { tail -n 60 "$work/piuparts.log" >&2; fail "piuparts"; }
    grep -m1 'PASS: All tests' "$work/piuparts.log" >&2 || fail "piuparts did not say that all its tests passed"
}

# Every compilation in a build log carries Debian's hardening flags. CMake's moc step
# asks the compiler only for its predefined macros (-dM -E), and compiles nothing.
debian_tools_blhc() { # BUILD_LOG
    blhc --debian --all --line-numbers --ignore-line '.* -dM -E -c .*CMakeCXXCompilerABI\.cpp.*' "$1"
}

# A folder of .deb files as a flat apt repository ("deb file:FOLDER ./"): its Packages and
# an unsigned Release, dated DATE (seconds) so that the same packages give the same
# bytes. apt reads it only once tools/repository has signed it.
debian_tools_flat_index() { # FOLDER SUITE DATE
    (
        cd "$1" || exit
        dpkg-scanpackages --multiversion . /dev/null 2>/dev/null >Packages
        printf '%s\n' "Origin: Pizarrin" "Label: Pizarrin offline" "Codename: $2" \
            "Date: $(LC_ALL=C date -u -R -d "@$3")" "SHA256:" \
            " $(sha256sum Packages | cut -d' ' -f1) $(stat -c %s Packages) Packages" >Release
    )
}
