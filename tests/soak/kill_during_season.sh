#!/usr/bin/env bash
# kill_during_season.sh PLAYTEST [--random N]: kills the game with SIGKILL at N random moments (30) of the season
# hub's three claims and their reveals (a wheel spin for an advert, today's check-in and the login mission), opens it
# again on the same data, and checks that the player holds wholly what the claim left, or wholly what came before it
# and can then take the claim again, which pays it once: nothing is paid twice and no paid spin is lost. It prints the
# seed of its moments; RANDOM_SEED plays them again.
set -euo pipefail
moments=30
[[ ${2:-} == --random ]] && moments=$3
source "$(dirname "$0")/kill_trials.sh"

holding() { holding_of gold ruby stamina season; }

# On a day of the summer season.
options=(--seed 14 --date 2026-06-10)
# A player well into the game, at home with every feature shown, while a season runs.
to_home='scene ShopVisit
wait-for PanelBattle 30
wait 3
tap PopupOfferAdHero/BtnClose
wait 1'
home_again='wait-for PanelBattle 30
wait 3
back-home 30
wait 1
tap btnSeasonEvent
wait-for PopupSeasonEventSpin 10
wait 1'

claims=(spin checkin mission)
declare -A way tap
way[spin]=$home_again
tap[spin]='tap BtnSpin
wait 5
tap BtnSpin
wait 1.5
tap BtnOk
wait 1'
way[checkin]="$home_again
tap TabCheckin
wait 1"
tap[checkin]='tap Today
wait 1.5
tap BtnOk
wait 1'
way[mission]="$home_again
tap TabMissions
wait 1"
tap[mission]='tap SeasonMission_Login/BtnClaim
wait 1.5
tap BtnOk
wait 1'

"$playtest" "${options[@]}" --data-dir "$scratch/home" - <<<"$to_home
state" 2>/dev/null | grep -q '^{' || fail "the player does not reach home"
at_home() { cp -r "$scratch/home" "$1"; }

declare -A first last before after
for name in "${claims[@]}"; do
    at_home "$scratch/$name-plain"
    states=$("$playtest" "${options[@]}" --data-dir "$scratch/$name-plain" - <<<"${way[$name]}
state
${tap[$name]}
state" 2>/dev/null | grep '^{') || fail "$name: the claim without a kill does not play through"
    first[$name]=$(head -1 <<<"$states" | field frame)
    last[$name]=$(tail -1 <<<"$states" | field frame)
    before[$name]=$(head -1 <<<"$states" | holding)
    after[$name]=$(tail -1 <<<"$states" | holding)
    [[ ${before[$name]} != "${after[$name]}" ]] || fail "$name: the claim pays nothing"
done

seed_of_moments=${RANDOM_SEED:-$RANDOM}
RANDOM=$seed_of_moments
echo "random moments from seed $seed_of_moments"
for ((moment = 0; moment < moments; ++moment)); do
    name=${claims[RANDOM % ${#claims[@]}]}
    frame=$((first[$name] + RANDOM % (last[$name] - first[$name] + 1)))
    data="$scratch/$name-$moment"
    at_home "$data"
    kill_at_frame "$frame" "$data" "${way[$name]}
state
${tap[$name]}
state"
    held=$("$playtest" "${options[@]}" --data-dir "$data" - <<<"$reopen" 2>/dev/null | grep '^{' | tail -1 | holding) ||
        fail "$name killed at frame $frame does not open again"
    echo "$name killed at frame $frame: $held"
    [[ $held == "${after[$name]}" ]] && continue
    [[ $held == "${before[$name]}" ]] || fail "$name killed at frame $frame holds $held"
    held=$("$playtest" "${options[@]}" --data-dir "$data" - <<<"${way[$name]}
${tap[$name]}
state" 2>/dev/null | grep '^{' | tail -1 | holding) || fail "$name killed at frame $frame cannot be taken again"
    [[ $held == "${after[$name]}" ]] || fail "$name killed at frame $frame and taken again holds $held"
done
echo "every season claim was paid once, and none was lost"
