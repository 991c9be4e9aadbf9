/*
 * Celebrates an account level with a badge, the rewards and a single button. OpenAsync wraps Show
 * in a task: the button runs the stored action, which answers the task, and then the popup is
 * removed. Callers that need no task can pass Show an action of their own.
 */
#include "rewards/reveal/popup_player_level_up.h"

#include <fmt/core.h>

#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "foundation/sound/sound_config.h"
#include "rewards/reveal/offer_mgr.h"

Task<bool> PopupPlayerLevelUp::OpenAsync(int level, Shared<OfferData> rewards) {
    PopupPlayerLevelUp& popup = getInstance();
    // The task is taken before the popup shows, so it is already there when the button's action
    // answers with true.
    Task<bool> closed = popup.Closed();
    popup.Show(Bind(&popup, [&popup] { popup.Answer(true); }), level, rewards);
    return closed;
}

// Overwrites the action of an earlier showing, so only the latest caller hears of the tap. An
// empty action is allowed.
void PopupPlayerLevelUp::Show(Action<> nextAction, int level, const Shared<OfferData>& rewards) {
    actionNext = std::move(nextAction);
    SetActive(true);
    txtLevelUp->SetText(fmt::format("{}", level));
    // The template builds this label visible, so it has to be switched off here.
    txtUnlockRoom->SetActive(false);
    SoundConfig::getInstance().PlaySoundLevelUpAccount();
    OfferMgr::Show(rewards, *listRewardHolder, false);
    // The header redraws the level and the currencies.
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
}

// The action runs while the popup still exists, which OpenAsync's handler relies on, as it calls
// Answer on the popup.
void PopupPlayerLevelUp::ClickOk() {
    CallIfSet(actionNext);
    RemovePopup();
}

namespace {

using namespace kit;

void BuildPopupPlayerLevelUp(PopupPlayerLevelUp& popup) {
    // The dark disc of 150 under the gold one of 132 leaves a rim of 9 units all round, which
    // varies as the gold disc pulses.
    const View badge = Stack(Rays(340), Tinted(shapes::kCircle, palette::kInk).Size(150),
                             Tinted(shapes::kCircle, palette::kGold).Size(132).Pulse(),
                             Title().Named("LbLevel").FontSize(font::kHuge).Outlined().Into(popup.txtLevelUp));
    kit::Reveal(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo4), .gap = 24}, badge,
                Ribbon("LEVEL UP!").Localized("account_level_up", LanguageCategory::Common).Width(460),
                Caption("A new room is open").Named("LbUnlockRoom").Into(popup.txtUnlockRoom),
                Well(Grid({.gap = 10, .columns = 4}).Named("Rewards").Into(popup.listRewardHolder)).Width(480),
                Button("BtnOk", "Claim")
                    .Localized("claim", LanguageCategory::Common)
                    .OnTap(popup, &PopupPlayerLevelUp::ClickOk)
                    .With<Utils::BackButton>()
                    .With<Utils::EnterButton>());
    // Uses the same order as the Reveal call above; change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo4);
}

}  // namespace

GV_TEMPLATE("Prefabs/UI/Common/PopupPlayerLevelUp", BuildPopupPlayerLevelUp);
