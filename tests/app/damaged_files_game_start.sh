#!/usr/bin/env bash
# damaged_files_game_start.sh GORVASK: starts the game itself, with nothing shown, on a new data folder in which one
# JSON file is damaged, nested too deeply or a folder. The game must set the file aside and go on, to the message that
# tells the player so (which damaged_start.sh answers, playing on to home), log no error, and end cleanly when it is
# told to.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
game_pid=
trap 'if [[ -n $game_pid ]]; then kill -KILL "$game_pid" 2>/dev/null || true; fi; rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

nested="{\"deep\": $(printf '%*s' 100000 '' | tr ' ' '[')$(printf '%*s' 100000 '' | tr ' ' ']')}"

# start NAME FILE DAMAGE: DAMAGE is run in the new data folder to make FILE what it is.
start() {
    local name=$1 file=$2 damage=$3 folder=$scratch/$1 status
    mkdir -p "$folder"
    (cd "$folder" && eval "$damage")
    "$game" --windowed --data-dir "$folder" 2>"$scratch/$name.stderr" &
    game_pid=$!
    for ((tries = 0; tries < 600; ++tries)); do
        [[ -e $folder/$file.damaged ]] && break
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    # What follows the file's reading has its moment too.
    sleep 5
    kill -0 "$game_pid" 2>/dev/null || fail "$name: the game stopped: $(tail -5 "$scratch/$name.stderr")"
    kill -TERM "$game_pid"
    set +e
    wait "$game_pid"
    status=$?
    set -e
    game_pid=
    ((status == 0)) || fail "$name: the game ended with $status: $(tail -5 "$scratch/$name.stderr")"
    [[ -e $folder/$file.damaged ]] || fail "$name: $file is not set aside: $(ls "$folder")"
    ! grep -q 'error:' "$folder/gorvask.log" || fail "$name: $(grep 'error:' "$folder/gorvask.log" | head -3)"
    echo "$name: set aside, and the game went on"
}

start remote-config-nested remote_config.json 'echo "$nested" >remote_config.json'
start remote-config-folder remote_config.json 'mkdir remote_config.json'
start preferences-nested preferences.json 'echo "$nested" >preferences.json'
start preferences-folder preferences.json 'mkdir preferences.json'
start secrets-nested secrets.json 'echo "$nested" >secrets.json'
