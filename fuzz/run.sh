#!/usr/bin/env bash
# Runs one fuzz target for a while on several cores:
#   fuzz/run.sh TARGET [SECONDS [JOBS]]      (default 600 seconds, 4 jobs)
# TARGET is description, argv, config_file, string or getopt_differential.
# Builds the targets with clang in build-fuzz/ first. New inputs go to
# fuzz-out/TARGET/corpus (the committed corpus is only read); inputs that
# crash, leak, time out or trip a sanitizer land in fuzz-out/TARGET/ as
# crash-*, leak-*, timeout-* or oom-* files; the log is fuzz-out/TARGET/log.
# Reproduce one with: build-fuzz/fuzz/TARGET_fuzzer FILE
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: fuzz/run.sh TARGET [SECONDS [JOBS]]}
seconds=${2:-600}
jobs=${3:-4}
[ -d "fuzz/corpus/$target" ] || { echo "no fuzz target $target" >&2; exit 1; }

cmake -S . -B build-fuzz -DARGLOOM_FUZZ=ON -DARGLOOM_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$jobs" --target "${target}_fuzzer" >/dev/null

out=fuzz-out/$target
mkdir -p "$out/corpus"
# Fork mode keeps going after a fault, so one run can collect several.
"build-fuzz/fuzz/${target}_fuzzer" -fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 \
  -ignore_ooms=1 -max_total_time="$seconds" -close_fd_mask=3 -timeout=10 \
  -dict="fuzz/$target.dict" -artifact_prefix="$out/" \
  "$out/corpus" "fuzz/corpus/$target" 2>&1 | tee "$out/log"
