// The layouts of the merge results, gear and stones alike: the glow of the new rarity behind the new item, the inputs
// below it, then the name and what grew.

#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/anim_show_ui.h"
#include "loadout/merge/popup_fusion_all.h"
#include "loadout/merge/popup_fusion_result.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"

using namespace kit;

namespace {

// Sets both the rig's square and the stack that holds it. The stack is only three quarters as
// high, 340 by 255, so the name below moves up into the square's lower part.
constexpr float kGlow = 340;

// The kind's picture, `size` across.
template <class Item>
View Picture(std::string_view name, float size) {
    return Instance(ItemKind<Item>::kRow.slotTemplate).Named(name).Size(size);
}

// A square stage with a Rig on it. The Rig exists once the builder has run, and it is then handed
// out through `into`, which therefore has to outlive the building of the view.
View RigStage(std::string_view name, std::string_view rig, float size, Ref<Rig>& into) {
    // The other two measures follow from `size`, so a stage scales as a whole: 340 gives 153 and
    // 170. The rig's name is copied into a std::string because the characters behind the view may
    // be gone when the builder runs.
    return Showcase({size, size}, size * 0.45f, size * 0.5f)
        .Named(name)
        .Do([&into, rig = std::string(rig)](Node& show) {
            // The rig hangs under the Showcase's first child rather than under the Showcase
            // itself, so that child has to be there already.
            Rig& anim = show.Child(0).AddChild("Rig").Add<Rig>(rig);
            anim.m_Clock = Clock::Real;
            into = anim;
        });
}

// One layout serves both kinds: the pictures come from ItemKind<Item>, and the texts are left
// empty here for the popup to fill through the fields they are stored in. The level row has a
// field of its own, apart from the stat row, because gear compares level caps and a stone has no
// levels.
template <class Item>
void BuildPopupFusionResult(PopupFusionResultOf<Item>& popup) {
    // The row of inputs takes 3 x 96 + 2 x 14 = 316 across, within the 340 of the glow above it.
    // TapToClose covers the popup and comes last, outside AnimRoot, so a tap anywhere reaches
    // Hide; the enter and back behaviours sit on the same view.
    Popup(popup, {.order = 800, .gap = 18},
          View("AnimRoot")
              .FillWidth()
              .Add(Column(
                  {.gap = 18},
                  Stack(RigStage("Glow", "UI/FusionReveal", kGlow, popup.m_AnimFuse),
                        Picture<Item>("ItemResult", 168).Into(popup.m_ItemResult).template With<AnimShowUI>())
                      .Size(kGlow, kGlow * 0.75f),
                  Title().Named("LbName").Into(popup.m_LbName),
                  Row({.gap = 14}, Picture<Item>("Item1", 96).Into(popup.m_Item1),
                      Picture<Item>("Item2", 96).Into(popup.m_Item2), Picture<Item>("Item3", 96).Into(popup.m_Item3))
                      .template With<AnimShowUI>(),
                  // Dark on paper; what grew stands out in gold.
                  Card(Column({.gap = 8, .padding = {24, 14, 24, 14}},
                              Row({.gap = 14}, Text("Max level").Localized("max_level", LanguageCategory::Equipment),
                                  Text().Named("LbStatOldLevel").Into(popup.m_LbStatOldLevel), Icon(icons::kRight, 28),
                                  Text()
                                      .Outlined()
                                      .TextColor(palette::kGold)
                                      .Named("LbStatLevelResult")
                                      .Into(popup.m_LbStatLevelResult))
                                  .Named("LevelRow")
                                  .Into(popup.m_LevelRow),
                              Row({.gap = 14}, Text().Named("LbDesc").Into(popup.m_LbDesc),
                                  Text().Named("LbStat").Into(popup.m_LbStat),
                                  Icon(icons::kRight, 28).Named("Arrow").Into(popup.m_Arrow),
                                  Text()
                                      .Outlined()
                                      .TextColor(palette::kGold)
                                      .Named("LbStatChange")
                                      .Into(popup.m_LbStatChange)),
                              Paragraph().Named("NewSkill").Hidden().Into(popup.m_NewSkill)))
                      .Width(460)
                      .template With<AnimShowUI>()))
              .Into(popup.transAnimRoot),
          Text("Tap to continue")
              .Localized("tap_to_continue", LanguageCategory::Perk)
              .Outlined()
              .Named("LbTapToContinue")
              .Into(popup.m_LbTapToContinue),
          View("TapToClose")
              .Cover()
              .OnTap(popup, &PopupFusionResultOf<Item>::Hide)
              .At(Anchor::Center, {0, 0})
              .template With<Utils::EnterButton>()
              .template With<Utils::BackButton>());
    popup.GetNode().template Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
// These two paths have to stay equal to resultTemplate in ItemKind<EquipmentModel> and
// ItemKind<AlchemyStoneModel>, since that is where the name of each kind's result popup is kept.
GV_TEMPLATE("Prefabs/UI/Equipment/PopupFusionResult", BuildPopupFusionResult<EquipmentModel>);
GV_TEMPLATE("Prefabs/UI/Equipment/PopupFusionAlchemyResult", BuildPopupFusionResult<AlchemyStoneModel>);

// The result of merging everything: two rigs with a row of gear and a row of stones over them, all
// in one stack, so the two rows share the same place.
void BuildPopupFusionAll(PopupFusionAll& popup) {
    // Times repeats the instance, and the three copies go into the same list field, which gives
    // the popup three gear slots and three stone slots. A row is 3 x 88 + 2 x 30 = 324 wide and
    // fits the 420 of the stack.
    Popup(popup, {.order = 800},
          Stack(RigStage("FuseAll", "UI/FusionAll", 420, popup.animFuseAll),
                RigStage("FXFuse", "UI/FusionBurst", 420, popup.animFXFuse),
                Row({.gap = 30},
                    Times(3, Instance("Prefabs/UI/Items/BasicSlotItem").Size(88).Into(popup.m_ListEquipments))),
                Row({.gap = 30},
                    Times(3, Instance("Prefabs/UI/Items/AlchemySlotItem").Size(88).Into(popup.m_ListAlchemy))))
              .Size(420, 420));
}
GV_TEMPLATE("Prefabs/UI/Equipment/PopupFusionAll", BuildPopupFusionAll);

}  // namespace
