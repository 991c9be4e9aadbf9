#!/usr/bin/env bash
# kill_during_mail_and_patrol.sh PLAYTEST: kills the game with SIGKILL in the frames of the tap that makes each of three
# claims (a mail's gift, the patrol's hours and a quick patrol paid with stamina) and at random moments of the reveal
# that follows, opens it again on the same data, and checks that the claim was paid exactly once: it is on disk before
# its reveal begins, so no kill loses it, and no reopening pays it again. RANDOM_SEED picks the moments of the reveal.
source "$(dirname "$0")/kill_trials.sh"

holding() { holding_of gold ruby stamina; }

seed=${RANDOM_SEED:-$RANDOM}
echo "moments drawn from seed $seed"
RANDOM=$seed
# Ten frames of each play after its first line of state: the three from its tap's release on, where the claim is
# made, and seven of its reveal. They are drawn in this shell: a subshell would roll dice of its own, whatever the seed.
draw_moments() {
    local -A picked=()
    while ((${#picked[@]} < 7)); do picked[$((5 + RANDOM % 147))]=1; done
    mapfile -t moments < <(printf '%s\n' 2 3 4 "${!picked[@]}" | sort -n)
}

options=(--seed 5 --backend-content "$here/../play/patrol/patrol_codes.json")
# Plays SCRIPT whole, whose first line of state is before the claim and its last after it, then kills it at each
# moment after the killed play's own first line and opens the game again: it must hold what the claim paid. A kill in
# the frames of its tap (the press, the release and the frame that answers it) may come before the claim, and must
# then find nothing paid. Its kills may still play when it returns.
claim_once() {
    local name=$1 script=$2 states before paid offset data held
    make_room
    states=$("$playtest" "${options[@]}" --data-dir "$scratch/$name-whole" - <<<"$script" 2>/dev/null | grep '^{') ||
        fail "$name: the play without a kill does not play through"
    before=$(head -1 <<<"$states" | holding)
    paid=$(tail -1 <<<"$states" | holding)
    [[ $before != "$paid" ]] || fail "$name: the claim paid nothing ($paid)"
    draw_moments
    for offset in "${moments[@]}"; do side_by_side kill_claim "$name" "$script" "$before" "$paid" "$offset"; done
}
# One of claim_once's kills: NAME SCRIPT BEFORE PAID OFFSET.
kill_claim() {
    local name=$1 script=$2 before=$3 paid=$4 offset=$5 data held
    data=$(mktemp -d "$scratch/$name-$offset.XXX")
    kill_after_state "$offset" "$data" "$script"
    held=$(held_after "$data" holding)
    echo "$name +$offset: $held"
    if ((offset > 3)); then
        [[ $held == "$paid" ]] || fail "$name killed $offset frames into its reveal holds $held, not $paid"
    else
        [[ $held == "$before" || $held == "$paid" ]] ||
            fail "$name killed in its tap holds $held, neither $before nor $paid"
    fi
}

mail="$new_player_home
tap BtnMail
wait-for PopupMailbox 5
wait 1
tap ItemMail1
wait-for PopupMailContent 5
wait 1
state
tap BtnAction
wait 3
state"
claim_once mail "$mail"

patrol="$(new_player_redeems PATROL)
tap btnPatrol
wait-for PopupPatrol 5
wait 1
state
tap BtnReceive
wait 3
state"
claim_once patrol "$patrol"

quick="$(new_player_redeems PATROL)
tap btnPatrol
wait-for PopupPatrol 5
wait 1
tap BtnQuickPatrol
wait-for PopupQuickPatrol 5
wait 1
state
tap BtnStamina
wait 3
state"
claim_once quick "$quick"
all_done
echo "every claim was paid once"
