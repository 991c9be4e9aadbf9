#!/usr/bin/env bash
# kill_during_world_event.sh PLAYTEST [--random N]: kills the game with SIGKILL at random moments around the claim of
# a won world event run, from a few seconds before its result to the return of the event's card,
# opens it again on the same data, and checks that the run's pay arrived once or not at all: never twice, and never
# lost once the result screen has shown it. RANDOM_SEED picks the moments; 30 unless --random says otherwise.
source "$(dirname "$0")/kill_trials.sh"
shift
kills_at_random "$@"
if ((random == 0)); then
    random=30
    seed=${RANDOM_SEED:-$((SRANDOM % 100000))}
    echo "seed $seed"
    RANDOM=$seed
fi

# The run pays gold and may raise the level; rubies may be paid on the way, each saved as it comes.
holding() { holding_of gold level; }
options=(--offline --seed 4)

# On a Monday the goblin rush is open; its run at the easiest is won by the bot, and its result's Continue leads back
# to the event's card. The lines of state: before the start, as the result screen shows, and back on the card.
play="$new_player_home
clock +432000
tap BtnWorldEvent
wait-for EventHolder
wait 1
state
tap ItemEvent_EventGoblinRush/BtnPlay
wait-for StoryMode 20
autoplay 400
wait-for UIMissionComplete/BtnContinue 10
state
tap UIMissionComplete/BtnContinue
wait-for EventHolder 30
wait 1
state"

states=$("$playtest" "${options[@]}" --data-dir "$scratch/whole" - <<<"$play" 2>/dev/null | grep '^{') ||
    fail "the play without a kill does not play through"
before=$(sed -n 1p <<<"$states" | holding)
shown=$(sed -n 2p <<<"$states")
paid=$(sed -n 3p <<<"$states" | holding)
[[ $(holding <<<"$shown") == "$paid" ]] || fail "the result screen shows $(holding <<<"$shown"), the card $paid"
[[ $before != "$paid" ]] || fail "the run paid nothing ($paid)"
# A seeded play repeats frame for frame, so from this frame on the result screen has shown.
end=$(field frame <<<"$shown")
back=$(sed -n 3p <<<"$states" | field frame)
echo "the result's Continue at frame $end, the card back at frame $back; $before before the run, $paid once paid"

# From fifteen seconds before the result's Continue, while the boss still stands, to the card's return.
first=$((end - 900))
span=$((back - first))
kill_and_check() {
    local frame=$1 data held
    data=$(mktemp -d "$scratch/kill-$frame.XXX")
    kill_at_frame "$frame" "$data" "$play"
    held=$(held_after "$data" holding)
    echo "frame $frame ($((frame - end)) from the Continue): $held"
    if ((frame >= end)); then
        [[ $held == "$paid" ]] || fail "killed $((frame - end)) frames after the Continue showed it holds $held, not $paid"
    else
        [[ $held == "$before" || $held == "$paid" ]] || fail "killed at frame $frame it holds $held"
    fi
}
for ((i = 0; i < random; i++)); do side_by_side kill_and_check $((first + RANDOM % span)); done
all_done
echo "the run was paid once or not at all"
