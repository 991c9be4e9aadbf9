#!/usr/bin/env bash
# kill_online.sh PLAYTEST [--random N] [--seeds "A B ..."] [--steps "I J ..."]: kills the game with SIGKILL at N
# moments (10) of a new player's first session against the local backend, opens it again on the same data, and checks
# what the kill left.
#
# The session: the first start, a first run that the bot wins, the three chapter chests of the world it opened, the
# gift code GORVASK, a new name, stamina bought with rubies and with money, and a second run lost standing, each step
# ended by a line of state. A play of each seed without a kill gives the state after every step; the moments are spread
# over the steps in turn (all of them, or those numbered from 0 in --steps), one drawn at random within its step on a
# seed drawn from the list. After each kill:
# - `pragma integrity_check` is ok on the game's database and on the local backend's, as the kill left them;
# - the game opens again and reaches home (a run that it offers is left), where it stays a minute;
# - what the player holds (gold, rubies, gear, level, best world, name) is what the step before the kill left or what
#   the step paid, never both nor neither: a run may have kept the rubies of the bosses that fell;
# - the device and the backend agree on the save, the name, the heroes, the gear and the gift codes granted, and no
#   upload waits or was given up.
# The seeds are used by no other test. It prints the seed it drew its moments from; RANDOM_SEED plays them again.
source "$(dirname "$0")/kill_trials.sh"
shift
kills=10
seeds=(5302 5303 5306)
chosen=()
while (($#)); do
    case $1 in
        --random) kills=$2 && shift 2 ;;
        --seeds) read -ra seeds <<<"$2" && shift 2 ;;
        --steps) read -ra chosen <<<"$2" && shift 2 ;;
        *) echo "unknown option $1" >&2 && exit 2 ;;
    esac
done


session='remote show_btn_gift_code 1
wait-for StoryMode 300
state
autoplay 900 until PopupUnlockWorld
wait 1.5
tap PopupUnlockWorld/TapArea
wait-for PopupUnlockNewFeature/FeatureName 10
tap PopupUnlockNewFeature/TapArea
wait 3
wait-for PopupUnlockNewFeature/FeatureName 10
tap PopupUnlockNewFeature/TapArea
wait 3
wait-for PopupUnlockNewFeature/FeatureName 10
tap PopupUnlockNewFeature/TapArea
wait 3
wait-for PopupUnlockNewFeature/FeatureName 10
tap PopupUnlockNewFeature/TapArea
wait 3
state
tap BtnChapterChest
wait 1
tap BtnClaim
wait 1.5
tap BtnOk
wait 1
state
tap BtnClaim
wait 1.5
tap BtnOk
wait 1
state
tap BtnClaim
wait 1.5
tap BtnOk
wait 1
state
tap PopupWorldAchievement/BtnClose
wait 1
'"$open_gift_code"'
type gorvask
tap BtnRedeem
wait-for BtnSkipAll 300
wait 1
tap BtnSkipAll
wait-for PopupChestOpen2/BtnOk 5
wait 1
tap PopupChestOpen2/BtnOk
wait-gone PopupGiftCode 5
wait 1
back-home
wait 1
state
tap BtnAvatar
wait-for PopupUserProfile 5
wait 1
tap BtnChangeName
wait-for PopupChangeName 5
wait 1
tap TxtName
key Backspace
key Backspace
key Backspace
key Backspace
key Backspace
type Aster Vale
tap BtnUpdate
wait-gone PopupChangeName 300
wait 1
tap PopupUserProfile/BtnClose
wait 1
state
tap BtnAddStamina
wait-for PopupStamina 5
wait 1
tap PopupStamina/BtnRuby
wait-for BtnOk 5
wait 1
tap BtnOk
wait 1
state
tap BtnAddStamina
wait-for PopupStamina 5
wait 1
tap PopupStamina/BtnUsd
wait-for StoreSheet/BtnStoreBuy 4
tap StoreSheet/BtnStoreBuy
wait-for BtnOk 5
wait 1
tap BtnOk
wait 1
back-home
wait 1
state
tap BtnStart
wait-for StoryMode 20
autoplay 400 stand
back-home 60
wait 1
state
wait 2'
names=("first start" "first run" "first chapter chest" "second chapter chest" "third chapter chest" "gift code"
    "new name" "stamina for rubies" "stamina for money" "second run")
