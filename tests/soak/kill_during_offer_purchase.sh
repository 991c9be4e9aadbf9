#!/usr/bin/env bash
# kill_during_offer_purchase.sh PLAYTEST [--random N]: kills the game with SIGKILL at moments around three offers taken
# for money (a monthly card, a full piggy bank's pack and the remove-ads pack), opens it again on the same data, and
# checks that what the player holds (rubies, gold, the purchases counted, the cards running, the bank's level and
# points, adverts removed) is wholly what it was before the purchase or wholly what it left: a pack is never paid
# twice, and never counted without its goods. --random N kills at N random moments of the three instead.
source "$(dirname "$0")/kill_trials.sh"
kills_at_random "${@:2}"

holding() { holding_of ruby gold purchases cards piggy no_ads; }

options=(--backend-content "$here/../play/offers/gift_codes.json" --seed 3)
# A new player raised to level 5 by a gift code.
at_home="$new_player_home
$open_gift_code
type FIVE
tap BtnRedeem
wait 4
back-home 60
wait 2"

# The store answers at once: the card, its rubies and the purchase's count reach the file together, a few frames after
# the tap on the store's sheet.
offsets=(0 1 2 3 4 5 8 20 60 100 120)
kill_around_purchase card 0 3 "$at_home
tap btnMonthlyCard
wait-for PopupMonthlyCard 5
wait 1
tap PopupMonthlyCard/MonthlyCard/BtnBuy
wait-for StoreSheet/BtnStoreBuy 4
wait 0.5" 'tap StoreSheet/BtnStoreBuy
wait 2'

# A story round fills the first level; its pack breaks the bank open, and the bank, opened again and seeing the pack
# taken, starts the next level.
kill_around_purchase piggy 1 3 "$at_home
tap BtnStart
wait-for PopupHireHero 5
wait 1.2
tap PopupHireHero/BtnClose
wait-for StoryMode 20
autoplay 300
back-home
wait 3
back-home
tap btnPiggyBank
wait-for PopupPiggyBank 5
wait 2
tap PopupPiggyBank/BtnBuy
wait-for StoreSheet/BtnStoreBuy 4
wait 0.5" 'tap StoreSheet/BtnStoreBuy
wait 2
tap BtnOk
wait 2
back-home 30
tap btnPiggyBank
wait-for PopupPiggyBank 5
wait 1'

kill_around_purchase ads 2 3 "$at_home
tap btnRemoveAds
wait-for PopupPurchaseRemoveAd 5
wait 1
tap PopupPurchaseRemoveAd/BtnBuy
wait-for StoreSheet/BtnStoreBuy 4
wait 0.5" 'tap StoreSheet/BtnStoreBuy
wait 2'
all_done
echo "every offer was whole or undone"
