#!/usr/bin/env bash
# installed_game_starts.sh BUILD VERSION: installs the build into a scratch prefix, checks that what a desktop needs is
# in place, and starts the installed game with nothing shown: it must read its own package, start the local backend,
# and end cleanly when it is told to.
set -euo pipefail
build=$1 version=$2
scratch=$(mktemp -d)
trap 'if [[ -n ${game_pid:-} ]]; then kill "$game_pid"; fi; rm -rf "$scratch"' EXIT
fail() {
    echo "$*" >&2
    exit 1
}

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
package=$prefix/share/games/gorvask
for file in bin/gorvask share/applications/com.gorvask.game.desktop share/metainfo/com.gorvask.game.metainfo.xml \
    share/man/man6/gorvask.6 share/icons/hicolor/scalable/apps/gorvask.svg share/games/gorvask/vrk_database.db \
    share/games/gorvask/assets/art/UI/Splash/logo.svg; do
    [[ -s $prefix/$file ]] || fail "missing from the installation: $file"
done
for size in 16 22 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/gorvask.png
    [[ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" == "$(printf '%08x%08x' "$size" "$size")" ]] ||
        fail "$icon is not $size px square"
done
for font in "$package"/fonts/*; do
    [[ -L $font && -s $font ]] || fail "$font is not a link to a system font"
done
grep -qx 'Categories=Game;ActionGame;' "$prefix/share/applications/com.gorvask.game.desktop" ||
    fail "the desktop entry is not in the game categories"

game=$prefix/bin/gorvask
[[ "$("$game" --version)" == "gorvask $version" ]] || fail "--version says $("$game" --version)"
set +e
refused=$("$game" --no-such-option 2>&1)
status=$?
set -e
[[ $status == 2 && $(wc -l <<<"$refused") == 1 ]] || fail "a usage error gave $status: $refused"

# Its own folders only: a scratch home, and no build tree beside it.
export HOME=$scratch/home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME
"$game" --windowed 2>"$scratch/stderr" &
game_pid=$!
save=$HOME/.local/share/gorvask
for ((tries = 0; tries < 600; ++tries)); do
    [[ -s $save/local_backend.db && -s $save/vrk_database.db ]] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
[[ -s $save/vrk_database.db ]] || fail "the installed game did not start: $(cat "$scratch/stderr")"
sleep 2
kill -TERM "$game_pid"
set +e
wait "$game_pid"
status=$?
set -e
game_pid=
[[ $status == 0 ]] || fail "the installed game ended with $status: $(cat "$scratch/stderr")"
if grep -q '^error: ' "$scratch/stderr"; then fail "the installed game logged errors: $(cat "$scratch/stderr")"; fi
[[ -d $HOME/.config/gorvask && -d $HOME/.cache/gorvask && -d $HOME/.local/state/gorvask ]] ||
    fail "the game did not make its XDG folders"
