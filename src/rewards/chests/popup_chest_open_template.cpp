// The simple reveal: a ribbon with the title, the chest with the whole reward over it, and the ways on.

#include "engine/ui/ui_canvas.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/chests/chest_views.h"
#include "rewards/chests/popup_chest_open.h"

using namespace kit;

namespace {

// The ribbon fills both layoutTitle and txtTitle, so hiding the first takes the title text with
// it. All four buttons sit in btnHolder, which stays hidden until ShowAfterChest; Change, To the
// chest and Open again also have references of their own, so they can be hidden one by one. Close
// has none and comes with the row: it is the way on that is there in each reveal, by tap, Enter or
// Back, and it answers None.
void BuildPopupChestOpen(PopupChestOpen& popup) {
    Reveal(popup, {.order = static_cast<int>(PopupOrder::Noti), .gap = 16},
           Ribbon().Width(480).Into(popup.layoutTitle).Into(popup.txtTitle),
           Stack(Rays(520, Color::Hex(0xffc83d, 0.3f)), Make<ChestAnimation>([&popup](ChestAnimation& chest) {
                     // The chest component exists only inside this builder, so its reference is
                     // handed to the popup here; ShowWithChestAnim uses it without a null check.
                     popup.chestAnimation = chest;
                     return ChestViews::Chest(chest, 300).At(Anchor::Bottom, {0, 10});
                 }),
                 Grid({.gap = 20, .columns = 5, .cell = {104, 104}})
                     .Named("Rewards")
                     .Over(Anchor::Center, {0, 60})
                     .Into(popup.listItems))
               .Size(600, 520),
           Caption("Your rewards").Localized("rewards", LanguageCategory::Common).Into(popup.txtRewards),
           Row({.gap = 12},
               Button("BtnChange", "Change", Tone::Info)
                   .Localized("change", LanguageCategory::Common)
                   .OnTap(popup, &PopupChestOpen::ClickChange)
                   .Into(popup.btnChange),
               Button("BtnGotoChest", "To the chest", Tone::Reward)
                   .Localized("go_to_chest", LanguageCategory::Common)
                   .OnTap(popup, &PopupChestOpen::GoToChestClick)
                   .Into(popup.btnGotoChest),
               Button("BtnAgain", "Open again", Tone::Reward)
                   .Localized("open_again", LanguageCategory::Common)
                   .OnTap(popup, &PopupChestOpen::OpenAgainClick)
                   .Into(popup.btnAgain),
               Button("BtnClose", "OK", Tone::Confirm)
                   .OnTap(popup, &PopupChestOpen::ClickClose)
                   .With<Utils::EnterButton>()
                   .With<Utils::BackButton>())
               .Height(100)
               .Into(popup.btnHolder));
    popup.m_Canvas = popup.GetNode().Get<UiCanvas>();
}
// Create loads the popup by this same path.
GV_TEMPLATE(PopupChestOpen::kTemplate, BuildPopupChestOpen);

}  // namespace
