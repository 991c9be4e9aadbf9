# kill_trials.sh: what the kill trials share; they source it first thing, with the program `playtest` as their first
# argument. It sets `playtest`, `here` (the trials' folder) and `scratch` (a folder of their own, gone at the exit).
set -euo pipefail
playtest=$1
here=$(dirname "$0")
scratch=$(mktemp -d)
# A trial that fails while kills still play waits for them before their folders go.
trap 'wait; rm -rf "$scratch"' EXIT

# The last value of KEY in the lines of state read, a text or a number.
field() { grep -o "\"$1\":\(\"[^\"]*\"\|[^,}]*\)" | tail -1 | cut -d: -f2- | tr -d '"'; }
# What the line of state read holds of each KEY, as one word: "key=value" joined by semicolons.
holding_of() {
    local state key words=()
    state=$(cat)
    for key in "$@"; do words+=("$key=$(field "$key" <<<"$state")"); done
    (
        IFS=';'
        echo "${words[*]}"
    )
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The play that takes a new player, with the gift code button shown, through the first run's lesson to home.
new_player_home='remote show_btn_gift_code 1
wait-for SplashScreen
wait-for StoryMode 20
wait-for PopupIngameTutorial 5
tap PopupIngameTutorial/SkipText
wait 3
restart
wait-for PopupMessage/BtnLeft 20
tap PopupMessage/BtnLeft
wait-for PanelBattle 20
wait 6'

# The taps from home that open the gift code popup, ready for a code to be typed.
open_gift_code='tap BtnSettings
wait-for PopupSettings 5
wait 1
tap BtnGiftCode
wait-for PopupGiftCode 5
wait 1
tap TxtCode'

# A new player at home who has redeemed CODE and skipped the show of its rewards.
new_player_redeems() {
    printf '%s\n%s\ntype %s\ntap BtnRedeem\nwait 4\ntap BtnSkipAll\nwait 2\nback-home 60\nwait 2\n' \
        "$new_player_home" "$open_gift_code" "$1"
}

# Each kill plays on a data folder of its own, so JOBS of them (3 unless set) play side by side: `side_by_side COMMAND
# ARGS...` starts COMMAND in the background once fewer than JOBS run, and `all_done` waits for the rest and fails,
# after every one has ended, when any did. A play that the trial needs before its next kills, such as the next
# moment's play without a kill, calls `make_room` first and plays while the kills of the moment before end, so that
# the cores stay busy; the trial calls `all_done` once at its end.
jobs=${JOBS:-3}
playing=()
failed=0
started=0
side_by_side() {
    "$@" &
    playing+=($!)
    started=$((started + 1))
    while ((${#playing[@]} >= jobs)); do one_ended; done
}
make_room() {
    while ((${#playing[@]} >= jobs - 1)); do one_ended; done
}
all_done() {
    while ((${#playing[@]})); do one_ended; done
    ((failed == 0)) || fail "$failed of the $started plays side by side"
    started=0
}
# Waits for a kill to end and counts it. The shell forgets a job that ended while another command ran, which `wait -n`
# then misses, so every kill that is no longer running is asked for by its own number, and all of them when `wait -n`
# found none.
one_ended() {
    local ended status=0 kill running=()
    wait -n -p ended 2>/dev/null || status=$?
    for kill in "${playing[@]}"; do
        if [[ $kill == "${ended:-}" ]]; then
            ((status == 0)) || failed=$((failed + 1))
        elif [[ -z ${ended:-} ]] || ! kill -0 "$kill" 2>/dev/null; then
            wait "$kill" || failed=$((failed + 1))
        else
            running+=("$kill")
        fi
    done
    playing=("${running[@]}")
}

# Plays with `options` (an array of playtest's options) and the SCRIPT on standard input, killed with SIGKILL at FRAME
# (restarts included); fails unless the game was killed there.
kill_at_frame() { kill_play --kill-at-frame "$@"; }
# The same, killed FRAMES after the play's own first line of state, however late a busy machine brings it there.
kill_after_state() { kill_play --kill-after-state "$@"; }
kill_play() {
    local when=$1 frame=$2 data=$3 script=$4 log=${5:-/dev/null} status=0
    # The shell's note of the kill goes with the play's own output.
    { "$playtest" "${options[@]}" --data-dir "$data" "$when" "$frame" - <<<"$script" >"$log" 2>&1; } 2>/dev/null ||
        status=$?
    ((status == 137)) || fail "$data: the game was not killed at $when $frame (exit $status)$(
        [[ $log == /dev/null ]] || printf ': %s' "$(grep -v '^{' "$log" | tail -3)")"
}

# kill_around NAME SCRIPT HOLDING DELAY [ALLOWED...]: plays SCRIPT whole once, then once for each of `offsets` killed
# that many frames after its own first line of state and DELAY frames more; each time it opens the game again on the
# same data with `reopen` and asks the function HOLDING what its last line of state holds, one word, which must be one
# of ALLOWED, as must what the whole play held at its first and last line of state. Without ALLOWED those two are all
# that is allowed: what the player held before, and after. With `draws` above 0, the offsets are instead that many
# frames drawn at random between the first line of state and the last, on `RANDOM`. Its kills may still play when it
# returns: the trial ends with `all_done`.
reopen='wait-for PanelBattle 30
state'
# What the game holds, as the function HOLDING says, once opened again on DATA with `reopen`; fails with the game's
# last words when it does not get there.
held_after() {
    local data=$1 holding=$2 output
    output=$("$playtest" "${options[@]}" --data-dir "$data" - <<<"$reopen" 2>&1) ||
        fail "$data does not open again: $(grep -v '^{' <<<"$output" | tail -2)"
    grep '^{' <<<"$output" | tail -1 | "$holding"
}
kill_around() {
    local name=$1 script=$2 holding=$3 delay=$4 states start offset held
    shift 4
    make_room
    states=$("$playtest" "${options[@]}" --data-dir "$scratch/$name-plain" - <<<"$script" 2>/dev/null | grep '^{') ||
        fail "$name: the play without a kill does not play through"
    (($#)) || set -- "$(head -1 <<<"$states" | "$holding")" "$(tail -1 <<<"$states" | "$holding")"
    for held in "$(head -1 <<<"$states" | "$holding")" "$(tail -1 <<<"$states" | "$holding")"; do
        [[ " $* " == *" $held "* ]] || fail "$name: the play without a kill holds $held, not one of $*"
    done
    start=$(($(head -1 <<<"$states" | field frame) + delay))
    if ((${draws:-0} > 0)); then
        local span=$(($(tail -1 <<<"$states" | field frame) - start)) i
        offsets=()
        for ((i = 0; i < draws; i++)); do offsets+=($((RANDOM % span))); done
        mapfile -t offsets < <(printf '%s\n' "${offsets[@]}" | sort -n)
    fi
    for offset in "${offsets[@]}"; do
        side_by_side kill_at_offset "$name" "$script" "$holding" "$delay" "$offset" "$@"
    done
}
# One of kill_around's kills: NAME SCRIPT HOLDING DELAY OFFSET ALLOWED...
kill_at_offset() {
    local name=$1 script=$2 holding=$3 delay=$4 offset=$5 data held
    shift 5
    data=$(mktemp -d "$scratch/$name-$offset.XXX")
    kill_after_state $((delay + offset)) "$data" "$script"
    held=$(held_after "$data" "$holding")
    echo "$name +$offset: $held"
    [[ " $* " == *" $held "* ]] || fail "$name killed $offset frames after its moment holds $held, not one of $*"
}

# kill_around_purchase NAME I COUNT BEFORE DURING: a purchase's play, the taps BEFORE it, a line of state, the taps
# and waits DURING it and a line of state, killed around with `kill_around` from its first line of state and checked
# with the trial's `holding`; with `--random`, it takes its share of the random kills as play I of COUNT.
kill_around_purchase() {
    draws=$(share_of_kills "$2" "$3")
    kill_around "$1" "$4
state
$5
state" holding 0
}

# Reads `--random N` from the trial's options (after the program): N kills at random moments spread over the trial's
# plays in turn, in place of its chosen moments. It prints the seed that it draws from; RANDOM_SEED plays them again.
kills_at_random() {
    random=0
    while (($#)); do
        case $1 in
            --random) random=$2 && shift 2 ;;
            *) echo "unknown option $1" >&2 && exit 2 ;;
        esac
    done
    if ((random > 0)); then
        local seed=${RANDOM_SEED:-$((SRANDOM % 100000))}
        echo "seed $seed"
        RANDOM=$seed
    fi
}
# The share of the N random kills that falls to play I of COUNT.
share_of_kills() { echo $(((random + $2 - 1 - $1) / $2)); }
