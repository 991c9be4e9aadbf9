#!/usr/bin/env bash
# kill_at_run_end.sh PLAYTEST [--won] [--random N] [OFFSET...]: kills the game with SIGKILL at moments around the end
# of a run, opens it again on the same data, and checks that the run's pay arrived once or not at all: never lost once
# the result screen has shown it, never twice, with the saved records intact.
#
# By default the game plays a second run, its hero standing still, to its loss; closed and opened on the way, it is
# saved and resumed. With --won the bot wins a new player's first run, which opens the second world. A play without a
# kill first finds the frame at which the result screen shows, what the player holds as the run starts and once it has
# paid, and the frame at which home is back; each OFFSET (in frames, from the result screen) is then one kill, and
# --random N adds N moments drawn between half a minute before the end and a second after home's return, which the
# play outlasts.
source "$(dirname "$0")/kill_trials.sh"
shift
won=0
random=0
offsets=()
while (($#)); do
    case $1 in
        --won) won=1 && shift ;;
        --random) random=$2 && shift 2 ;;
        *) offsets+=("$1") && shift ;;
    esac
done


if ((won)); then
    options=(--offline --seed 39)
    play_to_home='wait-for StoryMode 20
state
autoplay 700
state
back-home 60
state
wait 2'
    # The win pays the world's 1,500 gold and the first run's drop of 500 with a piece of gear, and its level-up and the
    # gold picked up on the way add some more, which may differ by a few coins between plays; paying again would add
    # the world's 1,500.
    least_pay=2000 most_pay=4000
    gold_margin=300
else
    options=(--offline --seed 10)
    # The first loss pays 1,250 gold and a piece of gear. The second pays 750 gold and 250 experience, which raise the
    # player to level 2 for another 600 gold.
    play_to_home='wait-for StoryMode 20
autoplay 400 stand
back-home 60
tap BtnStart
wait-for StoryMode 20
state
autoplay 60 stand
restart
wait-for PopupMessage/BtnRight 10
tap PopupMessage/BtnRight
wait-for StoryMode 20
autoplay 400 stand
state
back-home 60
state
wait 2'
    least_pay=1350 most_pay=1350
    gold_margin=0
fi

states=$("$playtest" "${options[@]}" - <<<"$play_to_home" 2>/dev/null | grep '^{')
before=$(sed -n 1p <<<"$states")
paid=$(sed -n 2p <<<"$states")
end=$(field frame <<<"$paid")
home=$(sed -n 3p <<<"$states" | field frame)
home_ruby=$(sed -n 3p <<<"$states" | field ruby)
[[ $(field best_world <<<"$paid") == "$( ((won)) && echo 2 || echo 1)" ]] || fail "the run without a kill ends elsewhere"
before_gold=$(field gold <<<"$before")
paid_gold=$(field gold <<<"$paid")
((paid_gold - before_gold >= least_pay && paid_gold - before_gold <= most_pay)) ||
    fail "the run without a kill pays $((paid_gold - before_gold)) gold"
echo "result screen at frame $end, home at frame $home; gold $before_gold before the run and $paid_gold once paid"
# A seeded play repeats frame for frame, so from here on the result screen has shown.
shown=$end

# Whether the state holds what the run paid, or what the player had before it: gold, gear, level and best world.
holds() {
    local state=$1 expected=$2 margin=$3 key gold want
    gold=$(field gold <<<"$state")
    want=$(field gold <<<"$expected")
    ((gold >= want - margin && gold <= want + margin)) || return 1
    for key in gear level best_world; do [[ $(field $key <<<"$state") == $(field $key <<<"$expected") ]] || return 1; done
}
# Rubies come from bosses as they fall and are kept at once, so a run that has not paid may hold some of them too;
# on the way home an advert's gift may add a few.
paid_ruby=$(field ruby <<<"$paid")

moments=()
for offset in "${offsets[@]}"; do moments+=($((end + offset))); done
seed=${RANDOM_SEED:-$RANDOM}
RANDOM=$seed
((random == 0)) || echo "random moments from seed $seed"
for ((i = 0; i < random; i++)); do moments+=($((end - 1800 + (RANDOM * 32768 + RANDOM) % (home - end + 1860)))); done

# One kill, the game opened again after it, and what it holds then.
kill_and_check() {
    local frame=$1 data after state gold ruby summary
    data=$(mktemp -d "$scratch/$frame.XXX")
    kill_at_frame "$frame" "$data" "$play_to_home"

    after=$("$playtest" "${options[@]}" --data-dir "$data" - 2>/dev/null <<<'wait 8
state
tree') || fail "frame $frame: the game does not open again"
    state=$(grep '^{' <<<"$after")
    gold=$(field gold <<<"$state")
    ruby=$(field ruby <<<"$state")
    summary="$gold gold, $ruby rubies, gear $(field gear <<<"$state"), level $(field level <<<"$state"), best world $(field best_world <<<"$state")"
    # Without a run to resume, a save that was lost would begin a new player's first run.
    if ! grep -q "Resume previous progress?" <<<"$after" && [[ $(field scene <<<"$state") != Home* ]]; then
        fail "frame $frame: the game opens again on $(field scene <<<"$state")"
    elif grep -q "Resume previous progress?" <<<"$after"; then
        ((frame < shown)) || fail "frame $frame: the run is offered again after its result screen"
        holds "$state" "$before" 0 || fail "frame $frame: a run offered again was paid already ($summary)"
        ((won == 0)) || fail "frame $frame: a run never paused nor closed is offered again"
        state=$("$playtest" "${options[@]}" --data-dir "$data" - 2>/dev/null <<<'wait-for PopupMessage/BtnRight 10
tap PopupMessage/BtnRight
wait-for StoryMode 20
autoplay 900 stand
state' | grep '^{') || fail "frame $frame: the resumed run does not play to its end"
        gold=$(field gold <<<"$state") ruby=$(field ruby <<<"$state")
        ((gold >= paid_gold && gold < paid_gold + 750)) || fail "frame $frame: the resumed loss pays to $gold gold"
        ((ruby == paid_ruby)) || fail "frame $frame: the resumed loss pays to $ruby rubies, not $paid_ruby"
        echo "frame $frame: resumed, then paid once ($gold gold, $ruby rubies)"
    elif holds "$state" "$paid" "$gold_margin"; then
        ((ruby >= paid_ruby && ruby <= home_ruby)) ||
            fail "frame $frame: paid, but with $ruby rubies, not $paid_ruby to $home_ruby"
        echo "frame $frame: paid once ($summary)"
    elif holds "$state" "$before" 0; then
        ((ruby >= $(field ruby <<<"$before") && ruby <= paid_ruby)) || fail "frame $frame: not paid, but $ruby rubies"
        ((frame < shown)) || fail "frame $frame: the pay that the result screen showed is lost ($summary)"
        echo "frame $frame: not paid, and no run to resume ($summary)"
    else
        fail "frame $frame: neither what the run paid nor what was there before ($summary)"
    fi
}

# Each kill plays the whole run again up to its moment.
for frame in "${moments[@]}"; do side_by_side kill_and_check "$frame"; done
all_done
echo "${#moments[@]} kills, none lost or paid twice"
