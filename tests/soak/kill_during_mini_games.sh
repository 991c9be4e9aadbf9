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
source "$here/kill_claims.sh"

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
# the way), its lap chest waiting, with tokens left for both games and whack-a-mole's rules seen.
to_home="scene ShopVisit
$board
tap PopupMonopoly/BtnOffers
wait-for PopupMiniEventOffer/EventOfferItem_MonopolyOfferBig 5
tap EventOfferItem_MonopolyOfferBig/BtnBuy
wait-for StoreSheet/BtnStoreBuy 4
tap StoreSheet/BtnStoreBuy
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
wait-for StoreSheet/BtnStoreBuy 4
tap StoreSheet/BtnStoreBuy
wait 2
tap BtnOk
wait 1
tap PopupMiniEventOffer/BtnClose
wait 1
back-home 30"

claims=(roll game claim)
way[roll]=$board
tap[roll]='tap BtnRoll
wait 8
tap BtnOk
wait 1'
way[game]=$whack
# The taps go round the holes, where the orcs show (random taps would also open the rules or the offers over the
# game); the result shows at the line of state before its OK.
tap[game]="tap PopupWhackAMole/BtnPlayWhack
wait 4
$(for _ in 1 2 3 4; do for hole in 1 2 3 4 5 6 7 8 9; do printf 'tap Hole%s\nwait 0.3\n' "$hole"; done; done)
wait-for ResultScreen/BtnResultOk 25
wait 1
state
tap BtnResultOk
wait 1"
shows[game]=1
way[claim]=$board
tap[claim]='tap Chest1
wait 2
tap BtnOk
wait 1'
# Opened again, whack-a-mole's panel gives back the play of a game left unscored; the board keeps what it saved.
reopen="$whack
state"

"$playtest" "${options[@]}" --data-dir "$scratch/home" - <<<"$to_home
state" 2>/dev/null | grep -q '^{' || fail "the player does not reach home with the board gone round"
start_of() { cp -r "$scratch/home" "$2"; }

kill_claims "$moments" 0
echo "every throw, game and claim was paid once, and none was lost"
