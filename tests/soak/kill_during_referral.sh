#!/usr/bin/env bash
# kill_during_referral.sh PLAYTEST [--random N]: two accounts on one local backend; the second enters the first's
# referral code and is paid rubies, and the game is killed with SIGKILL at N random moments (30) of the reveal of that
# payment. Opened again on the same data, the player must hold the rubies once and the code must be taken: the code
# entry is gone, so the claim is neither lost nor open to a second payment. It prints the seed of its moments;
# RANDOM_SEED plays them again.
source "$(dirname "$0")/kill_trials.sh" "$1"
shift
draws=30
[[ ${1:-} == --random ]] && draws=$2
seed=${RANDOM_SEED:-$((SRANDOM % 100000))}
echo "moments drawn from seed $seed"
RANDOM=$seed

holding() { holding_of ruby; }

options=(--seed 5)
# Through the invitation mail to the referral popup.
open_invitation='tap BtnMail
wait-for PopupMailbox 5
wait 1
tap ItemMail3
wait-for PopupMailContent 5
wait 1
tap BtnAction
wait-for PopupReferFriend 5
wait 2'

# The first player copies the code and keeps the account under a sign-in; a new player on the same device enters it.
referral="$new_player_home
$open_invitation
tap BtnCopy
wait 1
tap PopupReferFriend/BtnClose
wait 1
tap PopupMailbox/BtnClose
wait 1
tap BtnSettings
wait-for PopupSettings 5
wait 1
tap BtnLogin
wait-for PopupLoginSelect/BtnLoginGoogle
wait 0.6
tap PopupLoginSelect/BtnLoginGoogle
wait 3
tap BtnSettings
wait 1
tap BtnLogout
wait-for SplashScreen 20
${new_player_home#*wait-for SplashScreen
}
$open_invitation
tap BtnEnterCode
wait-for PopupEnterReferralCode 5
wait 1
tap TxtCode
paste
wait 0.5
tap BtnRedeem
wait-for PopupChestOpen2 10
expect-state ruby == 350
state
wait 3
tap BtnOk
wait 1
state"

# Opened again, the player holds the rubies and the invitation offers no code entry.
reopen="wait-for PanelBattle 30
wait 6
back-home 30
$open_invitation
expect-no BtnEnterCode
state"

kill_around referral "$referral" holding 0
all_done
echo "the code paid once at every kill"
