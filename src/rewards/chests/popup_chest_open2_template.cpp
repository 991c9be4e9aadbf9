// The full-screen reveal: the chest in its light, the rewards over its mouth, the name and rarity of the item just
// revealed, and the buttons that go on.

#include "engine/ui/ui_canvas.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/chests/chest_views.h"
#include "rewards/chests/popup_chest_open2.h"

using namespace kit;

namespace {

// Builds the tree and fills the popup's references through Into. Five cells of 104 with four gaps
// of 20 make 600, the width of the stack, so a change to one needs the others; a sixth item starts
// a new row. Next and OK both carry EnterButton, which works because a running reveal shows only
// one of them at a time. The order given here is just the starting one, as ShowAnimReveal sets the
// canvas to its own sortOrder.
void BuildPopupChestOpen2(PopupChestOpen2& popup) {
    Reveal(popup, {.order = static_cast<int>(PopupOrder::FullScreen), .gap = 16},
           Stack(Rays(560, Color::Hex(0xffc83d, 0.35f)), Make<ChestAnimation>([&popup](ChestAnimation& chest) {
                     popup.chestAnimation = chest;
                     return ChestViews::Chest(chest, 300).At(Anchor::Bottom, {0, 10});
                 }),
                 ChestViews::Burst(popup.animChestOpenEffect, 320).Over(Anchor::Center, {0, 60}),
                 Grid({.gap = 20, .columns = 5, .cell = {104, 104}})
                     .Named("Rewards")
                     .Over(Anchor::Center, {0, 60})
                     .Into(popup.listItems))
               .Size(600, 520),
           Column({.gap = 4}, Title().Named("ItemName").Into(popup.txtInfo),
                  Text().Named("ItemRarity").FontSize(font::kControl).Into(popup.txtRarity))
               .Height(100),
           Row({.gap = 16},
               Button("BtnSkipAll", "Skip all", Tone::Neutral)
                   .Localized("skip_all", LanguageCategory::Common)
                   .OnTap(popup, &PopupChestOpen2::ClickSkipAll)
                   .Into(popup.btnSkipAll),
               Button("BtnNext", Tone::Confirm, Text("Next").Localized("next", LanguageCategory::Common),
                      Tag("0", Tone::Reward).Named("Left").Into(popup.txtNext))
                   .OnTap(popup, &PopupChestOpen2::ClickNext)
                   .With<Utils::EnterButton>()
                   .Into(popup.btnNext),
               Button("BtnOk", "OK", Tone::Confirm)
                   .OnTap(popup, &PopupChestOpen2::ClickOk)
                   .With<Utils::EnterButton>()
                   .Into(popup.btnOk))
               .Height(100));
    // Read once the tree is built. If it were left empty, the popup would skip setting the sorting
    // order and keep the one given above.
    popup.m_Canvas = popup.GetNode().Get<UiCanvas>();
}
// Ties the builder to the path that getInstance passes on.
GV_TEMPLATE(PopupChestOpen2::kTemplate, BuildPopupChestOpen2);

}  // namespace
