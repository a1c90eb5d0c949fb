#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program (under a virtual X server when
# this machine has no display).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh build -DVOSTRANI_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting vostrani-bot under a virtual X server (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/vostrani-bot "$@"
fi
exec build/bin/vostrani-bot "$@"
