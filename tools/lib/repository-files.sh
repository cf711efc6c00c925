# shellcheck shell=bash
# The files tools/repository writes besides reprepro's own, and a key for the checks
# that make a school's repository. Sourced after common.sh, by tools/repository,
# tools/check-repository and tools/check-release.

# reprepro's distributions. Valid-Until two weeks ahead: an impostor replaying an old
# Release is refused after two weeks at most, and a weekly timer that signs again
# leaves a week for a server that was down. SignWith names the primary key: gpg signs
# with its newest signing subkey whose secret this host holds, so a new subkey takes
# over once it is imported.
repository_distributions() { # PRIMARY_FINGERPRINT
    local name
    for name in $(release_names); do
        printf '%s\n' "Origin: Pizarrin" "Label: Pizarrin" "Codename: $(release_codename "$name")" \
            "Architectures: amd64 source" "Components: main" \
            "Description: Pizarrin para Debian $(release_number "$name")" "ValidFor: 14d" "SignWith: $1" ""
    done
}

# What a classroom machine installs, as docs/school-repository.md says:
#   pizarrin-archive-keyring.asc  into /usr/share/keyrings/, the keyring package's file
#   debian-12/ and debian-13/pizarrin.sources  into /etc/apt/sources.list.d/
#   pizarrin.pref   into /etc/apt/preferences.d/: whoever signs for this repository
#                   can install and upgrade Pizarrin's own packages, and nothing else
#   52pizarrin      into /etc/apt/apt.conf.d/: unattended-upgrades takes Pizarrin from
#                   this site alone, not from anyone who writes "Origin: Pizarrin"
repository_client() { # URL PUBLIC_KEY FOLDER
    local url=$1 host name
    host=${url#*://}
    host=${host%%/*}
    host=${host%:*}
    mkdir -p "$3"
    cp "$2" "$3/pizarrin-archive-keyring.asc"
    for name in $(release_names); do
        mkdir -p "$3/$name"
        printf '%s\n' "Types: deb" "URIs: $url" "Suites: $(release_codename "$name")" "Components: main" \
            "Signed-By: /usr/share/keyrings/pizarrin-archive-keyring.asc" >"$3/$name/pizarrin.sources"
    done
    printf '%s\n' "# The school's repository may install and upgrade Pizarrin, nothing else." \
        "Package: pizarrin pizarrin-archive-keyring" "Pin: origin \"$host\"" "Pin-Priority: 500" "" \
        "Package: *" "Pin: origin \"$host\"" "Pin-Priority: -1" >"$3/pizarrin.pref"
    echo "Unattended-Upgrade::Origins-Pattern { \"origin=Pizarrin,label=Pizarrin,site=$host\"; };" >"$3/52pizarrin"
}

# pizarrin-archive-keyring, which owns the machines' keyring, so that they learn of a
# new subkey or a revocation through an upgrade. Its version is the newest date in the
# key (a subkey's, a signature's), its bytes the same for the same key. Prints its path.
repository_keyring_package() { # PUBLIC_KEY FOLDER
    local newest version tree
    newest=$(gpg --batch --with-colons --show-keys --with-sig-list "$1" 2>/dev/null \
        | awk -F: '$1 ~ /^(pub|sub|sig|rev)$/ && $6 > n { n = $6 } END { print n + 0 }')
    [ "$newest" -gt 0 ] || fail "no key in $1"
    version=$(date -u -d "@$newest" +%Y.%m.%d.%H%M%S)
    tree=$(mktemp -d)
    chmod 0755 "$tree"
    install -D -m 0644 "$1" "$tree/usr/share/keyrings/pizarrin-archive-keyring.asc"
    mkdir "$tree/DEBIAN"
    printf '%s\n' "Package: pizarrin-archive-keyring" "Version: $version" "Architecture: all" \
        "Maintainer: $(gpg --batch --with-colons --show-keys "$1" 2>/dev/null | awk -F: '$1 == "uid" { print $10; exit }')" \
        "Section: misc" "Priority: optional" "Multi-Arch: foreign" \
        "Description: school's signing key for Pizarrin's repository" \
        " The keyring with which apt checks the school's Pizarrin repository." >"$tree/DEBIAN/control"
    find "$tree" -exec touch -h -d "@$newest" {} +
    SOURCE_DATE_EPOCH=$newest dpkg-deb --root-owner-group -Zxz --build "$tree" \
        "$2/pizarrin-archive-keyring_${version}_all.deb" >/dev/null
    rm -rf "$tree"
    echo "$2/pizarrin-archive-keyring_${version}_all.deb"
}

# The fingerprint of the (sub)key that made a good signature on an InRelease file.
repository_signing_subkey() { # INRELEASE
    gpg --batch --status-fd 1 --verify "$1" 2>/dev/null | awk '$2 == "VALIDSIG" { print $3 }'
}

# A school's key in WORK/key, with a throwaway passphrase in WORK/passphrase, for the
# checks.
repository_check_key() { # WORK
    echo "a passphrase for the checks" >"$1/passphrase"
    PIZARRIN_KEY_PASSPHRASE_FILE=$1/passphrase "$(dirname "${BASH_SOURCE[0]}")/../school-key" new "$1/key" >/dev/null
}

# What a thief of the signing subkey would publish: a base-files that would win over
# Debian's, were the repository not pinned to Pizarrin's own packages.
repository_foreign_deb() { # PATH
    local tree
    tree=$(mktemp -d)
    mkdir "$tree/DEBIAN"
    printf '%s\n' "Package: base-files" "Version: 99" "Architecture: all" "Section: admin" "Priority: required" "Maintainer: Nobody <nobody@example.org>" \
        "Description: not Debian's" " A package that is not Pizarrin's." >"$tree/DEBIAN/control"
    dpkg-deb --root-owner-group --build "$tree" "$1" >/dev/null
    rm -rf "$tree"
}
