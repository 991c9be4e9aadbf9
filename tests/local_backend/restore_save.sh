#!/usr/bin/env bash
# restore_save.sh PLAYTEST: plays a first run against the local backend, empties the game's database as a damaged
# phone might, and opens the game again on that data folder: the backend gives the save back, reading it on threads
# of its own while the game goes on, the player is told so, and holds what they held before.
set -euo pipefail
playtest=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

field() { grep -o "\"$1\":[^,}]*" | tail -1 | cut -d: -f2 | tr -d '"'; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The loss of the first run pays gold, experience and gear, which the game uploads once home shows.
played=$("$playtest" --seed 3 --data-dir "$scratch" - <<<'wait-for StoryMode 20
wait-for PopupIngameTutorial 5
tap PopupIngameTutorial/SkipText
autoplay 400 stand
back-home 60
wait 10
state' | grep '^{') || fail "the first run does not play home"
echo "played: $played"

: >"$scratch/vrk_database.db"
restored=$("$playtest" --seed 3 --data-dir "$scratch" - <<<'wait-for PopupMessage 20
expect PopupMessage loaded again from the server
tap PopupMessage/BtnMiddle
wait-gone PopupMessage 10
wait 8
state' | grep '^{') || fail "the game does not open again on an empty database, telling the player so"
echo "restored: $restored"

for key in player gold ruby level exp gear best_world; do
    [[ $(field $key <<<"$restored") == "$(field $key <<<"$played")" ]] ||
        fail "$key is $(field $key <<<"$restored"), not $(field $key <<<"$played")"
done
[[ $(field scene <<<"$restored") == Home* ]] || fail "the game opens again on $(field scene <<<"$restored")"
echo "the save came back whole"
