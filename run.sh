#!/usr/bin/env bash
# Builds Denovka in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_packages.sh
# A newer compiler's new warning must not keep a user from building the program.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DDENOVKA_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build build/release
exec build/release/bin/denovka
