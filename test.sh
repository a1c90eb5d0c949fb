#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a plain build, then the Windows
# system layer's tests under Wine, then once more under AddressSanitizer and
# UndefinedBehaviorSanitizer. --quick skips the sanitizer pass.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc)
# Test processes keep the memory they free: by default glibc hands the large blocks of each template
# search (DFT buffers, frames) back to the system and faults them in again at the next search, which
# costs the recognition-heavy tests a fifth of their processor time.
export GLIBC_TUNABLES=glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=1073741824
./scripts/build.sh build
(cd build && ctest --output-on-failure --parallel "$jobs" --timeout 300)
./scripts/test-win32.sh

if [ "${1:-}" != "--quick" ]; then
  ./scripts/build.sh build-sanitize -DVOSTRANI_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  # A smaller quarantine than the default 256 MB: the tests free whole frames of several MB many
  # times a second, and each one held back makes the next frame fault in fresh pages, which doubled
  # the pass's time; 32 MB still holds the last frames back for use-after-free checks.
  (cd build-sanitize && ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=32 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest --output-on-failure --parallel "$jobs" --timeout 600)
fi
