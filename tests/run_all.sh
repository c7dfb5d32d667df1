#!/usr/bin/env bash
# Builds argloom and its tests twice, plainly and with AddressSanitizer and
# UndefinedBehaviorSanitizer (the generated parsers under test are then built
# with the sanitizers too; in the plain build their gcc C99 builds are, so a
# leak fails both), and runs every test in both builds. Then builds the fuzz
# targets with clang and libFuzzer and runs each over its committed corpus,
# or says that it skips them when libFuzzer is missing.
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

if echo 'extern "C" int LLVMFuzzerTestOneInput(const char *, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer,address,undefined - -o /dev/null >/dev/null 2>&1; then
  dir=build-tests-fuzz
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARGLOOM_FUZZ=ON -DARGLOOM_TESTS=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
else
  echo "SKIPPED: fuzz corpus regression: clang++ with libFuzzer (-fsanitize=fuzzer) is not" \
    "installed (Debian package libclang-rt-14-dev)"
fi
