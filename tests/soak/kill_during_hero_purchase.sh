#!/usr/bin/env bash
# kill_during_hero_purchase.sh PLAYTEST [--random N]: kills the game with SIGKILL at moments around the hire of a hero
# by an advert, around the purchase of a hero's look with skin buttons and around a hero's level-up for gold, opens it
# again on the same data, and checks that what the player holds (the day's hires, gold, rubies, shards, heroes, skin
# buttons, looks unlocked and worn) is wholly what it was before or wholly what the purchase left. --random N kills at
# N random moments of the three instead, the level-up's share first.
source "$(dirname "$0")/kill_trials.sh"
kills_at_random "${@:2}"

holding() { holding_of hires skin_button skins worn gold ruby heroes shards; }

options=(--backend-content "$here/../play/heroes/gift_codes.json" --seed 3)
at_home=$(new_player_redeems HEROES)

# A player with only the Knight is offered a hire before a story run; the advert plays 3 s, and the hire is counted
# 202 frames after the tap, as the run begins.
hire="$at_home
tap BtnStart
wait-for PopupHireHero 5
wait 1.5
state
tap BtnHireAd
wait-for StoryMode 20
wait 2
state"
offsets=(1 198 199 200 201 202 203 205 210 240)
draws=$(share_of_kills 1 3)
kill_around hire "$hire" holding 0

# The hero roster, from home's Loadout tab.
roster="$at_home
tap BtnLoadout
wait-for PanelLoadout 5
wait 1
tap BtnHeroes
wait-for PopupHeroes 5
wait 2"
# The golden Knight, 800 of the gift's 1,000 buttons, bought from the roster's look screen three frames after the tap;
# the save reaches the file a second later.
skin="$roster
tap BtnOutfit
wait-for PopupSkin 5
wait 2
tap SkinKnight_Gold
wait 1
state
tap BtnBuyHeroSkin
wait 3
state"
offsets=(0 1 2 3 5 20 60 61 62 63 64 65 66 70 120)
draws=$(share_of_kills 2 3)
kill_around skin "$skin" holding 0
# The Knight's level-up from the roster, for 400 of the gift's gold and its hero material, on the frame of the tap.
levelup="$roster
state
tap BtnLevelUp
wait 3
state"
offsets=(0 1 2 3 5 20 60 61 62 63 64 65 66 70 120)
draws=$(share_of_kills 0 3)
kill_around levelup "$levelup" holding 0
all_done
echo "every hire, purchase and level-up was whole or undone"
