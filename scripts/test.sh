#!/usr/bin/env bash
# Builds everything with its tests and runs every test: the full build (unit, widget, end-to-end
# and installation tests), then the logic again under AddressSanitizer and UBSan with short
# fuzzing runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
lumora_install_missing "${lumora_packages[@]}" "${lumora_test_packages[@]}"

# The formatting file is part of the build's rules.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_BUILD_TESTS=ON -DLUMORA_WERROR=ON
cmake --build build-test -j "$jobs"
(cd build-test && ctest --output-on-failure -j "$jobs")

CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMORA_BUILD_TESTS=ON -DLUMORA_SANITIZE=ON -DLUMORA_FUZZ=ON -DLUMORA_WERROR=ON
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure -j "$jobs")
