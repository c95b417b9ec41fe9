#!/usr/bin/env bash
# Installs every system package VYR_DID needs to build, run and test on Debian/Ubuntu.
# This is the single list: the README, .ci/run and developers all call this script.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config git clang-format
    qt6-base-dev qt6-base-dev-tools libqt6core5compat6-dev qt6-5compat-dev
    libqt6svg6-dev qt6-svg-dev libqt6opengl6-dev
    qt6-charts-dev
    qt6-webengine-dev qt6-webengine-dev-tools libqt6webenginecore6-bin
    qt6-translations-l10n qt6-qpa-plugins libgl-dev
    fonts-liberation fonts-dejavu-core
    xvfb xauth x11-apps imagemagick xdotool pngquant libxcb-damage0-dev
    dbus-daemon
    libbenchmark-dev
    libasan8 libubsan1
    libhamlib-dev libhamlib-utils
    python3
    dpkg-dev file lintian appstream librsvg2-bin desktop-file-utils
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

# Only the packages that are missing; a machine that has them all is left alone.
missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installation des paquets manquants : ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -q
    # A package name that this release does not know is skipped rather than failing the whole list.
    installable=()
    for p in "${missing[@]}"; do
        if apt-cache show "$p" >/dev/null 2>&1; then
            installable+=("$p")
        else
            echo "Paquet introuvable, ignoré : $p" >&2
        fi
    done
    if [ "${#installable[@]}" -gt 0 ]; then
        $SUDO apt-get install -y -q --no-install-recommends "${installable[@]}"
    fi
fi
