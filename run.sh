#!/usr/bin/env bash
# Builds Denovka in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_packages.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release
exec build/release/bin/denovka
