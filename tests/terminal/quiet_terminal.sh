#!/usr/bin/env bash
# quiet_terminal.sh PLAYTEST GAME: what a player, and a reader of a play, see in the terminal. A play from the first
# start to home prints nothing unless asked for the game's debug lines; the game on a machine without a sound device
# prints one line that says so, and nothing of the sound library's own.
set -euo pipefail
playtest=$1
game=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf 'wait-for StoryMode 20\nback-home\nwait 3\n' >"$scratch/home.play"
printed=$("$playtest" --offline --seed 4 "$scratch/home.play" 2>&1)
if [[ -n $printed ]]; then
    printf 'the play printed:\n%s\n' "$printed"
    exit 1
fi
if [[ -z $("$playtest" --offline --seed 4 --log "$scratch/home.play" 2>&1) ]]; then
    echo "the play printed no debug lines with --log"
    exit 1
fi

# A sound library set up with no device at all.
: >"$scratch/asound.conf"
printed=$(ALSA_CONFIG_PATH="$scratch/asound.conf" SDL_AUDIODRIVER=alsa SDL_VIDEODRIVER=offscreen \
    timeout 4 "$game" --data-dir "$scratch/data" 2>&1 || true)
if [[ $(wc -l <<<"$printed") -ne 1 || $printed != "warning: playing without sound"* ]]; then
    printf 'the game printed:\n%s\n' "$printed"
    exit 1
fi
