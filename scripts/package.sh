#!/usr/bin/env bash
# Builds the Debian package of the programs, the module and the suite database's scripts (Release, without the
# tests) into build-package/, and prints its name. Install it with: sudo apt install ./build-package/<name>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
ls build-package/*.deb
