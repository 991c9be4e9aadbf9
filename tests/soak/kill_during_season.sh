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
source "$here/kill_claims.sh"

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
tap _BtnSeasonEvent
wait-for PopupSeasonEventSpin 10
wait 1'

claims=(spin checkin mission)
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
start_of() { cp -r "$scratch/home" "$2"; }

kill_claims "$moments" 0
echo "every season claim was paid once, and none was lost"
