#!/usr/bin/env bash
# Start-up and peak memory of the real game, in a window under Xvfb and
# headless:
#
#   scripts/measure-window.sh [ZELTO_BINARY] [RUNS]
#
# - start-up: RUNS windowed launches (default 5) to the first interactive
#   board, as the game logs it ("start-up: ..."), minus the splash's designer
#   waits (1.9 s), with the median and the longest start-up frame;
# - peak memory (VmHWM): a scripted minute of play (the tutorial's move, then
#   idling) in a window, and the same headless (stepped, the last frame drawn).
# Needs xvfb-run for the windowed figures (scripts/install-deps.sh installs it).
set -uo pipefail

BIN=${1:-build/release/zelto}
RUNS=${2:-5}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SCRIPT="$ROOT/tests/e2e/data/tutorial_drag.txt"
WAITS=1.9
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

if [ ! -x "$BIN" ]; then
  echo "measure-window: no game at $BIN (build it with make build)" >&2
  exit 1
fi

# The peak resident memory of the game in kB: PREFIX... -- ARGS... runs PREFIX (xvfb-run) around the timed game.
peak_kb() {
  local prefix=()
  while [ "$1" != "--" ]; do prefix+=("$1"); shift; done
  shift
  "${prefix[@]}" /usr/bin/time -f "%M" -o "$TMP/time" "$BIN" "$@" >"$TMP/out" 2>&1
  cat "$TMP/time"
}

mem=$(peak_kb env -- --headless --data-dir "$TMP/headless" --seed 3 --input-script "$SCRIPT" --after 60 \
  --screenshot "$TMP/last.png")
echo "peak memory, a minute headless: $((mem / 1024)) MB"
grep -o "start-up: .*" "$TMP/out" | head -1 | sed 's/^/headless /'

if ! command -v xvfb-run >/dev/null; then
  echo "measure-window: xvfb-run is missing; no windowed figures" >&2
  exit 0
fi
XVFB=(xvfb-run -a -s "-screen 0 540x960x24")
startups=()
for i in $(seq 1 "$RUNS"); do
  rm -rf "$TMP/window"
  SDL_AUDIODRIVER=dummy "${XVFB[@]}" "$BIN" --data-dir "$TMP/window" --seed 3 --after 4 >"$TMP/run$i" 2>&1
  line=$(grep -o "start-up: .*" "$TMP/run$i" | head -1)
  [ -n "$line" ] && startups+=("$line")
done
if [ ${#startups[@]} -eq 0 ]; then
  echo "measure-window: no windowed run reached a board" >&2
else
  # "... at G s of game time, R s after launch; longest frame F ms"
  reals=$(printf '%s\n' "${startups[@]}" | sed -n 's/.*, \([0-9.]*\) s after launch.*/\1/p' | sort -n)
  frames=$(printf '%s\n' "${startups[@]}" | sed -n 's/.*longest frame \([0-9.]*\) ms.*/\1/p' | sort -n)
  n=$(echo "$reals" | wc -l)
  median=$(echo "$reals" | sed -n "$(((n + 1) / 2))p")
  longest=$(echo "$frames" | tail -1)
  awk -v m="$median" -v n="$n" -v w="$WAITS" -v f="$longest" 'BEGIN {
    printf "windowed start-up to the first interactive board: median %.3f s of %d, %.0f ms beyond %.2f s of splash waits (goal 150 ms); longest start-up frame %.1f ms (goal 33 ms)\n", m, n, (m - w) * 1000, w, f }'
fi
rm -rf "$TMP/window"
mem=$(peak_kb env SDL_AUDIODRIVER=dummy "${XVFB[@]}" -- --data-dir "$TMP/window" --seed 3 --input-script "$SCRIPT" --after 60)
echo "peak memory, a minute in a window under Xvfb: $((mem / 1024)) MB (goal 80 MB)"
rm -rf "$TMP/window"
mem=$(peak_kb env SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "${XVFB[@]}" -- --data-dir "$TMP/window" --seed 3 \
  --input-script "$SCRIPT" --after 60)
echo "peak memory, the same with SDL's software renderer: $((mem / 1024)) MB"
