#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program from build/run/, a program folder of
# its own, so its settings, log, snapshots and taught templates stay out of build/bin (under a
# virtual X server when this machine has no display).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh build -DVOSTRANI_TESTS=OFF
mkdir -p build/run
# The program keeps its data beside itself: a link to the fresh build, not a symbolic one.
ln -f build/bin/vostrani-bot build/run/vostrani-bot 2>/dev/null || cp -f build/bin/vostrani-bot build/run/vostrani-bot
for shipped in templates vendor send_key.ps1 send_click.ps1; do
  ln -sfn "../bin/$shipped" "build/run/$shipped"
done
cd build/run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting vostrani-bot under a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ./vostrani-bot "$@"
fi
exec ./vostrani-bot "$@"
