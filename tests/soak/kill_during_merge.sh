#!/usr/bin/env bash
# kill_during_merge.sh PLAYTEST [OFFSET...|--random N]: kills the game with SIGKILL at moments around a merge of three
# items and around a merge of everything, gear and stones (OFFSET frames after the moment the merge is due), opens it
# again on the same data, and checks that every merge is whole or undone: three items, or the one they made, never both
# and never neither. --random N kills at N random moments of the four merges instead.
source "$(dirname "$0")/kill_trials.sh"
shift
offsets=("$@")
if [[ ${1:-} == --random ]]; then kills_at_random "$@"; else kills_at_random; fi
((${#offsets[@]} && random == 0)) || offsets=(0 1 2 3 5 8 20)

# The play of a merge on PANEL of the items at the cells named, and of a merge of everything, each with the state
# before and after.
merge_of() {
    local panel=$1
    shift
    for cell in "$@"; do printf 'tap %s\nwait 1\n' "$cell"; done
    printf 'state\ntap %s/BtnFuse\nwait 3\nstate' "$panel"
}
merge_all_of() { printf 'state\ntap %s/BtnMergeAll\nwait 5\nstate' "$1"; }

# A new player redeems the gift of gear and opens the merge screen with three Ranger Hoods chosen.
to_merge="$(new_player_redeems GEAR)
tap BtnLoadout
wait 2
tap BtnMerge
wait-for PopupFuse 5
wait 1"
# A new player redeems the gift of stones, which is presented at the next start, and opens the stone merge with three
# Rare Arrow Stones chosen (the Mythical Thunder Stones come first, locked).
to_stone_merge="$new_player_home
$open_gift_code
type STONES
tap BtnRedeem
wait-for BtnSkipAll 10
wait 1
tap BtnSkipAll
back-home 60
restart
wait-for PanelBattle 30
wait 4
back-home 60
wait 2
tap BtnLoadout
wait 2
tap BtnAlchemy
wait-for PopupAlchemy 5
wait 1
tap BtnMergeStones
wait-for PanelAlchemyFuse 5
wait 1"
chosen=$(merge_of PopupFuse ItemRangerHood FuseCell_1 FuseCell_2)
everything=$(merge_all_of PopupFuse)
stones_chosen=$(merge_of PanelAlchemyFuse FuseCell_3 FuseCell_4 FuseCell_5)
stones_everything=$(merge_all_of PanelAlchemyFuse)

gear() { field gear; }
stones() { field stones; }

# The same plays without a kill give the frame of each tap. A stone merge is due once the circle's merge pass of 1.2 s
# has played.
options=(--backend-content "$here/../play/gear/gift_codes.json" --seed 3)
# 14 pieces: three Ranger Hoods make one; the merge of everything also makes one of three Studded Belts.
draws=$(share_of_kills 0 4)
kill_around chosen "$to_merge"$'\n'"$chosen" gear 0 14 12
draws=$(share_of_kills 1 4)
kill_around everything "$to_merge"$'\n'"$everything" gear 0 14 12 10
options=(--backend-content "$here/../play/stones/gift_codes.json" --seed 3)
# 11 stones: three Arrow Stones make one; the merge of everything also makes one of three Brick Stones.
draws=$(share_of_kills 2 4)
kill_around stones "$to_stone_merge"$'\n'"$stones_chosen" stones 68 11 9
draws=$(share_of_kills 3 4)
kill_around stones_everything "$to_stone_merge"$'\n'"$stones_everything" stones 0 11 9 7
all_done
echo "every merge was whole or undone"
