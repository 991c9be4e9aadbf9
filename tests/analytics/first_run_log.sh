#!/usr/bin/env bash
# first_run_log.sh PLAYTEST: a new player's first run, played by the bot from the first start to its win, sends its
# events in the order of the run: its start, the match's start, the perks picked, then the room's completion, which
# the result screen logs as it opens, and the match's end as a win, each once but the picks.
set -euo pipefail
playtest=$1

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$playtest" --offline --seed 3 --data-dir "$scratch" - <<'PLAY'
wait-for StoryMode 20
autoplay 1500
wait-for UIMissionComplete/BtnContinue 10
expect-state best_world == 2
PLAY

events=$(grep -o '"event":"[a-z_]*"' "$scratch/analytics.jsonl" | cut -d'"' -f4 |
    grep -E '^(run_start|match_start|select_perk|match_end|run_complete)$' | uniq)
expected=$'run_start\nmatch_start\nselect_perk\nrun_complete\nmatch_end'
if [[ $events != "$expected" ]]; then
    printf 'the first run sent, in this order:\n%s\n' "$events"
    exit 1
fi
if ! grep '"event":"match_end"' "$scratch/analytics.jsonl" | grep -q '| win |'; then
    echo "the match's end does not say the run was won:"
    grep '"event":"match_end"' "$scratch/analytics.jsonl"
    exit 1
fi
