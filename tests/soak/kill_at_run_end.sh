#!/usr/bin/env bash
# kill_at_run_end.sh PLAYTEST [--random N] [OFFSET...]: kills the game with SIGKILL at moments around the end of a
# run, opens it again on the same data, and checks that the run's pay arrived once or not at all: never lost once
# the result screen has shown it, never twice, with the saved records intact.
#
# The game plays a second run, its hero standing still, to its loss; closed and opened on the way, it is saved and resumed. A play without a kill first finds the frame at
# which the result screen shows and the frame at which home is back; each OFFSET (in frames, from the result screen)
# is then one kill, and --random N adds N moments drawn between half a minute before the end and home's return.
set -euo pipefail
playtest=$1
shift
random=0
offsets=()
while (($#)); do
    case $1 in
        --random) random=$2 && shift 2 ;;
        *) offsets+=("$1") && shift ;;
    esac
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
options=(--offline --seed 3)

# Before the second run: the first one lost, which pays 1,250 gold and a piece of gear. The second loss pays 750
# gold and 250 experience, which raise the player to level 2 for another 600 gold.
before_gold=1750
paid_gold=3100
play_to_home='wait-for StoryMode 20
autoplay 400 stand
back-home 60
tap BtnStart
wait-for StoryMode 20
autoplay 60 stand
restart
wait-for PopupMessage/BtnRight 10
tap PopupMessage/BtnRight
wait-for StoryMode 20
autoplay 400 stand
state
back-home 60
state'

field() { grep -o "\"$1\":[^,}]*" | tail -1 | cut -d: -f2 | tr -d '"'; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

states=$("$playtest" "${options[@]}" - <<<"$play_to_home" 2>/dev/null | grep '^{')
end=$(sed -n 1p <<<"$states" | field frame)
home=$(sed -n 2p <<<"$states" | field frame)
[[ $(sed -n 1p <<<"$states" | field gold) == "$paid_gold" ]] || fail "the loss without a kill does not pay $paid_gold"
echo "result screen at frame $end, home at frame $home"
# The bot reads the clock of the machine, so a play may reach the end a few frames apart: from here on, it has.
shown=$((end + 12))

moments=()
for offset in "${offsets[@]}"; do moments+=($((end + offset))); done
seed=${RANDOM_SEED:-$RANDOM}
RANDOM=$seed
((random == 0)) || echo "random moments from seed $seed"
for ((i = 0; i < random; i++)); do moments+=($((end - 1800 + (RANDOM * 32768 + RANDOM) % (home - end + 1860)))); done

for frame in "${moments[@]}"; do
    data="$scratch/$frame"
    status=0
    "$playtest" "${options[@]}" --data-dir "$data" --kill-at-frame "$frame" - <<<"$play_to_home" >/dev/null 2>&1 ||
        status=$?
    ((status == 137)) || fail "frame $frame: the game was not killed (exit $status)"

    after=$("$playtest" "${options[@]}" --data-dir "$data" - 2>/dev/null <<<'wait 8
state
tree') || fail "frame $frame: the game does not open again"
    state=$(grep '^{' <<<"$after")
    gold=$(field gold <<<"$state")
    [[ $(field gear <<<"$state") == 1 ]] || fail "frame $frame: the gear is $(field gear <<<"$state"), not 1"
    if grep -q "Resume previous progress?" <<<"$after"; then
        ((frame < shown)) || fail "frame $frame: the run is offered again after its result screen"
        ((gold == before_gold)) || fail "frame $frame: a run offered again was paid already ($gold gold)"
        state=$("$playtest" "${options[@]}" --data-dir "$data" - 2>/dev/null <<<'wait-for PopupMessage/BtnRight 10
tap PopupMessage/BtnRight
wait-for StoryMode 20
autoplay 900 stand
state' | grep '^{') || fail "frame $frame: the resumed run does not play to its end"
        gold=$(field gold <<<"$state")
        ((gold >= paid_gold && gold < paid_gold + 750)) || fail "frame $frame: the resumed loss pays to $gold gold"
        echo "frame $frame: resumed, then paid once ($gold gold)"
    elif ((gold == paid_gold)); then
        [[ $(field level <<<"$state") == 2 ]] || fail "frame $frame: paid, but the level is not 2"
        echo "frame $frame: paid once"
    else
        ((gold == before_gold)) || fail "frame $frame: $gold gold, neither $before_gold nor $paid_gold"
        ((frame < shown)) || fail "frame $frame: the pay that the result screen showed is lost"
        echo "frame $frame: not paid, and no run to resume"
    fi
done
echo "${#moments[@]} kills, none lost or paid twice"
