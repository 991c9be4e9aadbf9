# kill_claims.sh: the trial of claims that a kill must leave wholly paid or wholly open, sourced after kill_trials.sh.
# The trial names its claims in `claims` and gives, for each NAME, `way[NAME]` (the play from where it starts to the
# claim), `tap[NAME]` (the claim and its reveal) and, when a game opened again finds the claim another way,
# `again[NAME]`; when the claim's reveal shows before its play ends, `shows[NAME]` (any word): its play's next to last
# line of state is then where the pay has shown, and a kill from there must leave it paid; and a function
# `start_of NAME FOLDER`, which puts where the plays of that claim start into FOLDER.
declare -A way tap again shows

# kill_claims MOMENTS NEAR: plays each claim once without a kill, between two lines of state, and fails unless it pays;
# those plays go side by side.
# Then MOMENTS times it draws a claim and a frame between those lines, on every other moment within the NEAR frames
# after the first line when NEAR is above 0 (there the claim is decided), kills the claim's play there, and opens the
# game again with `reopen`: the player must hold, as `holding` says, what the claim left, or what came before it and
# then, once the claim is taken again, what it leaves. It prints the seed of its moments; RANDOM_SEED plays them again.
kill_claims() {
    local moments=$1 near=$2 name states seed moment span frame data held
    local -A first last before after shown
    for name in "${claims[@]}"; do side_by_side play_claim "$name"; done
    all_done
    for name in "${claims[@]}"; do
        states=$(<"$scratch/$name-plain.states")
        first[$name]=$(head -1 <<<"$states" | field frame)
        last[$name]=$(tail -1 <<<"$states" | field frame)
        before[$name]=$(head -1 <<<"$states" | holding)
        after[$name]=$(tail -1 <<<"$states" | holding)
        shown[$name]=
        if [[ -n ${shows[$name]:-} ]]; then shown[$name]=$(tail -2 <<<"$states" | head -1 | field frame); fi
        [[ ${before[$name]} != "${after[$name]}" ]] || fail "$name: the claim pays nothing"
    done

    seed=${RANDOM_SEED:-$RANDOM}
    RANDOM=$seed
    echo "random moments from seed $seed"
    for ((moment = 0; moment < moments; ++moment)); do
        name=${claims[RANDOM % ${#claims[@]}]}
        span=$((near > 0 && moment % 2 == 0 ? near : last[$name] - first[$name] + 1))
        frame=$((first[$name] + RANDOM % span))
        side_by_side kill_claim "$name" "$moment" "$frame" "${first[$name]}" "${before[$name]}" "${after[$name]}" \
            "${shown[$name]}"
    done
    all_done
}
# The play of claim NAME without a kill, whose lines of state go to its file beside its data folder.
play_claim() {
    local name=$1
    start_of "$name" "$scratch/$name-plain"
    "$playtest" "${options[@]}" --data-dir "$scratch/$name-plain" - <<<"${way[$name]}
state
${tap[$name]}
state" 2>/dev/null | grep '^{' >"$scratch/$name-plain.states" ||
        fail "$name: the claim without a kill does not play through"
}
# One of kill_claims' kills: NAME MOMENT FRAME FIRST BEFORE AFTER SHOWN, the claim's frames and holdings.
kill_claim() {
    local name=$1 moment=$2 frame=$3 first=$4 before=$5 after=$6 shown=$7 data held
    data="$scratch/$name-$moment"
    start_of "$name" "$data"
    # Counted from the killed play's own first line of state, however late a busy machine brings it there.
    kill_after_state $((frame - first)) "$data" "${way[$name]}
state
${tap[$name]}
state"
    held=$(held_after "$data" holding)
    echo "$name killed at frame $frame: $held"
    [[ $held == "$after" ]] && return
    [[ -z $shown ]] || ((frame < shown)) || fail "$name killed at frame $frame, after its pay showed, holds $held"
    [[ $held == "$before" ]] || fail "$name killed at frame $frame holds $held"
    held=$("$playtest" "${options[@]}" --data-dir "$data" - <<<"${again[$name]:-${way[$name]}}
${tap[$name]}
state" 2>/dev/null | grep '^{' | tail -1 | holding) || fail "$name killed at frame $frame cannot be taken again"
    [[ $held == "$after" ]] || fail "$name killed at frame $frame and taken again holds $held"
}
