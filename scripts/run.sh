#!/usr/bin/env bash
# Builds Lumora and its content database, then starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
lumora_install_missing "${lumora_packages[@]}"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF
cmake --build build
# The program refuses a database of another format version, such as one an older checkout
# built: that one is built anew.
wanted=$(cat tests/data/contentgolden/format-version)
if [ ! -f data/content-all.db ] ||
    [ "$(sqlite3 -readonly data/content-all.db 'PRAGMA user_version' 2>/dev/null)" != "$wanted" ]; then
    cmake --build build --target content_database
fi
exec ./build/bin/lumora "$@"
