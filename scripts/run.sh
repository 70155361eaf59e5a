#!/usr/bin/env bash
# Sets up, builds and starts one program (roundabout unless told "velmore")
# in the folder that holds its data files.
set -euo pipefail
cd "$(dirname "$0")/.."
program="${1:-roundabout}"
case "$program" in roundabout|velmore) ;; *) echo "usage: $0 [roundabout|velmore]" >&2; exit 2;; esac
bash scripts/setup.sh
bash scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: start $program from a desktop session (or under xvfb-run)." >&2
  exit 1
fi
# The build's launcher, the same one an installation puts in bin/: it places
# the report logos under the user's config folder unless the user has logos of
# their own, changes into build/bin, where the data files are, and starts the
# program there.
exec "build/launchers/$program"
