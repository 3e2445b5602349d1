#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers in build-fuzz/ (clang,
# AddressSanitizer, UndefinedBehaviorSanitizer) and runs each one for the given
# number of seconds (default 60), starting from the seeds in fuzz/corpus/.
# New inputs go to build-fuzz/corpus/<target>/, findings to build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]      TARGET: bin rsf p96 csv
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(bin rsf p96 csv)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DUVO_BUILD_FUZZ=ON -DUVO_BUILD_TESTS=OFF \
  -DUVO_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  echo "== fuzz_$t for ${seconds}s"
  build-fuzz/bin/fuzz_$t -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$t/" -max_len=40000 \
    "build-fuzz/corpus/$t" "fuzz/corpus/$t" || status=1
done
exit $status
