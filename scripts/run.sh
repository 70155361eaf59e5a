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
cd build/bin
# The report logos live under the user's config folder, where an installation
# puts them; the programs use a logo only when it also stands beside them.
# Place the shipped ones there unless the user has logos of their own.
logos="${XDG_CONFIG_HOME:-$HOME/.config}/Tavrin/Img"
for logo in harnfeld_logo_s.gif Harnfeld.gif; do
  if [ ! -e "$logos/$logo" ]; then
    mkdir -p "$logos"
    cp "$logo" "$logos/$logo"
  fi
done
exec "./$program"
