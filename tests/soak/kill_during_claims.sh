#!/usr/bin/env bash
# kill_during_claims.sh PLAYTEST [--random N]: kills the game with SIGKILL at N random moments (30) of four claims and
# their reveals (the day's login quest, the seven-day challenge's first quest, the comeback gift and the battle pass's
# first free reward), opens it again on the same data, and checks that the player holds wholly what the claim left, or
# wholly what came before it and can then take the claim again, which pays it once: nothing is paid twice and no claim
# is lost. It prints the seed of its moments; RANDOM_SEED plays them again.
set -euo pipefail
moments=30
[[ ${2:-} == --random ]] && moments=$3
source "$(dirname "$0")/kill_trials.sh"
source "$here/kill_claims.sh"

holding() { holding_of gold ruby; }

options=(--seed 14)
# The taps through COUNT features that the home shows in turn, the first of them up.
take_features() {
    local feature
    for ((feature = 1; feature <= $1; feature++)); do
        ((feature == 1)) || printf 'wait-gone PopupUnlockNewFeature 3\nwait-for PopupUnlockNewFeature/FeatureName\n'
        printf 'tap PopupUnlockNewFeature/TapArea\n'
    done
}
# A new player's first three runs, which open the quests and the seven-day challenge; the features they open are shown.
# The third run's are the seven-day challenge and the daily reward: the first day's rubies open with no popup.
# Home brings the lost run's advert only half a minute after the revive's, so the clock moves on that long while the
# result screen shows.
to_home="wait-for StoryMode 20
autoplay 700 until PopupUnlockWorld
tap PopupUnlockWorld/TapArea
wait-for PopupUnlockNewFeature/FeatureName
$(take_features 4)
wait 3
tap BtnStart
wait-for StoryMode 20
autoplay 400 stand
wait-for UIMissionComplete/BtnContinue 10
clock +30
wait 2
tap UIMissionComplete/BtnContinue
wait-for PanelBattle 20
wait-for PopupUnlockNewFeature/FeatureName
wait 1
wait-for PopupInterRewards/BtnReceive 15
tap PopupInterRewards/BtnReceive
wait-for BtnOk 3
tap BtnOk
wait 1
tap PopupUnlockNewFeature/TapArea
wait 3
tap ItemWorld
wait-for StoryPanel 20
wait 2
tap ItemWorldAct_1/Art
wait 1.5
tap ItemWorldAct_1/BtnEnter
wait-for PanelBattle 20
wait 3
tap BtnStart
wait-for StoryMode 20
autoplay 1500 until PanelBattle
wait-for PopupUnlockNewFeature/FeatureName
wait-for PopupUnlockNewFeature/FeatureName
wait 1
$(take_features 2)
wait 3"
# Opened again, the home shows the day's reward by itself, and then the feature that it announces on this visit.
home_again='wait-for PanelBattle 30
wait-for PopupDailyReward/BtnClose 10
wait 1
tap PopupDailyReward/BtnClose
wait 1
back-home 30'

# Each claim: the way to it from the player at home, the tap and its reveal, and the way back to it in a game opened
# again. Every play starts from a copy of that player, or from nothing where its way makes a player of its own.
claims=(quest sevenday comeback pass)
declare -A from
way[quest]="$home_again
tap btnQuest
wait 2"
tap[quest]='tap Quest_Login/BtnClaim
wait 3'
again[quest]="$home_again
tap btnQuest
wait 2"
# Every launch's clock starts at the same hour, behind the first session's, which its runs moved on by half an hour:
# an hour on, the challenge that session started has begun.
way[sevenday]="$home_again
clock +3600
wait 1
tap btnBeginnerChallenge
wait 2"
tap[sevenday]='tap Quest_1/BtnClaim
wait 3'
again[sevenday]=${way[sevenday]}
# A week away, then a run lost: the home after it offers the gift.
way[comeback]="$home_again
clock +691200
tap BtnStart
wait-for StoryMode 20
autoplay 400 stand until PopupComebackGift/BtnReceive
wait 1"
tap[comeback]='tap PopupComebackGift/BtnReceive
wait 3'
again[comeback]='wait-for PopupComebackGift/BtnReceive 30
wait 1'
# A player well into the game, made on the spot, opens the pass, whose first free reward waits; opened again, the game
# goes on with that player's save on the device, which the backend may not have had yet.
from[pass]=nothing
way[pass]='scene ShopVisit
wait-for PanelBattle 30
wait 3
back-home 30
tap btnBattlePass
wait 3'
tap[pass]='tap BPRewardItem_1/Track0
wait 3'
again[pass]='wait-for PanelBattle 30
wait 3
back-home 30
tap btnBattlePass
wait 3'

"$playtest" "${options[@]}" --data-dir "$scratch/home" - <<<"$to_home
state" 2>/dev/null | grep -q '^{' || fail "the new player does not reach home"
# Where the play of claim NAME starts, in FOLDER: a copy of the player at home, or nothing.
start_of() {
    if [[ ${from[$1]:-home} == home ]]; then cp -r "$scratch/home" "$2"; else mkdir "$2"; fi
}

# Every other moment falls in the frames around the tap, where the claim is decided; the rest anywhere in its reveal.
kill_claims "$moments" 6
echo "every claim was paid once, and none was lost"
