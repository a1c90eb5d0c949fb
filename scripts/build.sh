#!/usr/bin/env bash
# Configures and builds one build folder: build.sh <folder> [extra cmake arguments].
set -euo pipefail
dir=$1; shift
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$dir/CMakeCache.txt" ] && generator=()
cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"
