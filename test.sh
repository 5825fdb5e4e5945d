#!/usr/bin/env bash
# Builds Denovka and runs every test, and checks that the sources keep the repository's format;
# exits non-zero when a test fails or skips, or a file is not formatted.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_packages.sh clang-format

unformatted=()
while IFS= read -r -d '' file; do
    clang-format --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(find src tests bench fuzz -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDENOVKA_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build/test

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
ctest_log=$(mktemp)
trap 'rm -rf "$runtime_dir" "$ctest_log"' EXIT
export XDG_RUNTIME_DIR="$runtime_dir"
export QT_QPA_PLATFORM=offscreen
# Every test, the slow ones included; the format is reported after them, whatever they show.
tests_status=0
ctest --test-dir build/test --output-on-failure -j "$(nproc)" 2>&1 | tee "$ctest_log" || tests_status=$?
# On a machine set up by scripts/install_packages.sh every test runs: a skipped one (QtTest's SKIP,
# which ctest reports as not run) hides a missing package or helper, so it fails the run.
if grep -q '^The following tests did not run:' "$ctest_log"; then
    echo "Some tests did not run (listed above); every test must run here." >&2
    [ "$tests_status" -ne 0 ] || tests_status=1
fi

if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted as .clang-format says (clang-format -i fixes them):" >&2
    printf '    %s\n' "${unformatted[@]}" >&2
    exit 1
fi
exit "$tests_status"
