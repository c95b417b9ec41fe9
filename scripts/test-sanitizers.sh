#!/usr/bin/env bash
# Builds the QtCore-only libraries and their tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a folder of their own, and runs those tests. The first fault
# (a read out of bounds, a leak, memcpy given a null pointer...) stops the test and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dossier=build-sanitizers
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVYR_SANITIZERS=ON "${launcher[@]}"
# Only the tests labelled "domaine" (those that link no widget) and what they need.
mapfile -t cibles < <(ctest --test-dir "$dossier" -N -L domaine | awk '/Test +#[0-9]+:/ {print $3}')
if [ "${#cibles[@]}" -eq 0 ]; then
    echo "Aucun test du domaine trouvé" >&2
    exit 1
fi
cmake --build "$dossier" -j2 --target "${cibles[@]}"
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir "$dossier" -L domaine --output-on-failure -j2
