#!/usr/bin/env bash
# Cross-builds the Windows system layer (src/os/win32) with MinGW-w64 and runs its Windows tests
# (ctest -R '^win32\.') under Wine on a virtual X server. The Wine prefix is made inside the build
# folder on first use, so a machine without one works: test-win32.sh [build folder [ctest arguments]].
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build-win32}
shift $(( $# > 0 ? 1 : 0 ))

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[ -f "$dir/CMakeCache.txt" ] && generator=()
cmake -S tests/win32 -B "$dir" "${generator[@]}" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-toolchain.cmake" >/dev/null
cmake --build "$dir" --parallel "$(nproc)"

# Headless and quiet: no debug channels, no offer to install Mono or Gecko into the prefix.
case "$dir" in /*) ;; *) dir="$PWD/$dir" ;; esac
export WINEPREFIX="$dir/wine-prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINELOADER=/usr/lib/wine/wine64
cd "$dir"
# One X server and one persistent wineserver for all the tests; both end with the run.
# When Wine's desktop cannot reach the X server as it starts, Wine falls back without a word to a
# display of its own (1024x768, nothing drawn), and every window and screen test then fails: so the
# X driver is demanded, and the start is repeated until Wine sees the X server's screen.
xvfb-run --auto-servernum --server-args="-screen 0 1600x1200x24" bash -c '
  set -u
  for attempt in 1 2 3; do
    wineboot --init >/dev/null 2>&1
    wineserver --persistent
    wine reg add "HKCU\\Software\\Wine\\Drivers" /v Graphics /d x11 /f >/dev/null 2>&1
    # Windows without a window manager: Wine then has nobody to wait for when it shows one.
    wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f >/dev/null 2>&1
    screen=$(wine bin/win32_tests.exe --screen 2>/dev/null | tr -d "\r")
    [ "$screen" = 1600x1200 ] && break
    echo "Wine sees a ${screen:-missing} screen instead of the X server'"'"'s 1600x1200; starting it again"
    wineserver --kill
    sleep 2
  done
  ctest --output-on-failure --timeout 300 -R "^win32\." "$@"
  status=$?
  wineserver --kill
  exit $status' run-win32-tests "$@" || status=$?

# Where Wine differs from Windows a test says so by name; passing tests keep their output in the
# log, so the differences are shown here.
echo "Wine differences the tests met:"
grep -h "WINE DIFFERENCE" Testing/Temporary/LastTest.log | sed 's/^ */  /' | sort -u || echo "  none"
exit "${status:-0}"
