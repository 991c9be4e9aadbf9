#!/usr/bin/env bash
# damaged_start.sh PLAYTEST [CASE...]: opens the game, with its local backend, on a data folder with progress in which
# one file was damaged, emptied or removed, and on disks with little room left. Each start must tell the player what
# happened when something was set aside, reach home, and leave the old save in place or kept beside it. With CASEs,
# only those run.
set -euo pipefail
playtest=$1
shift
only=("$@")

scratch=$(mktemp -d)
mounts=()
cleanup() {
    for mount in "${mounts[@]}"; do umount "$mount" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

field() { grep -o "\"$1\":[^,}]*" | tail -1 | cut -d: -f2 | tr -d '"'; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A player who has lost a first run at home, known to the backend.
base=$scratch/base
base_state=$("$playtest" --seed 10 --data-dir "$base" - 2>/dev/null <<<'wait-for StoryMode 20
autoplay 400 stand
back-home 60
wait 3
state' | grep '^{') || fail "the play that makes the save fails"
player=$(field player <<<"$base_state")
gold=$(field gold <<<"$base_state")
[[ -n $player && $gold -gt 500 ]] || fail "the save holds no progress: $base_state"
echo "the save: player $player with $gold gold"
rm -f "$base/lock"

# Whether some database file in the folder still holds the player's save as it was.
save_kept() {
    local folder=$1 file
    for file in "$folder"/vrk_database*; do
        [[ $file == *-wal || $file == *-shm ]] && continue
        # Exclusive, so that a full disk needs no shared-memory file beside it.
        [[ $(sqlite3 "$file" "pragma locking_mode = exclusive" "select gold from DBGameData where playerUid = '$player'" \
            2>/dev/null | tail -1) == "$gold" ]] && return 0
    done
    return 1
}

# open FOLDER NOTICE [RUNNER...]: starts the game there; with a NOTICE, its message must say that much before OK
# leads on. Prints the state at home.
open_game() {
    local folder=$1 notice=$2 script
    shift 2
    if [[ -n $notice ]]; then
        script="wait-for PopupMessage 20
expect PopupMessage $notice
tap PopupMessage/BtnMiddle
wait-gone PopupMessage 10
wait-for BtnStart 20
expect-no PopupMessage
state"
    else
        script='wait-for BtnStart 20
expect-no PopupMessage
state'
    fi
    "$@" "$playtest" --seed 11 --data-dir "$folder" - <<<"$script" 2>&1
}

# check NAME NOTICE SAME_PLAYER: the state printed by open_game is at home with the save, or a new player's when
# SAME_PLAYER is 0, and the old save is in place or kept beside it.
check() {
    local name=$1 folder=$2 notice=$3 same=$4 output=$5 state
    state=$(grep '^{' <<<"$output" | tail -1) || true
    [[ $(field scene <<<"$state") == Home* ]] || fail "$name: the game does not reach home: $(tail -5 <<<"$output")"
    if ((same)); then
        [[ $(field player <<<"$state") == "$player" ]] || fail "$name: another player plays: $state"
        (($(field gold <<<"$state") == gold)) || fail "$name: the player has $(field gold <<<"$state") gold, not $gold"
    fi
    save_kept "$folder" || fail "$name: the old save is neither in place nor kept beside it: $(ls "$folder")"
    echo "$name: home as ${notice:-no message}, the save kept"
}

run_case() {
    local name=$1 notice=$2 same=$3 damage=$4 folder=$scratch/$1 output
    ((${#only[@]} == 0)) || [[ " ${only[*]} " == *" $name "* ]] || return 0
    cp -a "$base" "$folder"
    (cd "$folder" && eval "$damage")
    output=$(open_game "$folder" "$notice") || fail "$name: $(tail -5 <<<"$output")"
    # The damaged game database comes back from the backend's copy; its bytes stay beside it.
    if [[ $damage == *vrk_database.db* && $damage != *sqlite3* ]]; then
        [[ -e $folder/vrk_database.db.damaged || $damage == rm* ]] || fail "$name: the damaged file is not kept"
    fi
    check "$name" "$folder" "$notice" "$same" "$output"
}

# Whole, so that the file reads as the object it should be until its value is written out again.
nested="{\"deep\": $(printf '%*s' 200000 '' | tr ' ' '[')$(printf '%*s' 200000 '' | tr ' ' ']')}"

#        case                 notice that the player reads            same player   damage
run_case database-truncated "could not be read" 1 'truncate -s $(($(stat -c %s vrk_database.db) / 2)) vrk_database.db'
run_case database-garbage "could not be read" 1 'head -c 300000 /dev/urandom >vrk_database.db'
run_case database-missing "loaded again from the server" 1 'rm vrk_database.db'
run_case save-row-damaged "is kept as" 1 'sqlite3 vrk_database.db "update DBGameData set db_data = substr(db_data, 1, 40)"'
run_case preferences-emptied "preferences.json could not be read" 1 ': >preferences.json'
run_case preferences-garbage "preferences.json could not be read" 1 'echo "{\"game_player_id\": " >preferences.json'
run_case preferences-nested "preferences.json could not be read" 1 'echo "$nested" >preferences.json'
run_case preferences-folder "preferences.json could not be read" 1 'rm preferences.json && mkdir preferences.json'
run_case preferences-missing "" 1 'rm preferences.json'
run_case remote-config-nested "remote_config.json could not be read" 1 'echo "$nested" >remote_config.json'
run_case secrets-key-missing "secrets.key was missing" 1 'rm secrets.key'
run_case secrets-key-damaged "secrets.key could not be read" 1 'echo short >secrets.key'
run_case backend-missing "no longer knew" 1 'rm local_backend.db'
run_case backend-emptied "no longer knew" 1 ': >local_backend.db'
run_case backend-garbage "local_backend.db could not be read" 1 'head -c 70000 /dev/urandom >local_backend.db'

# A disk with that many bytes left: the game plays on what is saved, or says that the disk is full and what to do.
full_disk() {
    local free=$1 name="full-disk-$1" mount=$scratch/disk-$1 used avail output state
    ((${#only[@]} == 0)) || [[ " ${only[*]} " == *" $name "* ]] || return 0
    mkdir -p "$mount"
    used=$(du -sb "$base" | cut -f1)
    if ! mount -t tmpfs -o size=$((used + free + (4 << 20))) tmpfs "$mount" 2>/dev/null; then
        echo "$name: skipped, no small disk can be made here (mount needs root)"
        return 0
    fi
    mounts+=("$mount")
    cp -a "$base" "$mount/data"
    avail=$(df -B1 --output=avail "$mount" | tail -1)
    fallocate -l $((avail - free)) "$mount/filler"
    # The player answers what the start shows, and the message that the save cannot be written, on the way home.
    output=$("$playtest" --log --seed 11 --data-dir "$mount/data" - 2>&1 <<<'wait 15
tree
back-home 120
wait 3
expect-no PopupMessage
state') || fail "$name: $(tail -5 <<<"$output")"
    if grep -q 'Paragraph.*free space' <<<"$output"; then
        grep -q "Paragraph.*local_backend.db" <<<"$output" || fail "$name: the message names no file"
        echo "$name: told that the disk is full"
    fi
    if grep -q 'Paragraph.*cannot write its save\|told that the save cannot be written' <<<"$output"; then
        echo "$name: told that the save cannot be written"
    elif ((free == 0)); then
        fail "$name: not told that the save cannot be written: $(grep Paragraph <<<"$output")"
    fi
    state=$(grep '^{' <<<"$output" | tail -1)
    [[ $(field player <<<"$state") == "$player" && $(field gold <<<"$state") == "$gold" ]] ||
        fail "$name: home without the save: $state"
    save_kept "$mount/data" || fail "$name: the save is not in place"
    echo "$name: home with the save"
}

for free in 0 8192 65536 1048576; do full_disk "$free"; done

# A backend file that cannot be written: permissions do not bind root, so root plays as nobody.
read_only_backend() {
    local name=backend-read-only folder=$scratch/backend-read-only runner=() output
    ((${#only[@]} == 0)) || [[ " ${only[*]} " == *" $name "* ]] || return 0
    cp -a "$base" "$folder"
    chmod 0444 "$folder/local_backend.db"
    if ((EUID == 0)); then
        chmod 0755 "$scratch"
        chown -R 65534:65534 "$folder"
        runner=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$folder")
    fi
    output=$(open_game "$folder" "local_backend.db. Make sure that the file and its folder can be written to" "${runner[@]}") ||
        fail "$name: $(tail -5 <<<"$output")"
    check "$name" "$folder" "read-only" 1 "$output"
}
read_only_backend
