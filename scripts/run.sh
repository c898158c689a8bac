#!/usr/bin/env bash
# Builds Lumora and its content database, then starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
lumora_install_missing "${lumora_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF
cmake --build build
if [ ! -f data/content-all.db ]; then
    cmake --build build --target content_database
fi
exec ./build/bin/lumora "$@"
