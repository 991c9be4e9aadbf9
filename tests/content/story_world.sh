#!/usr/bin/env bash
# story_world.sh PLAYTEST WORLD: a tester who has reached WORLD, with a level-100 knight, picks it on the world map and
# starts it from home; the bot plays its level through all three rounds and their bosses and wins, which opens the
# next world. A screenshot of the first minute, the map with its own enemies, goes to world_WORLD.png.
# The last worlds are close fights for a knight with no gear, and which way one goes turns on the moment the bot is
# handed the run, which any popup's timing moves: a world counts as winnable when the bot wins it on one of three
# seeds. How hard each world is, is measured by tools/balance/measure, not here.
set -euo pipefail
playtest=$1 world=$2

play() {
    {
        printf 'wait-for StoryMode 20\nback-home\nprogress best_world %d\nprogress hero Knight 100\n' "$world"
        printf 'restart\nwait 8\nback-home\nwait 2\ntap ItemWorld\nwait-for StoryPanel 20\nwait 2\n'
        for _ in $(seq 2 "$world"); do printf 'key right\nwait 0.1\n'; done
        printf 'wait 1.5\ntap ItemWorldAct_%d/BtnEnter\nwait-for PanelBattle 20\nwait 3\nback-home\n' "$world"
        printf 'tap BtnStart\nwait-for StoryMode 20\nexpect-state world == %d\n' "$world"
        printf 'autoplay 60\nscreenshot world_%d.png\nautoplay 1500\n' "$world"
        printf 'expect UIMissionComplete\nexpect-state best_world == %d\n' $((world + 1))
    } | "$playtest" --offline --seed "$1" -
}

play "$world" || play $((world + 40)) || play $((world + 80))
