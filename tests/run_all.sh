#!/usr/bin/env bash
# Builds argloom and its tests twice, plainly and with AddressSanitizer and
# UndefinedBehaviorSanitizer (the generated parsers under test are then built
# with the sanitizers too; in the plain build their gcc C99 builds are, so a
# leak fails both), and runs every test in both builds. Then builds the fuzz
# targets with clang and libFuzzer and runs each over its committed corpus,
# or says that it skips them when libFuzzer is missing.
#
# Usage: tests/run_all.sh [-j JOBS]
# JOBS (also from the environment as ARGLOOM_TEST_JOBS) is the number of
# parallel compilations and tests; every core by default.
set -euo pipefail
cd "$(dirname "$0")/.."

usage="usage: tests/run_all.sh [-j JOBS]"
jobs=${ARGLOOM_TEST_JOBS:-$(nproc)}
while [ $# -gt 0 ]; do
  case $1 in
    -j | --jobs)
      [ $# -ge 2 ] || { echo "run_all.sh: $1 needs a number; $usage" >&2; exit 2; }
      jobs=$2
      shift 2 ;;
    -j* ) jobs=${1#-j}; shift ;;
    --jobs=*) jobs=${1#--jobs=}; shift ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) echo "run_all.sh: unknown argument '$1'; $usage" >&2; exit 2 ;;
  esac
done
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "run_all.sh: the number of jobs must be a positive whole number, not '$jobs'" >&2
  exit 2
fi

# ctest's summary names the skipped tests but not why; GoogleTest writes the
# reason between the "file:line: Skipped" line and "[  SKIPPED ] name".
report_skips() {
  local log=$1/Testing/Temporary/LastTest.log
  [ -f "$log" ] || return 0
  awk '
    /^[^ ].*:[0-9]+: Skipped$/ { collecting = 1; reason = ""; next }
    collecting && /^\[  SKIPPED \] / {
      name = $0; sub(/^\[  SKIPPED \] /, "", name); sub(/ \([0-9]+ ms\)$/, "", name)
      print "SKIPPED: " name ": " (reason == "" ? "no reason given" : reason)
      collecting = 0; next
    }
    collecting { reason = reason (reason == "" ? "" : "; ") $0 }
  ' "$log"
}

run_tests() {
  local status=0
  ctest --test-dir "$1" --output-on-failure -j "$jobs" || status=$?
  report_skips "$1"
  return $status
}

for variant in plain sanitize; do
  dir=build-tests-$variant
  sanitize=OFF
  [ "$variant" = sanitize ] && sanitize=ON
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARGLOOM_SANITIZE=$sanitize
  cmake --build "$dir" -j "$jobs"
  run_tests "$dir"
done

if echo 'extern "C" int LLVMFuzzerTestOneInput(const char *, unsigned long) { return 0; }' |
    clang++ -x c++ -fsanitize=fuzzer,address,undefined - -o /dev/null >/dev/null 2>&1; then
  dir=build-tests-fuzz
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DARGLOOM_FUZZ=ON -DARGLOOM_TESTS=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  cmake --build "$dir" -j "$jobs"
  run_tests "$dir"
else
  echo "SKIPPED: fuzz corpus regression: clang++ with libFuzzer (-fsanitize=fuzzer) is not" \
    "installed (Debian package libclang-rt-14-dev)"
fi
