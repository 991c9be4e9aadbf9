// The hidden treasure's popup: a chest over its reel, whose window shows the prize under a lock until an advert spins
// it, then the prize's name and the claim.

#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/icons/item_reward.h"
#include "run/popups/perks/perk_image.h"
#include "run/treasure/item_treasure.h"
#include "run/treasure/popup_hidden_treasure.h"

using namespace kit;

namespace {

// The side of one cell. The window adds 30 to it, 180 in all, so the two sizes change together.
constexpr float kCell = 150;

// A prize is either an offer or a perk, so the cell stacks a picture for each. The perk's starts
// hidden, and the cell's own code finds both through the references filled here.
void BuildItemTreasureSmall(ItemTreasureSmall& cell) {
    Compose(cell, Stack(Instance(ItemReward::kTemplate).Size(120).Into(cell.itemReward),
                        Instance(PerkImage::kTemplate).Scale(1.6f).Hidden().Into(cell.itemPerk))
                      .Size(kCell));
}
// Reel loads this key twice, as the prefab handed to the reel and as the still cell, so both look
// alike.
GV_TEMPLATE(ItemTreasureSmall::kTemplate, BuildItemTreasureSmall);

// The reel's window: the still cell, the column that runs through it while it spins, and the lock over both.
View Reel(PopupHiddenTreasure& popup) {
    // Later layers cover earlier ones, so the lock has to stay last to hide the still cell and the
    // column. The clipping keeps cells that run past the window from being drawn outside it. The
    // column is empty here, and the prize's name starts hidden so that it does not give the prize
    // away.
    return Make<ItemTreasure>([](ItemTreasure& reel) {
               reel.PrefabItemTreasureSmall = Prefab<ItemTreasureSmall>::Load(ItemTreasureSmall::kTemplate);
               return Column({.gap = 12},
                             Stack(Tinted(shapes::kRounded, palette::kInk).Cover(),
                                   Instance(ItemTreasureSmall::kTemplate).Into(reel.itemTreasureSmall),
                                   View("Column").Size(kCell).Over(Anchor::Center).Into(reel.itemHolder),
                                   Stack(Tinted(shapes::kRounded, palette::kPanel).Cover(),
                                         Column({.gap = 4}, Icon(icons::kLock, 72).Pulse(), Title("?").Outlined()))
                                       .Cover()
                                       .Named("Lock")
                                       .Into(reel.lockHolder))
                                 .Size(kCell + 30)
                                 .Clipped()
                                 .Named("Window"),
                             Title().Outlined().Named("Name").Hidden().Into(reel.txtName));
           })
        .Into(popup.itemTreasure);
}

// Show and the ad and spin callbacks switch the nodes bound here by Into, and they use them
// without a null test, so each binding must stay. Spin and claim share one stack: the claim button
// starts hidden and later appears in the place of the spin button.
void BuildPopupHiddenTreasure(PopupHiddenTreasure& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 18, .width = 520},
           Heading("Hidden treasure", Tone::Reward).Localized("hidden_treasure_title", LanguageCategory::Ingame),
           CloseButton().OnTap(popup, &PopupHiddenTreasure::Hide).Into(popup.m_BtnClose),
           Stack(Rays(230, palette::kGold.WithAlpha(0.35f)), Icon("Rewards/Chest", 120).Bob()).Size(170),
           Paragraph("Watch a video to spin for what the chest holds.")
               .Localized("hidden_treasure_desc", LanguageCategory::Ingame)
               .Named("Offer")
               .Into(popup.txtDesc),
           Reel(popup),
           Stack(Button("BtnSpin", Tone::Reward, Icon(icons::kVideo, 40), Text("Spin"))
                     .Localized("hidden_treasure_spin", LanguageCategory::Ingame)
                     .OnTap(popup, &PopupHiddenTreasure::ClickSpin)
                     .Into(popup.btnSpin),
                 Button("BtnClaim", "Claim")
                     .Localized("hidden_treasure_claim", LanguageCategory::Ingame)
                     .OnTap(popup, &PopupHiddenTreasure::ClickClaim)
                     .Hidden()
                     .Into(popup.btnClaim))
               .Height(90));
    // The same order is given to Dialog above; change both together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupHiddenTreasure::kTemplate, BuildPopupHiddenTreasure);

}  // namespace
