#!/usr/bin/env bash
# Builds the program, its tests and benchmarks, and runs every test twice:
# once plainly and once built with AddressSanitizer and
# UndefinedBehaviorSanitizer, where any report fails the run; then runs each
# fuzz target for a few seconds, so one that no longer builds or crashes at
# once fails the run too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"

bash "$root/scripts/build.sh" build
(cd "$root/build" && ctest --output-on-failure --parallel "$(nproc)")

bash "$root/scripts/build.sh" build-asan -DPRICECHECK_SANITIZE=ON
(cd "$root/build-asan" && ctest --output-on-failure --parallel "$(nproc)")

bash "$root/scripts/fuzz.sh" 5
