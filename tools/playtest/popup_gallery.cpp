// A scene whose buttons open each of the common popups, to look at them and to press them in play scripts.

#include "analytics/ads/ad_placeholder_card.h"
#include "backend/feedback/popup_feedback.h"
#include "data/rewards/offer_data.h"
#include "engine/scene/scenes.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/my_popup.h"
#include "foundation/popups/popup_error.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/popup_small_info.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/popups/popup_transition.h"
#include "foundation/popups/popup_update.h"
#include "foundation/popups/toast.h"
#include "home/topup/popup_home_ads_ruby.h"
#include "home/topup/top_up_popups.h"
#include "progression/achievements/achievement_utils.h"
#include "progression/achievements/popup_achievement_complete.h"
#include "rewards/reveal/popup_player_level_up.h"

using namespace kit;

namespace {

// One button of the gallery. `name` is the node's name, by which the tap handler finds the button
// again, and `text` is its label. `open` is handed the pressed button, which the two tooltip
// openers pass on and the others ignore.
struct Opener {
    std::string_view name;
    std::string_view text;
    Action<Node&> open;
};

// The list is built on the first call and lives until the program ends. The tap handlers keep
// references to its elements, so it must not become a local or a returned copy, nor change after
// the scene is built.
const std::vector<Opener>& Openers() {
    static const std::vector<Opener> openers = {
        {"OpenMessage", "Message",
         [](Node&) {
             PopupMessage::Show("Your chest is ready. Open it now?", "Treasure", "Open",
                                [] { Toast::getInstance().showToast("Chest opened!", 1.5f); });
         }},
        {"OpenConfirm", "Confirm",
         [](Node&) {
             // Only Leave is given an action, so the toast shows that this button was pressed and
             // not Stay.
             PopupMessage::Show2Btns(
                 "Leave the battle? Your loot will be lost.", "Leave battle", "Stay", {}, "Leave",
                 [] { Toast::getInstance().showToast("You fled.", 1.5f); }, PopupMessage::ButtonPosition::Left);
         }},
        {"OpenError", "Error",
         [](Node&) {
             PopupError::Show2Btns("The server did not answer in time.", "Connection lost", "Close", {}, "Retry", {});
         }},
        {"OpenFeedback", "Feedback", [](Node&) { PopupFeedback::getInstance().Show(); }},
        {"OpenUpdate", "Update",
         [](Node&) {
             // Later gets an explicit call to hide the popup as its action, while Update is given
             // none.
             PopupUpdate::Show2Btns("A new version brings two heroes and the Frost Reach.", "Later",
                                    [] { PopupUpdate::HidePopup(); }, "Update", {});
         }},
        {"OpenSmallInfo", "Small info",
         [](Node&) { PopupSmallInfo::getInstance().Show("Finish world 3 to open the arena."); }},
        {"OpenTooltip", "Tooltip",
         [](Node& button) { PopupTooltip::getInstance().ShowInfo("Iron Sword: a sturdy blade. +12 attack.", button); }},
        {"OpenTooltipVertical", "Tooltip up",
         [](Node& button) {
             PopupTooltipVertical::getInstance().ShowInfo("Advantage: enemies drop twice the gold.", button);
         }},
        {"OpenMyPopup", "Box",
         [](Node&) { MyPopup::getInstance().ShowPopupMsg("Daily gift", "Come back tomorrow for more.", {}); }},
        {"OpenLoading", "Loading", [](Node&) { MyPopup::getInstance().ShowPopupLoading("Connecting...", true, 2); }},
        {"OpenToast", "Toast", [](Node&) { Toast::getInstance().showToast("Not enough gold!", 2); }},
        {"OpenLevelUp", "Level up",
         [](Node&) {
             // The popup takes its rewards as a shared OfferData, filled in before the call: level
             // 12 with 2000 gold, 50 ruby and 10 stamina.
             auto rewards = MakeShared<OfferData>();
             rewards->gold = 2000;
             rewards->ruby = 50;
             rewards->stamina = 10;
             PopupPlayerLevelUp::OpenAsync(12, rewards);
         }},
        {"OpenAchievement", "Task done",
         [](Node&) {
             // The popup is given three ids at once, and SetNoti is called with 0 for each of them
             // before it is shown.
             const std::vector<std::string> ids = {"PassDaily_PlayRun", "PassDaily_KillEnemy", "PassSeason_KillBoss"};
             for (const std::string& id : ids) AchievementUtils::SetNoti(id, 0);
             PopupAchievementComplete::getInstance().Show(ids);
         }},
        {"OpenAdCard", "Ad card",
         [](Node&) {
             // The callback learns whether the advert was watched, and the two toasts differ so
             // that either outcome can be told from the screen.
             AdPlaceholderCard::getInstance().Play(AdFormat::Rewarded, [](bool watched) {
                 Toast::getInstance().showToast(watched ? "Reward earned" : "No reward", 1.5f);
             });
         }},
        {"OpenBuyGold", "Gold top-up", [](Node&) { PopupBuyGold::Show(5000, {}); }},
        {"OpenBuyRuby", "Ruby top-up", [](Node&) { PopupBuyRuby::Show(120, false, {}); }},
        {"OpenShortage", "Shortage", [](Node&) { PopupNotEnoughResource::Show(30, RewardType::gold, {}, ""); }},
        {"OpenAdsRuby", "Ruby advert", [](Node&) { PopupHomeAdsRuby::getInstance().Show(); }},
        {"OpenTransition", "Curtain",
         [](Node&) {
             // Loads this same scene again, so that the gallery is back once the curtain has
             // passed. The name must match the one registered at the end of the file.
             PopupTransition::getInstance().LoadScene("PopupGallery", true,
                                                      [] { Toast::getInstance().showToast("Welcome back!", 1.5f); });
         }},
    };
    return openers;
}

// Turns each opener into a small button and lays them out in a page. A new popup needs only a new
// entry in the list, with a name that no other node under the root has.
void BuildPopupGallery(Node& root) {
    Views buttons;
    for (const Opener& opener : Openers()) {
        // What is built here is a view, not yet the node, so the handler looks the node up by name
        // when tapped: a tap on `OpenTooltip` finds that button and hands it to ShowInfo. The
        // result is dereferenced unchecked, which relies on the lookup using the same name as the
        // button.
        buttons.push_back(SmallButton(opener.name, opener.text, Tone::Info).Width(180).OnTap(root, [&opener, &root] {
            opener.open(*root.FindDescendant(opener.name));
        }));
    }
    // Nineteen openers in three columns make seven rows, the last with a single button.
    Page(root, Title("Popups"), Grid({.gap = 12, .columns = 3}, buttons));
}

}  // namespace

GV_SCENE("PopupGallery", BuildPopupGallery);
