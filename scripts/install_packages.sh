#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when any is missing;
# packages given as arguments are added to them.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libcanberra-dev sound-theme-freedesktop
    fonts-liberation fonts-dejavu-core
    xvfb xauth trayer xdotool dbus-daemon desktop-file-utils
    libical-dev python3-icalendar
    radicale xandikos python3-caldav qtkeychain-qt6-dev curl
    libsecret-1-0 gnome-keyring libsecret-tools
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
