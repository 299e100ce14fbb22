#!/bin/sh
# Runs a libFuzzer target with clang: scripts/fuzz.sh datafile [seconds]
# The corpus grows in fuzz/corpus/<target>/; crashes land in fuzz/artifacts/.
set -e
cd "$(dirname "$0")/.."
doel=${1:-datafile}
tijd=${2:-600}
sh scripts/install-deps.sh
command -v clang++ >/dev/null || apt-get install -y --no-install-recommends clang libclang-rt-14-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUIBEX_FUZZ=ON -DQUIBEX_TESTS=OFF >/dev/null
cmake --build build-fuzz --target fuzz_$doel
mkdir -p fuzz/artifacts fuzz/werk/$doel
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
  LSAN_OPTIONS=suppressions=tests/lsan.supp:print_suppressions=0 ./build-fuzz/fuzz/fuzz_$doel \
  -max_total_time=$tijd -artifact_prefix=fuzz/artifacts/ -max_len=65536 \
  fuzz/werk/$doel fuzz/corpus/$doel
