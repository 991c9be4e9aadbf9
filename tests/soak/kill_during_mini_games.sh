#!/usr/bin/env bash
# kill_during_mini_games.sh PLAYTEST [--random N]: kills the game with SIGKILL at N random moments (30) of a throw of
# the dice board, a whack-a-mole game and the claim of the board's lap chest, each with its reveal, opens it again on
# the same data, and checks that the player holds wholly what the play left, or wholly what came before it and can
# then play it again, which pays it once: nothing is paid twice, and a game killed once its result has shown keeps
# its reward. It prints the seed of its moments; RANDOM_SEED plays them again.
set -euo pipefail
moments=30
[[ ${2:-} == --random ]] && moments=$3
source "$(dirname "$0")/kill_trials.sh"

holding() { holding_of gold ruby mini; }

options=(--seed 21)
hub='wait-for PanelBattle 30
wait 3
back-home 30
wait 1
tap btnDailyEvent
wait-for PopupDailyEvent/MiniEventMonopoly 10
wait 1
drag 320 900 320 150 0.4
drag 320 900 320 150 0.4
drag 320 900 320 150 0.4
wait 1.5'
board="$hub
tap BtnPlayMonopoly
wait-for PopupMonopoly/SpinPanel 10
wait 1"
whack="$hub
tap BtnPlayWhackAMole
wait-for PopupWhackAMole/BtnPlayWhack 10
wait 1"
# A player at home whose board has gone round once with elective dice (onto the lucky, special and jackpot slots on
# the way), its lap chest waiting, with tokens left for
# both games and whack-a-mole's rules seen.
to_home="scene ShopVisit
$board
tap PopupMonopoly/BtnOffers
wait-for PopupMiniEventOffer/EventOfferItem_MonopolyOfferBig 5
tap EventOfferItem_MonopolyOfferBig/BtnBuy
wait 2
tap BtnOk
wait 1
tap PopupMiniEventOffer/BtnClose
wait 1
$(for face in 3 2 6 6 6; do printf 'tap BtnPickDice\nwait-for PopupChooseDice/Face%s 5\ntap Face%s\ntap BtnChoose\nwait 8\ntap BtnOk\nwait 1\n' \
    "$face" "$face"; done)
expect Chest1/icon_notice
back-home 30
tap btnDailyEvent
wait-for PopupDailyEvent/MiniEventWhackAMole 10
wait 1
drag 320 900 320 150 0.4
drag 320 900 320 150 0.4
drag 320 900 320 150 0.4
wait 1.5
tap BtnPlayWhackAMole
wait-for PopupWhackAMoleRule/BtnRulesOk 10
wait 1
tap BtnRulesOk
wait 1
tap PopupWhackAMole/BtnOffers
wait-for PopupMiniEventOffer/EventOfferItem_WhackAMoleOfferSmall 5
tap EventOfferItem_WhackAMoleOfferSmall/BtnBuy
wait 2
tap BtnOk
wait 1
tap PopupMiniEventOffer/BtnClose
wait 1
back-home 30"

plays=(roll game claim)
declare -A way tap
way[roll]=$board
tap[roll]='tap BtnRoll
wait 8
tap BtnOk
wait 1'
way[game]=$whack
# The taps land where the orcs show; the result's line of state comes before its OK.
tap[game]='tap PopupWhackAMole/BtnPlayWhack
wait 4
monkey 40
wait-for ResultScreen/BtnResultOk 25
wait 1
state
tap BtnResultOk
wait 1'
way[claim]=$board
tap[claim]='tap Chest1
wait 2
tap BtnOk
wait 1'

"$playtest" "${options[@]}" --data-dir "$scratch/home" - <<<"$to_home
state" 2>/dev/null | grep -q '^{' || fail "the player does not reach home with the board gone round"
at_home() { cp -r "$scratch/home" "$1"; }

declare -A first shown last before after
for name in "${plays[@]}"; do
    at_home "$scratch/$name-plain"
    states=$("$playtest" "${options[@]}" --data-dir "$scratch/$name-plain" - <<<"${way[$name]}
state
${tap[$name]}
state" 2>/dev/null | grep '^{') || fail "$name: the play without a kill does not play through"
    first[$name]=$(head -1 <<<"$states" | field frame)
    last[$name]=$(tail -1 <<<"$states" | field frame)
    # The frame from which the play's pay has shown: the result's, for the game.
    shown[$name]=$(tail -2 <<<"$states" | head -1 | field frame)
    [[ $name == game ]] || shown[$name]=${last[$name]}
    before[$name]=$(head -1 <<<"$states" | holding)
    after[$name]=$(tail -1 <<<"$states" | holding)
    [[ ${before[$name]} != "${after[$name]}" ]] || fail "$name: the play pays nothing (${after[$name]})"
    echo "$name, frames ${first[$name]} to ${last[$name]}, paid from ${shown[$name]}: ${before[$name]}, then ${after[$name]}"
done

seed_of_moments=${RANDOM_SEED:-$RANDOM}
RANDOM=$seed_of_moments
echo "random moments from seed $seed_of_moments"
for ((moment = 0; moment < moments; ++moment)); do
    name=${plays[RANDOM % ${#plays[@]}]}
    frame=$((first[$name] + RANDOM % (last[$name] - first[$name] + 1)))
    data="$scratch/$name-$moment"
    at_home "$data"
    kill_at_frame "$frame" "$data" "${way[$name]}
state
${tap[$name]}
state"
    # Opened again on the way to the play: a game left unscored gives its play back as its panel opens.
    held=$("$playtest" "${options[@]}" --data-dir "$data" - <<<"${way[$name]}
state" 2>/dev/null | grep '^{' | tail -1 | holding) ||
        fail "$name killed at frame $frame does not open again"
    echo "$name killed at frame $frame: $held"
    [[ $held == "${after[$name]}" ]] && continue
    ((frame < shown[$name])) || fail "$name killed at frame $frame, after its pay showed, holds $held"
    [[ $held == "${before[$name]}" ]] || fail "$name killed at frame $frame holds $held"
    held=$("$playtest" "${options[@]}" --data-dir "$data" - <<<"${way[$name]}
${tap[$name]}
state" 2>/dev/null | grep '^{' | tail -1 | holding) || fail "$name killed at frame $frame cannot be played again"
    [[ $held == "${after[$name]}" ]] || fail "$name killed at frame $frame and played again holds $held"
done
echo "every throw, game and claim was paid once, and none was lost"
