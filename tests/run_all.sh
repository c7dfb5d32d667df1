#!/usr/bin/env bash
# Builds argloom and its tests twice, plainly and with AddressSanitizer and
# UndefinedBehaviorSanitizer (the generated parsers under test are then built
# with the sanitizers too; in the plain build their gcc C99 builds are, so a
# leak fails both), and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
for variant in plain sanitize; do
  dir=build-tests-$variant
  sanitize=OFF
  [ "$variant" = sanitize ] && sanitize=ON
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARGLOOM_SANITIZE=$sanitize
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
