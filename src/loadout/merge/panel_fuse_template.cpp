// The gear merge screen: the picks and the merged item ahead at the top, what the merge takes and gives in the middle,
// the grid of gear below, and the merge buttons at the bottom, where the thumb rests.

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "loadout/equipment/equipment_perk_item.h"
#include "loadout/merge/fuse_views.h"
#include "loadout/merge/panel_fuse.h"
#include "rewards/slots/basic_slot_item.h"

using namespace kit;

namespace {

// The edge of one square pick. The wider row of three takes 3 x 104 + 2 x 14 = 340, and with the
// arrow, the result and the gaps between them the line comes to 340 + 14 + 36 + 14 + 104 = 508,
// which has to stay within the dialog's width of 600.
constexpr float kPick = 104;

// An empty frame, lit while the pick is filled, with the picked item over it.
View PickSlot(std::string_view name, std::vector<Ref<BasicSlotItem>>& list, Ref<Node>* highlight) {
    // Starts dark. A caller that passes `highlight` gets the reference to switch it by; the row of
    // two picks passes nullptr, so its lights are handed to no field of the panel.
    View light = Tinted(shapes::kOutline, palette::kGold).Cover(-4).Named("Highlight").Hidden();
    // The item view comes last so that it lies over the socket and the light, and it starts hidden
    // too, which leaves a bare socket until something is picked.
    return Stack(Socket().Cover(), highlight ? light.Into(*highlight) : light,
                 FuseViews::Pick<EquipmentModel>(name, kPick).Cover().Hidden().Into(list))
        .Size(kPick);
}

// The two rows share one place in the Stack, so one has to be hidden whenever the other shows:
// main item with two materials is visible from the start, main item with one material is not. Each
// row gathers its picks in its own list and is written main item first, in line with HasMainItem,
// which asks for slot 0.
View Picks(PanelFuse& panel) {
    return Row({.gap = 14},
               Stack(Row({.gap = 14}, PickSlot("Main2", panel.listFuseSlot_2_Material, &panel.m_Input_Highlight),
                         PickSlot("Material2_1", panel.listFuseSlot_2_Material, &panel.m_Input_1_Highlight),
                         PickSlot("Material2_2", panel.listFuseSlot_2_Material, &panel.m_Input_2_Highlight))
                         .Named("Panel2Material")
                         .Into(panel.m_Panel_2_Material),
                     Row({.gap = 14}, PickSlot("Main1", panel.listFuseSlot_1_Material, nullptr),
                         PickSlot("Material1_1", panel.listFuseSlot_1_Material, nullptr))
                         .Named("Panel1Material")
                         .Hidden()
                         .Into(panel.m_Panel_1_Material)),
               Icon(icons::kRight, 36).Named("OutputLine").Into(panel.m_Output_line_Highlight),
               Stack(Socket().Cover(),
                     Tinted(shapes::kOutline, palette::kGold).Cover(-4).Hidden().Into(panel.m_Output_Highlight),
                     FuseViews::Pick<EquipmentModel>("Result", kPick).Cover().Hidden().Into(panel.result_equipment))
                   .Size(kPick));
}

// Reads as one phrase from left to right: count, rarity, slot picture, name. Each part has its own
// field, so the panel can change one without rebuilding the others; the count reads "2x" until the
// panel writes another.
View InputInfo(PanelFuse& panel) {
    return Row({.gap = 8}, Text("Needs").Localized("merge_needs", LanguageCategory::Equipment).Outlined(),
               Text("2x").Outlined().Named("LbNumber").Into(panel.m_Lb_Input_NumberMaterial),
               Text().Outlined().Named("LbRarity").Into(panel.m_Lb_Input_RarityRequire),
               Image().Size(32).Named("SlotType").Into(panel.m_Img_Input_SlotType),
               Text().Outlined().Named("LbName").Into(panel.m_Lb_Input_ItemNameRequire))
        .Named("PanelInputInfo")
        .Hidden()
        .Into(panel.m_Panel_Input_Info);
}

// Old and new values stand on either side of an arrow, the new one in gold. The stat's title is a
// label to fill, unlike the fixed "Max level", because the main stat depends on the item.
View OutputInfo(PanelFuse& panel) {
    return Column({.gap = 4}, Title().Named("LbItemName").Into(panel.m_LbItemName),
                  Row({.gap = 10}, Text("Max level").Localized("max_level", LanguageCategory::Equipment),
                      Text().Outlined().Into(panel.m_LbMaxLevelOld), Icon(icons::kRight, 24),
                      Text().Outlined().TextColor(palette::kGold).Into(panel.m_LbMaxLevelNew)),
                  Row({.gap = 10}, Text().Into(panel.m_LbMainStat_Title), Text().Outlined().Into(panel.m_LbMainStatOld),
                      Icon(icons::kRight, 24), Text().Outlined().TextColor(palette::kGold).Into(panel.m_LbMainStatNew)),
                  Make<EquipmentPerkItem>([&panel](EquipmentPerkItem& line) {
                      // The component exists only once this builder runs, so the panel's reference
                      // to it is taken here.
                      panel.m_Output_EquipmentPerkItem = line;
                      line.spriteCircle = Sprite::Load("kit/circle");
                      // The text beside its dot, as in the perk lines of a close-up.
                      return Row({.gap = 8, .padding = {24, 0, 24, 0}}, Image().Size(24).Into(line.iconPerk),
                                 Icon(icons::kLock, 20).Hidden().Into(line.iconLock),
                                 Text().FontSize(font::kSmall).AlignLeft().Wrapped().Grow().Into(line.txtPerkDesc));
                  })
                      .Named("OutputPerk")
                      .FillWidth())
        .Named("PanelOutputInfo")
        .Hidden()
        .Into(panel.m_Panel_Output_Info);
}

// The gold line, both info panels and both merge buttons start hidden, so no merge can be tapped
// before the panel shows a button. The panel reaches these views through the fields that `Into`
// fills, so a view that loses its `Into` can no longer be updated by it.
void BuildPanelFuse(PanelFuse& panel) {
    Dialog(panel, {.order = 650, .gap = 10, .width = 600},
           Heading("Merge").Localized("merge", LanguageCategory::Equipment),
           CloseButton().OnTap(panel, &PanelFuse::Hide), Picks(panel),
           Tinted(shapes::kRounded, palette::kGold)
               .Height(4)
               .Width(300)
               .Named("MaterialLine")
               .Hidden()
               .Into(panel.m_Material_line_Highlight),
           Paragraph("Select an item to merge").Named("TxtGuide").Into(panel.txtGuide), InputInfo(panel),
           OutputInfo(panel), Well(FuseViews::Grid<EquipmentModel>(panel.itemFuseAdapter, 5, 84)).Height(480),
           Row({.gap = 14},
               Button("BtnMergeAll", "Merge all", Tone::Info)
                   .Localized("merge_all", LanguageCategory::Equipment)
                   .Size(220, 80)
                   .OnTap(panel, &PanelFuse::ClickFuseAll)
                   .Hidden()
                   .Into(panel.btnMergeAll),
               Button("BtnFuse", "Merge", Tone::Reward)
                   .Localized("merge", LanguageCategory::Equipment)
                   .Size(220, 80)
                   .OnTap(panel, &PanelFuse::ClickFuse)
                   .Hidden()
                   .Into(panel.btnFuse)));
    panel.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
// The path has to match the one in PanelFuse::getInstance, which asks for the popup by it.
GV_TEMPLATE("Prefabs/UI/Equipment/PopupFuse", BuildPanelFuse);

}  // namespace
