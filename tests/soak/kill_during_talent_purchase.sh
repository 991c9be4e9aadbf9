#!/usr/bin/env bash
# kill_during_talent_purchase.sh PLAYTEST: kills the game with SIGKILL at moments around a talent bought with gold and
# around one taken for an advert, opens it again on the same data, and checks that what the player holds (gold, rubies,
# runes and the talents with their levels) is wholly what it was before or wholly what the purchase left.
source "$(dirname "$0")/kill_trials.sh"

holding() { holding_of gold ruby runes talents; }

options=(--backend-content "$here/../play/talents/gift_codes.json" --seed 3)

# The first talent, for 200 gold: paid and raised three frames after the tap, before the roulette lights a cell; the
# save reaches the file a second later.
paid="$(new_player_redeems TALENTS)
tap BtnTalent
wait-for SceneUpgrade 5
wait 1
state
tap BtnUpgrade
wait-for PopupUpgradeTalent 8
wait 2
tap TapArea
wait 1
state"
offsets=(0 1 2 3 4 5 10 30 60 61 62 63 64 65 66 70 120 200)
kill_around paid "$paid" holding 0

# Three talents leave too little gold for the fourth, which an advert then pays for; the advert plays three seconds,
# and the talent is raised about 205 frames after the tap.
earned="$(new_player_redeems TALENTAD)
tap BtnTalent
wait-for SceneUpgrade 5
wait 1
$(for _ in 1 2 3; do printf 'tap BtnUpgrade\nwait-for PopupUpgradeTalent 8\nwait 2\ntap TapArea\nwait 1\n'; done)
state
tap BtnFreeAdUpgrade
wait-for PopupUpgradeTalent 12
wait 2
tap TapArea
wait 1
state"
offsets=(1 100 195 198 200 202 204 206 208 210 240 262 264 266 268 270 300 400)
kill_around earned "$earned" holding 0
all_done
echo "every talent purchase was whole or undone"
