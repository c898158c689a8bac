#!/usr/bin/env bash
# Builds everything with its tests and runs every test: the full build (unit, widget, end-to-end
# and installation tests) with the real content database and its fault counts, then the logic
# again under AddressSanitizer and UBSan with short fuzzing runs.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
lumora_install_missing "${lumora_packages[@]}" "${lumora_test_packages[@]}"

# The formatting file is part of the build's rules.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_BUILD_TESTS=ON -DLUMORA_WERROR=ON
cmake --build build-test -j "$jobs"
# The real database from Debian's and npm's packages, for the teacher table and the fault
# counts, which fail on any fault.
content_start=$SECONDS
cmake --build build-test -j "$jobs" --target content_database
echo "Content database built in $((SECONDS - content_start)) s"
(cd build-test && ctest --output-on-failure -j "$jobs")
tool=build-test/tools/contenttool/lumora-content
python3 scripts/contentfaults.py data/content-all.db "$tool" --examples 3
python3 scripts/bulgarian-faults.py data/content-all.db --tool "$tool" --examples 3

CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLUMORA_BUILD_TESTS=ON -DLUMORA_SANITIZE=ON -DLUMORA_FUZZ=ON -DLUMORA_WERROR=ON
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure -j "$jobs")
