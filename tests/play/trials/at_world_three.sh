#!/usr/bin/env bash
# at_world_three.sh PLAYTEST SCRIPT [OPTION...]: plays SCRIPT, with playtest's OPTIONs and the script's own first line
# "# options: ...", on the save of a new player who has reached the third world, as the trials need: a first start
# makes the player, and the save then holds the worlds before as cleared.
set -euo pipefail
playtest=$1 script=$2
shift 2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
read -ra own < <(sed -n '1s/^# options: //p' "$script") || true
printf 'wait-for StoryMode 20\nwait 2\n' | "$playtest" "${own[@]}" --data-dir "$data" - >/dev/null
sqlite3 -batch "$data/vrk_database.db" "update DBGameData set db_data = json_set(db_data,
    '\$.user_property.best_world', '3', '\$.user_property.cur_world', '3', '\$.user_property.world_type', '3',
    '\$.user_property.is_finish_tut', '1')"
"$playtest" "${own[@]}" "$@" --data-dir "$data" "$script"