steps=${#names[@]}
# The name after each step, and the steps whose run keeps the rubies of a fallen boss at once.
named=(Guest Guest Guest Guest Guest Guest "Aster Vale" "Aster Vale" "Aster Vale" "Aster Vale")
runs=" 1 9 "
((${#chosen[@]})) || read -ra chosen <<<"$(seq -s ' ' 0 $((steps - 1)))"

sql() { sqlite3 -batch -noheader "$@"; }

# What the player holds, as one line: gold, rubies, gear, level and best world from a state line, and the name.
holding() {
    local state=$1 name=$2
    echo "$(field gold <<<"$state") gold, $(field ruby <<<"$state") rubies, gear $(field gear <<<"$state"), level" \
        "$(field level <<<"$state"), best world $(field best_world <<<"$state"), $name"
}

for seed in "${seeds[@]}"; do
    states=$("$playtest" --seed "$seed" --data-dir "$scratch/reference_$seed" - <<<"$session" 2>&1 | grep '^{') ||
        fail "seed $seed: the session without a kill does not play through"
    (($(wc -l <<<"$states") == steps)) || fail "seed $seed: the session without a kill ends early"
    [[ $(sed -n 2p <<<"$states" | field best_world) == 2 ]] || fail "seed $seed: the bot does not win the first run"
    printf '%s\n' "$states" >"$scratch/states_$seed"
    echo "seed $seed: the steps end at frames$(while read -r line; do printf ' %s' "$(field frame <<<"$line")"; done <<<"$states")"
done

seed_of_moments=${RANDOM_SEED:-$RANDOM}
RANDOM=$seed_of_moments
echo "random moments from seed $seed_of_moments"
moments=()
for ((i = 0; i < kills; i++)); do
    seed=${seeds[RANDOM % ${#seeds[@]}]}
    step=${chosen[i % ${#chosen[@]}]}
    last=$(sed -n "$((step + 1))p" "$scratch/states_$seed" | field frame)
    first=$( ((step == 0)) && echo 1 || sed -n "${step}p" "$scratch/states_$seed" | field frame)
    moments+=("$seed:$step:$((first + (RANDOM * 32768 + RANDOM) % (last - first)))")
done

# One kill, the checks of the files it left, the game opened again, and what it holds then.
kill_and_check() {
    # Two moments may fall on the same frame of a short step: each has a folder of its own.
    local seed=$1 step=$2 frame=$3 data="$scratch/$4_$1_$3" probe script state uid name held before paid
    local what="seed $seed, frame $frame" options=(--seed "$1")
    kill_at_frame "$frame" "$data" "$session" "$data.log"
    # The backend answers on its own threads, so a loaded machine may end a step a few frames later than the play
    # without a kill did: the step that the kill met is the one after the last state that this play printed.
    step=$(grep -c '^{' "$data.log" || true)
    ((step < steps)) || step=$((steps - 1))
    what+=" (${names[step]})"
    # The copy is checked, so that the check's own recovery of the write-ahead log changes nothing that the game opens.
    cp -r "$data" "$data.copy"
    for file in vrk_database.db local_backend.db; do
        [[ ! -e $data.copy/$file ]] || [[ $(sql "$data.copy/$file" 'pragma integrity_check') == ok ]] ||
            fail "$what: $file is damaged"
    done

    probe=$("$playtest" --seed "$seed" --data-dir "$data" - 2>&1 <<<'wait 8
state
tree') || fail "$what: the game does not open again"
    if grep -q "Resume previous progress?" <<<"$probe"; then
        script='wait-for PopupMessage/BtnLeft 300
tap PopupMessage/BtnLeft'
    elif [[ $(grep '^{' <<<"$probe" | field scene) == StoryMode ]]; then
        # A new player's first run, begun again: it is kept once its lesson is done.
        script='wait-for PopupIngameTutorial 5
tap PopupIngameTutorial/SkipText
wait 3
restart
wait-for PopupMessage/BtnLeft 300
tap PopupMessage/BtnLeft'
    else
        script=''
    fi
    state=$("$playtest" --seed "$seed" --data-dir "$data" - 2>&1 <<<"$script
wait-for PanelBattle 300
back-home 120
wait 60
state" | grep '^{') || fail "$what: the game opened again does not reach home"

    uid=$(field player <<<"$state")
    name=$(sql "$data/vrk_database.db" "select username from DBPlayer where uid = '$uid'")
    held=$(holding "$state" "$name")
    local before_state paid_state
    before_state=$( ((step == 0)) && sed -n 1p "$scratch/states_$seed" || grep '^{' "$data.log" | tail -1)
    paid_state=$(sed -n "$((step + 1))p" "$scratch/states_$seed")
    before=$(holding "$before_state" "${named[step == 0 ? 0 : step - 1]}")
    paid=$(holding "$paid_state" "${named[step]}")
    if [[ $held != "$before" && $held != "$paid" ]]; then
        # A run killed before its end may have kept the rubies that its bosses dropped, and nothing else.
        local ruby least most
        ruby=$(field ruby <<<"$state") least=$(field ruby <<<"$before_state") most=$(field ruby <<<"$paid_state")
        [[ $runs == *" $step "* && ${held/ $ruby rubies/} == "${before/ $least rubies/}" ]] &&
            ((ruby >= least && ruby <= most)) ||
            fail "$what: holds $held, neither what was there before ($before) nor what the step paid ($paid)"
    fi

    local device backend
    device=$(sql "$data/vrk_database.db" "select gold, ruby, exp, level, name_change_count from DBGameData
        where playerUid = '$uid'")
    backend=$(sql "$data/local_backend.db" "select json_extract(body, '$.gold'), json_extract(body, '$.ruby'),
        json_extract(body, '$.exp'), json_extract(body, '$.level'), json_extract(body, '$.name_change_count')
        from records where account = '$uid' and kind = 'game_data'")
    [[ $device == "$backend" ]] || fail "$what: the device's save ($device) is not the backend's ($backend)"
    backend=$(sql "$data/local_backend.db" "select username from accounts where uid = '$uid'")
    [[ $name == "$backend" ]] || fail "$what: the device's name ($name) is not the backend's ($backend)"
    device=$(sql "$data/vrk_database.db" "select count(*) from DBPlayerHero")
    backend=$(sql "$data/local_backend.db" "select count(*) from records where account = '$uid' and kind = 'hero'")
    [[ $device == "$backend" ]] || fail "$what: $device heroes on the device, $backend on the backend"
    device=$(sql "$data/vrk_database.db" "select group_concat(uid) from (select uid from DBPlayerEquipmentItem
        order by uid)")
    backend=$(sql "$data/local_backend.db" "select group_concat(key) from (select key from records
        where account = '$uid' and kind = 'equipment_item' order by key)")
    [[ $device == "$backend" ]] || fail "$what: the gear on the device ($device) is not the backend's ($backend)"
    device=$(sql "$data/vrk_database.db" "select total(is_receive) || ' granted, ' || (count(*) - total(is_receive)) ||
        ' waiting' from DBPlayerGiftCode")
    backend=$(sql "$data/local_backend.db" "select total(1) || ' granted, 0.0 waiting' from records
        where account = '$uid' and kind = 'redeemed_gift_code' and coalesce(json_extract(body, '$.confirmed'), 1)")
    [[ $device == "$backend" ]] || fail "$what: gift codes: $device on the device, $backend on the backend"
    device=$(sql "$data/vrk_database.db" "select count(*) from DBUpdateTask where status = 0")
    ((device == 0)) || fail "$what: $device uploads still wait after a minute at home"
    echo "seed $seed, frame $frame (${names[step]}): $held"
}

# Each kill plays the session again up to its moment.
for i in "${!moments[@]}"; do
    IFS=: read -r seed step frame <<<"${moments[i]}"
    side_by_side kill_and_check "$seed" "$step" "$frame" "$i"
done
all_done
echo "${#moments[@]} kills on seeds ${seeds[*]}: both databases whole, nothing lost or paid twice, the device and the backend agree"
