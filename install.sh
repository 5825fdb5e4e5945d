#!/usr/bin/env bash
# Builds Denovka in Release and installs it for the current user: the program with its files in
# ~/.local/lib/denovka, where it keeps its data, the command ~/.local/bin/denovka, and the menu
# entry and icon in ~/.local/share.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_packages.sh
# A newer compiler's new warning must not keep a user from building the program.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDENOVKA_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build build/release
# Given here, so that a build folder configured before the per-user default still installs for the user.
cmake --install build/release --prefix "$HOME/.local"
