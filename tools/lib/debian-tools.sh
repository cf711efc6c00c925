# shellcheck shell=bash
# Debian's own packaging tools on this machine, for tools/release and
# tools/check-release. Sourced after fresh-root.sh (for say, fail and install_missing).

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
