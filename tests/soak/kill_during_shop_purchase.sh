#!/usr/bin/env bash
# kill_during_shop_purchase.sh PLAYTEST [--random N]: kills the game with SIGKILL at moments around five shop sales (a
# silver chest opened with a key, a royal chest opened ten at a time for rubies after its confirmation, a ruby pack
# taken for money, a gold pack bought with rubies after its confirmation, a daily deal's silver key bought with gold),
# opens it again on the same data, and checks that what the player holds is wholly what it was before the sale or
# wholly what the sale left: nothing is paid twice, and nothing is taken without its goods. --random N kills at N
# random moments of the five instead.
source "$(dirname "$0")/kill_trials.sh"
kills_at_random "${@:2}"

holding() { holding_of gear gold ruby keys; }

options=(--offline --seed 3)
# The sale is counted on the frame of the tap after the line of state, and the save reaches the file at once. The
# home's offer of a free hero comes up first, and is closed.
offsets=(0 1 2 3 4 5 8 12 20 40 59 60 61 62 66 90)
at_shop='scene ShopVisit
wait-for PanelBattle 30
wait 3
tap PopupOfferAdHero/BtnClose
wait 1
tap BtnShop
wait 1.5'

kill_around_purchase chest 0 5 "$at_shop" 'tap ShopChest/Chest1/BtnKey
wait 3'

# The royal chest's ten-pull asks first, and opens its ten on the frame of the confirmation's tap.
kill_around_purchase royal 1 5 "$at_shop
drag 320 900 320 500 0.3
wait 1
tap SpecialChest1/BtnPrice10
wait 1" 'tap PopupConfirmRuby/BtnContinue
wait 2'

kill_around_purchase pack 2 5 "$at_shop
tap BtnAddRuby
wait 1.5" 'tap ShopRuby/Ruby2/BtnBuy
wait 3'

kill_around_purchase gold 3 5 "$at_shop
tap BtnAddGold
wait 1.5
tap ShopGold/Gold2/BtnBuy
wait 1" 'tap PopupConfirmRuby/BtnContinue
wait 3'
# The daily deals lie just above the chests, where the shop opens.
kill_around_purchase daily 4 5 "$at_shop
drag 320 400 320 800 0.5
wait 1" 'tap ShopDaily/Daily4/BtnBuy
wait 3'
all_done
echo "every sale was whole or undone"
