#!/usr/bin/env bash
# Installs what is missing, then configures and builds VYR_DID in ./build (Release with debug info).
# Extra arguments go to the configure step (scripts/test.sh passes -DVYR_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# A compiler cache, when the machine has one, makes a rebuild in a fresh clone quick.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@"
cmake --build build -j2
