#!/usr/bin/env bash
# Starts the real program in a real window: it must finish its start-up, save when it is told to end, and refuse bad
# input with a message that names it.
set -euo pipefail
[[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 1280x720x24' "$0" "$@"

game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

starts() {
    rm -rf "$scratch/data"
    env "$@" "$game" --data-dir "$scratch/data" 2>"$scratch/log" &
    for _ in {1..300}; do
        grep -q 'SpawnQueue finished, game will run.' "$scratch/log" && break
        sleep 0.1
    done
    kill -TERM $!
    if ! wait $! || ! grep -q 'game will run' "$scratch/log" || grep -q '^\[error\]' "$scratch/log" ||
        [[ ! -s $scratch/data/gamesave.sav ]]; then
        cat "$scratch/log"
        exit 1
    fi
}

refuses() {
    if "$game" "${@:2}" 2>"$scratch/log" || ! grep -qF -- "$1" "$scratch/log"; then
        echo "Expected a refusal that names $1:"
        cat "$scratch/log"
        exit 1
    fi
}

starts SDL_AUDIODRIVER=dummy
starts SDL_AUDIODRIVER=none SDL_RENDER_DRIVER=software

echo '{"colour": 1}' >"$scratch/settings.json"
refuses --sideways --sideways
refuses 12by9 --size 12by9
refuses colour --data-dir "$scratch/data" --settings "$scratch/settings.json"
refuses "$scratch/log/data" --data-dir "$scratch/log/data"
