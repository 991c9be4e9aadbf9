#!/usr/bin/env bash
# kill_during_merge.sh PLAYTEST [OFFSET...]: kills the game with SIGKILL at moments around a merge of three items and
# around a merge of everything, gear and stones (OFFSET frames after the moment the merge is due), opens it again on the
# same data, and checks that every merge is whole or undone: three items, or the one they made, never both and never
# neither.
set -euo pipefail
playtest=$1
shift
offsets=("$@")
((${#offsets[@]})) || offsets=(0 1 2 3 5 8 20)

gifts=$(dirname "$0")/../play/gear/gift_codes.json
stone_gifts=$(dirname "$0")/../play/stones/gift_codes.json
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

field() { grep -o "\"$1\":[^,}]*" | tail -1 | cut -d: -f2 | tr -d '"'; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A new player redeems the gift of gear and opens the merge screen with three Ranger Hoods chosen.
to_merge='remote show_btn_gift_code 1
wait-for SplashScreen
wait-for StoryMode 20
wait-for PopupIngameTutorial 5
tap PopupIngameTutorial/SkipText
wait 3
restart
wait-for PopupMessage/BtnLeft 20
tap PopupMessage/BtnLeft
wait-for PanelBattle 20
wait 6
tap BtnSettings
wait-for PopupSettings 5
wait 1
tap BtnGiftCode
wait-for PopupGiftCode 5
wait 1
tap TxtCode
type GEAR
tap BtnRedeem
wait 4
tap BtnSkipAll
wait 2
back-home 60
wait 2
tap BtnLoadout
wait 2
tap BtnMerge
wait-for PopupFuse 5
wait 1'
chosen='tap ItemRangerHood
wait 1
tap FuseCell_1
wait 1
tap FuseCell_2
wait 1
state
tap PopupFuse/BtnFuse
wait 3
state'
everything='state
tap PopupFuse/BtnMergeAll
wait 5
state'

# A new player redeems the gift of stones, which is presented at the next start, and opens the stone merge with three
# Rare Arrow Stones chosen (the Mythical Thunder Stones come first, locked).
to_stone_merge='remote show_btn_gift_code 1
wait-for SplashScreen
wait-for StoryMode 20
wait-for PopupIngameTutorial 5
tap PopupIngameTutorial/SkipText
wait 3
restart
wait-for PopupMessage/BtnLeft 20
tap PopupMessage/BtnLeft
wait-for PanelBattle 20
wait 6
tap BtnSettings
wait-for PopupSettings 5
wait 1
tap BtnGiftCode
wait-for PopupGiftCode 5
wait 1
tap TxtCode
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
wait 1'
stones_chosen='tap FuseCell_3
wait 1
tap FuseCell_4
wait 1
tap FuseCell_5
wait 1
state
tap PanelAlchemyFuse/BtnFuse
wait 3
state'
stones_everything='state
tap PanelAlchemyFuse/BtnMergeAll
wait 5
state'

# The same plays without a kill: the frame of each tap and what each merge leaves. A stone merge is due once the
# circle's merge pass of 1.2 s has played.
check() {
    local name=$1 moves=$2 allowed=$3 count=${4:-gear} delay=${5:-0} gifts=${6:-$gifts} to_merge=${7:-$to_merge}
    local states start
    states=$("$playtest" --backend-content "$gifts" --seed 3 --data-dir "$scratch/$name-plain" - <<<"$to_merge"$'\n'"$moves" 2>/dev/null | grep '^{')
    start=$(($(sed -n 1p <<<"$states" | field frame) + delay))
    for offset in "${offsets[@]}"; do
        local data="$scratch/$name-$offset"
        # The shell's note of the kill goes with the play's own output.
        { "$playtest" --backend-content "$gifts" --seed 3 --data-dir "$data" --kill-at-frame $((start + offset)) - \
            <<<"$to_merge"$'\n'"$moves" >/dev/null 2>&1; } 2>/dev/null || true
        local held
        held=$("$playtest" --backend-content "$gifts" --seed 3 --data-dir "$data" - <<<$'wait-for PanelBattle 30\nstate' 2>/dev/null | grep '^{' |
            field "$count")
        echo "$name +$offset: $held"
        [[ " $allowed " == *" $held "* ]] || fail "$name killed $offset frames after the merge was due holds $held $count, not one of $allowed"
    done
}

# 14 pieces: three Ranger Hoods make one; the merge of everything also makes one of three Studded Belts.
check chosen "$chosen" "14 12"
check everything "$everything" "14 12 10"
# 11 stones: three Arrow Stones make one; the merge of everything also makes one of three Brick Stones.
check stones "$stones_chosen" "11 9" stones 68 "$stone_gifts" "$to_stone_merge"
check stones_everything "$stones_everything" "11 9 7" stones 0 "$stone_gifts" "$to_stone_merge"
echo "every merge was whole or undone"
