#!/usr/bin/env bash
# Installs what is missing, builds VYR_DID and its Debian package in ./build
# (build/vyr-did_<version>_<arch>.deb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
rm -f build/vyr-did_*.deb
(cd build && cpack -G DEB)
ls build/vyr-did_*.deb
